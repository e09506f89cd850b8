// Pivots, turns and corners of the pieces a collapsing structure falls apart into.
#include "render/CollapsePieces.h"

#include <cmath>

#include "render/DisplacedShape.h"

// Turns the load fraction and the end bends into four-cornered pieces hanging from the moved
// joints. AdvanceCollapse must run first in each frame, because it sets the joint positions and
// turns that the piece routines read. ComputeFirstPiece then chooses the pivot end and the piece
// length; ComputeSecondPiece relies on both and takes the opposite end. PlacePiece does the final
// geometry for either piece.
bool IsCollapseBroken(const Member &member) { return member.ratio >= 1.0f; }

bool IsBrokenInTwo(const Member &member) {
    return IsCollapseBroken(member) && std::fabs(member.axialRatio) >= BreakInTwoRatio;
}

bool FailedInCompression(const Member &member, const EndForces &forces) {
    return member.axialRatio >= 1.0f && forces.A2 < 0;
}

void AdvanceCollapse(Model &model, CollapsePieceTable &pieces) {
    const float f = model.LoadFraction;
    const float s = model.CollapseScale;
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        // Worked out afresh from the undisplaced joint, so frames do not accumulate error. With
        // dispX = 0.5, f = 0.2 and a scale of 1 the joint moves 4 pixels. Screen y grows
        // downwards, hence the minus for worldY.
        joint.worldX = static_cast<float>(joint.x) + DisplayScale * joint.dispX * f * s;
        joint.worldY = static_cast<float>(joint.y) - DisplayScale * joint.dispY * f * s;
    }
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        CollapsePiece &piece = pieces[m];
        if (IsCollapseBroken(member)) {
            // Broken members start from three times their bend and swing on with f: a startBend of
            // 0.02 gives a turn of 0.10 at f = 0.2 and 0.28 at f = 1.1. Whole members keep the
            // same turn in every frame.
            piece.startTurn = member.startBend * 3 + f * (member.startBend * 10);
            piece.endTurn = member.endBend * 3 + f * (member.endBend * 10);
        } else {
            piece.startTurn = member.startBend;
            piece.endTurn = member.endBend;
        }
    }
}

namespace {

// The piece hangs from its pivot (already in pivotX, pivotY) in direction angle.
void PlacePiece(const Model &model, const Member &member, CollapsePiece &piece, float angle) {
    const float factor = static_cast<float>(model.settings.DrawingSizeFactor);
    const float D = member.drawExtension / factor;
    const float h = member.drawWidth / (2 * factor);
    const double c = std::cos(angle), s = std::sin(angle);
    const float reach = D + piece.pieceLength;
    // The far end is measured from the joint, so it must be computed before the pivot is pulled
    // back by D. Joint (100, 200), angle 0, D = 2 and length 50 give a far end of (152, 200) and a
    // near end of (98, 200).
    piece.farX = TruncToInt16(piece.pivotX + c * reach);
    piece.farY = TruncToInt16(piece.pivotY - s * reach);
    piece.pivotX = TruncToInt16(piece.pivotX - c * D);
    piece.pivotY = TruncToInt16(piece.pivotY + s * D);
    const double a = s * h, b = c * h;
    // The corners go round the outline, so its sides do not cross. With h = 3 the same example
    // gives (98, 197), (98, 203), (152, 203), (152, 197).
    piece.corners = {PixelPoint{TruncToInt16(piece.pivotX - a), TruncToInt16(piece.pivotY - b)},
                     PixelPoint{TruncToInt16(piece.pivotX + a), TruncToInt16(piece.pivotY + b)},
                     PixelPoint{TruncToInt16(piece.farX + a), TruncToInt16(piece.farY + b)},
                     PixelPoint{TruncToInt16(piece.farX - a), TruncToInt16(piece.farY - b)}};
}

void PivotOn(const Model &model, CollapsePiece &piece, int16_t joint) {
    piece.pivotX = TruncToInt16(model.JointTable[joint].worldX);
    piece.pivotY = TruncToInt16(model.JointTable[joint].worldY);
}

}  // namespace

void ComputeFirstPiece(const Model &model, CollapsePieceTable &pieces, int16_t member) {
    const Member &m = model.MemberTable[member];
    const EndForces &forces = model.EndForceTable[member];
    CollapsePiece &piece = pieces[member];
    // Equal moments leave the pivot at drawStart.
    piece.pivotAtEnd = std::fabs(forces.M2) < std::fabs(forces.M1) ? 1 : 0;
    PivotOn(model, piece, piece.pivotAtEnd == 1 ? m.drawEnd : m.drawStart);
    const float length = static_cast<float>(m.pixelLength);
    piece.pieceLength = IsBrokenInTwo(m) ? length / 2 : length;
    float alpha = piece.baseAngle;
    // baseAngle points from drawStart to drawEnd; seen from drawEnd the member lies half a turn
    // round.
    if (piece.pivotAtEnd == 1) alpha += CollapsePi;
    if (FailedInCompression(m, forces)) alpha += CompressionSwing;
    alpha = piece.pivotAtEnd == 0 ? alpha + piece.endTurn : alpha - piece.startTurn;
    // An angle above a full turn can stay, since its sine and cosine are the same.
    if (alpha < 0) alpha += CollapseTwoPi;
    PlacePiece(model, m, piece, alpha);
}

void ComputeSecondPiece(const Model &model, CollapsePieceTable &pieces, int16_t member) {
    const Member &m = model.MemberTable[member];
    const bool compression = FailedInCompression(m, model.EndForceTable[member]);
    CollapsePiece &piece = pieces[member];
    // PlacePiece has moved the stored pivot off its joint, so it is fetched anew, now for the
    // other end.
    PivotOn(model, piece, piece.pivotAtEnd == 0 ? m.drawEnd : m.drawStart);
    float beta = piece.baseAngle;
    if (piece.pivotAtEnd == 0) {
        if (compression) beta += CollapsePiLessOne;
        beta += piece.startTurn;
    } else {
        beta += CollapsePi;
        if (compression) beta -= CompressionSwing;
        beta -= piece.startTurn;
    }
    if (beta < 0) beta += CollapseTwoPi;
    PlacePiece(model, m, piece, beta);
}
