// The glyph of the current placing tool, following the pointer on the window.
#pragma once

#include "model/Settings.h"
#include "render/Drawing.h"

// Draws on surface (the window surface in every use) at the point (x, y) for the EditMode;
// nothing unless 27 <= x <= 627 and 10 <= y <= 410. The caller shows the surface.
void DrawToolPreview(const Drawing &drawing, Image &surface, const Settings &settings, int x, int y);
