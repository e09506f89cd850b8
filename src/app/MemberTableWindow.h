// The member table window: the rows of the last analysis, sorted as the user asks, copied as
// cells or saved as CSV; after an edit it keeps the last valid results, as the results window does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ReportWindows.h"
#include "io/MemberTable.h"

struct App;

struct MemberTableWindow {
    bool open = false;
    MemberTableData table;      // what the window shows, sorted
    int sortColumn = 0;         // a MemberColumn
    bool descending = false;
    MemberTableData validTable; // built while the results were valid
    std::string csvPath;        // the last CSV saved, proposed again
    uint32_t revision = 0;      // grows when the window opens, closes or its rows change
};

// The window's own menu in menu order: Save as CSV, Close, Copy.
const std::vector<ReportMenuItem> &MemberTableMenu();

// "Gantrywork - Member Table", with " (out of date)" while an edit has overtaken its results.
std::string MemberTableCaption(const App &app);

// View Member Table: opens the window unless it is open.
void OpenMemberTableWindow(App &app);
// The window became active: its rows are rebuilt from the current model, in the sort chosen.
void ActivateMemberTableWindow(App &app);
// A click on a column's heading: sorted by it, or the other way round when it already is.
void SortMemberTableBy(App &app, int column);
// Copy, Save as CSV and Close; false for an id the window does not own.
bool RunMemberTableCommand(App &app, int16_t id);
void CloseMemberTableWindow(App &app);
