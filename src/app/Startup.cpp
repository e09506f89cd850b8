// The start-up steps of the program once its window exists, the title and pending members.
#include "app/App.h"
#include "app/Redraw.h"
#include "app/Shell.h"
#include "model/ModelReset.h"
#include "model/Removal.h"

void ShowFileTitle(App &app) {
    std::string title = ProgramTitle;
    title += app.file.HasFileName == 1 ? " - " + app.file.CurrentFilePath : std::string(" - Untitled");
    app.platform.SetTitle(title);
}

void StartProgram(App &app) {
    BusyScope busy(app);
    // The pictures are built into the program; one that cannot be made is said, then done without.
    for (const Image &glyph : app.drawing.GlyphImages)
        if (glyph.Width() == 0) {
            app.platform.ShowMessage("Bad News!", "ERROR", MessageStyle::Ok);
            break;
        }
    FullRedraw(app);
    app.file.HasFileName = 0;
    ShowFileTitle(app);
    ClearStructure(app.model);
    app.platform.SetCursor(CursorKind::Normal);
    app.model.settings.EditMode = 119;
}

void CancelPendingMember(App &app) {
    Settings &settings = app.model.settings;
    if (settings.DrawingMember != 1) return;
    RemoveMember(app.model, app.model.OpenMember);
    app.model.OpenMember = 0;
    settings.DrawingMember = 0;
    AreaCopy(app);   // the rubber band on the window goes with it
}
