// A BMP picture behind the drawing as a tracing aid, and the whole BackBuffer as a JPEG file.
#pragma once

#include <cstdint>
#include <string>

#include "render/Image.h"

struct App;

constexpr const char *ColorDepthMessage = "Color Depth not supported.";
constexpr const char *ReadErrorMessage = "Error in reading file";
constexpr const char *MemoryErrorMessage = "Not enough memory to load file";
constexpr int BackgroundWidth = 600;    // the DrawingArea's size, whatever the picture's proportions
constexpr int BackgroundHeight = 400;
constexpr int JpgQuality = 90;

enum class BackgroundStatus { Loaded, Unreadable, OutOfMemory, UnsupportedDepth };

// The message a failed load shows; empty for Loaded.
std::string BackgroundStatusMessage(BackgroundStatus status);

// An 8- or 24-bit BMP file as a 600 x 400 background in `bitmap`, which changes only when Loaded.
BackgroundStatus ReadBackgroundImage(const std::string &path, Image &bitmap);

// Asks for a BMP file and puts it behind the drawing (BackgroundShown 1, FullRedraw).
// 0: a new background is in place; 1: cancelled or refused, the old one stays with its flags.
int16_t LoadBackgroundImage(App &app);

// Forgets the background bitmap; the caller resets the flags and redraws.
void ClearBackgroundImage(App &app);

// A copy of the BackBuffer as it is now. 0, or -27 when there is no picture to copy.
int16_t CaptureBackBuffer(const Image &backBuffer, Image &captured);

// The whole BackBuffer as a JPEG file of quality 90 under a name the user gives (extension
// "jpg" forced, overwriting asked). 0: attempted (a failed write is reported); 1: cancelled.
int16_t ExportJpg(App &app);
