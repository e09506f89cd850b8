// Marks drawn on the window surface only: gone at the next copy of the BackBuffer.
#pragma once

#include <cstdint>

#include "model/Settings.h"
#include "render/Image.h"

struct App;

// Shows the part of the area that lies on the window surface.
void ShowWindowArea(App &app, Rect area);
// A line from one point to the other, end point included.
void DrawWindowLine(App &app, Point from, Point to);
// The glyph of the current placing tool at the point.
void DrawWindowToolPreview(App &app, Point at);
// The displacement read-out of the joint beside the click.
void DrawWindowDisplacementReadout(App &app, int16_t joint, Point click);
// The forces, capacities, ratio and failure mode of the member beside the click.
void DrawWindowMemberReadout(App &app, int16_t member, Point click);
