// ImageMagick from Debian as an independent maker and reader of picture files for the tests.
#pragma once

#include <filesystem>
#include <string>

#include "render/Image.h"

// Runs one ImageMagick tool ("convert", "identify", ...) with the given arguments (already
// quoted where needed); returns its standard output, or fails the calling test.
std::string RunImageMagick(const std::string &tool, const std::string &arguments);

// Writes a picture file made by `convert` from `arguments` (everything before the output name),
// in `format` ("BMP3", ...) or the one its extension names, and returns its path.
std::filesystem::path MakePicture(const std::filesystem::path &output, const std::string &arguments,
                                  const std::string &format = "");

// ImageMagick's BMP kinds of the depths the program does not show, made from a photo-like plasma.
struct BmpKind {
    const char *what, *arguments, *format;
};
extern const BmpKind UnshownDepths[4];

// The pixels of any picture file as ImageMagick decodes them.
Image ReadPictureWithImageMagick(const std::filesystem::path &path);

// The mean of the absolute channel differences of two equal-sized pictures (0..255).
double MeanChannelDifference(const Image &a, const Image &b);
