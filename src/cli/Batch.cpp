// A batch's inputs, its assignment, one input's analysis and the look-alikes among the inputs.
#include "cli/Batch.h"

#include <filesystem>
#include <iostream>
#include <unordered_map>

#include "analysis/AnalysisPreparation.h"
#include "cli/CliCommands.h"
#include "io/RulesFile.h"
#include "model/StructureSignature.h"
#include "model/Totals.h"
#include "model/UnitFactors.h"

namespace {

// Turns batch options into analysed inputs. ExpandInputs makes the input list, and LoadAssignment
// settles the required load and the rules. ReadAndAnalyse then handles one input in a model of its
// own, with the workspace its caller hands in. FindLookAlikes reads the inputs in a separate
// parallel pass and groups them by a hash of their signature. Groups hold positions in the input
// list, so FindLookAlikes and SameAs must be given the same list in the same order.
bool IsStructureFile(const std::filesystem::directory_entry &entry) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code error;
    return extension == ".gwd" && entry.is_regular_file(error);
}

}  // namespace

void AddBatchOptions(CLI::App &command, BatchOptions &options) {
    command.add_flag("--no-maximum", options.noMaximum, "turn Calculate Maximum off: rate the drawn loads as they are");
    command.add_flag("--no-self-weight", options.noSelfWeight, "turn Include Member Weight off");
    command.add_flag("--recursive", options.recursive, "take the .gwd files of the folders inside a folder too");
    CLI::Option *pounds = command.add_option("--required-load", options.requiredLoadLbs,
                                             "the total load in pounds each design must carry")
                              ->check(CLI::PositiveNumber);
    // Giving both units is a parse error, so at most one of the two loads is set when
    // LoadAssignment runs.
    command.add_option("--required-load-n", options.requiredLoadNewtons, "the required load in newtons")
        ->check(CLI::PositiveNumber)
        ->excludes(pounds);
    command.add_option("--rules", options.rulesFile,
                       "an assignment's rules (TOML): title, required_load_lbs or required_load_n, max_weight_g,\n"
                       "max_joints, max_members, sections, allow_double, max_width_in, max_height_in, span_in,\n"
                       "span_tolerance_in (or the _cm keys), drawing_size (15x10, 30x20, 35x25 or 70x50)");
    // 0 is refused here because JobCount takes a stored 0 as no number given.
    command.add_option("--jobs", options.jobs, "files analysed at once (default: the number of cores)")
        ->check(CLI::Range(1u, 1024u));
    command.add_option("INPUT", options.inputs, "structure data files (.gwd), - or folders")->required();
}

std::vector<Input> ExpandInputs(const BatchOptions &options, std::string &notes) {
    std::vector<Input> inputs;
    for (const std::string &name : options.inputs) {
        std::error_code error;
        // is_directory answers false for a missing name, so that name stays in the list as a file
        // and its failure shows up when it is read.
        if (name == "-" || !std::filesystem::is_directory(name, error)) {
            inputs.push_back({name, ""});
            continue;
        }
        std::vector<std::string> files;
        // A default-constructed iterator is the end for both iterator types. The shared error is
        // tested before each step: a folder that cannot be opened skips the loop, and
        // increment(error) reports a failure there instead of throwing.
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
            // Files collected before the failure are dropped: the folder becomes a single input
            // that carries the reason.
            inputs.push_back({name, "cannot list the folder: " + error.message()});
            continue;
        }
        if (files.empty()) notes += FileErrorLine(name, "the folder holds no .gwd files");
        // Directory iterators promise no order; sorting keeps the rows in the same order from run
        // to run.
        std::sort(files.begin(), files.end());
        for (std::string &file : files) inputs.push_back({std::move(file), ""});
    }
    return inputs;
}

bool LoadAssignment(const BatchOptions &options, Assignment &assignment) {
    Grading &grading = assignment.grading;
    grading.requiredLoadLbs = options.requiredLoadLbs;
    if (options.requiredLoadNewtons) {
        grading.requiredLoadLbs = static_cast<float>(*options.requiredLoadNewtons / NewtonsPerPound);
    }
    if (options.rulesFile.empty()) return true;
    RulesRead read = ReadRulesFile(options.rulesFile);
    if (!read.rules) {
        ReportFileError(options.rulesFile, read.error);
        return false;
    }
    assignment.rules = std::move(read.rules);
    // Taken after the move, so the pointer is to the rules held in the assignment, which must
    // outlive the use of the grading.
    grading.rules = &*assignment.rules;
    // A load given on the command line wins; the rules' load only fills the gap.
    if (!grading.requiredLoadLbs) grading.requiredLoadLbs = assignment.rules->requiredLoadLbs;
    return true;
}

AnalysedInput ReadAndAnalyse(const BatchOptions &options, const Input &input, SolverWorkspace &workspace) {
    AnalysedInput analysed;
    Model &model = *analysed.model;
    model.settings.CalculateMaximum = options.noMaximum ? 0 : 1;
    model.settings.IncludeMemberWeight = options.noSelfWeight ? 0 : 1;
    analysed.reason = input.listingError;
    if (!analysed.reason.empty()) {
        analysed.err = FileErrorLine(input.file, analysed.reason);
        analysed.read = false;
    } else {
        analysed.read = ReadStructureForCli(input.file, model, analysed.err, analysed.reason);
    }
    if (!analysed.read) return analysed;
    analysed.result = RunAnalysis(model, workspace);
    if (analysed.result.outcome == AnalysisOutcome::Refused) {
        // The analysis lengths are shown even when a check stopped the run.
        ComputeWorldCoordinates(model);
        ComputeMemberAxes(model);
    }
    // The totals of the structure as the checks left it.
    ComputeMaterialTotals(model);
    ComputeLoadTotals(model);
    return analysed;
}

unsigned JobCount(const BatchOptions &options) {
    // hardware_concurrency may return 0; max raises that to 1, since RunParallel uses
    // workspaces[0] for the calling thread.
    return options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> LookAlikes::SameAs(const std::vector<Input> &inputs, size_t i) const {
    std::vector<std::string> names;
    // groupOf is empty when no search was made, as for a batch of one input.
    if (groupOf.empty() || !groupOf[i]) return names;
    for (size_t other : groups[*groupOf[i]]) {
        if (other != i) names.push_back(inputs[other].file);
    }
    return names;
}

LookAlikes FindLookAlikes(const std::vector<Input> &inputs, std::vector<SolverWorkspace> &workspaces) {
    std::vector<std::optional<size_t>> hashes(inputs.size());
    // Each task writes only the hashes slot of its own index, so the threads need no lock. The
    // notes are dropped here; ReadAndAnalyse collects them when it reads the file for its row.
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
    // Running in input order after the threads are done numbers the groups by first appearance:
    // hashes A, B, A, none give groups {0, 2} and {1}, and groupOf 0, 1, 0, none.
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!hashes[i]) continue;
        const auto [entry, added] = groupOfHash.emplace(*hashes[i], alike.groups.size());
        if (added) alike.groups.emplace_back();
        alike.groups[entry->second].push_back(i);
        alike.groupOf[i] = entry->second;
    }
    return alike;
}
