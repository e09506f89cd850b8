// Ruler ticks and labels, the pointer read-out texts.
#include <gtest/gtest.h>

#include <string>

#include "RenderTestSupport.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Rulers.h"

namespace {

// Checks the two rulers and the pointer's coordinate line. Positions are measured from the corner
// (27, 410), x to the right and y upwards, and 40 pixels make one inch at factor 1. The helpers
// compare a label with the same text drawn alone and check a tick over its full length, including
// where it stops. The ruler tests feed them positions worked out by hand or from the spacing, and
// the read-out tests compare exact strings.
constexpr Pixel Ruler = MakePixel(255, 255, 204);

// The cells of the text at (x, y) on the ruler colour look exactly as text drawn there alone.
void ExpectLabel(const Drawing &drawing, int x, int y, const std::string &text) {
    SCOPED_TRACE(testing::Message() << "\"" << text << "\" at " << x << "," << y);
    // Filled with the ruler colour so that the background of the label is compared too; a tick or
    // outline running into the text cells fails the match.
    Image expected(BackBufferWidth, BackBufferHeight, Ruler);
    Canvas canvas(expected);
    DrawText(canvas, drawing.DrawingFont, x, y, text, BlackPixel, Ruler);
    // A character cell is 8 pixels wide and 14 high, so "10" covers 16 by 14 pixels.
    for (int row = y; row < y + 14; ++row)
        for (int column = x; column < x + 8 * static_cast<int>(text.size()); ++column)
            ASSERT_EQ(drawing.BackBuffer.At(column, row), expected.At(column, row)) << column << "," << row;
}

void ExpectHorizontalTick(const Drawing &drawing, int x, int bottom) {
    SCOPED_TRACE(testing::Message() << "tick at x " << x);
    // Starts on the ruler's top outline: with bottom = 422 the black pixels are rows 410 to 421.
    for (int y = 410; y < bottom; ++y) EXPECT_EQ(drawing.BackBuffer.At(x, y), BlackPixel) << y;
    EXPECT_NE(drawing.BackBuffer.At(x, bottom), BlackPixel);   // the end point stays undrawn
}

void ExpectVerticalTick(const Drawing &drawing, int y, int left) {
    SCOPED_TRACE(testing::Message() << "tick at y " << y);
    // Runs leftwards from the outline at x = 27: with left = 11 the black pixels are columns 12 to
    // 27.
    for (int x = left + 1; x <= 27; ++x) EXPECT_EQ(drawing.BackBuffer.At(x, y), BlackPixel) << x;
    EXPECT_NE(drawing.BackBuffer.At(left, y), BlackPixel);
}

}  // namespace

TEST(DrawHorizontalRuler, EnglishTicksLabelsAndUnitAtFactorTwo) {
    Drawing drawing;
    RecordingPlatform platform;
    DrawHorizontalRuler(drawing, SizeSettings(118), platform);
    // The ticks at 27 and 627 lie on the outline.
    for (int x = 67; x <= 587; x += 40) ExpectHorizontalTick(drawing, x, 422);
    // The shorter ticks fall halfway between the labelled ones, 20 pixels from each.
    for (int x = 47; x <= 607; x += 40) ExpectHorizontalTick(drawing, x, 416);
    // 2, 4, ..., 28: the labels of 10 and above start 8 pixels further left.
    ExpectLabel(drawing, 67 - 10, 416, "2");
    ExpectLabel(drawing, 187 - 10, 416, "8");
    // x = 227 is five steps of 40 from the corner, and factor 2 makes that 10 inches.
    ExpectLabel(drawing, 227 - 18, 416, "10");
    ExpectLabel(drawing, 587 - 18, 416, "28");
    ExpectLabel(drawing, 605, 416, "in.");
    EXPECT_EQ(drawing.BackBuffer.At(300, 425), Ruler);
    // The outline: (27, 410) to (627, 432).
    EXPECT_EQ(drawing.BackBuffer.At(27, 432), BlackPixel);
    EXPECT_EQ(drawing.BackBuffer.At(627, 432), BlackPixel);
    EXPECT_EQ(drawing.BackBuffer.At(300, 432), BlackPixel);
    EXPECT_EQ(drawing.BackBuffer.At(300, 433), WhitePixel);
    // Drawing a ruler also brings the window up to date, with no separate copy by the caller.
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}

TEST(DrawHorizontalRuler, MetricTicksAndLabelsOfBothSizes) {
    // The second number is the centimetres in 80 pixels, the distance between labels: 5 at size
    // 156 and 10 at 157.
    for (auto [code, step] : {std::pair<int16_t, int>{156, 5}, std::pair<int16_t, int>{157, 10}}) {
        SCOPED_TRACE(code);
        Drawing drawing;
        RecordingPlatform platform;
        DrawHorizontalRuler(drawing, SizeSettings(code), platform);
        // Ticks come every 8 pixels. Those at multiples of 80 from x = 27, such as 107, are
        // skipped because they reach row 422 and would fail the check for an end at 416.
        for (int x = 35; x <= 619; x += 8)
            if ((x - 27) % 80 != 0) ExpectHorizontalTick(drawing, x, 416);
        for (int x = 107; x <= 587; x += 80) ExpectHorizontalTick(drawing, x, 422);
        for (int n = 1; n <= 7; ++n) {
            // At size 156, n = 1 gives "5" starting at x = 97 and n = 2 gives "10" starting at x =
            // 169.
            const int v = step * n, x = 27 + 80 * n;
            ExpectLabel(drawing, v < 10 ? x - 10 : x - 18, 416, std::to_string(v));
        }
        ExpectLabel(drawing, 600, 416, "cm.");
    }
}

TEST(DrawVerticalRuler, EnglishTicksAndLabelColumns) {
    for (auto [code, factor] : {std::pair<int16_t, int>{117, 1}, std::pair<int16_t, int>{118, 2}}) {
        SCOPED_TRACE(code);
        Drawing drawing;
        RecordingPlatform platform;
        DrawVerticalRuler(drawing, SizeSettings(code), platform);
        for (int y = 370; y >= 50; y -= 40) ExpectVerticalTick(drawing, y, 11);   // 410 and 10 lie on the outline
        // Half-step ticks stop at column 19, 8 pixels short of the labelled ones.
        for (int y = 390; y >= 30; y -= 40) ExpectVerticalTick(drawing, y, 19);
        for (int n = 1; n <= 10; ++n) {
            const int v = n * factor, y = 410 - 40 * n + 1;
            // The text starts one row below its tick. The column depends on the value: at factor
            // 2, n = 4 gives 8 in column 10, n = 5 gives 10 in column 8 and n = 10 gives 20 in
            // column 7.
            ExpectLabel(drawing, v < 10 ? 10 : v < 20 ? 8 : 7, y, std::to_string(v));
        }
        EXPECT_EQ(drawing.BackBuffer.At(5, 10), BlackPixel);
        EXPECT_EQ(drawing.BackBuffer.At(5, 410), BlackPixel);
        EXPECT_EQ(drawing.BackBuffer.At(4, 200), WhitePixel);
    }
}

TEST(DrawVerticalRuler, MetricTicksAndLabelColumns) {
    for (auto [code, step] : {std::pair<int16_t, int>{156, 5}, std::pair<int16_t, int>{157, 10}}) {
        SCOPED_TRACE(code);
        Drawing drawing;
        RecordingPlatform platform;
        DrawVerticalRuler(drawing, SizeSettings(code), platform);
        // Three lengths are told apart: every 80 pixels up to column 13, every 16 up to 21, and
        // the odd multiples of 8 up to 23.
        for (int y : {330, 250, 170, 90}) ExpectVerticalTick(drawing, y, 13);
        // Starts 16 above the corner and skips the multiples of 80, such as y = 330, which belong
        // to the longest ticks.
        for (int y = 394; y >= 26; y -= 16)
            if ((410 - y) % 80 != 0) ExpectVerticalTick(drawing, y, 21);
        for (int y = 402; y >= 18; y -= 16) ExpectVerticalTick(drawing, y, 23);
        // The fifth label, at y = 11, has no tick check of its own, because its tick would lie on
        // the outline at y = 10.
        for (int n = 1; n <= 5; ++n) {
            const int v = step * n, y = 410 - 80 * n + 1;
            // Values from 10 to 19 start in column 6 here, not in column 8 as on the English
            // ruler.
            ExpectLabel(drawing, v < 10 ? 10 : v < 20 ? 6 : 7, y, std::to_string(v));
        }
    }
}

TEST(PointerReadout, TextsOfTheModesAndUnits) {
    // Modes 119 and 333 show snapped positions with two decimals: (69, 53) reads like (67, 50),
    // and a pointer outside the area is held at 0.00. Modes 159 and 196 show the raw position with
    // three decimals and may go negative: (10 - 27) / 40 = -0.425. The length runs from the
    // anchor: 40 across and 30 up make 50 pixels, or 1.25 inches. SI size 156 has 16 pixels to the
    // centimetre, so x = 59 gives 32 / 16 = 2.00.
    struct Case {
        int16_t code, mode;
        int px, py;
        int16_t drawing = 0;
        Point anchor{};
        const char *expected;
    } cases[] = {
        {117, 119, 67, 50, 0, {}, "X =  1.00 in.  Y =  9.00 in.                   "},
        {117, 119, 10, 420, 0, {}, "X =  0.00 in.  Y =  0.00 in.                   "},
        {117, 333, 69, 53, 0, {}, "X =  1.00 in.  Y =  9.00 in.                   "},
        {117, 119, 67, 380, 1, {27, 410}, "X =  1.00 in.  Y =  0.75 in.   L =  1.25 in.  "},
        {118, 119, 67, 50, 0, {}, "X =  2.00 in.  Y = 18.00 in.                   "},
        {156, 119, 59, 394, 0, {}, "X =  2.00 cm.  Y =  1.00 cm.                  "},
        {156, 333, 59, 394, 1, {27, 394}, "X =  2.00 cm.  Y =  1.00 cm.   L =  2.00 cm.  "},
        {156, 159, 47, 210, 0, {}, "X = 1.250 cm.  Y = 12.500 cm.   "},
        {117, 196, 48, 211, 0, {}, "X = 0.525 in.  Y = 4.975 in.   "},
        {117, 196, 10, 420, 0, {}, "X = -0.425 in.  Y = -0.250 in.   "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        Settings settings = SizeSettings(c.code);
        settings.EditMode = c.mode;
        settings.PointerPosition = {static_cast<int16_t>(c.px), static_cast<int16_t>(c.py)};
        // One column of the table feeds either flag: mode 333 goes by Measuring, the others by
        // DrawingMember.
        if (c.mode == 333) settings.Measuring = c.drawing;
        else settings.DrawingMember = c.drawing;
        settings.AnchorPoint = c.anchor;
        // The trailing blanks count in this comparison.
        EXPECT_EQ(PointerReadoutText(settings), c.expected);
    }
}

TEST(PointerReadout, TrailingBlanksEraseALongerPreviousLine) {
    Settings settings = SizeSettings(117);
    settings.PointerPosition = {67, 380};
    settings.AnchorPoint = {27, 410};
    settings.DrawingMember = 1;
    // One drawing gets both lines, one over the other, while the other gets just the second. They
    // can be equal only if nothing of the first line is left.
    Drawing drawing, fresh;
    DrawPointerReadout(drawing, settings);
    settings.DrawingMember = 0;
    DrawPointerReadout(drawing, settings);
    DrawPointerReadout(fresh, settings);
    EXPECT_EQ(drawing.BackBuffer, fresh.BackBuffer);
    // The line lies at (30, 413) under the whole-buffer clip, below the DrawingArea.
    EXPECT_GT(CountPixels(drawing.BackBuffer, {30, 413, 38, 427}, BlackPixel), 5);   // "X"
    // Rows 0 to 412 have to be untouched, so the read-out never reaches into the picture above it.
    EXPECT_EQ(CountPixels(drawing.BackBuffer, {0, 0, BackBufferWidth, 413}, WhitePixel), BackBufferWidth * 413);
}
