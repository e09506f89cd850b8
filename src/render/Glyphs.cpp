// Glyph cells, anchors and loading.
#include "render/Glyphs.h"

#include <string>

#include "render/PnmFile.h"
#include "resources/EmbeddedResources.h"

namespace {

// Keeps the size, cell direction and anchor of each glyph in one table, indexed by GlyphResource.
// Loading takes the file names from it, and DrawGlyphAt takes the cells and the anchor, so a
// picture and its row must agree.
struct GlyphLayout {
    const char *name;
    int cellWidth, cellHeight;
    bool stacked;   // cells one above the other
    CanvasPoint anchor;
};

// Rows must stay in the order of the enum, as nothing matches them by name.
constexpr GlyphLayout Layouts[GlyphResourceCount] = {
    {"IDB_HINGE", 30, 30, false, {15, 7}},
    {"IDB_ROLLER", 30, 30, false, {15, 11}},
    {"IDB_ROLLERRT", 30, 30, false, {15, 11}},
    {"IDB_FIXED", 30, 30, false, {14, 11}},
    {"IDB_LOADVD", 9, 40, false, {4, 3}},
    {"IDB_LOADHR", 40, 9, true, {3, 4}},
    {"IDB_LOADVU", 9, 40, false, {4, 36}},
    {"IDB_LOADHL", 40, 9, true, {36, 4}},
    {"IDB_FJOINT", 5, 5, false, {2, 2}},
    {"IDB_CURSOR", 5, 5, false, {2, 2}},
    {"IDB_DIALOG", 342, 376, false, {0, 0}},
};

}  // namespace

Rect GlyphCell(GlyphResource glyph, int cell) {
    const GlyphLayout &layout = Layouts[glyph];
    // Cell 2 of IDB_LOADHR is {0, 18, 40, 27}; cell 1 of IDB_HINGE, side by side, is {30, 0, 60,
    // 30}.
    if (layout.stacked) return {0, cell * layout.cellHeight, layout.cellWidth, (cell + 1) * layout.cellHeight};
    return {cell * layout.cellWidth, 0, (cell + 1) * layout.cellWidth, layout.cellHeight};
}

CanvasPoint GlyphAnchor(GlyphResource glyph) { return Layouts[glyph].anchor; }

const char *GlyphResourceName(GlyphResource glyph) { return Layouts[glyph].name; }

GlyphImageSet LoadGlyphImages() {
    GlyphImageSet glyphs;
    for (int g = 0; g < GlyphResourceCount; ++g) {
        const std::string path = std::string("glyphs/") + Layouts[g].name + ".ppm";
        glyphs[static_cast<size_t>(g)] = ReadPnm(EmbeddedResource(path));
    }
    return glyphs;
}

void DrawGlyphAt(Canvas &canvas, const GlyphImageSet &glyphs, GlyphResource glyph, int x, int y) {
    const CanvasPoint anchor = GlyphAnchor(glyph);
    // Subtracting the anchor gives the cell's top-left corner: IDB_LOADVU at (100, 200) is drawn
    // from (96, 164).
    DrawGlyph(canvas, x - anchor.x, y - anchor.y, glyphs[glyph], GlyphCell(glyph, 1), GlyphCell(glyph, 2));
}
