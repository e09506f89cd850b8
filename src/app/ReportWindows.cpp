// The report windows, the three printed documents and the clipboard copy.
#include "app/ReportWindows.h"

#include "analysis/ReportValues.h"
#include "app/App.h"
#include "app/RulesCheck.h"
#include "io/DataReport.h"
#include "io/PrintJob.h"
#include "io/ResultsReport.h"
#include "model/Totals.h"

namespace {

// Builds the data and results reports as text, holds them for the two report windows, and prints
// them or the drawing. Results pass through a kept copy: BuildAndKeepResultsReport stores the text
// while ResultsValid is 1, and once the flag is 0 KeptResultsApply makes windows, caption and
// printing use that copy. A window's menu ids lead either to an edit action or, through
// RunReportWindowCommand, to printing and closing. The reports revision rises when a window opens
// or closes, not when its text is refreshed.
const std::vector<ReportMenuItem> DataMenu = {
    {"&File", "Print Model ...", 307}, {"&File", "Print Data ...", 299}, {"&File", "Close Data", 300},
    {"&Edit", "Cut", 301},             {"&Edit", "Copy", 302},           {"&Edit", "Paste", 305},
    {"&Edit", "Select All", 303},
};
// Must keep the same seven positions as DataMenu, because ItemId reads both tables by index; a row
// moved in one of them would run the wrong command.
const std::vector<ReportMenuItem> ResultsMenu = {
    {"&File", "Print Model ...", 306}, {"&File", "Print Results ...", 277}, {"&File", "Close Results", 275},
    {"&Edit", "Cut", 284},             {"&Edit", "Copy", 283},              {"&Edit", "Paste", 285},
    {"&Edit", "Select All", 175},
};

// The ids of one window's items: Print Model, Print report, Close, Cut, Copy, Paste, Select All.
const std::vector<ReportMenuItem> &MenuOf(ReportKind kind) { return kind == ReportKind::Data ? DataMenu : ResultsMenu; }
// Position 2 is Close in both menus: 300 for the data window, 275 for the results window. The
// index is not checked, so it must stay within 0 to 6.
int16_t ItemId(ReportKind kind, size_t item) { return MenuOf(kind)[item].id; }

std::string DocumentPath(const App &app) { return app.file.HasFileName == 1 ? app.file.CurrentFilePath : std::string(); }

// The results report of the values as they stand, kept while they are valid.
std::string BuildAndKeepResultsReport(App &app) {
    // Nothing is computed here: the report takes the model's values as they stand, so a caller
    // that needs fresh ones computes them first.
    std::string text = BuildResultsReport(app.model, app.platform.LocalTime());
    // With assignment rules the report ends with the rules the design breaks.
    if (app.rules.rules) text += RulesReportText(app.rules, CheckRules(app.model, *app.rules.rules));
    // A text built while the results are invalid is returned but not kept, so it cannot pass for a
    // valid one later.
    if (app.model.settings.ResultsValid == 1) app.reports.validResultsText = text;
    return text;
}

// Without a kept text there is nothing to fall back on, so callers then build a report even from
// invalid results.
bool KeptResultsApply(const App &app) {
    return app.model.settings.ResultsValid == 0 && !app.reports.validResultsText.empty();
}

void ReportPrintFailure(App &app, const std::string &documentName) {
    app.platform.ShowMessage("Error: Cannot print " + documentName, "", MessageStyle::OkInformation);
}

// The text is complete before the printer is asked for. No printer ends the call silently; a
// nonzero result from the print job shows the message.
void PrintReport(App &app, const std::string &documentName, const std::string &text) {
    std::unique_ptr<PrintSurface> printer = app.platform.AskPrinter();
    if (!printer) return;
    if (PrintReportDocument(*printer, documentName, text) != 0) ReportPrintFailure(app, documentName);
}

}  // namespace

ReportWindow &ReportWindowOf(App &app, ReportKind kind) {
    return kind == ReportKind::Data ? app.reports.data : app.reports.results;
}

const char *ReportWindowTitle(ReportKind kind) {
    return kind == ReportKind::Data ? "Gantrywork - Data" : "Gantrywork - Results";
}

// Follows the state of the results at the moment of the call, so the caption can change while the
// window's text stays the same.
std::string ReportWindowCaption(const App &app, ReportKind kind) {
    std::string caption = ReportWindowTitle(kind);
    if (kind == ReportKind::Results && KeptResultsApply(app)) caption += " (out of date)";
    return caption;
}

const std::vector<ReportMenuItem> &ReportWindowMenu(ReportKind kind) { return MenuOf(kind); }

// The same id means different things per window: 302 is Copy for the data window and None for the
// results window.
ReportEditAction ReportEditActionOf(ReportKind kind, int16_t id) {
    if (id == ItemId(kind, 3)) return ReportEditAction::Cut;
    if (id == ItemId(kind, 4)) return ReportEditAction::Copy;
    if (id == ItemId(kind, 5)) return ReportEditAction::Paste;
    if (id == ItemId(kind, 6)) return ReportEditAction::SelectAll;
    return ReportEditAction::None;
}

std::string CurrentDataReport(App &app) {
    // Done before building, so that the report lists totals of the present model.
    ComputeMaterialTotals(app.model);
    return BuildDataReport(app.model, app.file.CurrentFilePath, app.file.HasFileName, app.platform.LocalTime());
}

std::string CurrentResultsReport(App &app) {
    // The kept text returns at once, with neither the report values nor the rules worked out
    // again.
    if (KeptResultsApply(app)) return app.reports.validResultsText;
    ComputeReportValues(app.model);
    return BuildAndKeepResultsReport(app);
}

// Called only for its side effect. ResultsValid must already be 1, or the text is built and then
// dropped.
void KeepResultsReport(App &app) { CurrentResultsReport(app); }

void OpenDataReportWindow(App &app) {
    ReportWindow &window = app.reports.data;
    if (window.open) return;
    window.open = true;
    // Unlike CurrentDataReport this does not compute the material totals; the caller must have
    // done so.
    window.text = BuildDataReport(app.model, app.file.CurrentFilePath, app.file.HasFileName, app.platform.LocalTime());
    ++app.reports.revision;
}

void OpenResultsReportWindow(App &app) {
    ReportWindow &window = app.reports.results;
    if (window.open) return;
    window.open = true;
    window.text = KeptResultsApply(app) ? app.reports.validResultsText : BuildAndKeepResultsReport(app);
    ++app.reports.revision;
}

// Rebuilding the results text here also renews the kept copy while the results are valid. A closed
// window is left alone.
void ActivateReportWindow(App &app, ReportKind kind) {
    ReportWindow &window = ReportWindowOf(app, kind);
    if (!window.open) return;
    window.text = kind == ReportKind::Data ? CurrentDataReport(app) : CurrentResultsReport(app);
}

// The text stays behind after closing; the next opening overwrites it.
void CloseReportWindow(App &app, ReportKind kind) {
    ReportWindow &window = ReportWindowOf(app, kind);
    if (!window.open) return;
    window.open = false;
    ++app.reports.revision;
}

bool RunReportWindowCommand(App &app, ReportKind kind, int16_t id) {
    if (id == ItemId(kind, 0)) {
        PrintStructureDrawing(app);
    } else if (id == ItemId(kind, 1)) {
        if (kind == ReportKind::Data)
            PrintDataReport(app);
        else
            PrintResultsReport(app);
    } else if (id == ItemId(kind, 2)) {
        CloseReportWindow(app, kind);
    } else {
        // Edit ids end here as well; ReportEditActionOf is what recognises them.
        return false;
    }
    return true;
}

void PrintStructureDrawing(App &app) {
    std::unique_ptr<PrintSurface> printer = app.platform.AskPrinter();
    if (!printer) return;
    if (PrintDrawingDocument(*printer, app.model, app.drawing.GlyphImages, DocumentPath(app)) != 0)
        ReportPrintFailure(app, "Gantrywork Drawing");
}

void PrintDataReport(App &app) { PrintReport(app, "Gantrywork Data", CurrentDataReport(app)); }

void PrintResultsReport(App &app) {
    std::string text;
    // Printing follows the same choice as the window, so after an edit the paper shows the last
    // valid results.
    if (KeptResultsApply(app)) {
        text = app.reports.validResultsText;
    } else {
        ComputeMaterialTotals(app.model);
        text = BuildAndKeepResultsReport(app);
    }
    PrintReport(app, "Gantrywork Results", text);
}

// Copies the back buffer as last drawn; no redraw happens first.
void CopyDrawingToClipboard(App &app) { app.platform.PutImageOnClipboard(app.drawing.BackBuffer); }
