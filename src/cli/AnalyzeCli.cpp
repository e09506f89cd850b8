// gantrywork-cli analyze: reads each input, runs the analysis and prints the results, one
// row, element or line per input in input order, whatever the number of jobs.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "analysis/AnalysisPreparation.h"
#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "cli/AnalysisOutput.h"
#include "cli/CliCommands.h"
#include "cli/LocalTime.h"
#include "cli/Outputs.h"
#include "io/PrintableName.h"
#include "io/ResultsReport.h"
#include "io/RulesFile.h"
#include "model/Model.h"
#include "model/StructureSignature.h"
#include "model/Totals.h"
#include "model/UnitFactors.h"

namespace {

struct AnalyzeOptions {
    bool noMaximum = false;
    bool noSelfWeight = false;
    bool recursive = false;
    std::string format = "report";
    std::optional<float> requiredLoadLbs, requiredLoadNewtons;
    unsigned jobs = 0;   // 0: one per core
    std::string rulesFile;
    std::vector<std::string> inputs;
};

// One input as it will be printed: its output and what goes to standard error before it.
struct InputResult {
    std::string out, err;
    bool read = true;
};

// An input file, or a folder that could not be listed (its reason kept for the row).
struct Input {
    std::string file;
    std::string listingError;
};

bool IsStructureFile(const std::filesystem::directory_entry &entry) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code error;
    return extension == ".gwd" && entry.is_regular_file(error);
}

// Files stay as named, "-" included; a folder gives its .gwd files sorted by path.
std::vector<Input> ExpandInputs(const AnalyzeOptions &options, std::string &notes) {
    std::vector<Input> inputs;
    for (const std::string &name : options.inputs) {
        std::error_code error;
        if (name == "-" || !std::filesystem::is_directory(name, error)) {
            inputs.push_back({name, ""});
            continue;
        }
        std::vector<std::string> files;
        const auto collect = [&](auto iterator) {
            for (auto end = decltype(iterator)(); !error && iterator != end; iterator.increment(error)) {
                if (IsStructureFile(*iterator)) files.push_back(iterator->path().string());
            }
        };
        if (options.recursive) {
            collect(std::filesystem::recursive_directory_iterator(name, error));
        } else {
            collect(std::filesystem::directory_iterator(name, error));
        }
        if (error) {
            inputs.push_back({name, "cannot list the folder: " + error.message()});
            continue;
        }
        if (files.empty()) notes += FileErrorLine(name, "the folder holds no .gwd files");
        std::sort(files.begin(), files.end());
        for (std::string &file : files) inputs.push_back({std::move(file), ""});
    }
    return inputs;
}

InputResult AnalyzeInput(const AnalyzeOptions &options, const Grading &grading, const Input &input, bool headed,
                         SolverWorkspace &workspace) {
    InputResult output;
    std::string reason = input.listingError;
    auto model = std::make_unique<Model>();
    model->settings.CalculateMaximum = options.noMaximum ? 0 : 1;
    model->settings.IncludeMemberWeight = options.noSelfWeight ? 0 : 1;
    if (!reason.empty()) {
        output.err = FileErrorLine(input.file, reason);
        output.read = false;
    } else {
        output.read = ReadStructureForCli(input.file, *model, output.err, reason);
    }
    const auto dumped = [](const nlohmann::ordered_json &document, int indent) {
        return document.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    if (!output.read) {
        if (options.format == "json") output.out = dumped(UnreadableJson(input.file, reason, grading), 2);
        if (options.format == "jsonl") output.out = dumped(UnreadableJson(input.file, reason, grading), -1) + "\n";
        if (options.format == "csv") output.out = UnreadableCsvRow(input.file, reason, grading) + "\n";
        return output;
    }

    const AnalysisResult result = RunAnalysis(*model, workspace);
    if (result.outcome == AnalysisOutcome::Refused) {
        // The analysis lengths are shown even when a check stopped the run.
        ComputeWorldCoordinates(*model);
        ComputeMemberAxes(*model);
    }
    // The totals of the structure as the checks left it.
    ComputeMaterialTotals(*model);
    ComputeLoadTotals(*model);

    if (options.format == "json") {
        output.out = dumped(AnalysisJson(input.file, *model, result, grading), 2);
    } else if (options.format == "jsonl") {
        output.out = dumped(AnalysisJson(input.file, *model, result, grading), -1) + "\n";
    } else if (options.format == "csv") {
        output.out = AnalysisCsvRow(input.file, *model, result, grading) + "\n";
    } else {
        if (headed) {
            output.out = "==> ";
            output.out += PrintableName(input.file);
            output.out += " <==\n";
        }
        output.out += result.outcome == AnalysisOutcome::Analysed ? BuildResultsReport(*model, CurrentLocalTime())
                                                                  : result.message + "\n";
        if (!result.detail.empty()) output.out.append(result.detail).append("\n");
    }
    return output;
}

unsigned JobCount(const AnalyzeOptions &options) {
    return options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
}

// Runs work(index, workspace) for inputs first..first+count-1 on up to `jobs` threads.
template <typename Work>
void RunParallel(size_t first, size_t count, std::vector<SolverWorkspace> &workspaces, const Work &work) {
    std::atomic<size_t> next{0};
    const auto worker = [&](SolverWorkspace &workspace) {
        for (size_t i; (i = next++) < count;) work(first + i, workspace);
    };
    std::vector<std::thread> threads;
    try {
        for (size_t j = 1; j < std::min(workspaces.size(), count); ++j) threads.emplace_back(worker, std::ref(workspaces[j]));
    } catch (const std::system_error &) {
        // No more threads to be had (a build without them): this one takes what is left.
    }
    worker(workspaces[0]);
    for (std::thread &thread : threads) thread.join();
}

// The inputs in groups of look-alikes (structure renumbered, moved or mirrored), and for each
// input its group or none; standard input, read once, and unreadable files have none. Only
// signature hashes are kept, and each group once, so memory grows with the inputs only.
struct LookAlikes {
    std::vector<std::vector<size_t>> groups;
    std::vector<std::optional<size_t>> groupOf;
};

LookAlikes FindLookAlikes(const std::vector<Input> &inputs, std::vector<SolverWorkspace> &workspaces) {
    std::vector<std::optional<size_t>> hashes(inputs.size());
    RunParallel(0, inputs.size(), workspaces, [&](size_t i, SolverWorkspace &) {
        if (inputs[i].file == "-" || !inputs[i].listingError.empty()) return;
        auto model = std::make_unique<Model>();
        std::string notes, reason;
        if (ReadStructureForCli(inputs[i].file, *model, notes, reason)) {
            hashes[i] = std::hash<std::string>()(StructureSignature(*model));
        }
    });
    LookAlikes alike;
    alike.groupOf.resize(inputs.size());
    std::unordered_map<size_t, size_t> groupOfHash;
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!hashes[i]) continue;
        const auto [entry, added] = groupOfHash.emplace(*hashes[i], alike.groups.size());
        if (added) alike.groups.emplace_back();
        alike.groups[entry->second].push_back(i);
        alike.groupOf[i] = entry->second;
    }
    return alike;
}

// Prints the results in input order as they come, a window of inputs at a time, so memory
// holds only the window however many inputs there are.
bool AnalyzeAll(const AnalyzeOptions &options, const Grading &grading, const std::vector<Input> &inputs,
                StandardOutput &out) {
    const unsigned jobs = JobCount(options);
    const size_t window = static_cast<size_t>(jobs) * 16;
    const bool headed = inputs.size() > 1;
    const bool array = options.format == "json";
    std::vector<SolverWorkspace> workspaces(jobs);
    const LookAlikes alike = options.format != "report" && inputs.size() > 1 ? FindLookAlikes(inputs, workspaces) : LookAlikes();
    bool allRead = true;
    if (array) out.Write(inputs.empty() ? "[]\n" : "[\n");
    // A reader that has gone (a full disk, a closed pipe) ends the run: nothing more can be shown.
    for (size_t first = 0; first < inputs.size() && !out.Failed(); first += window) {
        const size_t count = std::min(window, inputs.size() - first);
        std::vector<InputResult> results(count);
        RunParallel(first, count, workspaces, [&](size_t i, SolverWorkspace &workspace) {
            Grading own = grading;
            if (!alike.groupOf.empty() && alike.groupOf[i]) {
                for (size_t other : alike.groups[*alike.groupOf[i]]) {
                    if (other != i) own.sameAs.push_back(inputs[other].file);
                }
            }
            results[i - first] = AnalyzeInput(options, own, inputs[i], headed, workspace);
        });
        for (size_t i = 0; i < count; ++i) {
            std::cerr << results[i].err << std::flush;
            if (!results[i].read) allRead = false;
            if (!array) {
                out.Write(results[i].out);
                continue;
            }
            // Each element indented one level inside the array, as a whole-array dump would.
            std::string element = "  ";
            for (char c : results[i].out) element += c == '\n' ? std::string("\n  ") : std::string(1, c);
            element += first + i + 1 < inputs.size() ? ",\n" : "\n]\n";
            out.Write(element);
        }
    }
    return allRead;
}

}  // namespace

void AddAnalyzeCommand(CLI::App &app) {
    auto options = std::make_shared<AnalyzeOptions>();
    CLI::App *command = app.add_subcommand(
        "analyze",
        "Analyse each structure file as the Analyze command does and print the results.\n"
        "Settings start at the program's start values (Calculate Maximum and Include Member Weight on);\n"
        "the drawing size and units come from the file. Refused, unstable and large-displacement\n"
        "analyses are results, not errors. Each input is a file, - for standard input, or a folder\n"
        "(its .gwd files sorted by name; --recursive for the folders inside). Every input gives one\n"
        "row, element or line in input order; a file that cannot be read has outcome unreadable,\n"
        "the reason in its message and on standard error, and the exit status is 1.\n"
        "  report: the results report (CR LF line ends), or the message of an analysis that stopped\n"
        "          and the detail line naming its cause;\n"
        "          with several files each report follows a line ==> FILE <==\n"
        "  json:   an array of one document per input, written as each is analysed, in inches,\n"
        "          pounds, inch-pounds and radians: file, drawingSizeCode, englishUnits,\n"
        "          calculateMaximum, includeMemberWeight, outcome, message, detail (the joint, member\n"
        "          or supports that stopped the analysis, or the loaded joints left out),\n"
        "          largeDisplacementJoint,\n"
        "          structureFailed, loadFactor, loadComponentCount, breakingLoadLbs,\n"
        "          totalHorizontalLoad, totalVerticalLoad, totalWeightGrams, joints[], members[],\n"
        "          efficiency, governingMember, governingMode, requiredLoadLbs, passes, margin, rulesOk,\n"
        "          violations[], sameAs[]; the\n"
        "          result fields only when the outcome is analysed; an unreadable input has file,\n"
        "          outcome, message and the fields from efficiency on\n"
        "  jsonl:  the same documents, one per line\n"
        "  csv:    a header line and one row per input: file, outcome, message, structure_failed,\n"
        "          breaking_load_lbs, breaking_load_n, total_weight_g, efficiency (grams-force of\n"
        "          breaking load per gram of structure), governing_member, governing_mode\n"
        "          (bending, tension, crushing or buckling), required_load_lbs, passes (1 or 0,\n"
        "          empty without a required load), margin (breaking load / required load), rules_ok\n"
        "          (1 or 0, empty without --rules), violations (each broken rule, joined by ; ),\n"
        "          same_as (the other inputs whose structure is this one renumbered, moved or\n"
        "          mirrored left to right, joined by ; ; for a person to check), detail (as in json)\n"
        "With a required load a design passes when its breaking load reaches it (Calculate Maximum\n"
        "on) or when it holds at its drawn loads (--no-maximum); a refused, unstable or unreadable\n"
        "design does not pass. A rules file that cannot be read, an unknown key, a wrong type or a bad\n"
        "value is a usage error (exit status 2) naming the key and its line; its required load\n"
        "applies unless --required-load is given.");
    command->add_flag("--no-maximum", options->noMaximum, "turn Calculate Maximum off: rate the drawn loads as they are");
    command->add_flag("--no-self-weight", options->noSelfWeight, "turn Include Member Weight off");
    command->add_flag("--recursive", options->recursive, "take the .gwd files of the folders inside a folder too");
    command->add_option("--format", options->format, "report (default), json, jsonl or csv")
        ->check(CLI::IsMember({"report", "json", "jsonl", "csv"}));
    CLI::Option *pounds = command->add_option("--required-load", options->requiredLoadLbs,
                                              "the total load in pounds each design must carry")
                              ->check(CLI::PositiveNumber);
    command->add_option("--required-load-n", options->requiredLoadNewtons, "the required load in newtons")
        ->check(CLI::PositiveNumber)
        ->excludes(pounds);
    command->add_option("--rules", options->rulesFile,
                        "an assignment's rules (TOML): title, required_load_lbs or required_load_n, max_weight_g,\n"
                        "max_joints, max_members, sections, allow_double, max_width_in, max_height_in, span_in,\n"
                        "span_tolerance_in (or the _cm keys), drawing_size (15x10, 30x20, 35x25 or 70x50)");
    command->add_option("--jobs", options->jobs, "files analysed at once (default: the number of cores)")
        ->check(CLI::Range(1u, 1024u));
    command->add_option("INPUT", options->inputs, "structure data files (.gwd), - or folders")->required();
    command->callback([options] {
        Grading grading;
        grading.requiredLoadLbs = options->requiredLoadLbs;
        if (options->requiredLoadNewtons) {
            grading.requiredLoadLbs = static_cast<float>(*options->requiredLoadNewtons / NewtonsPerPound);
        }
        std::optional<AssignmentRules> rules;
        if (!options->rulesFile.empty()) {
            RulesRead read = ReadRulesFile(options->rulesFile);
            if (!read.rules) {
                ReportFileError(options->rulesFile, read.error);
                throw CLI::RuntimeError(2);
            }
            rules = std::move(read.rules);
            grading.rules = &*rules;
            if (!grading.requiredLoadLbs) grading.requiredLoadLbs = rules->requiredLoadLbs;
        }
        std::string notes;
        const std::vector<Input> inputs = ExpandInputs(*options, notes);
        std::cerr << notes;
        StandardOutput out;
        if (options->format == "csv") out.Write(AnalysisCsvHeader() + "\n");
        const bool allRead = AnalyzeAll(*options, grading, inputs, out);
        if (!allRead || !notes.empty() || out.Failed()) throw CLI::RuntimeError(1);
    });
}
