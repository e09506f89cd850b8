// The member table window's state and commands.
#include "app/MemberTableWindow.h"

#include "analysis/ReportValues.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/FileCommands.h"
#include "io/AtomicFile.h"

namespace {

// RunMemberTableCommand handles these ids, so a new item needs a case there as well.
const std::vector<ReportMenuItem> Menu = {
    {"&File", "Save as &CSV...", CmdMemberTableSaveCsv},
    {"&File", "&Close", CmdMemberTableClose},
    {"&Edit", "&Copy", CmdMemberTableCopy},
};

// True once the results have lost their validity while rows from the last valid analysis are still
// held. It decides both which rows are shown and whether the caption says they are out of date, so
// the two agree.
bool KeptTableApplies(const App &app) {
    return app.model.settings.ResultsValid == 0 && !app.memberTable.validTable.rows.empty();
}

// The rows as the results stand (brought up to date as the results window does), kept while valid.
MemberTableData CurrentTable(App &app) {
    // Returned before anything is computed, so the kept rows stand until the results are valid
    // again.
    if (KeptTableApplies(app)) return app.memberTable.validTable;
    ComputeReportValues(app.model);
    MemberTableData table = BuildMemberTable(app.model);
    // Rows built without valid results are shown but not kept, as KeptTableApplies would later
    // offer them as the last good ones.
    if (app.model.settings.ResultsValid == 1) app.memberTable.validTable = table;
    return table;
}

// Takes its table by value: sorting works on a copy and leaves validTable in the order it was
// built. The revision grows after the new rows are in place.
void ShowSorted(App &app, MemberTableData table) {
    MemberTableWindow &window = app.memberTable;
    SortMemberTable(table, static_cast<MemberColumn>(window.sortColumn), window.descending);
    window.table = std::move(table);
    ++window.revision;
}

void SaveCsv(App &app) {
    MemberTableWindow &window = app.memberTable;
    const std::optional<std::string> path = AskSaveName(app, FileKind::Csv, window.csvPath, "csv");
    if (!path) return;
    // Kept before the write, so the name is proposed again even if writing fails.
    window.csvPath = *path;
    // Writes the rows the window shows, in their current sort order, without computing them again.
    if (WriteFileAtomically(*path, MemberTableCsvText(window.table), nullptr, *app.fileCalls) != 0) ShowWriteError(app);
}

}  // namespace

const std::vector<ReportMenuItem> &MemberTableMenu() { return Menu; }

std::string MemberTableCaption(const App &app) {
    std::string caption = "Gantrywork - Member Table";
    if (KeptTableApplies(app)) caption += " (out of date)";
    return caption;
}

void OpenMemberTableWindow(App &app) {
    if (app.memberTable.open) return;
    app.memberTable.open = true;
    ShowSorted(app, CurrentTable(app));
}

void ActivateMemberTableWindow(App &app) {
    // Goes through the same path as opening, so the sort column and direction survive the rebuild.
    if (app.memberTable.open) ShowSorted(app, CurrentTable(app));
}

void SortMemberTableBy(App &app, int column) {
    MemberTableWindow &window = app.memberTable;
    if (column < 0 || column >= MemberColumnCount) return;
    // The same column flips the direction and another starts ascending: from column 0 ascending,
    // clicking 2, 2, 3 gives ascending, descending, ascending. This must be worked out before
    // sortColumn is overwritten.
    window.descending = window.sortColumn == column ? !window.descending : false;
    window.sortColumn = column;
    MemberTableData table = window.table;   // back in member order, so ties keep it
    SortMemberTable(table, MemberColumn::Number, false);
    ShowSorted(app, std::move(table));
}

bool RunMemberTableCommand(App &app, int16_t id) {
    switch (id) {
    case CmdMemberTableCopy: app.platform.PutTextOnClipboard(MemberTableTabText(app.memberTable.table)); return true;
    case CmdMemberTableSaveCsv: SaveCsv(app); return true;
    case CmdMemberTableClose: CloseMemberTableWindow(app); return true;
    default: return false;
    }
}

void CloseMemberTableWindow(App &app) {
    // Closing twice changes nothing, so the revision grows only when an open window closes.
    if (!app.memberTable.open) return;
    app.memberTable.open = false;
    ++app.memberTable.revision;
}
