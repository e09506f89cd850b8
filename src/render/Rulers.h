// The rulers below and left of the DrawingArea, and the pointer read-out that replaces them.
#pragma once

#include <string>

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
