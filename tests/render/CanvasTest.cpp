// Pixel rules of the drawing primitives, counted by hand.
#include <gtest/gtest.h>

#include "render/BitmapFont.h"
#include "render/Canvas.h"

namespace {

constexpr Pixel Red = MakePixel(255, 0, 0);
constexpr Pixel Green = MakePixel(0, 255, 0);

// Counts exact colour matches over the whole image, so a stray or missing pixel anywhere shows up
// even where no single position is checked.
int CountOf(const Image &image, Pixel colour) {
    int n = 0;
    for (Pixel p : image.Pixels()) n += p == colour;
    return n;
}

}  // namespace

TEST(CanvasLine, LeavesItsEndPointUndrawnInEveryDirection) {
    // Horizontal, vertical and diagonal lines, nearly all in both directions, because the omitted
    // pixel must follow the direction of drawing and not a fixed side.
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {{2, 3, 9, 3}, {9, 3, 2, 3}, {4, 1, 4, 7}, {4, 7, 4, 1}, {1, 1, 6, 6}, {6, 6, 1, 1}, {1, 6, 6, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        Image image(16, 8);
        Canvas canvas(image);
        DrawLine(canvas, c.x1, c.y1, c.x2, c.y2, BlackPixel);
        EXPECT_EQ(image.At(c.x1, c.y1), BlackPixel);
        EXPECT_EQ(image.At(c.x2, c.y2), WhitePixel);
        // One pixel for each step along the longer axis, with the last left out: from (2, 3) to
        // (9, 3) that is columns 2 to 8, seven pixels.
        EXPECT_EQ(CountOf(image, BlackPixel), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
    }
}

TEST(CanvasLine, BothDirectionsGiveTheSamePixelsBetweenTheEnds) {
    Image forward(40, 20), backward(40, 20);
    Canvas f(forward), b(backward);
    DrawLine(f, 3, 2, 31, 13, BlackPixel);
    DrawLine(b, 31, 13, 3, 2, BlackPixel);
    // Each line omits its own end point, so the two images can match only after each gets the end
    // it lacks. With 28 across and 11 down the steps need rounding, which must fall the same way
    // in both directions.
    forward.Set(31, 13, BlackPixel);
    backward.Set(3, 2, BlackPixel);
    EXPECT_EQ(forward, backward);
}

TEST(CanvasPolygon, ClosedOutlineDrawsEveryCornerOnce) {
    // The vertical 1/8 inch member from (100, 300) up to (100, 200) and its stored outline.
    Image image(200, 400);
    Canvas canvas(image);
    const PixelPoint outline[] = {{96, 304}, {104, 304}, {104, 196}, {96, 196}};
    DrawPolygon(canvas, outline, BlackPixel, 1, Red);
    for (int y = 196; y <= 304; ++y) {
        EXPECT_EQ(image.At(96, y), BlackPixel);
        EXPECT_EQ(image.At(104, y), BlackPixel);
        EXPECT_EQ(image.At(95, y), WhitePixel);
        EXPECT_EQ(image.At(105, y), WhitePixel);
    }
    for (int x = 96; x <= 104; ++x) {
        EXPECT_EQ(image.At(x, 196), BlackPixel);
        EXPECT_EQ(image.At(x, 304), BlackPixel);
    }
    // Rows 196 to 304 are 109 pixels on each long side; top and bottom add only columns 97 to 103,
    // since the corners are already counted.
    EXPECT_EQ(CountOf(image, BlackPixel), 2 * 109 + 2 * 7);
    // The fill covers just what the outline encloses: columns 97 to 103 and rows 197 to 303.
    EXPECT_EQ(CountOf(image, Red), 7 * 107);
}

TEST(CanvasPolygon, SlantedOutlineTouchesItsFourCorners) {
    // The 1/8 inch member from (100, 300) to (160, 220).
    Image image(200, 400);
    Canvas canvas(image);
    const PixelPoint outline[] = {{94, 300}, {100, 305}, {165, 219}, {159, 214}};
    DrawPolygon(canvas, outline, BlackPixel, 1, Red);
    for (const PixelPoint &p : outline) EXPECT_EQ(image.At(p.x, p.y), BlackPixel);
    EXPECT_EQ(image.At(130, 260), Red);   // on the centre line
    // At row 260 the bar reaches from about x = 124 to 134, so this point and the next lie well
    // outside it on either side.
    EXPECT_EQ(image.At(110, 260), WhitePixel);
    EXPECT_EQ(image.At(150, 260), WhitePixel);
}

TEST(CanvasPolygon, EvenOddFillLeavesTheOverlapOfCrossingEdgesOpen) {
    // Two overlapping squares in one path: the shared square is crossed twice, so stays white.
    Image image(40, 40);
    Canvas canvas(image);
    // Both squares are traced in the same turning direction, so a nonzero winding rule would fill
    // the shared part. Leftwards from (15, 15) the edges at x = 10 and x = 2 are crossed: two, an
    // even number, hence outside.
    const CanvasPoint path[] = {{2, 2}, {20, 2}, {20, 20}, {10, 20}, {10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 20}, {2, 20}};
    DrawPolygon(canvas, path, BlackPixel, 1, Green);
    EXPECT_EQ(image.At(5, 5), Green);
    EXPECT_EQ(image.At(25, 25), Green);
    EXPECT_EQ(image.At(15, 15), WhitePixel);
}

TEST(CanvasEllipse, SixBySixMarkerSpansSixColumnsAndSixRows) {
    Image image(20, 20);
    Canvas canvas(image);
    const int cx = 10, cy = 10;
    DrawEllipse(canvas, {cx - 3, cy - 3, cx + 3, cy + 3}, BlackPixel, 1, Red);
    // The start values lie outside the image, so an ellipse that draws nothing fails the checks
    // below.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (image.At(x, y) != WhitePixel) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, cx - 3);
    // The box runs from 7 to 13, but its right and bottom edges are excluded, so the last column
    // and row are 12.
    EXPECT_EQ(right, cx + 2);
    EXPECT_EQ(top, cy - 3);
    EXPECT_EQ(bottom, cy + 2);
    EXPECT_EQ(image.At(cx, cy), Red);
    EXPECT_EQ(image.At(cx - 3, cy), BlackPixel);
    EXPECT_EQ(image.At(cx - 3, cy - 3), WhitePixel);   // a circle has no corners
}

TEST(CanvasFill, ExcludesRightColumnAndBottomRowAndKeepsToTheClip) {
    Image image(20, 20);
    Canvas clipped(image, {5, 5, 15, 15});
    FillRect(clipped, {0, 0, 10, 12}, Red);
    // The rectangle and the clip share columns 5 to 9 and rows 5 to 11.
    EXPECT_EQ(CountOf(image, Red), 5 * 7);
    EXPECT_EQ(image.At(5, 5), Red);
    EXPECT_EQ(image.At(9, 11), Red);
    EXPECT_EQ(image.At(10, 11), WhitePixel);
    EXPECT_EQ(image.At(9, 12), WhitePixel);
    EXPECT_EQ(image.At(4, 4), WhitePixel);
}

TEST(CanvasGlyph, MaskThenXorReplacesOnlyTheOpaquePixels) {
    // A 2 x 1 glyph with cells side by side: plain, mask, on black. Left pixel opaque red.
    Image glyph(6, 1);
    glyph.Set(0, 0, Red), glyph.Set(1, 0, WhitePixel);
    // The mask is black where the glyph is opaque and white where the background must survive.
    glyph.Set(2, 0, BlackPixel), glyph.Set(3, 0, WhitePixel);
    glyph.Set(4, 0, Red), glyph.Set(5, 0, BlackPixel);
    Image image(4, 1, Green);
    Canvas canvas(image);
    // The AND with the mask clears the opaque pixel to black and keeps the other; the XOR then
    // puts red on black and leaves green unchanged. In the reverse order the mask would wipe out
    // the red.
    DrawGlyph(canvas, 1, 0, glyph, {2, 0, 4, 1}, {4, 0, 6, 1});
    EXPECT_EQ(image.At(0, 0), Green);
    EXPECT_EQ(image.At(1, 0), Red);
    EXPECT_EQ(image.At(2, 0), Green);
    AndCopy(canvas, 2, 0, glyph, {0, 0, 2, 1});   // red AND green is black; white keeps green
    EXPECT_EQ(image.At(2, 0), BlackPixel);
    EXPECT_EQ(image.At(3, 0), Green);
}

TEST(CanvasText, OpaqueCellsOfFixedAdvance) {
    const BitmapFont font = LoadDrawingFont();
    // A red ground differs from both ink and paper, so any repainted pixel can be told from an
    // untouched one.
    Image image(40, 20, Red);
    Canvas canvas(image);
    DrawText(canvas, font, 3, 2, "1 ");
    // Two whole cells are repainted: 16 x 14 pixels, nothing else.
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // Two cells, each 8 wide and 14 high, starting at (3, 2): columns 3 to 18 and rows 2
            // to 15.
            const bool inside = x >= 3 && x < 19 && y >= 2 && y < 16;
            if (!inside) {
                EXPECT_EQ(image.At(x, y), Red);
            }
            painted += inside && image.At(x, y) != Red;
        }
    EXPECT_EQ(painted, 16 * 14);
    int ink = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 3; x < 19; ++x) ink += image.At(x, y) == BlackPixel;
    EXPECT_GT(ink, 5);                       // the digit is there
    for (int y = 2; y < 16; ++y)
        for (int x = 11; x < 19; ++x) {
            EXPECT_EQ(image.At(x, y), WhitePixel);   // the blank is all background
        }
}
