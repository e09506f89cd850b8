// gantrywork-cli report INPUTS... -o class.html: the class page of a batch, every input with
// its row of figures, its picture and its efficiency in the chart.
#include <iostream>
#include <memory>

#include "cli/Batch.h"
#include "cli/CliCommands.h"
#include "cli/LocalTime.h"
#include "cli/Outputs.h"
#include "io/ClassPage.h"
#include "io/PngFile.h"
#include "io/ReportTime.h"
#include "io/TextFormat.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Refresh.h"
#include "render/Resample.h"

namespace {

// Builds one HTML page from a batch and sets the exit status. Report settles the assignment and
// the inputs, checks the output name, finds the look-alikes and then runs ReportInput over the
// inputs in parallel. Each run returns its row and its error text, and Report joins them in input
// order on its own thread. Counts reads the finished rows, so it comes after the last row is in. A
// usage error ends with status 2 before any analysis; an unreadable input or a failed write ends
// with 1.
struct ReportOptions : BatchOptions {
    std::string output;
};

// The drawing at the breaking load with the stress colours, or the plain drawing when the
// analysis stopped, at half the window's size.
std::string DesignPicture(Model &model, bool analysed) {
    // Set before FullRedraw, which draws from the model. The drawing and the platform are local to
    // the call, so parallel rows do not share them.
    model.settings.ShowStressLevels = analysed ? 1 : 0;
    auto drawing = std::make_unique<Drawing>();
    RecordingPlatform platform;
    FullRedraw(*drawing, model, platform);
    return EncodePng(ResampleImage(drawing->WindowSurface, BackBufferWidth / 2, BackBufferHeight / 2));
}

// The error text travels with the row so that messages come out in input order, whichever thread
// finishes first.
struct ReportRow {
    ClassPageRow row;
    std::string err;
    bool read = true;
};

ReportRow ReportInput(const ReportOptions &options, const Grading &grading, const Input &input,
                      SolverWorkspace &workspace) {
    AnalysedInput analysed = ReadAndAnalyse(options, input, workspace);
    ReportRow report;
    report.err = std::move(analysed.err);
    report.read = analysed.read;
    // An unreadable input still gets its CSV fields; its efficiency, caption and picture keep
    // their defaults.
    if (!analysed.read) {
        report.row.fields = UnreadableCsvFields(input.file, analysed.reason, grading);
        return report;
    }
    Model &model = *analysed.model;
    // Every outcome but Analysed counts as stopped: the row then shows the message as its caption
    // and the plain drawing.
    const bool stopped = analysed.result.outcome != AnalysisOutcome::Analysed;
    report.row.fields = AnalysisCsvFields(input.file, model, analysed.result, grading);
    report.row.efficiency = ComputeFigures(model, analysed.result, grading).efficiency;
    report.row.caption = stopped ? analysed.result.message : std::string();
    report.row.picturePng = DesignPicture(model, !stopped);
    return report;
}

// How many designs the page holds, by outcome and by verdict.
std::vector<std::pair<std::string, std::string>> Counts(const ClassPage &page, const Grading &grading) {
    // Finds a column's position by its name, which must be one of page.columns: for an absent name
    // the result is the column count, one past the last valid index. The fields of each row must
    // follow the same column order.
    const auto column = [&](const char *name) {
        return static_cast<size_t>(std::find(page.columns.begin(), page.columns.end(), name) - page.columns.begin());
    };
    const size_t outcome = column("outcome"), passes = column("passes"), rulesOk = column("rules_ok"),
                 sameAs = column("same_as");
    size_t analysed = 0, unreadable = 0, passing = 0, keeping = 0, alike = 0;
    for (const ClassPageRow &row : page.rows) {
        // Each comparison adds 0 or 1.
        analysed += row.fields[outcome] == "analysed";
        unreadable += row.fields[outcome] == "unreadable";
        passing += row.fields[passes] == "1";
        keeping += row.fields[rulesOk] == "1";
        alike += !row.fields[sameAs].empty();
    }
    const size_t designs = page.rows.size();
    // The designs stopped by a check are what remains: 10 designs with 7 analysed and 1 unreadable
    // leave 2.
    std::vector<std::pair<std::string, std::string>> counts = {
        {designs == 1 ? "design" : "designs", std::to_string(designs)},
        {"analysed", std::to_string(analysed)},
        {"stopped by a check", std::to_string(designs - analysed - unreadable)},
        {"unreadable", std::to_string(unreadable)},
    };
    // The pass and rules counts appear only when there is a load or a set of rules to judge by.
    if (grading.requiredLoadLbs) {
        counts.push_back({"pass at " + FormatFixed(*grading.requiredLoadLbs, 0, 2) + " lbs", std::to_string(passing)});
    }
    if (grading.rules != nullptr) counts.push_back({"keep the rules", std::to_string(keeping)});
    counts.push_back({"look like another", std::to_string(alike)});
    return counts;
}

void Report(const ReportOptions &options) {
    Assignment assignment;
    if (!LoadAssignment(options, assignment)) throw CLI::RuntimeError(2);
    const Grading &grading = assignment.grading;
    std::string notes;
    const std::vector<Input> inputs = ExpandInputs(options, notes);
    // The rules file is guarded like the inputs, so the page cannot overwrite it. Without one the
    // name is empty, which matches no file.
    std::vector<std::string> files = {options.rulesFile};
    for (const Input &input : inputs) files.push_back(input.file);
    if (!CheckOutputFile(options.output, files)) throw CLI::RuntimeError(2);
    std::cerr << notes;

    std::vector<SolverWorkspace> workspaces(JobCount(options));
    // Must be complete before the rows are made, because a row names look-alikes from anywhere in
    // the batch. The same workspaces serve both parallel passes, one after the other.
    const LookAlikes alike = inputs.size() > 1 ? FindLookAlikes(inputs, workspaces) : LookAlikes();
    std::vector<ReportRow> rows(inputs.size());
    RunParallel(0, inputs.size(), workspaces, [&](size_t i, SolverWorkspace &workspace) {
        // Each task fills sameAs in a copy, as the grading is shared by the threads. The copy's
        // rules pointer still leads to the rules in the assignment.
        Grading own = grading;
        own.sameAs = alike.SameAs(inputs, i);
        rows[i] = ReportInput(options, own, inputs[i], workspace);
    });

    ClassPage page;
    page.title = assignment.rules && !assignment.rules->title.empty() ? assignment.rules->title
                                                                      : std::string("Gantrywork class report");
    const std::tm now = CurrentLocalTime();
    page.dateLine = ReportDateLine(now) + "  " + ReportTimeLine(now);
    page.columns = AnalysisCsvColumns();
    // A folder without structure files has a note but no row, so the notes must count towards the
    // exit status too.
    bool allRead = notes.empty();
    for (ReportRow &row : rows) {
        std::cerr << row.err;
        allRead = allRead && row.read;
        page.rows.push_back(std::move(row.row));
    }
    page.counts = Counts(page, grading);
    if (!WriteOutput(options.output, ClassPageHtml(page))) throw CLI::RuntimeError(1);
    // Thrown only after the page is written: a batch with unreadable inputs still gives a page,
    // with status 1.
    if (!allRead) throw CLI::RuntimeError(1);
}

}  // namespace

void AddReportCommand(CLI::App &app) {
    // The callback holds a share of the options, which keeps them alive after this function
    // returns, for the parse to fill and Report to read.
    auto options = std::make_shared<ReportOptions>();
    CLI::App *command = app.add_subcommand(
        "report",
        "Write the class page of a batch: one self-contained HTML file (pictures, style and script\n"
        "inside it; nothing fetched) with the title (the rules' title), the date and the counts, a\n"
        "chart of the designs' efficiencies, and a table of every input with the analyze command's\n"
        "CSV columns and a picture of each design (at its breaking load in stress colours, or as\n"
        "drawn with the message when a check stopped the analysis); a heading sorts the table by its\n"
        "column. The inputs, the required load and the rules work as for analyze; an unreadable\n"
        "input has its row and makes the exit status 1.");
    command->add_option("-o,--output", options->output, "the HTML file to write; - for standard output")->required();
    AddBatchOptions(*command, *options);
    command->callback([options] { Report(*options); });
}
