// Checks, capacities, totals and coordinates before a solve.
#include <gtest/gtest.h>

#include <cmath>

#include "AnalysisFixtures.h"
#include "analysis/AnalysisPreparation.h"
#include "model/Materials.h"
#include "model/Totals.h"

// Checks the steps that ready a model for the solver: clean-up and stability flags, section
// capacities, rigid ends, inch coordinates, drawing order and totals. Most tests build a small
// model with PutJoint, PutMember and PutLoad, run one step and read the result back from the
// model's own tables. Joints and members count from 1 in the order they are put, so the literal
// indices follow the order of those calls. Each step runs alone here, whereas a solve runs
// CheckStructure, then ComputeWorldCoordinates, then SetRigidEndFlags on the same model.
TEST(CheckStructure, RemovesEveryJointWithoutMembers) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    // Two in a row catch a removal loop that steps past the joint which moves into the freed
    // place.
    PutJoint(model, 140, 300);   // two loose joints in a row
    PutJoint(model, 180, 300);
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutJoint(model, 260, 300);   // and one at the end
    PutMember(model, 1, 4);
    PutLoad(model, 4, 1.0f, 0);
    CheckStructure(model);
    // Joints 2, 3 and 5 go, so old joint 4 becomes joint 2, and the member end and the load must
    // be renumbered with it.
    EXPECT_EQ(model.JointCount, 2);
    EXPECT_EQ(model.MemberTable[1].startJoint, 1);
    EXPECT_EQ(model.MemberTable[1].endJoint, 2);
    EXPECT_EQ(model.JointTable[2].x, 220);
    EXPECT_EQ(model.LoadTable[2].fx, 1.0f);   // the roller kept its load
}

// Traced by joint: joint 1 glues the start of member 1, joint 2 glues its end, which makes it FF,
// and joint 3 glues the end of member 2, giving PF. Member 3 is never the first choice and stays
// PP.
TEST(CheckStructure, GluesOneEndAtEveryAllPinnedJointInJointOrder) {
    // Triangle of P--P members 1-2, 2-3, 1-3 on joints that all carry a support code.
    for (int16_t support : {SupportNone, SupportHinge, SupportHorizontalRoller, SupportVerticalRoller}) {
        // SupportFixed is left out because pinned ends there get no glue; the next test covers it.
        SCOPED_TRACE(support);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, support);
        PutJoint(model, 150, 250, support);
        PutJoint(model, 200, 300, support);
        PutMember(model, 1, 2, {.fixity = FixityPP});
        PutMember(model, 2, 3, {.fixity = FixityPP});
        PutMember(model, 1, 3, {.fixity = FixityPP});
        CheckStructure(model);
        EXPECT_EQ(model.MemberTable[1].fixity, FixityFF);
        EXPECT_EQ(model.MemberTable[2].fixity, FixityPF);
        EXPECT_EQ(model.MemberTable[3].fixity, FixityPP);
    }
}

TEST(CheckStructure, LeavesPinnedEndsAtFixedSupportsAlone) {
    // The support already holds the rotation; glue there would clamp the member.
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportFixed);
    PutJoint(model, 200, 300, SupportHinge);
    PutJoint(model, 150, 250);
    PutMember(model, 1, 3, {.fixity = FixityPP});
    PutMember(model, 3, 2, {.fixity = FixityPP});
    CheckStructure(model);
    EXPECT_EQ(model.MemberTable[1].fixity, FixityPF);   // glued only at the free apex
    EXPECT_EQ(model.MemberTable[2].fixity, FixityPF);   // glued at the hinge
}

// A lone member passes with a hinge at one end and a roller at the other, in either order, or with
// one fixed support. Other pairs in the table, two hinges among them, must set Unstable.
TEST(CheckStructure, FindsIsolatedMembers) {
    const struct { int16_t start, end; int16_t unstable; } cases[] = {
        {SupportHinge, SupportHorizontalRoller, 0},
        {SupportVerticalRoller, SupportHinge, 0},   // the hinge at the end joint
        {SupportFixed, SupportNone, 0},
        {SupportHinge, SupportHinge, 1},
        {SupportHorizontalRoller, SupportHorizontalRoller, 1},
        {SupportHinge, SupportNone, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, c.start);
        PutJoint(model, 200, 300, c.end);
        PutMember(model, 1, 2);
        CheckStructure(model);
        EXPECT_EQ(model.Unstable, c.unstable);
    }
    // Two members meeting at a joint are not isolated, even between two hinges.
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 200, 300, SupportHinge);
    PutJoint(model, 150, 250);
    PutMember(model, 1, 3);
    PutMember(model, 3, 2);
    CheckStructure(model);
    EXPECT_EQ(model.Unstable, 0);
}

// A fixed support counts 3 restraints, a hinge 2 and a roller 1. The count alone does not decide
// adequacy: two rollers and a single hinge both total 2, yet only the rollers are inadequate.
TEST(CheckStructure, CountsRestraintsLoadsAndAdequateSupport) {
    const struct { int16_t first, second; int16_t inadequate, restraints; } cases[] = {
        {SupportHorizontalRoller, SupportHorizontalRoller, 1, 2},
        {SupportVerticalRoller, SupportHorizontalRoller, 1, 2},
        {SupportHinge, SupportNone, 0, 2},
        {SupportFixed, SupportNone, 0, 3},
        {SupportNone, SupportNone, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, c.first);
        PutJoint(model, 200, 300, c.second);
        PutJoint(model, 150, 250);
        PutMember(model, 1, 3);
        PutMember(model, 3, 2);
        PutLoad(model, 3, 1.0f, -2.0f);
        PutLoad(model, 2, 0, -1.0f);
        CheckStructure(model);
        EXPECT_EQ(model.InadequateSupport, c.inadequate);
        EXPECT_EQ(model.RestraintCount, c.restraints);
        // Only nonzero components count: two at joint 3 and one at joint 2, whose fx is 0.
        EXPECT_EQ(model.LoadComponentCount, 3);
    }
}

// Up to and including 2.27 the compression capacity equals the tension capacity; past it the Euler
// load takes over. For a single stick that load is about 80.32 / L^2, so a length of 4 gives 5.02.
// A double member has twice each capacity.
TEST(ComputeCapacities, SwitchesFromCrushingToEulerAtTheCrushLength) {
    const struct { float effectiveLength; int16_t isDouble; double Cu; } cases[] = {
        {2.0f, 0, 15.625},
        {2.27f, 0, 15.625},
        {2.2701f, 0, 15.586},   // pi^2 E (A d^2 / 12) / L^2
        {4.0f, 0, 5.0196},
        {2.27f, 1, 31.25},
        {4.0f, 1, 10.039},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.effectiveLength << " double " << c.isDouble);
        Model model;
        model.MemberTable[1].isDouble = c.isDouble;
        AssignMaterial(model, 1, 260);
        model.MemberTable[1].effectiveLength = c.effectiveLength;
        ComputeCapacities(model, 1);
        const Member &m = model.MemberTable[1];
        // The crushing value must match exactly, while the Euler value gets a tolerance of 0.001,
        // doubled for a double member.
        if (c.effectiveLength <= 2.27f) EXPECT_EQ(m.Cu, static_cast<float>(c.Cu));
        else EXPECT_NEAR(m.Cu, c.Cu, 1e-3 * c.isDouble + 1e-3);
        EXPECT_EQ(m.Tu, c.isDouble ? 31.25f : 15.625f);
        EXPECT_NEAR(m.Mu, (c.isDouble ? 2 : 1) * 2500 * 0.000020345 / 0.0625, 1e-5);
    }
}

// With every section field zero, a zero-by-zero division would yield NaN, which equals nothing and
// so would fail these checks.
TEST(ComputeCapacities, SectionWithoutDepthHasNoMomentCapacity) {
    Model model;   // a member left with no section fields
    model.MemberTable[1].effectiveLength = 3.0f;
    ComputeCapacities(model, 1);
    const Member &m = model.MemberTable[1];
    EXPECT_EQ(m.Tu, 0.0f);
    EXPECT_EQ(m.Cu, 0.0f);
    EXPECT_EQ(m.Mu, 0.0f);
}

// CheckStructure is not run first, so the fixities stay exactly as put here.
TEST(SetRigidEndFlags, GluedEndIsRigidOnlyWithAnotherGluedEndOrAFixedSupport) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportFixed);
    PutJoint(model, 200, 300);
    PutJoint(model, 300, 300);
    PutJoint(model, 200, 200);
    PutMember(model, 1, 2, {.fixity = FixityFF});   // glued at the fixed support and at joint 2
    PutMember(model, 2, 3, {.fixity = FixityFP});   // glued at joint 2 too
    PutMember(model, 4, 3, {.fixity = FixityPF});   // glued at joint 3, where member 2 is pinned
    SetRigidEndFlags(model);
    EXPECT_EQ(model.MemberTable[1].startRigid, 1);
    EXPECT_EQ(model.MemberTable[1].endRigid, 1);
    EXPECT_EQ(model.MemberTable[2].startRigid, 1);
    EXPECT_EQ(model.MemberTable[2].endRigid, 0);
    EXPECT_EQ(model.MemberTable[3].startRigid, 0);
    // The end is glued, but the only other member at joint 3 is pinned there, so nothing shares
    // the rotation.
    EXPECT_EQ(model.MemberTable[3].endRigid, 0);
}

// At 40 pixels to the inch, row 360 is (400 - 360) / 40 = 1 inch up, and row 410 lies below the
// base line at -0.25.
TEST(ComputeWorldCoordinates, MeasuresInchesUpFromRow400) {
    Model model;
    PutJoint(model, 100, 400);
    PutJoint(model, 140, 360);
    PutJoint(model, 0, 410);
    ComputeWorldCoordinates(model);
    EXPECT_EQ(model.JointTable[1].worldY, 0.0f);
    EXPECT_FLOAT_EQ(model.JointTable[1].worldX, 2.5f);
    EXPECT_FLOAT_EQ(model.JointTable[2].worldY, 1.0f);
    EXPECT_FLOAT_EQ(model.JointTable[3].worldY, -0.25f);
    EXPECT_EQ(model.SolverJointCount, 3);
    // The load entry carries its joint number although no load was put on joint 3.
    EXPECT_EQ(model.LoadTable[3].joint, 3);
    model.settings.EnglishUnits = 0;   // 16 pixels to the centimetre
    model.settings.DrawingSizeFactor = 2;
    ComputeWorldCoordinates(model);
    // World coordinates stay in inches: 16 pixels per centimetre is 40.64 per inch, so 40 pixels
    // at size factor 2 make about 1.97 inches.
    EXPECT_FLOAT_EQ(model.JointTable[2].worldY, 40 * 2 / 40.64f);
}

TEST(OrderDrawEnds, PutsTheLeftOrLowerEndFirst) {
    Model model;
    PutJoint(model, 0, 0);
    PutJoint(model, 0, 0);
    // The end with the smaller x comes first; at equal x it is the end with the larger worldY,
    // which is the upper one since worldY grows upwards.
    const struct { float x1, y1, x2, y2; bool swapped; } cases[] = {
        {5, 1, 3, 1, true}, {3, 1, 5, 1, false}, {3, 1, 3, 4, true}, {3, 4, 3, 1, false}};
    for (const auto &c : cases) {
        model.JointTable[1].worldX = c.x1;
        model.JointTable[1].worldY = c.y1;
        model.JointTable[2].worldX = c.x2;
        model.JointTable[2].worldY = c.y2;
        // Reset for each case, because the call swaps these two fields in place.
        model.MemberTable[1].drawStart = 1;
        model.MemberTable[1].drawEnd = 2;
        OrderDrawEnds(model, 1);
        EXPECT_EQ(model.MemberTable[1].drawStart, c.swapped ? 2 : 1);
    }
}

TEST(ComputeMaterialTotals, SumsStickLengthPerSectionAndTheWeight) {
    // The expected lengths and weight are the same for both unit settings.
    for (int16_t english : {1, 0}) {
        SCOPED_TRACE(english);
        Model model;
        model.settings.EnglishUnits = english;
        PutJoint(model, 100, 300);
        PutJoint(model, 180, 300);
        PutJoint(model, 180, 220);
        PutMember(model, 1, 2, {.materialId = 260, .fixity = FixityFF});      // 2 inches of BAL4D1
        PutMember(model, 2, 3, {.materialId = 260, .fixity = FixityFF, .isDouble = 1});   // 2 inches of double BAL4D1: 4 inches of stick
        PutMember(model, 1, 3, {.materialId = 280, .fixity = FixityFF});      // BAS4D2, legend 13
        ComputeMaterialTotals(model);
        // Legend numbers count from 1 and SectionLength from 0, so legend 13 is index 12. Index 0
        // sums 2 inches plus twice 2 inches for the double member, which makes 6.
        EXPECT_FLOAT_EQ(model.SectionLength[0], 6.0f);
        EXPECT_FLOAT_EQ(model.SectionLength[12], static_cast<float>(std::sqrt(2.0) * 2));
        EXPECT_FLOAT_EQ(model.SectionLength[1], 0.0f);
        // The factor 3 counts the 2-inch sticks of the first section: one single and two in the
        // double member.
        const double expected = 2 * 0.015625 * 0.006944 * 3 + 2 * std::sqrt(2.0) * 0.015625 * 0.020833;
        EXPECT_NEAR(model.TotalWeight, expected, 1e-8);
    }
}

// Signs must not cancel: the horizontal total is 2 + 0.5 = 2.5 and the vertical 1.5 + 3 = 4.5,
// where signed sums would both be -1.5.
TEST(ComputeLoadTotals, AddsMagnitudes) {
    Model model;
    PutJoint(model, 100, 300);
    PutJoint(model, 200, 300);
    PutLoad(model, 1, -2.0f, 1.5f);
    PutLoad(model, 2, 0.5f, -3.0f);
    ComputeLoadTotals(model);
    EXPECT_EQ(model.TotalHorizontalLoad, 2.5f);
    EXPECT_EQ(model.TotalVerticalLoad, 4.5f);
}
