// The drawing primitives, pixel by pixel.
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/BitmapFont.h"

Rect Intersect(Rect a, Rect b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

Canvas::Canvas(Image &target) : image(target), clip{0, 0, target.Width(), target.Height()} {}

Canvas::Canvas(Image &target, Rect clipRect)
    : image(target), clip(Intersect(clipRect, {0, 0, target.Width(), target.Height()})) {}

void PlotPixel(Canvas &canvas, int x, int y, Pixel colour) {
    if (canvas.clip.Contains(x, y)) canvas.image.Row(y)[x] = colour;
}

namespace {

// A run of pixels of one colour, two at a time: the compiler leaves a plain fill unvectorised.
void FillRun(Pixel *run, int count, Pixel colour) {
    const uint64_t pair = static_cast<uint64_t>(colour) << 32 | colour;
    int i = 0;
    for (; i + 2 <= count; i += 2) std::memcpy(run + i, &pair, sizeof pair);
    if (i < count) run[i] = colour;
}

}  // namespace

void FillRect(Canvas &canvas, Rect area, Pixel colour) {
    const Rect r = Intersect(area, canvas.clip);
    const int width = r.Width();
    if (width <= 0 || r.Height() <= 0) return;
    Pixel *first = canvas.image.Row(r.top) + r.left;
    if (width == 1) {
        // A vertical line: one pixel a row.
        for (int y = r.top; y < r.bottom; ++y) canvas.image.Row(y)[r.left] = colour;
        return;
    }
    FillRun(first, width, colour);
    // The other rows copy the first, which is quicker than filling each.
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(canvas.image.Row(y) + r.left, first, static_cast<size_t>(width) * sizeof(Pixel));
}

namespace {

void PlotPen(Canvas &canvas, int x, int y, Pixel pen, int penWidth) {
    if (penWidth <= 1) {
        PlotPixel(canvas, x, y, pen);
        return;
    }
    const int x0 = x - penWidth / 2, y0 = y - penWidth / 2;
    FillRect(canvas, {x0, y0, x0 + penWidth, y0 + penWidth}, pen);
}

}  // namespace

void DrawLine(Canvas &canvas, int x1, int y1, int x2, int y2, Pixel pen, int penWidth) {
    if (x1 == x2 && y1 == y2) return;
    if (penWidth <= 1 && (x1 == x2 || y1 == y2)) {
        // Grid lines, ticks and outlines: one run of pixels, the end point left out.
        const Rect run = x1 == x2 ? (y2 > y1 ? Rect{x1, y1, x1 + 1, y2} : Rect{x1, y2 + 1, x1 + 1, y1 + 1})
                                  : (x2 > x1 ? Rect{x1, y1, x2, y1 + 1} : Rect{x2 + 1, y1, x1 + 1, y1 + 1});
        FillRect(canvas, run, pen);
        return;
    }
    // Step from the lower-left-most end so that both directions give the same pixels; then
    // leave out whichever end was the given end point.
    const bool swapped = x2 < x1 || (x2 == x1 && y2 < y1);
    int ax = x1, ay = y1, bx = x2, by = y2;
    if (swapped) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int dx = bx - ax, dy = std::abs(by - ay), sy = by >= ay ? 1 : -1;
    const int steps = std::max(dx, dy);
    // Leaving out the end point: the first step when swapped, else the last.
    const int firstDrawn = swapped ? 1 : 0, lastDrawn = swapped ? steps : steps - 1;
    const Rect &clip = canvas.clip;
    // A thin line wholly inside the clip needs no test per pixel.
    const bool inside = penWidth <= 1 && ax >= clip.left && bx < clip.right && std::min(ay, by) >= clip.top &&
                        std::max(ay, by) < clip.bottom;
    int x = ax, y = ay;
    int error = 0;
    for (int i = 0; i <= steps; ++i) {
        if (i >= firstDrawn && i <= lastDrawn) {
            if (inside) canvas.image.Row(y)[x] = pen;
            else PlotPen(canvas, x, y, pen, penWidth);
        }
        if (dx >= dy) {
            ++x;
            error += 2 * dy;
            if (error > dx) {
                y += sy;
                error -= 2 * dx;
            }
        } else {
            y += sy;
            error += 2 * dx;
            if (error > dy) {
                ++x;
                error -= 2 * dy;
            }
        }
    }
}

void DrawClosedPath(Canvas &canvas, std::span<const CanvasPoint> points, Pixel pen, int penWidth) {
    for (size_t i = 0; i < points.size(); ++i) {
        const CanvasPoint a = points[i], b = points[i + 1 == points.size() ? 0 : i + 1];
        DrawLine(canvas, a.x, a.y, b.x, b.y, pen, penWidth);
    }
}

namespace {

// A polygon side that is not horizontal, in the numbers the crossing is computed from.
struct PolygonEdge {
    int lo, hi;             // rows y with lo <= y < hi have their centre on the side
    double ax, ay, ex, ey;  // the first corner and the side's extent
};

// Even-odd fill by pixel centres: on row y the crossings of the centre line y + 0.5 with the
// sides, sorted, bound the runs of pixels whose centres lie between a pair of crossings.
// edges and crossings have room for one entry per corner.
void FillEvenOdd(Canvas &canvas, std::span<const CanvasPoint> points, Pixel fill, PolygonEdge *edges,
                 double *crossings) {
    size_t edgeCount = 0;
    int top = points[0].y, bottom = points[0].y;
    for (size_t i = 0; i < points.size(); ++i) {
        const CanvasPoint a = points[i], b = points[i + 1 == points.size() ? 0 : i + 1];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y == b.y) continue;
        edges[edgeCount++] = {std::min(a.y, b.y), std::max(a.y, b.y), static_cast<double>(a.x), static_cast<double>(a.y),
                              static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)};
    }
    top = std::max(top, canvas.clip.top);
    bottom = std::min(bottom, canvas.clip.bottom);
    for (int y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        size_t count = 0;
        for (size_t e = 0; e < edgeCount; ++e) {
            const PolygonEdge &edge = edges[e];
            if (y < edge.lo || y >= edge.hi) continue;
            const double x = edge.ax + (yc - edge.ay) * edge.ex / edge.ey;
            size_t at = count++;
            for (; at > 0 && crossings[at - 1] > x; --at) crossings[at] = crossings[at - 1];
            crossings[at] = x;
        }
        Pixel *row = canvas.image.Row(y);
        for (size_t i = 0; i + 1 < count; i += 2) {
            // Pixels whose centres lie between the two crossings.
            const int from = std::max(static_cast<int>(std::ceil(crossings[i] - 0.5)), canvas.clip.left);
            const int to = std::min(static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), canvas.clip.right);
            if (from < to) FillRun(row + from, to - from, fill);
        }
    }
}

}  // namespace

void DrawPolygon(Canvas &canvas, std::span<const CanvasPoint> points, Pixel pen, int penWidth, Pixel fill) {
    if (points.size() < 2) return;
    // Members have 4 corners and bent bars 64; larger shapes take the heap.
    if (points.size() <= 64) {
        PolygonEdge edges[64];
        double crossings[64];
        FillEvenOdd(canvas, points, fill, edges, crossings);
    } else {
        std::vector<PolygonEdge> edges(points.size());
        std::vector<double> crossings(points.size());
        FillEvenOdd(canvas, points, fill, edges.data(), crossings.data());
    }
    DrawClosedPath(canvas, points, pen, penWidth);
}

void DrawPolygon(Canvas &canvas, std::span<const PixelPoint> points, Pixel pen, int penWidth, Pixel fill) {
    CanvasPoint fixed[64];
    std::vector<CanvasPoint> heap;
    CanvasPoint *corners = fixed;
    if (points.size() > 64) {
        heap.resize(points.size());
        corners = heap.data();
    }
    for (size_t i = 0; i < points.size(); ++i) corners[i] = {points[i].x, points[i].y};
    DrawPolygon(canvas, std::span<const CanvasPoint>(corners, points.size()), pen, penWidth, fill);
}

void DrawEllipse(Canvas &canvas, Rect box, Pixel pen, int penWidth, Pixel fill) {
    const int width = box.Width(), height = box.Height();
    if (width <= 0 || height <= 0) return;
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = width / 2.0, ry = height / 2.0;
    // Inside the ellipse: 1 on the pen ring, 2 deeper; found by peeling the outside layer by layer.
    std::vector<int> depth(static_cast<size_t>(width) * height, 0);
    auto at = [&](int x, int y) -> int & { return depth[static_cast<size_t>(y) * width + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (box.left + x + 0.5 - cx) / rx, v = (box.top + y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) at(x, y) = -1;
        }
    auto outside = [&](int x, int y, int layer) {
        if (x < 0 || y < 0 || x >= width || y >= height) return true;
        const int d = at(x, y);
        return d == 0 || (d > 0 && d < layer);
    };
    for (int layer = 1; layer <= std::max(penWidth, 1); ++layer)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) == -1 && (outside(x - 1, y, layer) || outside(x + 1, y, layer) ||
                                       outside(x, y - 1, layer) || outside(x, y + 1, layer)))
                    at(x, y) = layer;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int d = at(x, y);
            if (d != 0) PlotPixel(canvas, box.left + x, box.top + y, d > 0 ? pen : fill);
        }
}

void DrawText(Canvas &canvas, const BitmapFont &font, int x, int y, std::string_view text, Pixel textColour,
              Pixel background) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        const int left = x + static_cast<int>(i) * BitmapFont::CellWidth;
        for (int row = 0; row < BitmapFont::CellHeight; ++row)
            for (int column = 0; column < BitmapFont::CellWidth; ++column)
                PlotPixel(canvas, left + column, y + row, font.Inked(character, column, row) ? textColour : background);
    }
}

namespace {

// Calls combine(destination, source) for every pixel of the source rectangle that lands
// inside both the source image and the clip.
template <typename Combine>
void Blit(Canvas &canvas, int x, int y, const Image &source, Rect sourceArea, Combine combine) {
    const Rect src = Intersect(sourceArea, {0, 0, source.Width(), source.Height()});
    const int shiftX = x - sourceArea.left, shiftY = y - sourceArea.top;
    const Rect dst = Intersect({src.left + shiftX, src.top + shiftY, src.right + shiftX, src.bottom + shiftY}, canvas.clip);
    for (int row = dst.top; row < dst.bottom; ++row) {
        Pixel *to = canvas.image.Row(row);
        const Pixel *from = source.Row(row - shiftY);
        for (int column = dst.left; column < dst.right; ++column) to[column] = combine(to[column], from[column - shiftX]);
    }
}

}  // namespace

void CopyPixels(Canvas &canvas, int x, int y, const Image &source, Rect sourceArea) {
    // Row by row: the refresh copies go through here.
    const Rect src = Intersect(sourceArea, {0, 0, source.Width(), source.Height()});
    const int shiftX = x - sourceArea.left, shiftY = y - sourceArea.top;
    const Rect dst = Intersect({src.left + shiftX, src.top + shiftY, src.right + shiftX, src.bottom + shiftY}, canvas.clip);
    for (int row = dst.top; row < dst.bottom; ++row) {
        const Pixel *from = source.Row(row - shiftY) + (dst.left - shiftX);
        std::copy(from, from + dst.Width(), canvas.image.Row(row) + dst.left);
    }
}

void AndCopy(Canvas &canvas, int x, int y, const Image &glyph, Rect cell) {
    Blit(canvas, x, y, glyph, cell, [](Pixel d, Pixel s) { return d & s; });
}

void DrawGlyph(Canvas &canvas, int x, int y, const Image &glyph, Rect maskCell, Rect imageCell) {
    AndCopy(canvas, x, y, glyph, maskCell);
    Blit(canvas, x, y, glyph, imageCell, [](Pixel d, Pixel s) { return d ^ s; });
}
