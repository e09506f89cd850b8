// Loading, fading and clearing the background picture; the JPG export of the BackBuffer.
#include "io/BackgroundImage.h"

#include <new>

#include "app/App.h"
#include "app/FileCommands.h"
#include "io/ImageCodec.h"
#include "render/Refresh.h"

// Puts a BMP picture behind the drawing and saves the drawing as a JPEG. ReadBackgroundImage works
// without dialogs: it checks the header, decodes, and resamples to the fixed background size, and
// its BackgroundStatus becomes text in BackgroundStatusMessage. LoadBackgroundImage wraps it with
// the file dialog, the message and the redraw. ExportJpg goes the other way, copying the
// BackBuffer before it asks for a name and then writing that copy.
std::string BackgroundStatusMessage(BackgroundStatus status) {
    switch (status) {
    case BackgroundStatus::Loaded: return "";
    case BackgroundStatus::Unreadable: return ReadErrorMessage;
    case BackgroundStatus::OutOfMemory: return MemoryErrorMessage;
    case BackgroundStatus::UnsupportedDepth: return ColorDepthMessage;
    }
    // Each named status has returned above; this serves a value outside the enumeration.
    return ReadErrorMessage;
}

namespace {

// UnsupportedDepth never comes from here; ReadBackgroundImage decides it from the header alone.
BackgroundStatus FromImageStatus(ImageStatus status) {
    switch (status) {
    case ImageStatus::Ok: return BackgroundStatus::Loaded;
    case ImageStatus::OutOfMemory: return BackgroundStatus::OutOfMemory;
    case ImageStatus::Unreadable: break;
    }
    return BackgroundStatus::Unreadable;
}

}  // namespace

BackgroundStatus ReadBackgroundImage(const std::string &path, Image &bitmap) {
    BmpHeader header;
    if (ReadBmpHeader(path, header) != ImageStatus::Ok) return BackgroundStatus::Unreadable;
    // The depth is known from the header: other depths are refused before any pixel is read.
    if (header.bitsPerPixel != 8 && header.bitsPerPixel != 24) return BackgroundStatus::UnsupportedDepth;
    // Decoding into a local picture leaves `bitmap` as it was on every failure.
    Image decoded;
    ImageStatus decodedStatus = DecodeBmpFile(path, decoded);
    if (decodedStatus != ImageStatus::Ok) return FromImageStatus(decodedStatus);
    try {
        // Proportions are not kept: a 1200 x 400 picture is squeezed to 600 x 400. ResampleImage
        // reports its failures as bad_alloc.
        bitmap = ResampleImage(decoded, BackgroundWidth, BackgroundHeight);
    } catch (const std::bad_alloc &) {
        return BackgroundStatus::OutOfMemory;
    }
    return BackgroundStatus::Loaded;
}

int16_t LoadBackgroundImage(App &app) {
    std::optional<std::string> path = app.platform.AskOpenPath(FileKind::Bmp, "");
    if (!path) return 1;
    // A local picture, so that the background in place survives a refused file.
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

int16_t CaptureBackBuffer(const Image &backBuffer, Image &captured) {
    if (backBuffer.Width() <= 0 || backBuffer.Height() <= 0) return -27;
    try {
        captured = backBuffer;
    } catch (const std::bad_alloc &) {
        // Too little memory for the copy gives the same code as an empty buffer.
        return -27;
    }
    return 0;
}

int16_t ExportJpg(App &app) {
    // The picture as it is before the dialog covers anything.
    Image captured;
    int16_t captureResult = CaptureBackBuffer(app.drawing.BackBuffer, captured);
    std::optional<std::string> path = AskSaveName(app, FileKind::Jpg, "", "jpg");
    if (!path) return 1;
    // The capture result is looked at only once a name is chosen, so a cancelled export shows no
    // error and a failed copy is reported as a write error.
    if (captureResult != 0 || !WriteJpeg(*path, captured, JpgQuality, *app.fileCalls)) ShowWriteError(app);
    return 0;
}
