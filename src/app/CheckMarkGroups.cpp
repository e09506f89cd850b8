// The check-mark groups and the results mark on the attached menu bar.
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"

namespace {
// EditMode is compared directly with these command ids, so a mode's number is also its menu item.
// A mode missing here would get no check mark.
constexpr int16_t ModeItems[] = {290, 167, 2002, 104, 208, 193, 159, 160, 335, 133, 164, 166, 207,
                                 111, 112, 209, 212, 211, 165, 223, 319, 264, 327, 328, 333};
constexpr int16_t SpeedItems[] = {186, 187, 188, 189, 190, 191};
constexpr int16_t MaterialItems[] = {260, 261, 257, 296, 297, 298, 265, 266, 267, 136, 262, 280, 279};

template <size_t N>
void Uncheck(App &app, const int16_t (&items)[N]) {
    for (int16_t id : items) CheckMenuItem(app.menus, id, false);
}
}  // namespace

void ShowModeMarks(App &app) {
    const int16_t mode = app.model.settings.EditMode;
    // ModeAbout leaves the existing marks as they are.
    if (mode == ModeAbout) return;
    for (Language language : {Language::English, Language::Spanish})
        for (int16_t id : ModeItems) {
            // ModeAdd checks both adding items; other listed items are checked only when they
            // equal the mode, which also unchecks the previous one.
            const bool add = mode == ModeAdd && (id == CmdAddMember || id == CmdAddJoint);
            CheckMenuItemOn(app.menus, language, id, add || id == mode);
        }
}

void ClearModeMarks(App &app) { Uncheck(app, ModeItems); }
void ClearSpeedMarks(App &app) { Uncheck(app, SpeedItems); }
void ClearMaterialMarks(App &app) { Uncheck(app, MaterialItems); }

// Sets the flag and the menu item together; AnalyzeCommand reads the flag afterwards to decide
// whether to keep the report.
void MarkResultsAvailable(App &app) {
    app.model.settings.ResultsValid = 1;
    SetMenuItemCaption(app.menus, 230, "View Results");
    EnableMenuItem(app.menus, 230, true);
    CheckMenuItem(app.menus, 230, false);
}
