// gantrywork-cli analyze: reads each input, runs the analysis and prints the results, one
// row, element or line per input in input order, whatever the number of jobs.
#include <iostream>
#include <memory>
#include <vector>

#include "cli/AnalysisOutput.h"
#include "cli/Batch.h"
#include "cli/CliCommands.h"
#include "cli/LocalTime.h"
#include "cli/Outputs.h"
#include "io/PrintableName.h"
#include "io/ResultsReport.h"
#include "model/Model.h"

namespace {

// Analyses the inputs in parallel and prints them in order by keeping the two apart: workers only
// build text, and the calling thread writes it. The command's callback loads the assignment,
// expands the inputs and hands both to AnalyzeAll, which takes them one window at a time. Within a
// window each worker runs AnalyzeInput with a solver workspace of its own and stores the result in
// that input's slot. Once the window is complete its slots are written out in order, standard
// error first. Unreadable inputs, notes from the expansion and failed output are turned into the
// exit status only at the end.
struct AnalyzeOptions : BatchOptions {
    std::string format = "report";
};

// One input as it will be printed: its output and what goes to standard error before it.
struct InputResult {
    // Held as text because the input may finish before an earlier one; printing from the worker
    // would mix up the order.
    std::string out, err;
    bool read = true;
};

// Runs on a worker, so it prints nothing itself and changes only its own result and the workspace
// it was given. The heading flag matters to the report format alone.
InputResult AnalyzeInput(const AnalyzeOptions &options, const Grading &grading, const Input &input, bool headed,
                         SolverWorkspace &workspace) {
    AnalysedInput analysed = ReadAndAnalyse(options, input, workspace);
    InputResult output;
    output.err = std::move(analysed.err);
    output.read = analysed.read;
    // The replace handler puts a substitute character where a string, such as a file name, is not
    // valid UTF-8; the default handler would throw and end the run. An indent of -1 puts the whole
    // document on one line, which jsonl relies on.
    const auto dumped = [](const nlohmann::ordered_json &document, int indent) {
        return document.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    // The report format has no branch here, so its output stays empty and only the error text
    // tells of the file.
    if (!output.read) {
        const std::string &reason = analysed.reason;
        if (options.format == "json") output.out = dumped(UnreadableJson(input.file, reason, grading), 2);
        if (options.format == "jsonl") output.out = dumped(UnreadableJson(input.file, reason, grading), -1) + "\n";
        if (options.format == "csv") output.out = UnreadableCsvRow(input.file, reason, grading) + "\n";
        return output;
    }
    // The model is dereferenced only past the unreadable return above.
    Model &model = *analysed.model;
    const AnalysisResult &result = analysed.result;
    if (options.format == "json") {
        // No line end is added here, unlike for jsonl and csv, because AnalyzeAll puts the comma
        // or closing bracket directly after the element.
        output.out = dumped(AnalysisJson(input.file, model, result, grading), 2);
    } else if (options.format == "jsonl") {
        output.out = dumped(AnalysisJson(input.file, model, result, grading), -1) + "\n";
    } else if (options.format == "csv") {
        output.out = AnalysisCsvRow(input.file, model, result, grading) + "\n";
    } else {
        if (headed) {
            output.out = "==> ";
            output.out += PrintableName(input.file);
            output.out += " <==\n";
        }
        output.out += result.outcome == AnalysisOutcome::Analysed ? BuildResultsReport(model, CurrentLocalTime())
                                                                  : result.message + "\n";
        // The detail can follow a full report as well as a message, since a finished analysis may
        // also have one, such as the loaded joints left out.
        if (!result.detail.empty()) output.out.append(result.detail).append("\n");
    }
    return output;
}

// Prints the results in input order as they come, a window of inputs at a time, so memory
// holds only the window however many inputs there are.
bool AnalyzeAll(const AnalyzeOptions &options, const Grading &grading, const std::vector<Input> &inputs,
                StandardOutput &out) {
    const unsigned jobs = JobCount(options);
    // With 4 jobs a window is 64 inputs. Larger windows keep the workers busier but hold more
    // finished output in memory.
    const size_t window = static_cast<size_t>(jobs) * 16;
    const bool headed = inputs.size() > 1;
    const bool array = options.format == "json";
    // One workspace per job, so that no two workers share solver state; they are reused from
    // window to window.
    std::vector<SolverWorkspace> workspaces(jobs);
    // Look-alikes can lie in different windows, so they are sought over the whole batch before the
    // first one. The search is skipped for the report, which does not print them, and for a single
    // input, which has nothing to match.
    const LookAlikes alike = options.format != "report" && inputs.size() > 1 ? FindLookAlikes(inputs, workspaces) : LookAlikes();
    bool allRead = true;
    // With no inputs the loop below never runs, so the array must be opened and closed here.
    // Otherwise the last element closes it.
    if (array) out.Write(inputs.empty() ? "[]\n" : "[\n");
    // A reader that has gone (a full disk, a closed pipe) ends the run: nothing more can be shown.
    for (size_t first = 0; first < inputs.size() && !out.Failed(); first += window) {
        // The last window may be short: 150 inputs in windows of 64 run as 64, 64 and 22.
        const size_t count = std::min(window, inputs.size() - first);
        std::vector<InputResult> results(count);
        // The index i counts through the whole input list, so first is taken off to find the slot.
        // Each call writes a different slot of a vector already at full size, so no lock is
        // needed.
        RunParallel(first, count, workspaces, [&](size_t i, SolverWorkspace &workspace) {
            // A copy per input, because sameAs differs for each one while the shared grading is
            // read by all workers at once.
            Grading own = grading;
            own.sameAs = alike.SameAs(inputs, i);
            results[i - first] = AnalyzeInput(options, own, inputs[i], headed, workspace);
        });
        for (size_t i = 0; i < count; ++i) {
            // Written before this input's output and flushed.
            std::cerr << results[i].err << std::flush;
            if (!results[i].read) allRead = false;
            if (!array) {
                out.Write(results[i].out);
                continue;
            }
            // Each element indented one level inside the array, as a whole-array dump would.
            std::string element = "  ";
            // Indenting after every line end is sound because JSON strings hold theirs escaped, so
            // a raw one is always layout.
            for (char c : results[i].out) element += c == '\n' ? std::string("\n  ") : std::string(1, c);
            // The position is counted over the whole batch, not the window: with 65 inputs and a
            // window of 64, the element at first 64 and i 0 gives 65 < 65, which is false, and
            // closes the array.
            element += first + i + 1 < inputs.size() ? ",\n" : "\n]\n";
            out.Write(element);
        }
    }
    // Tells only about the inputs reached. When failed output ends the loop early this can still
    // be true, so the caller tests the output as well.
    return allRead;
}

}  // namespace

void AddAnalyzeCommand(CLI::App &app) {
    // Parsing and the callback run after this function has returned. The callback's copy of the
    // pointer keeps the options alive for the references bound below.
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
    // Other values are refused while parsing, so AnalyzeInput can treat whatever is not json,
    // jsonl or csv as the report.
    command->add_option("--format", options->format, "report (default), json, jsonl or csv")
        ->check(CLI::IsMember({"report", "json", "jsonl", "csv"}));
    AddBatchOptions(*command, *options);
    command->callback([options] {
        Assignment assignment;
        // Comes before any output, so a usage error leaves standard output empty.
        if (!LoadAssignment(*options, assignment)) throw CLI::RuntimeError(2);
        const Grading &grading = assignment.grading;
        std::string notes;
        const std::vector<Input> inputs = ExpandInputs(*options, notes);
        // Notes do not stop the run: the inputs that were found are still analysed, and the status
        // becomes 1 at the end.
        std::cerr << notes;
        StandardOutput out;
        if (options->format == "csv") out.Write(AnalysisCsvHeader() + "\n");
        const bool allRead = AnalyzeAll(*options, grading, inputs, out);
        // Thrown only after everything has been printed, so one bad input does not cost the
        // results of the others.
        if (!allRead || !notes.empty() || out.Failed()) throw CLI::RuntimeError(1);
    });
}
