// The two rulers, the pointer read-out and the displacement read-out.
#include "render/Rulers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/DrawingSizes.h"
#include "model/EditModes.h"
#include "model/PrintfText.h"
#include "model/UnitFactors.h"
#include "render/DisplacedShape.h"
#include "render/Refresh.h"

namespace {

bool MetricSize(const Settings &settings) { return IsMetricSize(settings.DrawingSizeCode); }

// The format must take exactly one int. Text beyond 15 characters is cut off, not written past the
// buffer.
std::string FormatNumber(const char *format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void DrawHorizontalRuler(Drawing &drawing, const Settings &settings, Platform &platform) {
    Canvas whole = WholeBufferCanvas(drawing);
    const BitmapFont &font = drawing.DrawingFont;
    // Filling the strip first wipes the old labels and also the pointer read-out, which is drawn
    // inside it at y = 413.
    FillRect(whole, {27, 410, 627, 432}, RulerPixel);
    const CanvasPoint outline[] = {{27, 410}, {627, 410}, {627, 432}, {27, 432}};
    DrawClosedPath(whole, outline, BlackPixel);
    const int f = settings.DrawingSizeFactor;
    if (!MetricSize(settings)) {
        // Long ticks stand at whole steps of 40 pixels, the short ones of the next line halfway
        // between them.
        for (int x = 27; x <= 627; x += 40) DrawLine(whole, x, 410, x, 422, BlackPixel);
        for (int x = 47; x <= 607; x += 40) DrawLine(whole, x, 410, x, 416, BlackPixel);
    } else {
        // 80 pixels are 5 cm at factor 1, so these short ticks are half a centimetre apart and the
        // long ones mark every 5 cm.
        for (int x = 27; x <= 627; x += 8) DrawLine(whole, x, 410, x, 416, BlackPixel);
        for (int x = 107; x <= 587; x += 80) DrawLine(whole, x, 410, x, 422, BlackPixel);
    }
    // The last label stands at x = 587 in both systems, which leaves the right end of the strip
    // free for the unit.
    const int labels = MetricSize(settings) ? 7 : 14;
    for (int n = 1; n <= labels; ++n) {
        // With factor 2, label 3 in inches stands at x = 147 and reads 6; in centimetres it stands
        // at x = 267 and reads 30.
        const int x = MetricSize(settings) ? 27 + 80 * n : 27 + 40 * n;
        const int v = MetricSize(settings) ? 5 * n * f : n * f;
        // A second digit moves the start 8 pixels further left, so the number keeps its place
        // beside the tick.
        if (v < 10) DrawText(whole, font, x - 10, 416, FormatNumber("%1d", v), BlackPixel, RulerPixel);
        else DrawText(whole, font, x - 18, 416, FormatNumber("%2d", v), BlackPixel, RulerPixel);
    }
    if (MetricSize(settings)) DrawText(whole, font, 600, 416, "cm.", BlackPixel, RulerPixel);
    else DrawText(whole, font, 605, 416, "in.", BlackPixel, RulerPixel);
    WindowCopy(drawing, platform);
}

void DrawVerticalRuler(Drawing &drawing, const Settings &settings, Platform &platform) {
    Canvas whole = WholeBufferCanvas(drawing);
    const BitmapFont &font = drawing.DrawingFont;
    FillRect(whole, {5, 10, 27, 410}, RulerPixel);
    const CanvasPoint outline[] = {{5, 410}, {5, 10}, {27, 10}, {27, 410}};
    DrawClosedPath(whole, outline, BlackPixel);
    const int f = settings.DrawingSizeFactor;
    if (!MetricSize(settings)) {
        // Values grow upward while y grows downward, so the loops run from 410 up to 10. Ticks
        // start at the edge next to the DrawingArea and point left.
        for (int y = 410; y >= 10; y -= 40) DrawLine(whole, 27, y, 11, y, BlackPixel);
        for (int y = 390; y >= 30; y -= 40) DrawLine(whole, 27, y, 19, y, BlackPixel);
    } else {
        // Three lengths of tick: whole centimetres at factor 1, the halves between them shorter,
        // and every fifth centimetre longest.
        for (int y = 410; y >= 10; y -= 16) DrawLine(whole, 27, y, 21, y, BlackPixel);
        for (int y = 402; y >= 18; y -= 16) DrawLine(whole, 27, y, 23, y, BlackPixel);
        for (int y = 330; y >= 10; y -= 80) DrawLine(whole, 27, y, 13, y, BlackPixel);
    }
    const int labels = MetricSize(settings) ? 5 : 10;
    for (int n = 1; n <= labels; ++n) {
        const int y = MetricSize(settings) ? 410 - 80 * n : 410 - 40 * n;
        const int v = MetricSize(settings) ? 5 * n * f : n * f;
        // The start depends on the width of the number: single digits are indented most, and
        // numbers from 10 to 19 have a place of their own in each unit system.
        int x = 7;
        if (v < 10) x = 10;
        else if (v < 20) x = MetricSize(settings) ? 6 : 8;
        DrawText(whole, font, x, y + 1, FormatNumber(v < 10 ? "%1d" : "%2d", v), BlackPixel, RulerPixel);
    }
    WindowCopy(drawing, platform);
}

std::string PointerReadoutText(const Settings &settings) {
    const int px = settings.PointerPosition.x, py = settings.PointerPosition.y;
    const int f = settings.DrawingSizeFactor, s = settings.SnapSpacing;
    const bool english = settings.EnglishUnits == 1;
    char text[96];
    // Adding and measuring work on grid points, so these modes show the snapped position; the
    // others show the exact pixel.
    if (settings.EditMode == ModeAdd || settings.EditMode == ModeMeasure) {
        // Snapped to the grid, in single precision.
        auto snappedX = [&](int x) { return static_cast<float>((x - 27) / s * s * f) / 40.0f; };
        // The integer division drops the remainder before anything becomes a float, which is what
        // snaps. With s = 20 and f = 1, y = 95 gives 85 / 20 * 20 = 80, or 2 inches below the top,
        // so Y = 10 - 2 = 8. SnapSpacing must not be 0.
        auto snappedY = [&](int y) {
            return static_cast<float>(f * 400) / 40.0f - static_cast<float>((y - 10) / s * s * f) / 40.0f;
        };
        float X = snappedX(px), Y = snappedY(py);
        // Positions left of or below the origin read as 0; the far sides have no such limit.
        if (X < 0) X = 0;
        if (Y < 0) Y = 0;
        if (settings.DrawingMember == 1 || settings.Measuring == 1) {
            // The anchor is snapped in the same way, so the length runs between two grid points.
            const float X0 = snappedX(settings.AnchorPoint.x), Y0 = snappedY(settings.AnchorPoint.y);
            float L = std::sqrt((X - X0) * (X - X0) + (Y - Y0) * (Y - Y0));
            if (english) {
                std::snprintf(text, sizeof text, "X = %5.2f in.  Y = %5.2f in.   L = %5.2f in.  ", X, Y, L);
            } else {
                // Converted after the length is worked out in inches. The factor is the metric
                // ruler's scale, where 40 pixels are 2.5 cm at factor 1.
                X *= 2.5f, Y *= 2.5f, L *= 2.5f;
                std::snprintf(text, sizeof text, "X = %5.2f cm.  Y = %5.2f cm.   L = %5.2f cm.  ", X, Y, L);
            }
        } else if (english) {
            // The trailing blanks fill the room that the length takes in the longer text.
            std::snprintf(text, sizeof text, "X = %5.2f in.  Y = %5.2f in.                   ", X, Y);
        } else {
            X *= 2.5f, Y *= 2.5f;
            std::snprintf(text, sizeof text, "X = %5.2f cm.  Y = %5.2f cm.                  ", X, Y);
        }
        return text;
    }
    // No snapping and no lower limit here: at factor 1 the pixel (87, 250) reads X = 1.5 and Y =
    // 4, and a pointer outside the area can give negative values.
    const double X = (px - 27) / 40.0 * f, Y = (400 - py + 10) / 40.0 * f;
    if (english) std::snprintf(text, sizeof text, "X = %5.3f in.  Y = %5.3f in.   ", X, Y);
    else std::snprintf(text, sizeof text, "X = %5.3f cm.  Y = %5.3f cm.   ", X * 2.5, Y * 2.5);
    return text;
}

void DrawPointerReadout(Drawing &drawing, const Settings &settings) {
    Canvas whole = WholeBufferCanvas(drawing);
    DrawText(whole, drawing.DrawingFont, 30, 413, PointerReadoutText(settings));
}

std::array<std::string, 4> DisplacementReadoutLines(const Model &model, int16_t joint) {
    const Joint &j = model.JointTable[joint];
    // The plus flag in the formats below shows the sign of positive values too: 0.5 reads +0.5000.
    const double dispX = j.dispX, dispY = j.dispY, dispRot = j.dispRot;
    char lines[4][64];
    if (model.settings.EnglishUnits == 1) {
        std::snprintf(lines[0], sizeof lines[0], "Jt.: %d", joint);
        std::snprintf(lines[1], sizeof lines[1], "V = %+4.4f in.", dispY);
        std::snprintf(lines[2], sizeof lines[2], "H = %+4.4f in.", dispX);
        std::snprintf(lines[3], sizeof lines[3], "R = %+4.4f deg.", dispRot * DegreesPerRadian);
    } else {
        std::snprintf(lines[0], sizeof lines[0], "Jt.: %d ", joint);
        std::snprintf(lines[1], sizeof lines[1], "V = %+4.4f cm. ", dispY * CentimetresPerInch);
        std::snprintf(lines[2], sizeof lines[2], "H = %+4.4f cm. ", dispX * CentimetresPerInch);
        std::snprintf(lines[3], sizeof lines[3], "R = %+4.4f rad. ", dispRot);
    }
    return {lines[0], lines[1], lines[2], lines[3]};
}

std::string ExaggerationReadoutLine(const Model &model) {
    const float factor = DeflectionFactor(model);
    // At factor 1 the drawing is true to scale and the empty text tells DrawDisplacementReadout to
    // leave the line out.
    if (factor == 1.0f) return {};
    if (model.settings.DeflectionExaggeration == 0)
        return PrintfText(ExaggerationTexts.automatic, static_cast<double>(factor));
    // The text has %d, so the factor must be passed as an int; the automatic text has %g and needs
    // a double.
    return PrintfText(ExaggerationTexts.fixed, static_cast<int>(factor));
}

Rect DrawReadoutLines(Canvas &canvas, const BitmapFont &font, const std::vector<std::string> &lines, Point click) {
    int widest = 0;
    for (size_t line = 0; line < lines.size(); ++line) {
        DrawText(canvas, font, click.x + 5, click.y - 14 + 14 * static_cast<int>(line), lines[line]);
        widest = std::max(widest, static_cast<int>(lines[line].size()));
    }
    // The area is as wide as the longest line. Five lines at a click of (100, 200) cover y from
    // 186 to 256; no lines give an area of zero size.
    return {click.x + 5, click.y - 14, click.x + 5 + widest * BitmapFont::CellWidth,
            click.y - 14 + 14 * static_cast<int>(lines.size())};
}

Rect DrawDisplacementReadout(Canvas &canvas, const BitmapFont &font, const Model &model, int16_t joint, Point click) {
    const std::array<std::string, 4> four = DisplacementReadoutLines(model, joint);
    std::vector<std::string> lines(four.begin(), four.end());
    // An empty line must not be added, since it would make the returned area 14 pixels taller.
    if (std::string drawn = ExaggerationReadoutLine(model); !drawn.empty()) lines.push_back(std::move(drawn));
    return DrawReadoutLines(canvas, font, lines, click);
}
