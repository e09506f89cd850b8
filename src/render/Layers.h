// The layers under the structure: white, background image, fade screen, grid; the about picture.
#pragma once

#include "model/Settings.h"
#include "platform/Platform.h"
#include "render/Drawing.h"

void ClearBackBuffer(Drawing &drawing);
// Columns 28..626, rows 11..409: row 10 and column 27 keep the border and ruler outlines.
void ClearDrawingArea(Drawing &drawing);
// The background image into the DrawingArea, when one is shown.
void DrawBackgroundLayer(Drawing &drawing, const Settings &settings);
// Grey lines every 2 pixels: only odd-column, odd-row pixels keep what lay beneath.
void DrawFadeScreen(Drawing &drawing);
// Minor and major grid lines and the DrawingArea border for the current drawing size.
void DrawGrid(Drawing &drawing, const Settings &settings);
// IDB_DIALOG at (140, 20), then WindowCopy.
void ShowAboutPicture(Drawing &drawing, Platform &platform);
