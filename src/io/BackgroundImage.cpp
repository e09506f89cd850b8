// Reading a BMP file as the background picture; capturing the BackBuffer for the JPG export.
#include "io/BackgroundImage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <vector>

#include "io/BmpFile.h"
#include "io/StbDecoder.h"
#include "render/Resample.h"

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

// A JPEG or PNG photograph, told by its first bytes; anything else is read as a BMP file.
bool IsPhoto(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char start[8] = {};
    in.read(reinterpret_cast<char *>(start), sizeof start);
    const bool jpeg = in.gcount() >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF;
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return jpeg || (in.gcount() == 8 && std::equal(start, start + 8, png));
}

// A photograph's bytes, only from a regular file: a pipe or device is never waited on.
ImageStatus DecodePhotoFile(const std::string &path, Image &image) {
    // The largest photograph taken: far beyond any camera's file of MaxBmpPixels pixels.
    constexpr uintmax_t LargestPhoto = 512u << 20;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return ImageStatus::Unreadable;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return ImageStatus::Unreadable;
    if (size > LargestPhoto) return ImageStatus::OutOfMemory;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc &) {
        return ImageStatus::OutOfMemory;
    }
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<uintmax_t>(in.gcount()) != size) return ImageStatus::Unreadable;
    return DecodeWithStb(bytes, image);
}

}  // namespace

BackgroundStatus ReadBackgroundImage(const std::string &path, Image &bitmap) {
    Image decoded;
    if (IsPhoto(path)) {
        const ImageStatus photoStatus = DecodePhotoFile(path, decoded);
        if (photoStatus != ImageStatus::Ok) return FromImageStatus(photoStatus);
    } else {
        BmpHeader header;
        if (ReadBmpHeader(path, header) != ImageStatus::Ok) return BackgroundStatus::Unreadable;
        // The depth is known from the header: other depths are refused before any pixel is read.
        if (header.bitsPerPixel != 8 && header.bitsPerPixel != 24) return BackgroundStatus::UnsupportedDepth;
        const ImageStatus decodedStatus = DecodeBmpFile(path, decoded);
        if (decodedStatus != ImageStatus::Ok) return FromImageStatus(decodedStatus);
    }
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
        // Too little memory for the copy gives the same code as an empty buffer.
        return -27;
    }
    return 0;
}
