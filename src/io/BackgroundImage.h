// A picture behind the drawing as a tracing aid (BMP, JPEG or PNG); the BackBuffer captured for a JPEG file.
#pragma once

#include <cstdint>
#include <string>

#include "render/Image.h"

constexpr const char *ColorDepthMessage = "Color Depth not supported.";
constexpr const char *ReadErrorMessage = "Error in reading file";
constexpr const char *MemoryErrorMessage = "Not enough memory to load file";
constexpr int BackgroundWidth = 600;    // the DrawingArea's size, whatever the picture's proportions
constexpr int BackgroundHeight = 400;
constexpr int JpgQuality = 90;

enum class BackgroundStatus { Loaded, Unreadable, OutOfMemory, UnsupportedDepth };

// The message a failed load shows; empty for Loaded.
std::string BackgroundStatusMessage(BackgroundStatus status);

// An 8- or 24-bit BMP file, or a JPEG or PNG photograph, as a 600 x 400 background in `bitmap`, which changes only when Loaded.
BackgroundStatus ReadBackgroundImage(const std::string &path, Image &bitmap);

// A copy of the BackBuffer as it is now. 0, or -27 when there is no picture to copy.
int16_t CaptureBackBuffer(const Image &backBuffer, Image &captured);
