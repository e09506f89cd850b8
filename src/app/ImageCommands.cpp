// Loading and clearing the background picture; the JPG export of the BackBuffer.
#include "app/ImageCommands.h"

#include "app/App.h"
#include "app/FileCommands.h"
#include "io/BackgroundImage.h"
#include "io/JpegFile.h"
#include "render/Refresh.h"

// Puts a picture behind the drawing, takes it away, and saves the drawing as a JPEG. A chosen
// picture is read into a local Image and moved into app.drawing only when it has loaded, so a
// refusal cannot damage the one shown. The export takes its copy of the BackBuffer before asking
// for a name.
int16_t LoadBackgroundImage(App &app) {
    std::optional<std::string> path = app.platform.AskOpenPath(FileKind::Bmp, "");
    if (!path) return 1;
    Image bitmap;
    BackgroundStatus status = ReadBackgroundImage(*path, bitmap);
    if (status != BackgroundStatus::Loaded) {
        app.platform.ShowMessage(BackgroundStatusMessage(status), "", MessageStyle::Ok);
        return 1;
    }
    app.drawing.BackgroundBitmap = std::move(bitmap);
    app.model.settings.BackgroundShown = 1;
    FullRedraw(app.drawing, app.model, app.platform);
    return 0;
}

void ClearBackgroundImage(App &app) { app.drawing.BackgroundBitmap = Image(); }

int16_t ExportJpg(App &app) {
    // The picture as it is before the dialog covers anything.
    Image captured;
    int16_t captureResult = CaptureBackBuffer(app.drawing.BackBuffer, captured);
    std::optional<std::string> path = AskSaveName(app, FileKind::Jpg, "", "jpg");
    if (!path) return 1;
    // A failed capture skips the write and ends in the same message, shown only once a name has
    // been chosen.
    if (captureResult != 0 || !WriteJpeg(*path, captured, JpgQuality, *app.fileCalls)) ShowWriteError(app);
    return 0;
}
