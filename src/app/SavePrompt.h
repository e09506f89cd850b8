// The save prompt before New, Open and closing, and the close sequence with the disclaimer.
#pragma once

struct App;

// The disclaimer shown when the window closes.
extern const char *const DisclaimerText;

// Returns true to go on, false when the user cancelled (or a Yes whose save did not happen).
bool AskToSaveChanges(App &app);

// The save prompt and the disclaimer; true when the window may close.
bool CloseSequence(App &app);
