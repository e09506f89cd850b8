// Writing JPEG files with libjpeg.
#pragma once

#include <string>

#include "io/AtomicFile.h"
#include "render/Image.h"

// The bytes of a baseline JPEG of the given quality (1..100); empty on failure, with the reason
// in *error (when given).
std::string JpegBytes(const Image &image, int quality, std::string *error = nullptr);
// Writes a baseline JPEG of the given quality (1..100) with the atomic file writer. False on
// failure, with the reason in *error (when given).
bool WriteJpeg(const std::string &path, const Image &image, int quality, FileCalls &calls = SystemFileCalls(),
               std::string *error = nullptr);
