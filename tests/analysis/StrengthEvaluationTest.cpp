// Member ratios, the verdict, the load factor, the breaking load and the stress colours.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/StrengthEvaluation.h"
#include "model/Model.h"

namespace {

// The forces a test chooses for one member: A2 is positive in tension and negative in compression,
// M1 and M2 are the end moments. Members() turns a list of these into a model with capacities
// already filled in, so no frame has to be solved first. The tests then run EvaluateStrength for
// the ratios and the verdict, ComputeLoadFactor for the factor, and ScaleToBreakingLoad last, as
// each step uses the results of the one before. The colour tests skip that chain and set the
// ratios directly.
struct Rated {
    float A2, M1, M2;
};

// Members with BAL4D1's capacities at a short length (crushing governs) and the given forces.
Model Members(const std::vector<Rated> &forces) {
    Model model;
    for (const Rated &f : forces) {
        // Members are numbered from 1, so the count goes up before it is used as the index and the
        // first entry of the list becomes member 1.
        const int m = ++model.MemberCount;
        Member &member = model.MemberTable[m];
        member.Tu = 15.625f;
        member.Cu = 15.625f;
        member.Mu = 0.8138f;
        // The axial forces at the two ends balance, so end 1 gets the opposite sign of end 2.
        model.EndForceTable[m].A1 = -f.A2;
        model.EndForceTable[m].A2 = f.A2;
        model.EndForceTable[m].M1 = f.M1;
        model.EndForceTable[m].M2 = f.M2;
    }
    return model;
}

}  // namespace

TEST(EvaluateStrength, RatioAboveOneBreaksTheMember) {
    const struct { float tension; float ratio; int16_t failed; } cases[] = {
        {10.0f, 0.64f, 0}, {15.625f, 1.0f, 0}, {15.7f, 15.7f / 15.625f, 1}};
    // The limit itself still holds: 15.625 / 15.625 = 1.0 is not a failure, while 15.7 / 15.625,
    // about 1.005, is.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tension);
        Model model = Members({{c.tension, 0, 0}});
        EvaluateStrength(model);
        EXPECT_FLOAT_EQ(model.MemberTable[1].ratio, c.ratio);
        EXPECT_EQ(model.StructureFailed, c.failed);
        EXPECT_EQ(model.MemberTable[1].axialForce, c.tension);
    }
}

TEST(EvaluateStrength, AddsAxialAndBendingShares) {
    // Member 1 has moments of opposite sign, so the larger magnitude must be taken: 0.7 from -0.7,
    // not 0.5. Member 2 carries half its moment capacity, 0.4069 / 0.8138, on top of its axial
    // share.
    Model model = Members({{0, 0.5f, -0.7f}, {-7.8125f, 0.4069f, 0.1f}});
    model.MemberTable[2].Cu = 5.02f;   // a longer member buckles first
    EvaluateStrength(model);
    const Member &bent = model.MemberTable[1];
    EXPECT_FLOAT_EQ(bent.maxMoment, 0.7f);
    EXPECT_FLOAT_EQ(bent.axialRatio, 0.0f);
    EXPECT_FLOAT_EQ(bent.ratio, 0.7f / 0.8138f);
    const Member &compressed = model.MemberTable[2];
    EXPECT_FLOAT_EQ(compressed.axialRatio, 7.8125f / 5.02f);
    EXPECT_FLOAT_EQ(compressed.ratio, 7.8125f / 5.02f + 0.5f);
    // Member 2 alone causes this: about 1.56 + 0.5 = 2.06, while member 1 stays near 0.86.
    EXPECT_EQ(model.StructureFailed, 1);
}

TEST(EvaluateStrength, CapacityMissingForAForceBreaksTheMemberAtAnyLoad) {
    // A zero or non-finite capacity holds no force of its kind: the member is broken however
    // small that force; a capacity that no force needs does not matter.
    const float infinity = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct { const char *name; Rated forces; float Tu, Cu, Mu; bool broken; } cases[] = {
        {"tension without Tu", {1e-6f, 0, 0}, 0, 15.625f, 0.8138f, true},
        {"compression without Cu", {-1e-6f, 0, 0}, 15.625f, 0, 0.8138f, true},
        {"Euler load not a number", {-3.0f, 0, 0}, 15.625f, nan, 0.8138f, true},
        {"infinite Tu", {3.0f, 0, 0}, infinity, 15.625f, 0.8138f, true},
        {"moment without Mu", {3.0f, 0, 1e-6f}, 15.625f, 15.625f, 0, true},
        {"tension, Cu and Mu missing", {3.0f, 0, 0}, 15.625f, 0, 0, false},
        {"no force at all", {0, 0, 0}, 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second member is sound at 3.90625 / 15.625 = 0.25. It gives the model a load factor
        // even in the row where the first member carries no force, so a result of 0 can only come
        // from a broken member.
        Model model = Members({c.forces, {3.90625f, 0, 0}});
        Member &member = model.MemberTable[1];
        member.Tu = c.Tu;
        member.Cu = c.Cu;
        member.Mu = c.Mu;
        EvaluateStrength(model);
        EXPECT_FALSE(std::isnan(member.ratio));
        // Broken is expressed as an infinite ratio. Plain division would not give that for every
        // row: 3 / infinity is 0, which would look unstressed, and a NaN capacity would give NaN,
        // which compares false with any limit.
        EXPECT_EQ(std::isinf(member.ratio), c.broken);
        EXPECT_EQ(model.StructureFailed, c.broken ? 1 : 0);
        // Broken at any load: there is no breaking load to scale to.
        EXPECT_EQ(ComputeLoadFactor(model), c.broken ? 0 : 1);
    }
}

TEST(BreakingLoad, LargestRatioQuarterGivesFactorFourAndScalesBy404) {
    Model model = Members({{3.90625f, 0, 0}, {-1.0f, 0, 0}});   // ratios 0.25 and 0.064
    // Members() adds no joints, so the count is set by hand to make joint 2 part of the model
    // whose displacements are scaled.
    model.JointCount = 2;
    model.JointTable[2].dispY = -0.5f;
    model.JointTable[2].dispRot = 0.01f;
    EvaluateStrength(model);
    EXPECT_FLOAT_EQ(model.MemberTable[1].ratio, 0.25f);
    ASSERT_EQ(ComputeLoadFactor(model), 1);
    EXPECT_FLOAT_EQ(model.LoadFactor, 4.0f);
    EXPECT_FLOAT_EQ(model.LoadFactor * 2, 8.0f);   // the breaking load of two drawn loads
    // The scale is the load factor plus one percent, 4 x 1.01 = 4.04. The governing ratio
    // therefore ends at 0.25 x 4.04 = 1.01, just past the limit, and the structure counts as
    // failed.
    ScaleToBreakingLoad(model);
    EXPECT_FLOAT_EQ(model.EndForceTable[1].A2, 3.90625f * 4.04f);
    EXPECT_FLOAT_EQ(model.EndForceTable[2].A1, 4.04f);
    EXPECT_FLOAT_EQ(model.JointTable[2].dispY, -0.5f * 4.04f);
    EXPECT_FLOAT_EQ(model.JointTable[2].dispRot, 0.01f * 4.04f);
    EXPECT_FLOAT_EQ(model.MemberTable[1].ratio, 1.01f);
    EXPECT_EQ(model.StructureFailed, 1);
}

TEST(BreakingLoad, NoStressedMemberHasNoLoadFactor) {
    Model model = Members({{0, 0, 0}, {0, 0, 0}});
    EvaluateStrength(model);
    // With every ratio at zero there is nothing to divide by, so the call reports 0 and the factor
    // stays at zero.
    EXPECT_EQ(ComputeLoadFactor(model), 0);
    EXPECT_EQ(model.LoadFactor, 0.0f);
    EXPECT_EQ(model.StructureFailed, 0);
}

// The sign of A2 picks the group, green for tension and blue for compression, and zero force
// counts as tension. A ratio of 0.5 lies in the third fifth of the tension group, 0.4 to 0.6, and
// gets the middle shade 192; 0.1 does the same in the compression group, between 0.08 and 0.12.
// Ratios of 0.0009 and below are expected white in both groups.
TEST(ComputeStressColours, GradesEachGroupInFifthsOfItsLargestRatio) {
    // Tension group: largest 1.0, fifths of 0.2; compression: largest 0.2, fifths of 0.04.
    const struct { float A2, ratio; Colour colour; } cases[] = {
        {2.0f, 1.0f, PaletteRgb(0, 128, 0)},      {1.0f, 0.5f, PaletteRgb(0, 192, 0)},
        {0.5f, 0.3f, PaletteRgb(0, 224, 0)},      {0.1f, 0.15f, PaletteRgb(0, 255, 0)},
        {0.0f, 0.7f, PaletteRgb(0, 160, 0)},      {0.001f, 0.0005f, PlainRgb(255, 255, 255)},
        {-1.0f, 0.2f, PaletteRgb(0, 0, 128)},     {-0.5f, 0.1f, PaletteRgb(0, 0, 192)},
        {-0.2f, 0.04f, PaletteRgb(0, 0, 255)},    {-0.3f, 0.07f, PaletteRgb(0, 0, 224)},
        {-0.4f, 0.13f, PaletteRgb(0, 0, 160)},    {-0.1f, 0.0009f, PlainRgb(255, 255, 255)},
    };
    Model model;
    for (const auto &c : cases) {
        const int m = ++model.MemberCount;
        model.EndForceTable[m].A2 = c.A2;
        model.MemberTable[m].ratio = c.ratio;
    }
    ComputeStressColours(model);
    for (int m = 1; m <= model.MemberCount; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(model.MemberTable[m].stressColour, cases[m - 1].colour);
    }
}

// The single member is the largest of its group in both rows, yet at 0.004 it gets only the second
// darkest green, 160 instead of 128.
TEST(ComputeStressColours, MostStressedIsDarkestAboveFiveThousandths) {
    for (auto [largest, colour] : {std::pair{0.006f, PaletteRgb(0, 128, 0)}, std::pair{0.004f, PaletteRgb(0, 0xa0, 0)}}) {
        SCOPED_TRACE(largest);
        Model model;
        model.MemberCount = 1;
        model.EndForceTable[1].A2 = 1.0f;
        model.MemberTable[1].ratio = largest;
        ComputeStressColours(model);
        EXPECT_EQ(model.MemberTable[1].stressColour, colour);
    }
}
