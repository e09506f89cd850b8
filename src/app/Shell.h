// The main window's life: start-up, the one-second tick, the save prompt and closing.
#pragma once

#include <string>

struct App;

// The disclaimer shown when the window closes.
extern const char *const DisclaimerText;

// The start-up steps after the window exists: title, empty structure, Add mode, first picture.
void StartProgram(App &app);

// Once a second: menu greying, then the joint and member limits, one removal of each at most.
// Skipped while the program is busy (a command, a message box, a dialog, the analysis).
void TimerTick(App &app);

// The greying rules of the tick on the attached bar; also run before a menu shows.
void ApplyMenuGreying(App &app);

// Returns true to go on, false when the user cancelled (or a Yes whose save did not happen).
bool AskToSaveChanges(App &app);

// The save prompt and the disclaimer; true when the window may close.
bool CloseSequence(App &app);

// Sets the window title for the structure's file: "Gantrywork v1.77 - PATH" or "... - Untitled".
void ShowFileTitle(App &app);

// A member begun by a press whose release never came is dropped before any command runs;
// the joint the press made stays.
void CancelPendingMember(App &app);
