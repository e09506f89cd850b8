// FullRedraw, AreaRedraw and the two copies to the window.
#include "render/Refresh.h"

#include "render/Layers.h"
#include "render/LiveReadout.h"
#include "render/Rulers.h"
#include "render/StructureDrawing.h"

namespace {

// The layers under the structure, shared by both redraws.
void DrawUnderLayers(Drawing &drawing, const Settings &settings) {
    if (settings.BackgroundShown == 1) DrawBackgroundLayer(drawing, settings);
    // The order matters: the fade goes over the background picture but under the grid, so the grid
    // lines stay on top of it.
    if (settings.BackgroundFaded == 1) DrawFadeScreen(drawing);
    if (settings.ShowGrid == 1) DrawGrid(drawing, settings);
}

// Loads come after the members and joint markers so that arrows lie over them, and the live
// read-out goes on last.
void DrawStructureLayer(Drawing &drawing, const Model &model) {
    DrawStructure(drawing, model);
    DrawVerticalLoads(drawing, model);
    DrawHorizontalLoads(drawing, model);
    DrawLiveReadout(drawing);
}

}  // namespace

void FullRedraw(Drawing &drawing, const Model &model, Platform &platform) {
    ClearBackBuffer(drawing);
    DrawUnderLayers(drawing, model.settings);
    // Both ruler functions end in a WindowCopy of their own, so with rulers on, the window is
    // copied three times and the last copy is the one that carries the structure.
    if (model.settings.ShowRulers == 1) {
        DrawHorizontalRuler(drawing, model.settings, platform);
        DrawVerticalRuler(drawing, model.settings, platform);
    }
    DrawStructureLayer(drawing, model);
    WindowCopy(drawing, platform);
}

void AreaRedraw(Drawing &drawing, const Model &model, Platform &platform) {
    ClearDrawingArea(drawing);
    DrawUnderLayers(drawing, model.settings);
    DrawStructureLayer(drawing, model);
    AreaCopy(drawing, platform);
}

void WindowCopy(Drawing &drawing, Platform &platform) {
    // Overwrites the whole window surface, so anything drawn there alone, such as the numbers of
    // DrawJointNumbers, is lost.
    drawing.WindowSurface.Pixels() = drawing.BackBuffer.Pixels();
    platform.CopyToWindow(drawing.WindowSurface, WholeBufferClip);
}

void AreaCopy(Drawing &drawing, Platform &platform) {
    Canvas window = WindowCanvas(drawing);
    // Source and target positions are the same; outside the DrawingArea the window surface keeps
    // its pixels.
    CopyPixels(window, DrawingArea.left, DrawingArea.top, drawing.BackBuffer, DrawingArea);
    platform.CopyToWindow(drawing.WindowSurface, DrawingArea);
}
