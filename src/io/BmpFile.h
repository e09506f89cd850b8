// Reading BMP files: their headers and their pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "io/ImageStatus.h"
#include "render/Image.h"

// What a BMP file's headers say, checked against the file's length.
struct BmpHeader {
    int32_t width = 0;
    int32_t height = 0;          // rows, whichever way up the file stores them
    int16_t bitsPerPixel = 0;    // 1, 4, 8, 16, 24 or 32
};


// The headers of a BMP file: `start` holds its first bytes (any number), `fileSize` its length.
// Unreadable unless every field is one a BMP may have and the pixel rows fit in the file.
ImageStatus ParseBmpHeader(std::span<const uint8_t> start, uint64_t fileSize, BmpHeader &header);

// The same for a file on disk; reads the headers only, never the pixels.
ImageStatus ReadBmpHeader(const std::string &path, BmpHeader &header);

// Decodes a whole 8- or 24-bit BMP file held in memory into `image` (left as it was on failure),
// uncompressed or run-length encoded, with its rows anywhere after the headers.
// Other depths are Unreadable here: the caller refuses them by the header first. Pictures over
// MaxBmpPixels are OutOfMemory.
ImageStatus DecodeBmp(std::span<const uint8_t> file, Image &image);

// Reads and decodes an 8- or 24-bit BMP file from disk, taking no more of it than its rows.
ImageStatus DecodeBmpFile(const std::string &path, Image &image);

