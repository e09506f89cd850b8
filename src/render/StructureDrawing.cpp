// Members, joints, supports and loads, and the overlays the display commands put on them.
#include "render/StructureDrawing.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "render/Layers.h"
#include "render/LiveReadout.h"
#include "render/Refresh.h"

namespace {

// Draws the undisplaced structure from the model into the BackBuffer, and the overlays that
// display commands put on top of it. DrawStructure and the two load functions form the base
// picture and leave the copy to the window to their caller, as do HighlightMember and
// OutlineMember. The other overlays and the move preview finish with a copy themselves. Most
// overlays stay in the BackBuffer until it is redrawn, but joint numbers go to the window surface
// alone. Positions come from the joints' x and y and the members' stored outlines.
constexpr Pixel RedPixel = MakePixel(255, 0, 0);
constexpr Pixel BluePixel = MakePixel(0, 0, 255);
constexpr Pixel GreenPixel = MakePixel(0, 255, 0);
constexpr Pixel CyanPixel = MakePixel(0, 255, 255);

// The format must take one double; a result longer than 31 characters is cut off.
std::string Format(const char *format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Decimal(int value) { return std::to_string(value); }

// The support glyph or joint marker of a support code; false for codes that draw nothing.
bool JointGlyph(int16_t support, GlyphResource &glyph) {
    switch (support) {
    case SupportNone: glyph = IDB_FJOINT; return true;
    case SupportHinge: glyph = IDB_HINGE; return true;
    case SupportHorizontalRoller: glyph = IDB_ROLLER; return true;
    case SupportVerticalRoller: glyph = IDB_ROLLERRT; return true;
    case SupportFixed: glyph = IDB_FIXED; return true;
    default: return false;
    }
}

GlyphResource ArrowGlyph(LoadDirection direction) {
    switch (direction) {
    case LoadDirection::Down: return IDB_LOADVD;
    case LoadDirection::Up: return IDB_LOADVU;
    case LoadDirection::Right: return IDB_LOADHR;
    case LoadDirection::Left: return IDB_LOADHL;
    }
    // Reached only by a value outside the four directions, for which the function still has to
    // return a glyph.
    return IDB_LOADVD;
}

// Support codes that JointGlyph does not know leave the canvas as it is.
void DrawJointMarker(Canvas &canvas, const Drawing &drawing, int16_t support, int x, int y) {
    GlyphResource glyph{};
    if (JointGlyph(support, glyph)) DrawGlyphAt(canvas, drawing.GlyphImages, glyph, x, y);
}

// dx and dy shift the stored outline without changing the model: DrawStructure passes 0, and
// DrawMovePreview passes the distance dragged so far.
void DrawMember(Canvas &canvas, const Drawing &drawing, const Model &model, int16_t m, int dx, int dy) {
    const Member &member = model.MemberTable[m];
    CanvasPoint corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {member.outline[i].x + dx, member.outline[i].y + dy};
    DrawPolygon(canvas, corners, BlackPixel, 1, DrawnMemberFill(drawing, model, m));
}

// The midpoint of a member's end joints, each coordinate truncated.
CanvasPoint MemberMidpoint(const Model &model, int16_t m) {
    const Member &member = model.MemberTable[m];
    const Joint &s = model.JointTable[member.startJoint];
    const Joint &e = model.JointTable[member.endJoint];
    // Halved as float and then truncated: x values of 101 and 204 give 152.5 and so 152.
    const float mx = (static_cast<float>(s.x) + static_cast<float>(e.x)) / 2;
    const float my = (static_cast<float>(s.y) + static_cast<float>(e.y)) / 2;
    return {static_cast<int>(mx), static_cast<int>(my)};
}

}  // namespace

Pixel MemberFillColour(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Settings &settings = model.settings;
    // Broken is tested first, so red wins over the stress colour when both displays are on. A
    // ratio of exactly 1 is not broken, and without valid results the member keeps its own colour.
    if (m.ratio > 1.0f && settings.ShowBrokenMembers == 1 && settings.ResultsValid == 1) return RedPixel;
    if (settings.ShowStressLevels == 1 && settings.ResultsValid == 1) return ColourToPixel(m.stressColour);
    return ColourToPixel(m.colour);
}

void DrawStructure(Drawing &drawing, const Model &model) {
    // Triangles go under the members, and joint markers come last so that they cover the member
    // ends.
    if (model.settings.ShowTriangles == 1) DrawTriangles(drawing, model);
    Canvas canvas = BackBufferCanvas(drawing);
    for (int16_t m = 1; m <= model.MemberCount; ++m) DrawMember(canvas, drawing, model, m, 0, 0);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        DrawJointMarker(canvas, drawing, joint.support, joint.x, joint.y);
    }
}

void DrawTriangles(Drawing &drawing, const Model &model) {
    // Every ordered triple fills the same triangle, so each is filled once, from i < j < k.
    const int joints = model.JointCount;
    // A square table indexed directly by joint number, so row and column 0 stay unused and joint
    // numbers must be below JointSlots.
    std::vector<char> connected(static_cast<size_t>(JointSlots) * JointSlots, 0);
    auto linked = [&](int a, int b) -> char & { return connected[static_cast<size_t>(a) * JointSlots + b]; };
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // A member whose end is not an existing joint is skipped, as its number could index
        // outside the table.
        if (member.startJoint < 1 || member.endJoint < 1 || member.startJoint > joints || member.endJoint > joints) continue;
        // Stored both ways, so it does not matter which end a member starts from.
        linked(member.startJoint, member.endJoint) = 1;
        linked(member.endJoint, member.startJoint) = 1;
    }
    Canvas canvas = BackBufferCanvas(drawing);
    for (int i = 1; i <= joints; ++i)
        for (int j = i + 1; j <= joints; ++j) {
            if (!linked(i, j)) continue;
            for (int k = j + 1; k <= joints; ++k) {
                // Three joints form a triangle when a member joins each pair. Members 1-2, 2-3 and
                // 1-3 are found once, at i = 1, j = 2, k = 3; a four-sided loop without a diagonal
                // gives none.
                if (!linked(i, k) || !linked(j, k)) continue;
                const Joint &a = model.JointTable[i], &b = model.JointTable[j], &c = model.JointTable[k];
                const CanvasPoint corners[] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
                DrawPolygon(canvas, corners, GreenPixel, 1, GreenPixel);
            }
        }
}

void DrawVerticalLoads(Drawing &drawing, const Model &model) {
    Canvas canvas = BackBufferCanvas(drawing);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        const JointLoad &load = model.LoadTable[j];
        // Negative fy is a downward load, although y grows downward on the canvas. A zero load
        // gets no arrow.
        if (load.fy < 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADVD, joint.x, joint.y);
        if (load.fy > 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADVU, joint.x, joint.y);
    }
}

void DrawHorizontalLoads(Drawing &drawing, const Model &model) {
    Canvas canvas = BackBufferCanvas(drawing);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        const JointLoad &load = model.LoadTable[j];
        // Positive fx points right, negative left.
        if (load.fx > 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADHR, joint.x, joint.y);
        if (load.fx < 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADHL, joint.x, joint.y);
    }
}

// The arrow follows the direction passed in; LoadTable is not read, so the joint's stored load has
// no influence.
void DrawLoadArrow(Drawing &drawing, const Model &model, Platform &platform, int16_t joint, LoadDirection direction) {
    Canvas canvas = BackBufferCanvas(drawing);
    const Joint &j = model.JointTable[joint];
    DrawGlyphAt(canvas, drawing.GlyphImages, ArrowGlyph(direction), j.x, j.y);
    WindowCopy(drawing, platform);
}

void HighlightMember(Drawing &drawing, const Model &model, int16_t member) {
    Canvas canvas = BackBufferCanvas(drawing);
    const Member &m = model.MemberTable[member];
    // Fills with the member's own colour even while stress or broken colours are shown, whereas
    // OutlineMember keeps the displayed one.
    DrawPolygon(canvas, std::span<const PixelPoint>(m.outline, 4), BluePixel, 2, ColourToPixel(m.colour));
}

void OutlineMember(Drawing &drawing, const Model &model, int16_t member) {
    Canvas canvas = BackBufferCanvas(drawing);
    DrawPolygon(canvas, std::span<const PixelPoint>(model.MemberTable[member].outline, 4), BluePixel, 2,
                MemberFillColour(model, member));
}

void DrawMemberNumbers(Drawing &drawing, const Model &model, Platform &platform) {
    Canvas canvas = BackBufferCanvas(drawing);
    // Three-digit numbers need the room of one more character.
    const int shift = model.MemberCount > 99 ? 12 : 8;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const CanvasPoint mid = MemberMidpoint(model, m);
        DrawText(canvas, drawing.DrawingFont, mid.x - shift, mid.y - 8, Decimal(m));
    }
    WindowCopy(drawing, platform);
}

void DrawJointNumbers(Drawing &drawing, const Model &model, Platform &platform) {
    // Drawn on the window surface, not the BackBuffer, so the next WindowCopy removes the numbers
    // without a redraw. For the same reason the platform is called directly here: WindowCopy would
    // wipe them before they were shown.
    Canvas window = WindowCanvas(drawing);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        DrawText(window, drawing.DrawingFont, joint.x - 12, joint.y - 8, Decimal(j));
    }
    platform.CopyToWindow(drawing.WindowSurface, WholeBufferClip);
}

void DrawMaterialLabels(Drawing &drawing, const Model &model, Platform &platform) {
    // The number before each equals sign is what the loop below writes on the members as
    // materialNumber, so a new material needs its entry here. Positions are buffer pixels, in
    // columns with 14 pixels between rows.
    static constexpr struct {
        int x, y;
        const char *text;
    } Legend[] = {
        {40, 10, "1=BAL4D1"},   {40, 24, "2=BAL4D2"},   {40, 38, "3=BAL4D3"},   {120, 10, "4=BAL6D1"},
        {120, 24, "5=BAL6D2"},  {120, 38, "6=BAL6D3"},  {200, 10, "7=BAL8D1"},  {200, 24, "8=BAL8D2"},
        {200, 38, "9=BAL8D3"},  {280, 10, "10=BAS3D1"}, {280, 24, "11=BAS3D2"}, {360, 10, "12=BAS4D1"},
        {360, 24, "13=BAS4D2"},
    };
    Canvas canvas = BackBufferCanvas(drawing);
    for (const auto &entry : Legend) DrawText(canvas, drawing.DrawingFont, entry.x, entry.y, entry.text);
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const CanvasPoint mid = MemberMidpoint(model, m);
        // The background tells double members, on cyan, from single ones, on white.
        DrawText(canvas, drawing.DrawingFont, mid.x - 3, mid.y - 8, Decimal(member.materialNumber), BlackPixel,
                 member.isDouble == 1 ? CyanPixel : WhitePixel);
    }
    WindowCopy(drawing, platform);
}

FixityMarkCentres FixityMarkPositions(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Joint &s = model.JointTable[m.startJoint];
    const Joint &e = model.JointTable[m.endJoint];
    const float xs = s.x, ys = s.y, xe = e.x, ye = e.y;
    const float dx = xe - xs, dy = ye - ys;
    float sx, sy, ex, ey;
    // Marks sit about 8 pixels in from the ends. For a vertical member that holds when the start
    // joint is the lower one: y from 300 to 100 gives marks at 292 and 108. Coincident joints also
    // end up here, so the later branches never divide by zero.
    if (dx == 0) {
        sx = xs, sy = ys - 8, ex = xe, ey = ye + 8;
    } else if (dy == 0) {
        sx = xs + 8, sy = ys, ex = xe - 8, ey = ye;
    } else if (std::fabs(dy) <= std::fabs(dx)) {
        // The ratio is taken as an angle in radians.
        const float k = static_cast<float>(8 * std::cos(static_cast<double>(std::fabs(dy / dx))));
        // Flat members step k along x and follow the slope in y, with the start joint taken as the
        // left one. From (100, 100) to (200, 150) the ratio is 0.5 and k = 8 * cos(0.5) = 7.02, so
        // the marks are at (107, 103) and (192, 146).
        sx = xs + k, sy = ys + k * dy / dx;
        ex = xe - k, ey = ye - k * dy / dx;
    } else {
        const float k = static_cast<float>(8 * std::cos(static_cast<double>(std::fabs(dx / dy))));
        // Steep members step k along y, so the signs depend on which end is higher. From (100,
        // 200) to (150, 100), dx / dy is -0.5 and k is 7.02, which puts the start mark at (103,
        // 192).
        if (ys < ye) {
            sx = xs + k * dx / dy, sy = ys + k;
            ex = xe - k * dx / dy, ey = ye - k;
        } else {
            sx = xs - k * dx / dy, sy = ys - k;
            ex = xe + k * dx / dy, ey = ye + k;
        }
    }
    return {{static_cast<int>(sx), static_cast<int>(sy)}, {static_cast<int>(ex), static_cast<int>(ey)}};
}

void DrawFixityMarks(Drawing &drawing, const Model &model, Platform &platform) {
    Canvas canvas = BackBufferCanvas(drawing);
    auto marker = [&](CanvasPoint c) { DrawEllipse(canvas, {c.x - 3, c.y - 3, c.x + 3, c.y + 3}, BlackPixel, 1, WhitePixel); };
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const int16_t fixity = model.MemberTable[m].fixity;
        const FixityMarkCentres centres = FixityMarkPositions(model, m);
        // The first letter of the fixity stands for the start and the second for the end, with P
        // getting a mark: PF marks the start, FP the end, PP both, and other codes neither.
        if (fixity == FixityPF || fixity == FixityPP) marker(centres.start);
        if (fixity == FixityFP || fixity == FixityPP) marker(centres.end);
    }
    WindowCopy(drawing, platform);
}

void DrawLoadMagnitudes(Drawing &drawing, const Model &model, Platform &platform) {
    Canvas canvas = BackBufferCanvas(drawing);
    const BitmapFont &font = drawing.DrawingFont;
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const int x = model.JointTable[j].x, y = model.JointTable[j].y;
        const JointLoad &load = model.LoadTable[j];
        // Shown without its sign, since the arrow already gives the direction. The offsets put the
        // number below the joint for a downward load and above it for an upward one.
        if (load.fy < 0) DrawText(canvas, font, x + 10, y + 28, Format("%5.2f", std::fabs(load.fy)));
        if (load.fy > 0) DrawText(canvas, font, x + 10, y - 40, Format("%5.2f", load.fy));
        if (load.fx < 0) DrawText(canvas, font, x - 14, y + 10, Format("%5.2f", std::fabs(load.fx)));
        if (load.fx > 0) DrawText(canvas, font, x + 24, y + 10, Format("%5.2f", load.fx));
    }
    WindowCopy(drawing, platform);
}

void DrawMovePreview(Drawing &drawing, const Model &model, Platform &platform) {
    const Settings &settings = model.settings;
    // A drag from (100, 100) to (130, 90) gives dx = 30 and dy = -10, added to every outline and
    // joint below. The model is const, so its coordinates stay as they were.
    const int dx = settings.MoveCurrent.x - settings.MoveStart.x;
    const int dy = settings.MoveCurrent.y - settings.MoveStart.y;
    ClearDrawingArea(drawing);
    DrawBackgroundLayer(drawing, settings);
    if (settings.BackgroundFaded == 1) DrawFadeScreen(drawing);
    if (settings.ShowGrid == 1) DrawGrid(drawing, settings);
    Canvas canvas = BackBufferCanvas(drawing);
    // Same stacking as the normal picture: members first, then markers and arrows, and the live
    // read-out on top.
    for (int16_t m = 1; m <= model.MemberCount; ++m) DrawMember(canvas, drawing, model, m, dx, dy);
    const GlyphImageSet &glyphs = drawing.GlyphImages;
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const int x = model.JointTable[j].x + dx, y = model.JointTable[j].y + dy;
        const JointLoad &load = model.LoadTable[j];
        DrawJointMarker(canvas, drawing, model.JointTable[j].support, x, y);
        if (load.fx > 0) DrawGlyphAt(canvas, glyphs, IDB_LOADHR, x, y);
        if (load.fx < 0) DrawGlyphAt(canvas, glyphs, IDB_LOADHL, x, y);
        if (load.fy < 0) DrawGlyphAt(canvas, glyphs, IDB_LOADVD, x, y);
        if (load.fy > 0) DrawGlyphAt(canvas, glyphs, IDB_LOADVU, x, y);
    }
    DrawLiveReadout(drawing);
    // AreaCopy is enough because only the DrawingArea is being recomposed; rulers already on the
    // window surface stay there.
    AreaCopy(drawing, platform);
}
