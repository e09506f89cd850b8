// The window's whole-pixel scale for projectors and dense screens: every pixel of the window
// surface shown as a square block, so the surface, the pictures and the exports keep their pixels.
#pragma once

#include <cstdint>

struct App;

constexpr int16_t MinZoom = 1;
constexpr int16_t MaxZoom = 3;

// Sets the factor, held in MinZoom..MaxZoom, marks its item on both bars and greys Zoom In or
// Zoom Out at the ends.
void SetZoom(App &app, int16_t factor);

// The zoom items and their shortcuts; false for any other id.
bool RunZoomCommand(App &app, int16_t id);

// The factor of a first start. Sizes are the desktop's own (device-independent) pixels; the
// window system already scales by the pixel ratio, so only what it leaves is made up: about one
// whole step per 1000 physical rows of the available area, as far as the window still fits.
int16_t FirstStartZoom(int availableWidth, int availableHeight, double pixelRatio, int windowWidth, int windowHeight);
