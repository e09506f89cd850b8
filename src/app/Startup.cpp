// The start-up steps of the program once its window exists.
#include "app/Startup.h"

#include "app/App.h"
#include "app/UndoHistory.h"
#include "app/FileCommands.h"
#include "app/Redraw.h"
#include "model/ModelReset.h"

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
    StartHistory(app);
}
