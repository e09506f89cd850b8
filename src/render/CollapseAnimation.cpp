// The collapse frames: layers, moved joints, hanging pieces and supports, each frame held.
#include "render/CollapseAnimation.h"

#include <memory>

#include "model/Totals.h"
#include "render/DisplacedShape.h"
#include "render/FramePacing.h"
#include "render/Refresh.h"
#include "render/ResultDisplays.h"

namespace {

void FillPiece(Drawing &drawing, const Model &model, const CollapsePiece &piece, int16_t member) {
    Canvas canvas = BackBufferCanvas(drawing);
    // Always the section colour: no red or stress colours while falling apart.
    DrawPolygon(canvas, std::span<const PixelPoint>(piece.corners), BlackPixel, 1,
                ColourToPixel(model.MemberTable[member].colour));
}

}  // namespace

void BeginCollapse(Model &model, CollapsePieceTable &pieces) {
    for (CollapsePiece &piece : pieces.entries) {
        piece.pivotX = piece.pivotY = 0;
        piece.pivotAtEnd = 0;
        piece.corners = {};
    }
    // The frame loop adds 0.1 before it draws, so the first frame shows 0.2, not 0.1.
    model.LoadFraction = 0.1f;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        // Start again from the member's own joints, so the ordering does not depend on draw ends
        // left by an earlier display.
        member.drawStart = member.startJoint;
        member.drawEnd = member.endJoint;
        OrderDrawEnds(model, m);
        const float theta = ComputeChord(model, m).theta;
        // Negative angles are shifted up a full turn, so baseAngle is never below zero: -0.5 is
        // stored as CollapseTwoPi - 0.5.
        pieces[m].baseAngle = theta >= 0 ? theta : theta + CollapseTwoPi;
    }
}

void DrawFirstPiece(Drawing &drawing, const Model &model, CollapsePieceTable &pieces, int16_t member) {
    ComputeFirstPiece(model, pieces, member);
    FillPiece(drawing, model, pieces[member], member);
}

// Uses the same table entry as the first piece, so the first must already be painted when this
// runs.
void DrawSecondPiece(Drawing &drawing, const Model &model, CollapsePieceTable &pieces, int16_t member) {
    ComputeSecondPiece(model, pieces, member);
    FillPiece(drawing, model, pieces[member], member);
}

void RunCollapseAnimation(Drawing &drawing, Model &model, Platform &platform) {
    // Every field is set before it is read, so the pieces need not outlive the animation.
    auto pieces = std::make_unique<CollapsePieceTable>();
    BeginCollapse(model, *pieces);
    const Settings &settings = model.settings;
    // A negative delay counts as zero; a delay of 50 holds each frame for 100 ticks.
    const uint32_t hold = 2 * static_cast<uint32_t>(settings.AnimationDelay > 0 ? settings.AnimationDelay : 0);
    // Ten frames, 0.2 to about 1.1: the test sees the value before the step, and the extra 0.01
    // absorbs float rounding in the repeated sums.
    while (model.LoadFraction < 1.01f) {
        // Taken before drawing, so the time spent painting counts towards the hold.
        const uint32_t frameStart = platform.TickCount();
        model.LoadFraction += 0.1f;
        DrawFrameLayers(drawing, settings);
        // Needs the fraction already raised for this frame, and must come before the pieces are
        // computed.
        AdvanceCollapse(model, *pieces);
        for (int16_t m = 1; m <= model.MemberCount; ++m) {
            DrawFirstPiece(drawing, model, *pieces, m);
            if (IsBrokenInTwo(model.MemberTable[m])) DrawSecondPiece(drawing, model, *pieces, m);
        }
        // Painted after the pieces, so supports stay on top of them; the finished frame is copied
        // out only then.
        DrawDisplayedSupports(drawing, model);
        AreaCopy(drawing, platform);
        WaitUntilPast(platform, frameStart, hold);
    }
}
