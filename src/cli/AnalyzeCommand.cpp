// gantrywork-cli analyze: reads each file, runs the analysis and prints the results.
#include <iostream>
#include <memory>
#include <vector>

#include "analysis/AnalysisPreparation.h"
#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "cli/AnalysisOutput.h"
#include "cli/Commands.h"
#include "cli/LocalTime.h"
#include "io/ResultsReport.h"
#include "model/Model.h"
#include "model/Totals.h"

namespace {

// Works through the files one after another on a single thread, with one solver workspace shared
// by all of them. AnalyzeFile loads a file into a fresh model, runs the analysis, brings the
// totals up to date and then prints. Report and csv output goes out as each file is done, while
// json documents are gathered and written after the last file, since their layout depends on how
// many files were given. A file that cannot be read is skipped and shows in the exit status.
struct AnalyzeOptions {
    bool noMaximum = false;
    bool noSelfWeight = false;
    std::string format = "report";
    std::vector<std::string> files;
};

// Analyses one file; false when it could not be read.
bool AnalyzeFile(const AnalyzeOptions &options, const std::string &file, SolverWorkspace &workspace,
                 nlohmann::ordered_json &documents) {
    // A new model for every file, so nothing from the previous structure or its results carries
    // over.
    auto model = std::make_unique<Model>();
    // Both settings come from the command line and are in place before RunAnalysis, which works on
    // this model.
    model->settings.CalculateMaximum = options.noMaximum ? 0 : 1;
    model->settings.IncludeMemberWeight = options.noSelfWeight ? 0 : 1;
    // Leaves before anything is printed or gathered, so an unreadable file has no row or document
    // of its own.
    if (!LoadStructureForCli(file, *model)) return false;

    const AnalysisResult result = RunAnalysis(*model, workspace);
    if (result.outcome == AnalysisOutcome::Refused) {
        // The analysis lengths are shown even when a check stopped the run.
        ComputeWorldCoordinates(*model);
        ComputeMemberAxes(*model);
    }
    // The totals of the structure as the checks left it.
    ComputeMaterialTotals(*model);
    // The totals must be computed before the output below, which reads them from the model.
    ComputeLoadTotals(*model);

    if (options.format == "json") {
        // Only gathered here; the callback writes the documents once all files are done.
        documents.push_back(AnalysisJson(file, *model, result));
    } else if (options.format == "csv") {
        std::cout << AnalysisCsvRow(file, *model, result) << "\n";
    } else {
        // The heading tells the reports apart, so a single file goes without it.
        if (options.files.size() > 1) std::cout << "==> " << file << " <==\n";
        if (result.outcome == AnalysisOutcome::Analysed) {
            std::cout << BuildResultsReport(*model, CurrentLocalTime());
        } else {
            std::cout << result.message << "\n";
        }
    }
    // A refused or unstable structure also counts as read, so it does not affect the exit status.
    return true;
}

}  // namespace

void AddAnalyzeCommand(CLI::App &app) {
    // Shared with the callback, which runs after this function has returned; the options bound by
    // reference below must still exist then.
    auto options = std::make_shared<AnalyzeOptions>();
    CLI::App *command = app.add_subcommand(
        "analyze",
        "Analyse each structure file as the Analyze command does and print the results.\n"
        "Settings start at the program's start values (Calculate Maximum and Include Member Weight on);\n"
        "the drawing size and units come from the file. Refused, unstable and large-displacement\n"
        "analyses are results, not errors.\n"
        "  report: the results report (CR LF line ends), or the message of an analysis that stopped;\n"
        "          with several files each report follows a line ==> FILE <==\n"
        "  json:   one document per file (an array for several files) in inches, pounds,\n"
        "          inch-pounds and radians: file, drawingSizeCode, englishUnits, calculateMaximum,\n"
        "          includeMemberWeight, outcome, message, largeDisplacementJoint, structureFailed,\n"
        "          loadFactor, loadComponentCount, breakingLoadLbs, totalHorizontalLoad,\n"
        "          totalVerticalLoad, totalWeightGrams, joints[], members[]; the result fields only\n"
        "          when the outcome is analysed\n"
        "  csv:    a header line and one row per file: file, outcome, message, structure_failed,\n"
        "          breaking_load_lbs, breaking_load_n, total_weight_g, efficiency (grams-force of\n"
        "          breaking load per gram of structure), governing_member, governing_mode\n"
        "          (bending, tension, crushing or buckling)");
    // Both flags turn a setting off, so leaving them out keeps the start values, which are on.
    command->add_flag("--no-maximum", options->noMaximum, "turn Calculate Maximum off: rate the drawn loads as they are");
    command->add_flag("--no-self-weight", options->noSelfWeight, "turn Include Member Weight off");
    command->add_option("--format", options->format, "report (default), json or csv")
        ->check(CLI::IsMember({"report", "json", "csv"}));
    // At least one file is required, so the loop in the callback always has something to do.
    command->add_option("FILE", options->files, "structure data files (.gwd)")->required();
    command->callback([options] {
        bool allRead = true;
        nlohmann::ordered_json documents = nlohmann::ordered_json::array();
        SolverWorkspace workspace;   // one for all the files
        if (options->format == "csv") std::cout << AnalysisCsvHeader() << "\n";
        for (const std::string &file : options->files) {
            // A failure is only noted, and the remaining files are still analysed.
            if (!AnalyzeFile(*options, file, workspace, documents)) allRead = false;
        }
        // The layout goes by the files given, not by those read: three files with two unreadable
        // still give an array, with one document in it. The test for empty guards documents[0]
        // when the only file failed; nothing is printed then.
        if (options->format == "json" && !documents.empty()) {
            const nlohmann::ordered_json &output = options->files.size() == 1 ? documents[0] : documents;
            // Text that is not valid UTF-8, possible in a file name, gets a substitute character
            // instead of making the dump throw.
            std::cout << output.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        }
        // Flushed before the throw, so the results are out before the command ends with status 1.
        std::cout << std::flush;
        if (!allRead) throw CLI::RuntimeError(1);
    });
}
