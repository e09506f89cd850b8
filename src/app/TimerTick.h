// The one-second tick and the menu greying it applies.
#pragma once

struct App;

// Once a second: menu greying, then the joint and member limits, one removal of each at most.
// Skipped while the program is busy (a command, a message box, a dialog, the analysis).
void TimerTick(App &app);

// The greying rules of the tick on the attached bar; also run before a menu shows.
void ApplyMenuGreying(App &app);
