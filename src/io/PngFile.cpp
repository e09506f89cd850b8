// Writes and reads 8-bit RGB PNG files with libpng's simplified interface.
#include "io/PngFile.h"

#include <png.h>

#include "io/AtomicFile.h"

#include <cstring>
#include <string>
#include <vector>

// Converts pictures between Image and PNG through libpng's png_image, with 8-bit RGB samples in
// between. WritePng takes its bytes from EncodePng and leaves the disk to WriteFileAtomically,
// while ReadPng goes the other way on its own. Failure shows as an empty string, an empty Image
// or, from WritePng, a return of 1.
std::string EncodePng(const Image &image) {
    if (image.Width() == 0 || image.Height() == 0) return {};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width());
    png.height = static_cast<png_uint_32>(image.Height());
    png.format = PNG_FORMAT_RGB;
    const std::vector<uint8_t> rgb = RgbSamples(image);
    png_alloc_size_t size = 0;
    // Without a buffer libpng only stores the needed byte count in size; the second call fills a
    // string of that length.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::string bytes(size, '\0');
    const int ok = png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr);
    png_image_free(&png);
    if (!ok) return {};
    bytes.resize(size);
    return bytes;
}

int WritePng(const Image &image, const std::string &path, std::string *error) {
    if (image.Width() == 0 || image.Height() == 0) {
        if (error) *error = "no picture";
        return 1;
    }
    // Encoded in memory and written whole, so a failure never leaves half a picture behind.
    const std::string bytes = EncodePng(image);
    if (bytes.empty()) {
        if (error) *error = "cannot encode the picture";
        return 1;
    }
    return WriteFileAtomically(path, bytes, error) == 0 ? 0 : 1;
}

Image ReadPng(const std::string &path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // The format must be set before PNG_IMAGE_SIZE, which works from it: three bytes a pixel.
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (png.width > 10000 || png.height > 10000 ||
        !png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        // Needed when a side over 10000 skips the finishing call, which would otherwise release
        // libpng's read state.
        png_image_free(&png);
        return {};
    }
    return ImageFromSamples(rgb.data(), static_cast<int>(png.width), static_cast<int>(png.height), 3);
}
