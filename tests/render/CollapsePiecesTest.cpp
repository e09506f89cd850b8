// Joints moving in the collapse, the turns of broken members and the pieces they hang as.
#include <gtest/gtest.h>

#include <vector>

#include "DisplayTestModels.h"
#include "render/CollapsePieces.h"

namespace {

// A horizontal 1/8 inch member, 100 pixels from (100, 200) to (200, 200), drawn from joint 1.
struct Fixture {
    Model model = TwoJointModel(100, 200, 200, 200);
    CollapsePieceTable pieces;
    Fixture() { model.MemberTable[1].pixelLength = 100; }
    Member &member() { return model.MemberTable[1]; }
    EndForces &forces() { return model.EndForceTable[1]; }
    CollapsePiece &piece() { return pieces[1]; }
};

}  // namespace

TEST(AdvanceCollapse, JointsMoveFortyTimesScaleTimesFractionPixelsPerInch) {
    Fixture f;
    f.model.JointTable[2].dispY = -0.5f;   // the largest displacement component
    f.model.JointTable[1].dispX = 0.25f;
    f.model.CollapseScale = 10 / 0.5f;
    f.model.LoadFraction = 0.2f;
    AdvanceCollapse(f.model, f.pieces);
    EXPECT_FLOAT_EQ(f.model.JointTable[2].worldY, 280.0f);   // 80 pixels down in the first frame
    EXPECT_FLOAT_EQ(f.model.JointTable[1].worldX, 140.0f);
    float last = 0.1f;
    for (int i = 0; i < 10; ++i) last += 0.1f;
    f.model.LoadFraction = last;
    AdvanceCollapse(f.model, f.pieces);
    EXPECT_NEAR(f.model.JointTable[2].worldY, 640.0f, 1e-3);   // 440 pixels in the last
}

TEST(AdvanceCollapse, BrokenMembersTurnFurtherEveryFrame) {
    struct Case { float ratio; float fraction; float startTurn, endTurn; };
    const Case cases[] = {
        {0.99f, 0.5f, 0.01f, -0.02f},               // unbroken: the bends themselves
        {1.0f, 0.5f, 0.08f, -0.16f},                // (3 + 10 x 0.5) times the bends
        {1.5f, 0.2f, 0.05f, -0.10f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " at " << c.fraction);
        Fixture f;
        f.member().ratio = c.ratio;
        f.member().startBend = 0.01f;
        f.member().endBend = -0.02f;
        f.model.LoadFraction = c.fraction;
        AdvanceCollapse(f.model, f.pieces);
        EXPECT_NEAR(f.piece().startTurn, c.startTurn, 1e-6);
        EXPECT_NEAR(f.piece().endTurn, c.endTurn, 1e-6);
    }
}

TEST(CollapsePiece, UnbrokenMemberHangsWholeFromItsStartAlongItsLine) {
    Fixture f;   // |M1| = |M2| = 0: hangs from drawStart
    f.model.LoadFraction = 0.5f;
    AdvanceCollapse(f.model, f.pieces);
    ComputeFirstPiece(f.model, f.pieces, 1);
    const CollapsePiece &p = f.piece();
    EXPECT_EQ(p.pivotAtEnd, 0);
    EXPECT_EQ(p.pieceLength, 100.0f);
    EXPECT_EQ(p.farX, 204);
    EXPECT_EQ(p.farY, 200);
    EXPECT_EQ(p.pivotX, 96);
    EXPECT_EQ(p.pivotY, 200);
    const PixelPoint expected[] = {{96, 196}, {96, 204}, {204, 204}, {204, 196}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.corners[i], expected[i]) << "corner " << i;
}

TEST(CollapsePiece, HangsFromTheEndWithTheSmallerMoment) {
    Fixture f;
    f.forces().M1 = -5;
    f.forces().M2 = 2;
    f.member().ratio = 0.5f;
    AdvanceCollapse(f.model, f.pieces);
    ComputeFirstPiece(f.model, f.pieces, 1);
    const CollapsePiece &p = f.piece();
    EXPECT_EQ(p.pivotAtEnd, 1);
    // From (200, 200) back along the member at 3.14159: far end 104 pixels to the left.
    EXPECT_EQ(p.farX, 96);
    EXPECT_EQ(p.farY, 199);   // sin(3.14159) x 104 = 0.00028: 199.9997 truncates to 199
    EXPECT_EQ(p.pivotX, 204);
    EXPECT_EQ(p.pivotY, 200);
}

TEST(CollapsePiece, MemberBrokenInTwoInCompressionSwingsBothHalvesToOneSide) {
    Fixture f;
    f.member().ratio = 1.5f;
    f.member().axialRatio = 1.2f;
    f.forces().A2 = -10;   // compression
    f.model.LoadFraction = 0.2f;
    AdvanceCollapse(f.model, f.pieces);
    ComputeFirstPiece(f.model, f.pieces, 1);
    CollapsePiece first = f.piece();
    // Half length 50 from (100, 200) at 1 radian: far end (100 + 54 cos 1, 200 - 54 sin 1).
    EXPECT_EQ(first.pieceLength, 50.0f);
    EXPECT_EQ(first.farX, 129);
    EXPECT_EQ(first.farY, 154);
    EXPECT_EQ(first.pivotX, 97);    // 100 - 4 cos 1 = 97.84
    EXPECT_EQ(first.pivotY, 203);   // 200 + 4 sin 1 = 203.37
    const PixelPoint firstCorners[] = {{93, 200}, {100, 205}, {132, 156}, {125, 151}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first.corners[i], firstCorners[i]) << "corner " << i;

    ComputeSecondPiece(f.model, f.pieces, 1);
    const CollapsePiece &second = f.piece();
    // From (200, 200) at 2.14159 radians: up and to the left, on the same side as the first.
    EXPECT_EQ(second.farX, 170);    // 200 + 54 cos 2.14159 = 170.82
    EXPECT_EQ(second.farY, 154);    // 200 - 54 sin 2.14159 = 154.56
    EXPECT_EQ(second.pivotX, 202);
    EXPECT_EQ(second.pivotY, 203);
    const PixelPoint secondCorners[] = {{198, 205}, {205, 200}, {173, 151}, {166, 156}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(second.corners[i], secondCorners[i]) << "corner " << i;
}

TEST(CollapsePiece, WhatBreaksAndHowInTheCollapse) {
    struct Case { float ratio, axialRatio, A2; bool broken, inTwo, compression; };
    const Case cases[] = {
        {1.0f, 0.6f, 5, true, true, false},     // at capacity counts as broken here
        {0.99f, 0.99f, -5, false, false, false},
        {1.2f, 0.59f, -5, true, false, false},
        {1.2f, -0.7f, 5, true, true, false},
        {1.2f, 1.0f, -5, true, true, true},
        {1.2f, 1.0f, 5, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " " << c.axialRatio << " " << c.A2);
        Member member;
        member.ratio = c.ratio;
        member.axialRatio = c.axialRatio;
        EndForces forces;
        forces.A2 = c.A2;
        EXPECT_EQ(IsCollapseBroken(member), c.broken);
        EXPECT_EQ(IsBrokenInTwo(member), c.inTwo);
        EXPECT_EQ(FailedInCompression(member, forces), c.compression);
    }
}

TEST(CollapsePiece, TurnsAddToTheAngleOfEachPiece) {
    Fixture f;
    f.member().ratio = 0.5f;
    f.member().startBend = 0.2f;
    f.member().endBend = 0.5f;
    AdvanceCollapse(f.model, f.pieces);   // unbroken: turns are the bends
    ComputeFirstPiece(f.model, f.pieces, 1);
    // Hangs from the start at 0 + endTurn = 0.5 radian: far end (100 + 104 cos 0.5, 200 - 104 sin 0.5).
    EXPECT_EQ(f.piece().farX, 191);
    EXPECT_EQ(f.piece().farY, 150);
    f.forces().M1 = 3;   // now from the end, at 3.14159 - startTurn = 2.94159
    ComputeFirstPiece(f.model, f.pieces, 1);
    EXPECT_EQ(f.piece().farX, 98);    // 200 - 101.93
    EXPECT_EQ(f.piece().farY, 179);   // 200 - 20.66
}

TEST(CollapsePiece, UnbrokenMemberKeepsItsAngleAndMovesWithItsPivot) {
    Fixture f;
    f.model.JointTable[1].dispX = 0.1f;    // the pivot (drawStart) moves right and down
    f.model.JointTable[1].dispY = -0.2f;
    f.model.JointTable[2].dispY = 0.3f;    // the other joint moves up: the piece does not follow it
    f.model.CollapseScale = 10 / 0.3f;
    f.member().startBend = 0.1f;
    f.member().endBend = 0.3f;
    std::vector<CollapsePiece> frames;
    for (float fraction : {0.2f, 0.6f, 1.0f}) {
        f.model.LoadFraction = fraction;
        AdvanceCollapse(f.model, f.pieces);
        ComputeFirstPiece(f.model, f.pieces, 1);
        frames.push_back(f.piece());
    }
    for (size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        // The same bar, shifted: far end minus near end unchanged (to the pixel).
        EXPECT_NEAR(frames[i].farX - frames[i].pivotX, frames[0].farX - frames[0].pivotX, 1);
        EXPECT_NEAR(frames[i].farY - frames[i].pivotY, frames[0].farY - frames[0].pivotY, 1);
        EXPECT_GT(frames[i].pivotX, frames[i - 1].pivotX);
        EXPECT_GT(frames[i].pivotY, frames[i - 1].pivotY);
    }
    // At 0.3 radian (the end bend), near to far end: 108 x (cos 0.3, sin 0.3) = (103.2, 31.9).
    EXPECT_NEAR(frames[0].farX - frames[0].pivotX, 103.2, 1.5);
    EXPECT_NEAR(frames[0].pivotY - frames[0].farY, 31.9, 1.5);
}
