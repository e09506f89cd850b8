// The rulers below and left of the DrawingArea, the pointer read-out that replaces them, and
// the displacement read-out of a joint.
#pragma once

#include <array>
#include <string>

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
