// The rulers below and left of the DrawingArea, the pointer read-out that replaces them, and
// the displacement read-out of a joint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Model.h"
#include "model/Settings.h"
#include "platform/Platform.h"
#include "render/Drawing.h"

// Each into the BackBuffer under the whole-buffer clip, then WindowCopy.
void DrawHorizontalRuler(Drawing &drawing, const Settings &settings, Platform &platform);
void DrawVerticalRuler(Drawing &drawing, const Settings &settings, Platform &platform);

// The read-out line for PointerPosition in the current mode, trailing blanks included.
std::string PointerReadoutText(const Settings &settings);
// That line at (30, 413) in the BackBuffer; the caller runs WindowCopy.
void DrawPointerReadout(Drawing &drawing, const Settings &settings);

// The four lines of the Show Displacement read-out of the joint, in the units shown: inches and
// degrees, or centimetres and radians.
std::array<std::string, 4> DisplacementReadoutLines(const Model &model, int16_t joint);
// Those lines on the canvas, one every 14 pixels, the first with its top-left at
// (click.x + 5, click.y - 14); returns the rectangle the text may cover.
Rect DrawDisplacementReadout(Canvas &canvas, const BitmapFont &font, const Model &model, int16_t joint, Point click);
// Lines of a read-out at a click, the first 14 pixels above it; the area they cover.
Rect DrawReadoutLines(Canvas &canvas, const BitmapFont &font, const std::vector<std::string> &lines, Point click);

// Exaggerate Deflection's texts, in one place so a language can give its own.
struct ExaggerationReadoutTexts {
    const char *fixed;       // the factor, 10 or 100
    const char *automatic;   // Auto's factor
};
inline constexpr ExaggerationReadoutTexts ExaggerationTexts = {"Drawn x%d", "Drawn x%.3g (Auto)"};
// The read-out's fifth line naming the factor the displacements are drawn with; empty at x1.
std::string ExaggerationReadoutLine(const Model &model);
