// PNG pictures through libpng, read and written as files: the CLI's render output and the golden images of the tests.
#pragma once

#include <string>

#include "render/Image.h"

// The PNG file's bytes; empty for an empty image or when libpng cannot encode it.
std::string EncodePng(const Image &image);
// 0: written; 1: the file could not be written, the reason in *error (when given).
int WritePng(const Image &image, const std::string &path, std::string *error = nullptr);
// An empty image when the file cannot be read as a PNG.
Image ReadPng(const std::string &path);
