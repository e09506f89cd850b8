// The data and results windows, printing from them and from the main menu, and the clipboard
// copy of the drawing. The core holds what the windows show; the platform shows them while open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct App;

enum class ReportKind { Data, Results };

struct ReportWindow {
    bool open = false;
    std::string text;   // what the edit control was last given
};

struct ReportWindows {
    ReportWindow data;        // DataReportWindow, "Gantrywork - Data"
    ReportWindow results;     // ResultsReportWindow, "Gantrywork - Results"
    // The results report last built while the results were valid: after an edit the end
    // forces no longer belong to the members, so this is shown and printed instead.
    std::string validResultsText;
    uint32_t revision = 0;    // grows when a window opens or closes
};

ReportWindow &ReportWindowOf(App &app, ReportKind kind);
const char *ReportWindowTitle(ReportKind kind);   // "Gantrywork - Data", "Gantrywork - Results"
// The title as shown now: while the results window shows the results of an analysis that an
// edit has overtaken, "Gantrywork - Results (out of date)".
std::string ReportWindowCaption(const App &app, ReportKind kind);

// A window's own menu: popup, item caption and command id, in menu order.
struct ReportMenuItem {
    const char *popup;
    const char *caption;
    int16_t id;
};
const std::vector<ReportMenuItem> &ReportWindowMenu(ReportKind kind);

// What the window's Edit items ask of its edit control.
enum class ReportEditAction { None, Cut, Copy, Paste, SelectAll };
ReportEditAction ReportEditActionOf(ReportKind kind, int16_t id);

// View Data (after the material totals) and View Results: open the window unless it is open;
// an open window is neither refreshed nor brought forward.
void OpenDataReportWindow(App &app);
void OpenResultsReportWindow(App &app);
// The window became active: its text is rebuilt from the current model.
void ActivateReportWindow(App &app, ReportKind kind);
// Close Data / Close Results, and the window manager's close button.
void CloseReportWindow(App &app, ReportKind kind);
// Print Model, Print Data / Print Results and Close from the window's menu; false for an
// id the window does not own (the Edit items are the edit control's own).
bool RunReportWindowCommand(App &app, ReportKind kind, int16_t id);

// The report texts as the windows and the printed reports show them now.
std::string CurrentDataReport(App &app);
std::string CurrentResultsReport(App &app);
// The analysis has just made its results available: the results report is built and kept.
void KeepResultsReport(App &app);

void PrintStructureDrawing(App &app);
void PrintDataReport(App &app);
void PrintResultsReport(App &app);
void CopyDrawingToClipboard(App &app);
