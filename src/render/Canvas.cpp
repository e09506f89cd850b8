// The drawing primitives, pixel by pixel.
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

void FillRect(Canvas &canvas, Rect area, Pixel colour) {
    const Rect r = Intersect(area, canvas.clip);
    for (int y = r.top; y < r.bottom; ++y) std::fill(canvas.image.Row(y) + r.left, canvas.image.Row(y) + r.right, colour);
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
    int x = ax, y = ay;
    int error = 0;
    for (int i = 0; i <= steps; ++i) {
        const bool isEnd = swapped ? i == 0 : i == steps;
        if (!isEnd) PlotPen(canvas, x, y, pen, penWidth);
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
        const CanvasPoint a = points[i], b = points[(i + 1) % points.size()];
        DrawLine(canvas, a.x, a.y, b.x, b.y, pen, penWidth);
    }
}

void DrawPolygon(Canvas &canvas, std::span<const CanvasPoint> points, Pixel pen, int penWidth, Pixel fill) {
    if (points.size() < 2) return;
    int top = points[0].y, bottom = points[0].y;
    for (const CanvasPoint &p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, canvas.clip.top);
    bottom = std::min(bottom, canvas.clip.bottom);
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const CanvasPoint a = points[i], b = points[(i + 1) % points.size()];
            if (a.y == b.y) continue;
            const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (yc < lo || yc >= hi) continue;
            crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centres lie between the two crossings.
            const int from = std::max(static_cast<int>(std::ceil(crossings[i] - 0.5)), canvas.clip.left);
            const int to = std::min(static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), canvas.clip.right);
            if (from < to) std::fill(canvas.image.Row(y) + from, canvas.image.Row(y) + to, fill);
        }
    }
    DrawClosedPath(canvas, points, pen, penWidth);
}

void DrawPolygon(Canvas &canvas, std::span<const PixelPoint> points, Pixel pen, int penWidth, Pixel fill) {
    std::vector<CanvasPoint> corners;
    corners.reserve(points.size());
    for (const PixelPoint &p : points) corners.push_back({p.x, p.y});
    DrawPolygon(canvas, corners, pen, penWidth, fill);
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
