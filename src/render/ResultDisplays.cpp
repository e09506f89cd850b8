// Drawing of the displaced structure for one load step.
#include "render/ResultDisplays.h"

#include "model/Totals.h"
#include "render/DisplacedShape.h"
#include "render/Layers.h"

// Composes one picture of the displaced structure in the BackBuffer; copying it to the window is
// left to the caller. DrawDisplacedStructure runs the whole sequence: the frame layers, the
// displayed joint positions, then the members one at a time, straight or bent as ShowBentMembers
// says. The joints have to be computed before anything is placed, because supports and loads stand
// at the worldX and worldY of their joints. Joint and member tables are read from index 1 up to
// and including their count.
void DrawFrameLayers(Drawing &drawing, const Settings &settings) {
    ClearDrawingArea(drawing);
    if (settings.BackgroundShown == 1) DrawBackgroundLayer(drawing, settings);
    if (settings.BackgroundFaded == 1) DrawFadeScreen(drawing);
    if (settings.ShowGrid == 1) DrawGrid(drawing, settings);
}

void DrawDeformedMember(Drawing &drawing, const Model &model, int16_t member) {
    const auto corners = DeformedMemberPolygon(model, member);
    Canvas canvas = BackBufferCanvas(drawing);
    DrawPolygon(canvas, std::span<const PixelPoint>(corners), BlackPixel, 1,
                ColourToPixel(DisplayedMemberColour(model, member)));
}

void DrawBentMember(Drawing &drawing, const Model &model, int16_t member) {
    if (ComputeChord(model, member).L == 0) {
        DrawDeformedMember(drawing, model, member);   // no chord to bend along
        return;
    }
    const auto points = BentMemberPolygon(model, member);
    Canvas canvas = BackBufferCanvas(drawing);
    DrawPolygon(canvas, std::span<const PixelPoint>(points), BlackPixel, 1,
                ColourToPixel(DisplayedMemberColour(model, member)));
}

void DrawDisplayedSupports(Drawing &drawing, const Model &model) {
    Canvas canvas = BackBufferCanvas(drawing);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        GlyphResource glyph;
        switch (joint.support) {
        case SupportHinge: glyph = IDB_HINGE; break;
        case SupportHorizontalRoller: glyph = IDB_ROLLER; break;
        case SupportVerticalRoller: glyph = IDB_ROLLERRT; break;
        case SupportFixed: glyph = IDB_FIXED; break;
        // A joint without a support gets no glyph here, unlike in DrawStructure, where SupportNone
        // has a marker. Skipping also keeps the unset glyph from being used.
        default: continue;
        }
        DrawGlyphAt(canvas, drawing.GlyphImages, glyph, TruncToInt16(joint.worldX), TruncToInt16(joint.worldY));
    }
}

void DrawDisplayedLoads(Drawing &drawing, const Model &model) {
    Canvas canvas = BackBufferCanvas(drawing);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        const JointLoad &load = model.LoadTable[j];
        const int X = TruncToInt16(joint.worldX), Y = TruncToInt16(joint.worldY);
        // The four tests are independent: a joint with fx > 0 and fy < 0 gets two arrows, and a
        // zero component gets none. Negative fy points down.
        if (load.fy < 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADVD, X, Y);
        if (load.fx > 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADHR, X, Y);
        if (load.fy > 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADVU, X, Y);
        if (load.fx < 0) DrawGlyphAt(canvas, drawing.GlyphImages, IDB_LOADHL, X, Y);
    }
}

void DrawDisplacedStructure(Drawing &drawing, Model &model) {
    DrawFrameLayers(drawing, model.settings);
    ComputeDisplayedJoints(model);
    // Puts the draw ends back to the member's own joints, so that an order left by an earlier
    // frame is not carried into OrderDrawEnds.
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        member.drawStart = member.startJoint;
        member.drawEnd = member.endJoint;
    }
    // Supports and loads are drawn inside this loop, so a model without members gets the frame
    // layers alone.
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        OrderDrawEnds(model, m);
        if (model.settings.ShowBentMembers == 1) {
            // The bend angles have to be fresh before DrawBentMember shapes the polygon from them;
            // the straight bar does without them.
            ComputeBendAngles(model, m);
            DrawBentMember(drawing, model, m);
        } else {
            DrawDeformedMember(drawing, model, m);
        }
        // Again after every member, so supports and loads end up on top of all of them.
        DrawDisplayedSupports(drawing, model);
        DrawDisplayedLoads(drawing, model);
    }
}
