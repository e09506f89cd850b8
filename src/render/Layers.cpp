// Clearing, background, fade screen, grid and the about picture.
#include "render/Layers.h"

#include "model/DrawingSizes.h"
#include "render/Refresh.h"

// Paints the layers that lie beneath the structure straight into the BackBuffer, each over what is
// already there, so the order of calls decides what stays visible. Clearing the whole buffer and
// drawing the grid use the whole-buffer clip; the other layers keep to the standing clip. Only the
// about picture is also passed on to the window here.
void ClearBackBuffer(Drawing &drawing) {
    Canvas whole = WholeBufferCanvas(drawing);
    FillRect(whole, WholeBufferClip, WhitePixel);
}

void ClearDrawingArea(Drawing &drawing) {
    // Under the standing clip the first row of the fill is cut off.
    Canvas canvas = BackBufferCanvas(drawing);
    FillRect(canvas, {28, 10, 627, 410}, WhitePixel);
}

void DrawBackgroundLayer(Drawing &drawing, const Settings &settings) {
    // A bitmap of width 0 means no image is loaded, even if the setting asks for one.
    if (settings.BackgroundShown != 1 || drawing.BackgroundBitmap.Width() == 0) return;
    Canvas canvas = BackBufferCanvas(drawing);
    CopyPixels(canvas, DrawingArea.left, DrawingArea.top, drawing.BackgroundBitmap,
               {0, 0, drawing.BackgroundBitmap.Width(), drawing.BackgroundBitmap.Height()});
}

void DrawFadeScreen(Drawing &drawing) {
    Canvas canvas = BackBufferCanvas(drawing);
    // The ranges reach past the buffer's 634 x 436 pixels; the clip cuts the lines to the drawing
    // area.
    for (int y = 0; y <= 480; y += 2) DrawLine(canvas, 0, y, 640, y, LightGreyPixel);
    for (int x = 0; x <= 640; x += 2) DrawLine(canvas, x, 0, x, 480, LightGreyPixel);
}

void DrawGrid(Drawing &drawing, const Settings &settings) {
    const DrawingSize *size = FindDrawingSize(settings.DrawingSizeCode);
    if (size == nullptr) return;   // a code no size has: no grid
    // The step of both minor loops, so it must be above zero for them to end.
    const int minor = size->snap;
    Canvas whole = WholeBufferCanvas(drawing);
    for (int x = 27; x <= 627; x += minor) DrawLine(whole, x, 10, x, 410, LightGreyPixel);
    for (int y = 10; y <= 410; y += minor) DrawLine(whole, 27, y, 627, y, LightGreyPixel);
    // Major lines go over the minor ones and start one step inside the edges (27 + 40 = 67), which
    // are left to the border drawn last.
    for (int x = 67; x <= 587; x += 40) DrawLine(whole, x, 10, x, 410, MidGreyPixel);
    for (int y = 50; y <= 370; y += 40) DrawLine(whole, 27, y, 627, y, MidGreyPixel);
    const CanvasPoint border[] = {{27, 10}, {627, 10}, {627, 410}, {27, 410}};
    DrawClosedPath(whole, border, BlackPixel);
}

void ShowAboutPicture(Drawing &drawing, Platform &platform) {
    const Image &about = drawing.GlyphImages[IDB_DIALOG];
    Canvas canvas = BackBufferCanvas(drawing);
    CopyPixels(canvas, 140, 20, about, {0, 0, about.Width(), about.Height()});
    WindowCopy(drawing, platform);
}
