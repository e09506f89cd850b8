// The eleven glyph images: supports, load arrows, joint markers, the cursor, the about picture.
#pragma once

#include <array>

#include "render/Canvas.h"
#include "render/Image.h"

enum GlyphResource : int {
    IDB_HINGE,
    IDB_ROLLER,
    IDB_ROLLERRT,
    IDB_FIXED,
    IDB_LOADVD,
    IDB_LOADHR,
    IDB_LOADVU,
    IDB_LOADHL,
    IDB_FJOINT,
    IDB_CURSOR,
    IDB_DIALOG,
    GlyphResourceCount
};

using GlyphImageSet = std::array<Image, GlyphResourceCount>;

// Cells: 0 the plain picture, 1 the mask (black where opaque), 2 the picture on black,
// 3 (supports only) the print form. The horizontal arrows stack their cells downwards.
Rect GlyphCell(GlyphResource glyph, int cell);
// The pixel of a cell that goes on the joint or the pointer.
CanvasPoint GlyphAnchor(GlyphResource glyph);
const char *GlyphResourceName(GlyphResource glyph);   // "IDB_HINGE", ...

// From the embedded resources glyphs/IDB_*.ppm.
GlyphImageSet LoadGlyphImages();

// The masked glyph with cells 1 and 2 and its anchor at (x, y).
void DrawGlyphAt(Canvas &canvas, const GlyphImageSet &glyphs, GlyphResource glyph, int x, int y);
