// Reading a BMP file as the background picture; capturing the BackBuffer for the JPG export.
#include "io/BackgroundImage.h"

#include <new>

#include "io/BmpFile.h"
#include "render/Resample.h"

std::string BackgroundStatusMessage(BackgroundStatus status) {
    switch (status) {
    case BackgroundStatus::Loaded: return "";
    case BackgroundStatus::Unreadable: return ReadErrorMessage;
    case BackgroundStatus::OutOfMemory: return MemoryErrorMessage;
    case BackgroundStatus::UnsupportedDepth: return ColorDepthMessage;
    }
    return ReadErrorMessage;
}

namespace {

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
    Image decoded;
    ImageStatus decodedStatus = DecodeBmpFile(path, decoded);
    if (decodedStatus != ImageStatus::Ok) return FromImageStatus(decodedStatus);
    try {
        bitmap = ResampleImage(decoded, BackgroundWidth, BackgroundHeight);
    } catch (const std::bad_alloc &) {
        return BackgroundStatus::OutOfMemory;
    }
    return BackgroundStatus::Loaded;
}

int16_t CaptureBackBuffer(const Image &backBuffer, Image &captured) {
    if (backBuffer.Width() <= 0 || backBuffer.Height() <= 0) return -27;
    try {
        captured = backBuffer;
    } catch (const std::bad_alloc &) {
        return -27;
    }
    return 0;
}
