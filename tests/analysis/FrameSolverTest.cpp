// The frame solver against beam formulas and hand statics.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "AnalysisFixtures.h"
#include "analysis/FrameSolver.h"

namespace {

constexpr double E = 400000;        // BAL4D1, psi
constexpr double I = 0.000020345;   // inch^4
constexpr double Area = 0.015625;   // square inches

void ExpectRelative(double actual, double expected, double tolerance) {
    EXPECT_NEAR(actual / expected, 1.0, tolerance) << actual << " vs " << expected;
}

}  // namespace

TEST(FrameSolver, CantileverFollowsBeamFormulas) {
    for (auto [pixels, P] : {std::pair{80, 0.01f}, std::pair{200, 0.002f}}) {
        SCOPED_TRACE(pixels);
        Model model = Cantilever(2, pixels, -P);
        ASSERT_EQ(Solve(model), 1);
        const double L = pixels / 40.0;
        const Joint &tip = model.JointTable[2];
        ExpectRelative(tip.dispY, -P * L * L * L / (3 * E * I), 1e-4);
        ExpectRelative(tip.dispRot, -P * L * L / (2 * E * I), 1e-4);
        EXPECT_EQ(tip.dispX, 0.0f);
        const EndForces &f = model.EndForceTable[1];
        ExpectRelative(f.V1, P, 1e-4);
        ExpectRelative(f.M1, P * L, 1e-4);
        ExpectRelative(f.V2, -P, 1e-4);
        EXPECT_NEAR(f.M2, 0.0, P * L * 1e-4);
        EXPECT_NEAR(f.A2, 0.0, P * 1e-4);
        EXPECT_NEAR(model.MemberTable[1].length, L, 1e-6);
    }
}

TEST(FrameSolver, SiLoadsAreConvertedToPounds) {
    Model model = Cantilever(2, 81, -0.04448222f);   // 0.01 pound, 81 pixels of 40.64 to the inch
    model.settings.EnglishUnits = 0;
    model.settings.DrawingSizeCode = 156;
    ASSERT_EQ(Solve(model), 1);
    const double L = 81 / 40.64, P = 0.01;
    ExpectRelative(model.JointTable[2].dispY, -P * L * L * L / (3 * E * I), 1e-4);
    ExpectRelative(model.EndForceTable[1].V1, P, 1e-4);
}

TEST(FrameSolver, HingeToRollerBarCarriesOnlyAxialForce) {
    for (int16_t fixity : {FixityFF, FixityPP}) {
        SCOPED_TRACE(fixity);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, SupportHinge);
        PutJoint(model, 220, 300, SupportHorizontalRoller);
        PutMember(model, 1, 2, {.fixity = fixity});
        PutLoad(model, 2, 0.5f, 0);
        ASSERT_EQ(Solve(model), 1);
        const EndForces &f = model.EndForceTable[1];
        ExpectRelative(f.A2, 0.5, 1e-5);
        ExpectRelative(f.A1, -0.5, 1e-5);
        EXPECT_EQ(f.V1, 0.0f);
        EXPECT_EQ(f.M1, 0.0f);
        EXPECT_EQ(f.V2, 0.0f);
        EXPECT_EQ(f.M2, 0.0f);
        ExpectRelative(model.JointTable[2].dispX, 0.5 * 3.0 / (E * Area), 1e-5);   // P L / (E A)
    }
}

TEST(FrameSolver, TwoBarTrussFollowsStatics) {
    // Apex 2 inches in and 1.5 inches up from each hinge: bars of 2.5 inches at sin 0.6.
    for (int16_t left : {SupportHinge, SupportFixed}) {
        SCOPED_TRACE(left);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, left);
        PutJoint(model, 260, 300, SupportHinge);
        PutJoint(model, 180, 240);
        PutMember(model, 1, 3, {.fixity = FixityPP});
        PutMember(model, 3, 2, {.fixity = FixityPP});
        PutLoad(model, 3, 0, -1.2f);
        ASSERT_EQ(Solve(model), 1);
        for (int m = 1; m <= 2; ++m) {
            const EndForces &f = model.EndForceTable[m];
            ExpectRelative(f.A2, -1.0, 1e-5);   // each bar: 1.2 / (2 x 0.6) in compression
            EXPECT_NEAR(f.M1, 0.0, 1e-6);
            EXPECT_NEAR(f.M2, 0.0, 1e-6);
            EXPECT_NEAR(f.V2, 0.0, 1e-6);
        }
    }
}

TEST(FrameSolver, PinnedPrattTrussFollowsStatics) {
    // Four square panels of 2 inches, hinge and roller at the ends, 1 pound at mid-span.
    Model model = PlainLoadModel();
    const int16_t b0 = PutJoint(model, 100, 300, SupportHinge);
    const int16_t b1 = PutJoint(model, 180, 300), b2 = PutJoint(model, 260, 300), b3 = PutJoint(model, 340, 300);
    const int16_t b4 = PutJoint(model, 420, 300, SupportHorizontalRoller);
    const int16_t t1 = PutJoint(model, 180, 220), t2 = PutJoint(model, 260, 220), t3 = PutJoint(model, 340, 220);
    const double half = 0.5, diagonal = std::sqrt(0.5);
    const struct { int16_t s, e; double force; } bars[] = {
        {b0, b1, half}, {b1, b2, half}, {b2, b3, half}, {b3, b4, half},     // bottom chord
        {t1, t2, -1.0}, {t2, t3, -1.0},                                    // top chord
        {b0, t1, -diagonal}, {t3, b4, -diagonal},                          // end posts
        {t1, b2, diagonal}, {t3, b2, diagonal},                            // diagonals
        {b1, t1, 0.0}, {b2, t2, 0.0}, {b3, t3, 0.0},                       // verticals
    };
    for (const auto &bar : bars) PutMember(model, bar.s, bar.e, {.fixity = FixityPP});
    PutLoad(model, b2, 0, -1.0f);
    ASSERT_EQ(Solve(model), 1);
    for (int m = 1; m <= model.MemberCount; ++m) {
        SCOPED_TRACE(m);
        const EndForces &f = model.EndForceTable[m];
        EXPECT_NEAR(f.A2, bars[m - 1].force, 1e-5);
        EXPECT_NEAR(f.M1, 0.0, 1e-6);
        EXPECT_NEAR(f.M2, 0.0, 1e-6);
    }
}

TEST(FrameSolver, FullyFixedStructureHasNoFreedomAndNoForces) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportFixed);
    PutJoint(model, 200, 300, SupportFixed);
    PutJoint(model, 150, 250, SupportFixed);
    PutMember(model, 1, 2);
    PutMember(model, 1, 3);
    PutLoad(model, 3, 2.0f, -3.0f);
    model.settings.IncludeMemberWeight = 1;
    ASSERT_EQ(Solve(model), 1);
    EXPECT_EQ(model.Unstable, 0);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(model.JointTable[j].dispX, 0.0f);
        EXPECT_EQ(model.JointTable[j].dispY, 0.0f);
        EXPECT_EQ(model.JointTable[j].dispRot, 0.0f);
    }
    for (int m = 1; m <= 2; ++m) {
        const EndForces &f = model.EndForceTable[m];
        for (float value : {f.A1, f.V1, f.M1, f.A2, f.V2, f.M2}) EXPECT_EQ(value, 0.0f);
    }
}

TEST(FrameSolver, CalculateMaximumAnalysesEveryLoadAsOnePound) {
    // A triangle on a hinge and a roller, loaded down at the apex and to the left at the roller.
    auto build = [](float apexLoad, float rollerLoad, int16_t calculateMaximum) {
        Model model = PlainLoadModel();
        model.settings.CalculateMaximum = calculateMaximum;
        PutJoint(model, 100, 300, SupportHinge);
        PutJoint(model, 220, 300, SupportHorizontalRoller);
        PutJoint(model, 160, 240);
        PutMember(model, 1, 2);
        PutMember(model, 1, 3);
        PutMember(model, 3, 2);
        PutLoad(model, 3, 0, apexLoad);
        PutLoad(model, 2, rollerLoad, 0);
        EXPECT_EQ(Solve(model), 1);
        return model;
    };
    const Model unit = build(-3.0f, -7.0f, 1);
    const Model drawn = build(-1.0f, -1.0f, 0);
    for (int m = 1; m <= 3; ++m) {
        const EndForces &a = unit.EndForceTable[m], &b = drawn.EndForceTable[m];
        EXPECT_EQ(a.A2, b.A2);
        EXPECT_EQ(a.V1, b.V1);
        EXPECT_EQ(a.M1, b.M1);
        EXPECT_NE(a.A2, 0.0f);
    }
}

TEST(FrameSolver, SelfWeightHangsHalfOnEachEndJoint) {
    // The root's half acts on the fixed support and changes nothing; the tip's half loads the tip.
    for (int16_t calculateMaximum : {0, 1}) {
        SCOPED_TRACE(calculateMaximum);
        Model model = Cantilever(2, 120, 0.0f);
        model.settings.IncludeMemberWeight = 1;
        model.settings.CalculateMaximum = calculateMaximum;
        ASSERT_EQ(Solve(model), 1);
        const double w = model.MemberTable[1].weight, L = 3.0;
        EXPECT_NEAR(w, 3 * Area * 0.006944, 1e-9);
        ExpectRelative(model.EndForceTable[1].V1, w / 2, 1e-4);
        ExpectRelative(model.JointTable[2].dispY, -(w / 2) * L * L * L / (3 * E * I), 1e-4);
    }
}

TEST(FrameSolver, ThirtyInchesIsTheLargestAcceptedDisplacement) {
    // A bar of E A / L = 1000 pounds per inch from a hinge to a roller, coordinates set exactly.
    for (auto [load, large] : {std::pair{30000.0f, false}, std::pair{30010.0f, true}}) {
        SCOPED_TRACE(load);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, SupportHinge);
        PutJoint(model, 350, 300, SupportHorizontalRoller);
        PutMember(model, 1, 2);
        PutLoad(model, 2, load, 0);
        model.JointTable[1].worldX = 0;
        model.JointTable[2].worldX = 6.25f;
        model.SolverJointCount = 2;
        model.SolverMemberCount = 1;
        SolverWorkspace workspace;
        ASSERT_EQ(RunFrameAnalysis(model, workspace), 1);
        EXPECT_EQ(model.JointTable[2].dispX, load / 1000);
        EXPECT_EQ(model.LargeDisplacementJoint, large ? 2 : 0);
    }
}

TEST(FrameSolver, FirstJointMovedTooFarIsReported) {
    // A cantilever of three joints bent far beyond 30 inches: the middle joint is the first.
    Model model = Cantilever(3, 250, -5.0f);
    ASSERT_EQ(Solve(model), 1);
    EXPECT_GT(std::fabs(model.JointTable[2].dispY), 30.0f);
    EXPECT_EQ(model.LargeDisplacementJoint, 2);
    EXPECT_NE(model.EndForceTable[1].M1, 0.0f);   // forces are still computed
}

TEST(FrameSolver, MechanismsAreFoundSingularOrMovingTooFar) {
    // Four pinned bars on a hinge and a roller: the frame sways freely. Which member the
    // all-pinned rule glues at each joint decides how the mechanism shows.
    auto frame = [](int topLeftX, int topRightX, bool chordsFirst) {
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, SupportHinge);
        PutJoint(model, 220, 300, SupportHorizontalRoller);
        PutJoint(model, topLeftX, 200);
        PutJoint(model, topRightX, 200);
        PutMember(model, 1, 2, {.fixity = FixityPP});
        if (chordsFirst) PutMember(model, 3, 4, {.fixity = FixityPP});
        PutMember(model, 1, 3, {.fixity = FixityPP});
        PutMember(model, 2, 4, {.fixity = FixityPP});
        if (!chordsFirst) PutMember(model, 3, 4, {.fixity = FixityPP});
        PutLoad(model, 3, 0.1f, 0);
        return model;
    };
    // The top chord is glued at both top joints and the posts stay pinned: nothing but the
    // chord's axial stiffness holds the top joints sideways, which cancels exactly.
    Model rectangle = frame(100, 220, true);
    EXPECT_EQ(Solve(rectangle), 0);
    EXPECT_EQ(rectangle.Unstable, 1);
    EXPECT_EQ(rectangle.LargeDisplacementJoint, 0);
    // Posts glued at the top: their sway stiffness 3EI/L^3 - c^2/3d cancels only to rounding.
    Model gluedPosts = frame(100, 220, false);
    EXPECT_EQ(Solve(gluedPosts), 1);
    EXPECT_EQ(gluedPosts.Unstable, 0);
    EXPECT_EQ(gluedPosts.LargeDisplacementJoint, 3);
    // Leaning posts couple x and y through irrational direction cosines: rounding again.
    Model parallelogram = frame(130, 250, true);
    EXPECT_EQ(Solve(parallelogram), 1);
    EXPECT_EQ(parallelogram.Unstable, 0);
    EXPECT_EQ(parallelogram.LargeDisplacementJoint, 3);
}

TEST(FrameSolver, MechanismThatTheLoadDoesNotMoveIsUnstable) {
    // The unbraced pinned square with its posts glued at the top, loaded straight down over the
    // hinge: the load leaves the sway mode alone, so the displacements stay small, and its
    // pivot is round-off, not zero. A diagonal brace makes it a structure.
    for (bool braced : {false, true}) {
        SCOPED_TRACE(braced);
        Model model = UnbracedSquare(0, -1.0f);
        if (braced) PutMember(model, 1, 4, {.fixity = FixityPP});
        SolverWorkspace workspace;
        EXPECT_EQ(Solve(model, workspace), braced ? 1 : 0);
        EXPECT_EQ(model.Unstable, braced ? 0 : 1);
        EXPECT_EQ(model.LargeDisplacementJoint, 0);
        if (braced) EXPECT_GT(workspace.smallestPivotRatio, 1e-5);
        else EXPECT_LE(workspace.smallestPivotRatio, 1e-9);
        EXPECT_GT(workspace.smallestPivotRatio, 0.0);
    }
}

TEST(FrameSolver, MemberAxesComeFromAnalysisCoordinates) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300);
    PutJoint(model, 160, 220);   // 1.5 inches right, 2 inches up
    PutMember(model, 1, 2);
    ComputeWorldCoordinates(model);
    ComputeMemberAxes(model);
    const Member &m = model.MemberTable[1];
    EXPECT_NEAR(m.length, 2.5, 1e-6);
    EXPECT_NEAR(m.cosine, 0.6, 1e-6);
    EXPECT_NEAR(m.sine, 0.8, 1e-6);
}
