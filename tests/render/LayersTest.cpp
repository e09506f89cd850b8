// The layers under the structure and the refresh operations, pixel by pixel.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Layers.h"
#include "render/Refresh.h"

namespace {

// Checks the layers painted beneath the structure and the operations that carry pictures from the
// back buffer to the window. Layer tests paint on a new Drawing and probe single pixels or count
// them along a row. Refresh tests tell three pictures apart: the back buffer, the window surface
// and what the platform was given. Red serves as a marker: where it survives, an operation did not
// paint or copy.
constexpr Pixel Red = MakePixel(255, 0, 0);

}  // namespace

TEST(ClearDrawingArea, LeavesRowTenAndColumnTwentySevenAndTheMargins) {
    Drawing drawing;
    drawing.BackBuffer = Image(BackBufferWidth, BackBufferHeight, Red);
    ClearDrawingArea(drawing);
    for (int y = 0; y < BackBufferHeight; ++y)
        for (int x = 0; x < BackBufferWidth; ++x) {
            // The cleared area is 599 by 399 pixels. Columns 27 and 627 and rows 10 and 410 stay
            // out of it because the black border lines run there.
            const bool cleared = x >= 28 && x <= 626 && y >= 11 && y <= 409;
            ASSERT_EQ(drawing.BackBuffer.At(x, y), cleared ? WhitePixel : Red) << x << "," << y;
        }
}

TEST(DrawFadeScreen, OnlyOddColumnOddRowPixelsKeepTheBackground) {
    Drawing drawing;
    Settings settings;
    settings.BackgroundShown = 1;
    settings.BackgroundFaded = 1;
    drawing.BackgroundBitmap = Image(600, 400, Red);
    // The background has to be painted first, as the fade screen covers three of every four of its
    // pixels with grey.
    DrawBackgroundLayer(drawing, settings);
    DrawFadeScreen(drawing);
    // In each two by two block one pixel stays red: (29, 11) keeps the background, while (28, 11),
    // (28, 12) and (29, 12) turn grey.
    for (int y = 11; y <= 409; ++y)
        for (int x = 28; x <= 626; ++x)
            ASSERT_EQ(drawing.BackBuffer.At(x, y), x % 2 == 1 && y % 2 == 1 ? Red : MakePixel(192, 192, 192)) << x << "," << y;
    // Outside the standing clip nothing changes.
    EXPECT_EQ(drawing.BackBuffer.At(27, 11), WhitePixel);
    EXPECT_EQ(drawing.BackBuffer.At(29, 10), WhitePixel);
    EXPECT_EQ(drawing.BackBuffer.At(627, 11), WhitePixel);
}

TEST(DrawGrid, MinorMajorAndBorderLinesOfBothUnitSystems) {
    constexpr Pixel Light = MakePixel(192, 192, 192), Mid = MakePixel(128, 128, 128);
    // Lines are counted from the corner (27, 410), every 10 pixels for English sizes and every 8
    // for SI, with a major line every 40. So x = 37 is minor in English, x = 35 minor in SI, and x
    // = 67 major in both. Row 105 lies on no horizontal line of either system, so a probe there
    // sees vertical lines alone. Likewise y = 50 is 360 above the corner and major in both.
    struct Case {
        int16_t code;
        int x, y;
        Pixel expected;
    } cases[] = {
        {117, 37, 105, Light}, {117, 42, 105, WhitePixel}, {117, 35, 105, WhitePixel}, {117, 67, 105, Mid},
        {117, 587, 105, Mid},  {117, 607, 105, Light},     {117, 42, 50, Mid},        {117, 42, 370, Mid},
        {117, 42, 400, Light}, {117, 627, 200, BlackPixel}, {117, 27, 200, BlackPixel}, {117, 300, 10, BlackPixel},
        {117, 300, 410, BlackPixel}, {117, 627, 410, BlackPixel}, {117, 628, 200, WhitePixel}, {117, 300, 411, WhitePixel},
        {118, 37, 105, Light},
        {156, 35, 105, Light}, {156, 37, 105, WhitePixel}, {156, 44, 109, WhitePixel}, {156, 43, 105, Light},
        {156, 67, 105, Mid},   {156, 107, 109, Mid},       {156, 44, 106, Light},      {156, 44, 50, Mid},
        {156, 619, 200, Light}, {156, 627, 200, BlackPixel}, {157, 35, 105, Light},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.x << "," << c.y);
        Drawing drawing;
        DrawGrid(drawing, SizeSettings(c.code));
        EXPECT_EQ(drawing.BackBuffer.At(c.x, c.y), c.expected);
    }
}

TEST(DrawGrid, CountsOfLinesAlongTheTopRowOfTheFirstCell) {
    // Row 15 crosses every vertical line once: English 61 lines, SI 76, both with 14 major.
    for (auto [code, minor] : {std::pair<int16_t, int>{117, 61 - 14 - 2}, std::pair<int16_t, int>{156, 76 - 14 - 2}}) {
        SCOPED_TRACE(code);
        Drawing drawing;
        DrawGrid(drawing, SizeSettings(code));
        // The width of 600 gives 600 / 10 + 1 = 61 lines or 600 / 8 + 1 = 76. Taking off 14 major
        // lines and 2 borders leaves 45 and 60 minor ones. Row 15 is 395 above the bottom line, a
        // multiple of neither 10 nor 8, so no horizontal line hides them.
        EXPECT_EQ(CountPixels(drawing.BackBuffer, {0, 15, BackBufferWidth, 16}, MakePixel(192, 192, 192)), minor);
        EXPECT_EQ(CountPixels(drawing.BackBuffer, {0, 15, BackBufferWidth, 16}, MakePixel(128, 128, 128)), 14);
        EXPECT_EQ(CountPixels(drawing.BackBuffer, {0, 15, BackBufferWidth, 16}, BlackPixel), 2);
    }
}

TEST(DrawGrid, UnknownSizeDrawsNothing) {
    Drawing drawing;
    // SizeSettings still fills in SI units, factor 1 and spacing 8 for this code, so it is the
    // size code itself that makes DrawGrid draw nothing.
    DrawGrid(drawing, SizeSettings(100));
    EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, WhitePixel), BackBufferWidth * BackBufferHeight);
}

TEST(FullRedraw, WithoutGridTheRulerOutlinesStillFrameLeftAndBottom) {
    Model model;
    // The grid would paint (300, 10) and (627, 200) black. With it off those points have to stay
    // white, which shows that the lines found at the left and bottom come from the rulers.
    model.settings.ShowGrid = 0;
    Drawing drawing;
    RecordingPlatform platform;
    FullRedraw(drawing, model, platform);
    for (int y = 10; y <= 410; ++y) EXPECT_EQ(drawing.BackBuffer.At(27, y), BlackPixel) << y;
    for (int x = 27; x <= 627; ++x) EXPECT_EQ(drawing.BackBuffer.At(x, 410), BlackPixel) << x;
    // No border on the top and right of the DrawingArea.
    EXPECT_EQ(drawing.BackBuffer.At(300, 10), WhitePixel);
    EXPECT_EQ(drawing.BackBuffer.At(627, 200), WhitePixel);
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}

TEST(Refresh, AreaCopyReplacesWindowMarksInsideTheDrawingAreaOnly) {
    Model model;
    Drawing drawing;
    RecordingPlatform platform;
    FullRedraw(drawing, model, platform);
    // Both marks go on the window surface alone. The back buffer stays unmarked, so a copy over a
    // mark removes it.
    drawing.WindowSurface.Set(300, 200, Red);   // a mark inside the DrawingArea
    drawing.WindowSurface.Set(30, 420, Red);    // one on the ruler
    AreaCopy(drawing, platform);
    EXPECT_NE(drawing.WindowSurface.At(300, 200), Red);
    EXPECT_EQ(drawing.WindowSurface.At(30, 420), Red);
    EXPECT_EQ(platform.copies.back(), (Rect{27, 10, 627, 410}));
    // The whole-window copy also wipes the ruler mark that the area copy had to leave.
    WindowCopy(drawing, platform);
    EXPECT_EQ(drawing.WindowSurface, drawing.BackBuffer);
    EXPECT_EQ(platform.copies.back(), (Rect{0, 0, 634, 436}));
}

TEST(Refresh, AreaRedrawLeavesTheRulersAlone) {
    Model model;
    Drawing drawing;
    RecordingPlatform platform;
    FullRedraw(drawing, model, platform);
    // Taken before the red marks are set, so it holds the colours the redraw has to bring back.
    const Image before = drawing.BackBuffer;
    drawing.BackBuffer.Set(200, 200, Red);
    drawing.BackBuffer.Set(100, 420, Red);
    AreaRedraw(drawing, model, platform);
    EXPECT_EQ(drawing.BackBuffer.At(200, 200), before.At(200, 200));
    // The mark at y = 420 is on the ruler and has to survive, since AreaRedraw does not repaint
    // there.
    EXPECT_EQ(drawing.BackBuffer.At(100, 420), Red);
}

TEST(ShowAboutPicture, CopiesTheAboutPictureUnchangedAt140And20) {
    Drawing drawing;
    RecordingPlatform platform;
    ShowAboutPicture(drawing, platform);
    const Image &about = drawing.GlyphImages[IDB_DIALOG];
    // The fixed size guards the loop below: at (140, 20) the picture ends at column 481 and row
    // 395, inside the buffer.
    ASSERT_EQ(about.Width(), 342);
    ASSERT_EQ(about.Height(), 376);
    for (int y = 0; y < 376; ++y)
        for (int x = 0; x < 342; ++x) ASSERT_EQ(drawing.BackBuffer.At(140 + x, 20 + y), about.At(x, y));
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}
