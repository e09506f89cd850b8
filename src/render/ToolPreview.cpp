// The placing tool's glyph at the pointer.
#include "render/ToolPreview.h"

#include "model/EditModes.h"

// Stamps the glyph of the current placing tool onto the surface at the pointer, picked by
// EditMode. Outside 27..627 by 10..410, limits included, it returns before touching the surface,
// and a mode without a case draws nothing.
void DrawToolPreview(const Drawing &drawing, Image &surface, const Settings &settings, int x, int y) {
    if (x < 27 || x > 627 || y < 10 || y > 410) return;
    Canvas canvas(surface);
    const GlyphImageSet &glyphs = drawing.GlyphImages;
    // Shifts by the glyph's anchor, so that the anchor pixel, not the corner of the cell, lands on
    // (x, y).
    auto andCopy = [&](GlyphResource glyph) {
        const CanvasPoint anchor = GlyphAnchor(glyph);
        AndCopy(canvas, x - anchor.x, y - anchor.y, glyphs[glyph], GlyphCell(glyph, 0));
    };
    switch (settings.EditMode) {
    case ModeAdd: {
        const CanvasPoint anchor = GlyphAnchor(IDB_CURSOR);
        CopyPixels(canvas, x - anchor.x, y - anchor.y, glyphs[IDB_CURSOR], GlyphCell(IDB_CURSOR, 0));
        break;
    }
    case SupportHinge: andCopy(IDB_HINGE); break;
    case SupportHorizontalRoller: andCopy(IDB_ROLLER); break;
    case SupportVerticalRoller: andCopy(IDB_ROLLERRT); break;
    case SupportFixed: andCopy(IDB_FIXED); break;
    // The load glyphs get the pointer position itself, with no anchor subtracted here.
    case LoadDown: DrawGlyphAt(canvas, glyphs, IDB_LOADVD, x, y); break;
    case LoadUp: DrawGlyphAt(canvas, glyphs, IDB_LOADVU, x, y); break;
    case LoadRight: DrawGlyphAt(canvas, glyphs, IDB_LOADHR, x, y); break;
    case LoadLeft: DrawGlyphAt(canvas, glyphs, IDB_LOADHL, x, y); break;
    default: break;
    }
}
