// Displayed joints, chords, bend angles and outlines of the displaced structure.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayTestModels.h"
#include "render/DisplacedShape.h"

namespace {

// The load fraction of the last load step: ten tenths added in single precision.
float TenTenths() {
    float f = 0.1f;
    for (int i = 0; i < 9; ++i) f += 0.1f;
    return f;
}

}  // namespace

TEST(LoadFraction, TenthStepInSinglePrecisionIsJustAboveOne) {
    EXPECT_GT(TenTenths(), 1.0f);
    EXPECT_FLOAT_EQ(TenTenths(), 1.0000001f);
    EXPECT_EQ(Model().LoadFraction, 0.1f);
    EXPECT_EQ(Model().CollapseScale, 1.0f);
}

TEST(ComputeDisplayedJoints, TenthOfAnInchDownIsFourPixelsOrFiveWithCollapse) {
    struct Case { int16_t showCollapse, sizeFactor; int expectedY; };
    for (Case c : {Case{0, 1, 304}, Case{1, 1, 305}, Case{0, 2, 304}, Case{1, 2, 305}}) {
        SCOPED_TRACE(testing::Message() << "collapse " << c.showCollapse << " factor " << c.sizeFactor);
        Model model = TwoJointModel(200, 300, 300, 300);
        model.settings.ShowCollapse = c.showCollapse;
        model.settings.DrawingSizeFactor = c.sizeFactor;
        model.MemberTable[1].drawWidth = 8.0f * c.sizeFactor;   // a 1/8 inch stick
        model.JointTable[1].dispY = -0.1f;
        model.LoadFraction = TenTenths();
        ComputeDisplayedJoints(model);
        const Joint &joint = model.JointTable[1];
        EXPECT_EQ(TruncToInt16(joint.worldY), c.expectedY);
        EXPECT_EQ(TruncToInt16(joint.worldX), 200);
        EXPECT_EQ(model.JointTable[2].worldY, 300.0f);   // undisplaced joint stays put
        // A bar whose joints both went down lies that much lower: corners 4 above and below.
        model.JointTable[2].dispY = -0.1f;
        ComputeDisplayedJoints(model);
        const auto corners = DeformedMemberPolygon(model, 1);
        EXPECT_EQ(corners[0].y, c.expectedY - 4);
        EXPECT_EQ(corners[3].y, c.expectedY + 4);
    }
}

TEST(ComputeDisplayedJoints, HalfLoadMovesHalfAsFar) {
    Model model = TwoJointModel(200, 300, 300, 300);
    model.settings.ShowCollapse = 0;
    model.JointTable[2].dispX = 0.25f;    // 10 pixels at full load
    model.JointTable[2].dispY = 0.5f;     // 20 pixels up at full load
    model.LoadFraction = 0.5f;
    ComputeDisplayedJoints(model);
    EXPECT_FLOAT_EQ(model.JointTable[2].worldX, 305.0f);
    EXPECT_FLOAT_EQ(model.JointTable[2].worldY, 290.0f);
}

TEST(Chord, AngleOfEachKindOfChord) {
    struct Case { int x2, y2; float theta, length; };
    const Case cases[] = {
        {180, 200, 0.0f, 80},              // horizontal
        {100, 150, 1.5708f, 50},           // vertical, upwards from the lower joint
        {140, 170, 0.643501f, 50},         // 4 across, 3 up: acos 0.8
        {140, 230, -0.643501f, 50},        // 4 across, 3 down
        {130, 160, 0.927295f, 50},         // 3 across, 4 up: asin 0.8
        {130, 240, -0.927295f, 50},        // 3 across, 4 down
        {150, 150, 0.785398f, 70.710678f}, // 45 degrees
        {100, 200, 0.0f, 0},               // both ends on one pixel
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
        Model model = TwoJointModel(100, 200, c.x2, c.y2);
        const Chord chord = ComputeChord(model, 1);
        EXPECT_NEAR(chord.theta, c.theta, 2e-6);
        EXPECT_NEAR(chord.L, c.length, 1e-4);
    }
    Model vertical = TwoJointModel(100, 200, 100, 150);
    EXPECT_EQ(ComputeChord(vertical, 1).theta, 1.5708f);
}

TEST(Chord, PixelsAddHalfAndTruncateTowardZero) {
    Chord chord;   // at the origin, horizontal
    struct Case { double u, w; int x, y; };
    for (Case c : {Case{2.4, 0, 2, 0}, Case{2.5, 0, 3, 0}, Case{-2.7, 0, -2, 0}, Case{-0.4, 0, 0, 0},
                   Case{0, 1.6, 0, -1}, Case{0, -1.6, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.w);
        const PixelPoint p = PlaceOnChord(chord, c.u, c.w);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
    chord.XA = 10;
    chord.YA = 20;
    chord.theta = 1.5708f;   // u points up the screen, w to the left
    EXPECT_EQ(PlaceOnChord(chord, 5, 0), (PixelPoint{10, 15}));
    EXPECT_EQ(PlaceOnChord(chord, 0, 3), (PixelPoint{7, 20}));
}

TEST(DeformedMemberPolygon, StraightBarsMatchTheUndisplacedOutlines) {
    // The outlines the structure drawing gives these members at factor 1.
    struct Case { int x1, y1, x2, y2; int16_t factor; PixelPoint corners[4]; };
    const Case cases[] = {
        {100, 200, 180, 200, 1, {{96, 196}, {184, 196}, {184, 204}, {96, 204}}},
        {100, 200, 180, 200, 2, {{96, 196}, {184, 196}, {184, 204}, {96, 204}}},
        {100, 300, 100, 200, 1, {{96, 304}, {96, 196}, {104, 196}, {104, 304}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " factor " << c.factor);
        Model model = TwoJointModel(c.x1, c.y1, c.x2, c.y2);
        model.settings.DrawingSizeFactor = c.factor;
        model.MemberTable[1].drawWidth = 8.0f * c.factor;
        model.MemberTable[1].drawExtension = 4.0f * c.factor;
        const auto corners = DeformedMemberPolygon(model, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(corners[i], c.corners[i]) << "corner " << i;
    }
}

TEST(DisplayedMemberColour, RedAndStressColoursOnlyAtFullLoad) {
    const Colour section = PaletteRgb(227, 199, 168), stress = PaletteRgb(0, 0, 224), red = PlainRgb(255, 0, 0);
    struct Case { float fraction; float ratio; int16_t broken, stressLevels, collapse, valid; Colour expected; };
    const Case cases[] = {
        {0.9f, 1.5f, 1, 1, 0, 1, section},   // intermediate step: always the section colour
        {TenTenths(), 1.5f, 1, 1, 0, 1, red},
        {TenTenths(), 1.0f, 1, 1, 0, 1, stress},   // exactly at capacity is not broken here
        {TenTenths(), 1.5f, 0, 1, 0, 1, stress},
        {TenTenths(), 1.5f, 1, 0, 1, 0, section},  // results not valid: no red
        {TenTenths(), 0.5f, 0, 1, 1, 1, section},  // stress colours never while collapse is on
        {TenTenths(), 1.5f, 1, 1, 1, 1, red},      // but broken red still shows
        {1.0f, 0.5f, 0, 1, 0, 1, stress},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " ratio " << c.ratio << " broken " << c.broken
                                        << " stress " << c.stressLevels << " collapse " << c.collapse);
        Model model = TwoJointModel(100, 200, 180, 200);
        model.LoadFraction = c.fraction;
        model.MemberTable[1].colour = section;
        model.MemberTable[1].stressColour = stress;
        model.MemberTable[1].ratio = c.ratio;
        model.settings.ShowBrokenMembers = c.broken;
        model.settings.ShowStressLevels = c.stressLevels;
        model.settings.ShowCollapse = c.collapse;
        model.settings.ResultsValid = c.valid;
        EXPECT_EQ(DisplayedMemberColour(model, 1), c.expected);
    }
}

TEST(ComputeBendAngles, EndMomentRotationsWithRigidEnds) {
    // L / (3 E I) = 3 / (3 x 100000 x 0.001) = 0.01 radian per inch-pound.
    struct Case { int16_t startRigid, endRigid; bool reversed; float fraction; float start, end; };
    const Case cases[] = {
        {1, 1, false, 1.0f, 0.02f, 0.03f},     // M1 = 2, M2 = -3
        {0, 1, false, 1.0f, 0.015f, 0.03f},    // pinned start: half the far end's
        {1, 0, false, 1.0f, 0.02f, 0.01f},     // pinned end: half the near end's
        {0, 0, false, 1.0f, 0.0f, 0.0f},
        {1, 1, true, 1.0f, -0.03f, -0.02f},    // drawn from the end joint: exchanged, negated
        {0, 1, true, 1.0f, -0.03f, -0.015f},
        {1, 1, false, 0.5f, 0.01f, 0.015f},    // half the load, half the bend
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.startRigid << c.endRigid << (c.reversed ? " reversed" : "") << " "
                                        << c.fraction);
        Model model = TwoJointModel(100, 200, 220, 200);
        Member &m = model.MemberTable[1];
        m.length = 3.0;
        m.modulus = 100000;
        m.inertia = 0.001f;
        m.startRigid = c.startRigid;
        m.endRigid = c.endRigid;
        if (c.reversed) std::swap(m.drawStart, m.drawEnd);
        model.EndForceTable[1].M1 = 2;
        model.EndForceTable[1].M2 = -3;
        model.LoadFraction = c.fraction;
        ComputeBendAngles(model, 1);
        EXPECT_NEAR(m.startBend, c.start, 1e-7);
        EXPECT_NEAR(m.endBend, c.end, 1e-7);
    }
}

TEST(ComputeBendAngles, MemberWithoutStiffnessStaysStraight) {
    Model model = TwoJointModel(100, 200, 220, 200);
    model.MemberTable[1].length = 3.0;
    model.MemberTable[1].startRigid = model.MemberTable[1].endRigid = 1;
    model.EndForceTable[1].M1 = 2;
    model.LoadFraction = 1.0f;
    ComputeBendAngles(model, 1);
    EXPECT_EQ(model.MemberTable[1].startBend, 0.0f);
    EXPECT_EQ(model.MemberTable[1].endBend, 0.0f);
}

namespace {

// The centre line of a bent member: midpoint of its upper and lower edge points at u = i x s.
struct Edges { PixelPoint upper, lower; };
Edges EdgesAt(const std::array<PixelPoint, 64> &points, int i) { return {points[1 + i], points[62 - i]}; }

}  // namespace

TEST(BentMemberPolygon, SymmetricArcSagsInTheMiddleAndEndsOnItsJoints) {
    Model model = TwoJointModel(100, 200, 300, 200);   // L = 200 pixels
    model.MemberTable[1].startBend = 0.05f;
    model.MemberTable[1].endBend = 0.05f;
    const auto points = BentMemberPolygon(model, 1);
    // w(u) = 0.05 u (1 - u / 200): 0 at the joints, 2.5 pixels up at mid-span.
    EXPECT_EQ(EdgesAt(points, 0).upper, (PixelPoint{100, 196}));
    EXPECT_EQ(EdgesAt(points, 0).lower, (PixelPoint{100, 204}));
    EXPECT_EQ(EdgesAt(points, 29).upper, (PixelPoint{300, 196}));
    EXPECT_EQ(EdgesAt(points, 29).lower, (PixelPoint{300, 204}));
    EXPECT_EQ(EdgesAt(points, 14).upper.y, 194);
    EXPECT_EQ(EdgesAt(points, 15).upper.y, 194);
    EXPECT_EQ(EdgesAt(points, 15).lower.y, 202);
    for (int i = 0; i < 30; ++i) {   // mirror image about mid-span
        SCOPED_TRACE(i);
        EXPECT_EQ(EdgesAt(points, i).upper.y, EdgesAt(points, 29 - i).upper.y);
        EXPECT_NEAR(EdgesAt(points, i).upper.x - 100, 300 - EdgesAt(points, 29 - i).upper.x, 1);
    }
    // Caps: 4 pixels beyond each joint, the width of the bar.
    EXPECT_EQ(points[0], (PixelPoint{96, 196}));
    EXPECT_EQ(points[63], (PixelPoint{96, 204}));
    EXPECT_EQ(points[31], (PixelPoint{304, 196}));
    EXPECT_EQ(points[32], (PixelPoint{304, 204}));
}

TEST(BentMemberPolygon, SCurveRisesThenFallsAndEndsOnItsJoints) {
    Model model = TwoJointModel(100, 200, 300, 200);
    model.MemberTable[1].startBend = 0.05f;
    model.MemberTable[1].endBend = -0.05f;
    const auto points = BentMemberPolygon(model, 1);
    // w(u) = 0.05 u (1 - u/L) (1 - 2u/L): about 0.95 pixel up at u = 48, down at u = 152.
    EXPECT_EQ(EdgesAt(points, 0).upper, (PixelPoint{100, 196}));
    EXPECT_EQ(EdgesAt(points, 0).lower, (PixelPoint{100, 204}));
    EXPECT_EQ(EdgesAt(points, 29).upper.y, 196);
    EXPECT_EQ(EdgesAt(points, 29).lower.y, 204);
    EXPECT_EQ(EdgesAt(points, 7).upper.y, 195);
    EXPECT_EQ(EdgesAt(points, 22).upper.y, 197);
}

TEST(BentMemberPolygon, NoBendGivesTheStraightOutline) {
    Model model = TwoJointModel(100, 300, 160, 220);
    const auto straight = DeformedMemberPolygon(model, 1);
    const auto bent = BentMemberPolygon(model, 1);
    EXPECT_EQ(bent[0], straight[0]);
    EXPECT_EQ(bent[31], straight[1]);
    EXPECT_EQ(bent[32], straight[2]);
    EXPECT_EQ(bent[63], straight[3]);
}

TEST(BentMemberPolygon, CoincidentEndsGiveASmallSquareWithoutDividingByZero) {
    Model model = TwoJointModel(100, 200, 100, 200);
    model.MemberTable[1].startBend = 0.05f;
    const auto points = BentMemberPolygon(model, 1);
    for (const PixelPoint &p : points) {
        EXPECT_GE(p.x, 96);
        EXPECT_LE(p.x, 104);
        EXPECT_GE(p.y, 196);
        EXPECT_LE(p.y, 204);
    }
}
