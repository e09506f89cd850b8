// The legend of the stress colours.
#include "render/StressLegend.h"

#include <algorithm>

#include "analysis/StrengthEvaluation.h"
#include "model/PrintfText.h"
#include "render/BitmapFont.h"
#include "render/Canvas.h"

// Draws a framed box that explains the stress colours, with a title, a row of five shades for
// tension and one for compression, and a red row while broken members are shown. The size of the
// box is worked out from the texts before anything is drawn, so the widths computed first must
// match the columns used for drawing later. Each shade row ends with the largest ratio among its
// members, or with the text for none. The text for the largest ratio must hold one conversion that
// takes a double.
const StressLegendTexts EnglishStressLegend = {
    .title = "Stress levels, low to high",
    .tension = "Tension",
    .compression = "Compression",
    .broken = "Broken",
    .largest = "max %.2f",
    .overOne = "ratio over 1",
    .none = "none",
};

namespace {

constexpr int Line = 14;                     // the font's line height
// LabelChars is the room kept for a row label, in characters. A longer label in another language
// would run under the swatches; "Compression" takes 11 of the 12.
constexpr int Margin = 4, Swatch = 12, LabelChars = 12;
constexpr Pixel Red = MakePixel(255, 0, 0);

// The largest ratio among the members graded as compression (A2 < 0) or tension; -1 for none.
float LargestRatio(const Model &model, bool compression) {
    // Starts below any real ratio, so a result under 0 tells the caller that no member belongs to
    // the row. An A2 of exactly 0 counts as tension.
    float largest = -1;
    for (int m = 1; m <= model.MemberCount; ++m)
        if ((model.EndForceTable[m].A2 < 0) == compression) largest = std::max(largest, model.MemberTable[m].ratio);
    return largest;
}

int TextWidth(const std::string &text) { return BitmapFont::CellWidth * static_cast<int>(text.size()); }

}  // namespace

bool StressColoursShown(const Model &model) {
    return model.settings.ShowStressLevels == 1 && model.settings.ResultsValid == 1;
}

Rect DrawStressLegend(Drawing &drawing, const Model &model, const StressLegendTexts &texts) {
    const bool broken = model.settings.ShowBrokenMembers == 1;
    const std::string tensionLargest = LargestRatio(model, false) < 0 ? std::string(texts.none)
                                           : PrintfText(texts.largest, static_cast<double>(LargestRatio(model, false)));
    const std::string compressionLargest =
        LargestRatio(model, true) < 0 ? std::string(texts.none)
                                      : PrintfText(texts.largest, static_cast<double>(LargestRatio(model, true)));
    const int swatchesRight = LabelChars * BitmapFont::CellWidth + 5 * Swatch;
    // The broken row has one swatch instead of five, so its text starts 4 * 12 = 48 pixels further
    // left and needs that much less width.
    const int rowWidth = swatchesRight + BitmapFont::CellWidth +
                         std::max({TextWidth(tensionLargest), TextWidth(compressionLargest),
                                   broken ? TextWidth(texts.overOne) - 4 * Swatch : 0});
    const int width = 2 * Margin + std::max(TextWidth(texts.title), rowWidth);
    // The title and two rows give 8 + 3 * 14 = 50 pixels; the broken row makes it 64.
    const int height = 2 * Margin + Line * (broken ? 4 : 3);
    // Top right: the summary takes the top left, and structures mostly stand lower down.
    const Rect box{DrawingAreaClip.right - 4 - width, DrawingAreaClip.top + 4, DrawingAreaClip.right - 4,
                   DrawingAreaClip.top + 4 + height};

    Canvas canvas = BackBufferCanvas(drawing);
    // The white fill is one pixel smaller on each side, which leaves the black one as a frame.
    FillRect(canvas, box, BlackPixel);
    FillRect(canvas, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, WhitePixel);
    const int x = box.left + Margin;
    int y = box.top + Margin;
    DrawText(canvas, drawing.DrawingFont, x, y, texts.title, BlackPixel, WhitePixel);
    // Draws the colour square at a column index in the row that starts at top, framed in black the
    // same way as the box.
    auto swatch = [&](int index, int top, Pixel colour) {
        const int left = x + LabelChars * BitmapFont::CellWidth + index * Swatch;
        FillRect(canvas, {left, top + 1, left + Swatch, top + Line - 1}, BlackPixel);
        FillRect(canvas, {left + 1, top + 2, left + Swatch - 1, top + Line - 2}, colour);
    };
    // The rows refer to the two strings above without copying them, so those must outlive this
    // table.
    const struct { const char *label; bool compression; const std::string &largest; } rows[] = {
        {texts.tension, false, tensionLargest}, {texts.compression, true, compressionLargest}};
    for (const auto &row : rows) {
        y += Line;
        DrawText(canvas, drawing.DrawingFont, x, y, row.label, BlackPixel, WhitePixel);
        // Level 0 is the lightest shade and level 4 the darkest.
        for (int level = 0; level < 5; ++level) swatch(level, y, ColourToPixel(StressLevelColour(level, row.compression)));
        DrawText(canvas, drawing.DrawingFont, x + swatchesRight + BitmapFont::CellWidth, y, row.largest, BlackPixel,
                 WhitePixel);
    }
    if (broken) {
        y += Line;
        DrawText(canvas, drawing.DrawingFont, x, y, texts.broken, BlackPixel, WhitePixel);
        swatch(0, y, Red);
        // One character after the single swatch; the width taken for this text in rowWidth relies
        // on this start.
        DrawText(canvas, drawing.DrawingFont, x + LabelChars * BitmapFont::CellWidth + Swatch + BitmapFont::CellWidth, y,
                 texts.overOne, BlackPixel, WhitePixel);
    }
    return box;
}
