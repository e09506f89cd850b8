/*
 * Keeps the window's scale factor and the zoom items of both menu bars in step. RunZoomCommand
 * turns a command id into a factor and hands it to SetZoom, which stores it and updates the items.
 * FirstStartZoom only computes a factor and changes no state, so its caller must apply the result.
 */
#include "app/Zoom.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/CommandIds.h"

namespace {
constexpr int16_t ZoomItems[] = {CmdZoom100, CmdZoom200, CmdZoom300};
}  // namespace

void SetZoom(App &app, int16_t factor) {
    app.zoom = std::clamp(factor, MinZoom, MaxZoom);
    for (Language language : {Language::English, Language::Spanish}) {
        // Relies on the three ids being consecutive: CmdZoom200 gives 1 + 1 = 2.
        for (int16_t id : ZoomItems) CheckMenuItemOn(app.menus, language, id, id - CmdZoom100 + 1 == app.zoom);
        // In and out grey at the ends, so their keys do nothing there as the items do.
        auto &items = app.menus.bars[static_cast<size_t>(language)].items;
        items[CmdZoomIn].enabled = app.zoom < MaxZoom;
        items[CmdZoomOut].enabled = app.zoom > MinZoom;
    }
    ++app.menus.revision;
}

bool RunZoomCommand(App &app, int16_t id) {
    switch (id) {
    case CmdZoom100:
    case CmdZoom200:
    case CmdZoom300: SetZoom(app, static_cast<int16_t>(id - CmdZoom100 + 1)); return true;
    // Stepping past an end is harmless, as SetZoom clamps 4 back to 3.
    case CmdZoomIn: SetZoom(app, static_cast<int16_t>(app.zoom + 1)); return true;
    case CmdZoomOut: SetZoom(app, static_cast<int16_t>(app.zoom - 1)); return true;
    default: return false;
    }
}

int16_t FirstStartZoom(int availableWidth, int availableHeight, double pixelRatio, int windowWidth, int windowHeight) {
    // The negated test also catches a NaN ratio.
    if (windowWidth <= 0 || windowHeight <= 0 || !(pixelRatio > 0)) return MinZoom;
    // With 2160 rows at ratio 1 this gives 2 steps and a factor of 2; 1080 rows at ratio 2 also
    // give 2 steps, but dividing by the ratio leaves 1.
    const double physicalSteps = std::floor(availableHeight * pixelRatio / 1000.0);
    int wanted = static_cast<int>(std::floor(physicalSteps / pixelRatio));
    wanted = std::clamp(wanted, 1, 3);
    while (wanted > 1 && (wanted * windowWidth > availableWidth || wanted * windowHeight > availableHeight)) --wanted;
    return static_cast<int16_t>(wanted);
}
