// The rubber band, the measuring line, the tool glyph and the displacement read-out on the window.
#include "app/WindowMarks.h"

#include <algorithm>

#include "app/App.h"
#include "render/Canvas.h"
#include "render/MemberReadout.h"
#include "render/Rulers.h"
#include "render/ToolPreview.h"

// Clipping comes before the copy, so callers may pass an area that hangs over an edge; one wholly
// outside leaves no width or height and nothing is copied.
void ShowWindowArea(App &app, Rect area) {
    const Rect shown = Intersect(area, WholeBufferClip);
    if (shown.Width() > 0 && shown.Height() > 0) app.platform.CopyToWindow(app.drawing.WindowSurface, shown);
}

void DrawWindowLine(App &app, Point from, Point to) {
    Canvas window = WindowCanvas(app.drawing);
    DrawLine(window, from.x, from.y, to.x, to.y, BlackPixel);
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    // The right and bottom edges of a Rect are exclusive, so one is added to take in the end
    // point. A level line from (10, 5) to (4, 5) gives {4, 5, 11, 6}; without the addition its
    // height would be 0 and ShowWindowArea would skip it.
    ShowWindowArea(app, {left, top, right + 1, bottom + 1});
}

void DrawWindowToolPreview(App &app, Point at) {
    DrawToolPreview(app.drawing, app.drawing.WindowSurface, app.model.settings, at.x, at.y);
    // the largest glyph reaches 36 pixels left of and above the point
    ShowWindowArea(app, {at.x - 40, at.y - 40, at.x + 40, at.y + 40});
}

void DrawWindowDisplacementReadout(App &app, int16_t joint, Point click) {
    Canvas window = WindowCanvas(app.drawing);
    // The inner call draws first and returns the area it covered, which is then shown.
    ShowWindowArea(app, DrawDisplacementReadout(window, app.drawing.DrawingFont, app.model, joint, click));
}

void DrawWindowMemberReadout(App &app, int16_t member, Point click) {
    Canvas window = WindowCanvas(app.drawing);
    ShowWindowArea(app, DrawReadoutLines(window, app.drawing.DrawingFont, MemberReadoutLines(app.model, member), click));
}
