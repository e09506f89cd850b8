// The zoom: commands, their marks on both bars, and the first start's choice from the screen.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Zoom.h"
#include "platform/headless/RecordingPlatform.h"

namespace {

void ExpectMarked(const App &app, int16_t factor) {
    for (Language language : {Language::English, Language::Spanish})
        for (int16_t id : {CmdZoom100, CmdZoom200, CmdZoom300})
            EXPECT_EQ(IsMenuItemChecked(app.menus, language, id), id - CmdZoom100 + 1 == factor) << id;
    // Zoom In greys at 300 %, Zoom Out at 100 %: their keys then do nothing, as the items.
    for (Language language : {Language::English, Language::Spanish}) {
        EXPECT_EQ(IsMenuItemEnabled(app.menus, language, CmdZoomIn), factor < 3);
        EXPECT_EQ(IsMenuItemEnabled(app.menus, language, CmdZoomOut), factor > 1);
    }
}

TEST(Zoom, ItemsAndKeysSetAWholeFactorMarkedOnBothBars) {
    RecordingPlatform platform;
    App app(platform);
    EXPECT_EQ(app.zoom, 1);
    ExpectMarked(app, 1);
    const struct {
        int16_t command;
        int16_t zoom;
    } steps[] = {{CmdZoom300, 3}, {CmdZoomIn, 3}, {CmdZoomOut, 2}, {CmdZoomOut, 1}, {CmdZoomOut, 1},
                 {CmdZoomIn, 2}, {CmdZoom100, 1}, {CmdZoom200, 2}};
    for (const auto &step : steps) {
        RunCommand(app, step.command);
        EXPECT_EQ(app.zoom, step.zoom) << step.command;
        ExpectMarked(app, step.zoom);
    }
    SetZoom(app, 9);   // a remembered value out of range
    EXPECT_EQ(app.zoom, 3);
    SetZoom(app, -4);
    EXPECT_EQ(app.zoom, 1);
}

TEST(Zoom, FirstStartFitsTheWindowToTheScreen) {
    const struct {
        int width, height;
        double ratio;
        int16_t zoom;
    } screens[] = {
        {1920, 1040, 1.0, 1},   // an ordinary full-HD desktop keeps 100 %
        {1366, 728, 1.0, 1},
        {2560, 1400, 1.0, 1},
        {3840, 2120, 1.0, 2},   // 4K at ratio 1
        {1920, 1040, 2.0, 1},   // 4K that the desktop already scales by 2
        {7680, 4280, 1.0, 3},   // 8K: the largest factor
        {3840, 1000, 1.0, 1},   // wide but short: 200 % would not fit
        {0, 0, 0.0, 1},         // no screen information
    };
    for (const auto &s : screens)
        EXPECT_EQ(FirstStartZoom(s.width, s.height, s.ratio, 634, 480), s.zoom)
            << s.width << "x" << s.height << " @" << s.ratio;
}

}  // namespace
