// The command table: what each menu command id does, and the check-mark groups.
#pragma once

#include <cstdint>
#include <string>

#include "app/MenuTable.h"

struct App;

// Performs the command of the id; ids without an entry do nothing.
void RunCommand(App &app, int16_t id);

// A file dropped on the window: a data file opens as File, Open would, with the save prompt
// first; anything else, or a drop while the program is busy, does nothing.
void OpenDroppedFile(App &app, const std::string &path);

// Sets ResultsValid and resets item 230 of the attached bar to "View Results", enabled, unchecked.
void MarkResultsAvailable(App &app);

// Checks the item of the EditMode in force on both bars (166 and 167 for Add) and no other
// mode item; the load directions, Analyze's results and the About picture have no item. While
// the About picture is shown the marks stay as they were.
void ShowModeMarks(App &app);

// Removes the check mark from every item of the group on the attached bar; the menu table
// gives each item its group.
void ClearMarks(App &app, MarkGroup group);
void ClearModeMarks(App &app);
void ClearSpeedMarks(App &app);
void ClearMaterialMarks(App &app);
