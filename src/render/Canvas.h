// Drawing primitives on a pixel surface: lines, polygons, ellipses, fills, text, copies, glyphs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/Model.h"
#include "render/Image.h"

class BitmapFont;

// A surface to draw on and the clip that cuts every primitive drawn into it. Pens and fills
// are arguments of each call, so no routine can leave a changed pen behind.
struct Canvas {
    Image &image;
    Rect clip;

    explicit Canvas(Image &target);           // the whole image
    Canvas(Image &target, Rect clipRect);     // clipRect cut to the image
};

// The model's colours (red in the low byte, a palette flag on top) as canvas pixels.
constexpr Pixel ColourToPixel(Colour colour) {
    return MakePixel(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                     static_cast<int>(colour >> 16 & 0xFF));
}

struct CanvasPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CanvasPoint &, const CanvasPoint &) = default;
};

// One pixel, if inside the clip.
void PlotPixel(Canvas &canvas, int x, int y, Pixel colour);

// A line from (x1, y1) towards (x2, y2); the end point itself is not drawn. The pixels do not
// depend on the direction, so a shape drawn from either corner looks the same. A pen wider
// than 1 paints a width x width square at every pixel, reaching width / 2 up and left.
void DrawLine(Canvas &canvas, int x1, int y1, int x2, int y2, Pixel pen, int penWidth = 1);

// Lines through the points in order, closed back to the first: every corner drawn once.
void DrawClosedPath(Canvas &canvas, std::span<const CanvasPoint> points, Pixel pen, int penWidth = 1);

// Interior filled with the even-odd rule (pixel centres), then the outline with the pen.
void DrawPolygon(Canvas &canvas, std::span<const CanvasPoint> points, Pixel pen, int penWidth, Pixel fill);
void DrawPolygon(Canvas &canvas, std::span<const PixelPoint> points, Pixel pen, int penWidth, Pixel fill);

// The ellipse inscribed in columns left..right-1 and rows top..bottom-1: the pixels whose
// centres lie inside it; a pen of width w paints those within w steps of the outside.
void DrawEllipse(Canvas &canvas, Rect box, Pixel pen, int penWidth, Pixel fill);

// Columns left..right-1, rows top..bottom-1, no outline.
void FillRect(Canvas &canvas, Rect area, Pixel colour);

// Opaque text: (x, y) is the top-left corner of the first character cell.
void DrawText(Canvas &canvas, const BitmapFont &font, int x, int y, std::string_view text,
              Pixel textColour = BlackPixel, Pixel background = WhitePixel);

// Plain copy of the source rectangle with its top-left corner at (x, y).
void CopyPixels(Canvas &canvas, int x, int y, const Image &source, Rect sourceArea);

// Destination AND mask, then XOR image: the glyph's opaque pixels replace the destination.
void DrawGlyph(Canvas &canvas, int x, int y, const Image &glyph, Rect maskCell, Rect imageCell);

// Destination AND cell: white parts of the cell leave the destination unchanged.
void AndCopy(Canvas &canvas, int x, int y, const Image &glyph, Rect cell);

Rect Intersect(Rect a, Rect b);
