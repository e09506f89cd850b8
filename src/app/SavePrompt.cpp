// The save prompt before New, Open and closing, and the close sequence with the disclaimer.
#include "app/SavePrompt.h"

#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Redraw.h"

// Asks about unsaved changes and tells the caller whether it may go on; closing asks first and
// then shows the disclaimer. Control passes from the close sequence to the prompt and, on Yes, to
// the save command, whose result decides the answer. SavedFlag in the model's settings is the
// state that steers this: at 1 there is no question.
const char *const DisclaimerText =
    "This software is for educational purposes only and is not intended for design of load bearing "
    "structures or other professional use.\n\nDo not stand on, sit on, walk on or hang from any model "
    "constructed with information obtained from this software or user's manual.  Do not attempt actual "
    "load testing of models without proper protection against flying debris.  Always wear proper eye "
    "protection.\n\nAs this software is based on engineering science theory, actual results will vary "
    "due to factors such as building material quality and construction techniques.\n\nNeither Dorvane "
    "Software Corporation, nor its owners, officers, employees or representatives shall be liable for any "
    "damages arising in connection with the use of this software.\n";

bool AskToSaveChanges(App &app) {
    if (app.model.settings.SavedFlag == 1) return true;
    MessageAnswer answer = app.platform.ShowMessage("The current structure has changes. \nDo you want to save?",
                                                    " ", MessageStyle::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    // What is neither Cancel nor Yes counts as No: the caller goes on without a save.
    if (answer != MessageAnswer::Yes) return true;
    int16_t result = SaveStructureFileAs(app);
    WindowCopy(app);
    app.platform.SetCursor(CursorKind::Normal);
    // A Yes whose save was cancelled or failed keeps the structure: the caller stops.
    return result == 0;
}

bool CloseSequence(App &app) {
    // A cancelled prompt returns here, so the disclaimer appears only once the close is certain.
    if (!AskToSaveChanges(app)) return false;
    app.platform.ShowMessage(DisclaimerText, ProgramTitle, MessageStyle::OkInformation);
    return true;
}
