// End ordering, angles, weight, effective length and the drawn outline of members.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <numbers>
#include <vector>

#include "model/MemberGeometry.h"
#include "support/StructureBuilder.h"

namespace {

// Checks what is derived from a member's two joints: the order of its ends, length, angle, weight,
// effective length and the four corners of its drawn outline. The end order comes first, because
// the angle and the outline are taken from start to end. Settings such as units and drawing size
// factor enter the derivation, so the tests set them before placing the member. The expected
// values are worked out independently of the model code.
struct OrderCase {
    int x1, y1, x2, y2;   // as drawn: first joint, second joint
    bool swapped;
    double angle;
};

TEST(OrderMemberEnds, StartIsLeftOrLowerAndAngleIsTheInclination) {
    const double pi = std::numbers::pi;
    // Pixel y grows downwards, so the lower joint has the larger y and a rising member has a
    // positive angle. With the start on the left, or below for a vertical member, angles stay
    // above -pi/2 and reach at most pi/2. From (100, 300) to (160, 220) the member goes 60 across
    // and 80 up, has length 100 and the angle acos(0.6).
    const std::vector<OrderCase> cases{
        {100, 200, 180, 200, false, 0.0},             // horizontal, left to right
        {180, 200, 100, 200, true, 0.0},              // drawn right to left
        {100, 300, 100, 200, false, pi / 2},          // vertical, drawn upwards
        {100, 200, 100, 300, true, pi / 2},           // vertical, drawn downwards
        {100, 300, 140, 260, false, pi / 4},          // rising 45 degrees
        {140, 260, 100, 300, true, pi / 4},
        {100, 260, 140, 300, false, -pi / 4},         // falling 45 degrees
        {100, 300, 160, 220, false, std::acos(0.6)},  // steep, rising
        {110, 300, 100, 200, true, -std::atan2(100.0, 10.0)},  // steep, falling after the swap
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        Model model;
        const int16_t a = PutJoint(model, c.x1, c.y1);
        const int16_t b = PutJoint(model, c.x2, c.y2);
        // A fixity with different ends is chosen on purpose: with equal ends, a swap of the code
        // could not be seen.
        const int16_t m = PutMember(model, a, b, {.materialId = 260, .fixity = FixityPF, .isDouble = 0});
        const Member &member = model.MemberTable[m];
        EXPECT_EQ(member.startJoint, c.swapped ? b : a);
        EXPECT_EQ(member.endJoint, c.swapped ? a : b);
        EXPECT_EQ(member.fixity, FixityPF);   // the code stays; it now describes the new ends
        EXPECT_NEAR(member.angle, c.angle, 1e-12);
        EXPECT_NEAR(member.pixelLength, std::hypot(c.x2 - c.x1, c.y2 - c.y1), 1e-12);
    }
}

TEST(ComputeMemberGeometry, ZeroLengthMemberHasAngleZero) {
    Model model;
    const int16_t a = PutJoint(model, 120, 150);
    const int16_t b = PutJoint(model, 120, 150);
    // Two separate joints on one point. There is no direction to take an angle from, so it has to
    // be a plain 0 and not the result of a division by the length.
    const int16_t m = PutMember(model, a, b);
    EXPECT_EQ(model.MemberTable[m].pixelLength, 0.0);
    EXPECT_EQ(model.MemberTable[m].angle, 0.0);
    EXPECT_EQ(model.MemberTable[m].weight, 0.0f);
}

// The first three fields are the inputs; the other two are the results expected for the same
// 80-pixel member.
struct WeightCase {
    int16_t englishUnits, factor, isDouble;
    double weight;            // pounds: inches of stick x area x density
    double effectiveLength;   // inches
};

TEST(ComputeMemberGeometry, WeightAndEffectiveLengthOfAnEightyPixelMember) {
    // 80 pixels of 1/8 inch balsa: 2 inches at factor 1; the weight counts 40 pixels per inch
    // in SI drawings too, the effective length 40.64.
    const double single = 2 * 0.015625 * 0.006944;   // about 0.000217 pounds
    // Factor 2 makes the 80 pixels stand for 4 inches, which doubles the weight, and a double
    // member doubles it again, hence 4 x single in the last row. The effective length follows the
    // factor but not the doubling: 160 / 40.64 is about 3.937 inches.
    const std::vector<WeightCase> cases{
        {1, 1, 0, single, 2.0},
        {0, 1, 0, single, 80 / 40.64},
        {1, 1, 1, 2 * single, 2.0},
        {1, 2, 0, 2 * single, 4.0},
        {0, 2, 1, 4 * single, 160 / 40.64},
    };
    for (const WeightCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "english " << c.englishUnits << " factor " << c.factor
                                        << " double " << c.isDouble);
        Model model;
        // Units and factor must be in place before the member is put into the model, since it is
        // derived with them at that moment.
        model.settings.EnglishUnits = c.englishUnits;
        model.settings.DrawingSizeFactor = c.factor;
        const int16_t m = PutMemberBetween(model, 100, 200, 180, 200, {.materialId = 260, .isDouble = c.isDouble});
        EXPECT_NEAR(model.MemberTable[m].weight, c.weight, 1e-9);
        EXPECT_NEAR(model.MemberTable[m].effectiveLength, c.effectiveLength, 1e-6);
    }
}

TEST(ComputeMemberGeometry, KeepsTheFileEffectiveLengthWhenAsked) {
    Model model;
    const int16_t m = PutMemberBetween(model, 100, 200, 180, 200);
    model.MemberTable[m].effectiveLength = 1.25f;
    // With the flag on, a new derivation leaves the stored 1.25 alone. With it off, the length is
    // computed again from the pixels: 80 / 40 = 2 inches.
    model.KeepFileEffectiveLengths = 1;
    ComputeMemberGeometry(model, m);
    EXPECT_EQ(model.MemberTable[m].effectiveLength, 1.25f);
    model.KeepFileEffectiveLengths = 0;
    ComputeMemberGeometry(model, m);
    EXPECT_FLOAT_EQ(model.MemberTable[m].effectiveLength, 2.0f);
}

// The corners go round the outline, the first two at the start of the member and the last two at
// its end.
struct OutlineCase {
    const char *what;
    int16_t materialId, factor;
    int x1, y1, x2, y2;
    std::array<PixelPoint, 4> outline;
};

TEST(ComputeMemberOutline, CornersCountedByHand) {
    // D lengthens the member at both ends and h is half its drawn width, both 4 for 1/8 inch. The
    // slanted member runs in the direction (0.6, -0.8), so its start moves back to (97.6, 303.2).
    // Going 4 to either side along (0.8, 0.6) gives (94.4, 300.8) and (100.8, 305.6), truncated to
    // (94, 300) and (100, 305). Factor 2 halves h 8 and D 6 to 4 and 3.
    const std::vector<OutlineCase> cases{
        {"vertical 1/8", 260, 1, 100, 300, 100, 200, {{{96, 304}, {104, 304}, {104, 196}, {96, 196}}}},
        {"vertical drawn downwards", 260, 1, 100, 200, 100, 300, {{{96, 304}, {104, 304}, {104, 196}, {96, 196}}}},
        {"horizontal 1/8", 260, 1, 100, 200, 180, 200, {{{96, 196}, {96, 204}, {184, 204}, {184, 196}}}},
        {"slanted 1/8", 260, 1, 100, 300, 160, 220, {{{94, 300}, {100, 305}, {165, 219}, {159, 214}}}},
        {"slanted 1/4 at factor 2", 265, 2, 100, 300, 160, 220, {{{94, 300}, {101, 304}, {165, 219}, {158, 215}}}},
        {"horizontal 3/16: h 6, D 4", 296, 1, 100, 200, 180, 200, {{{96, 194}, {96, 206}, {184, 206}, {184, 194}}}},
        {"horizontal 1/4: h 8, D 6", 265, 1, 100, 200, 180, 200, {{{94, 192}, {94, 208}, {186, 208}, {186, 192}}}},
        {"horizontal 3/32: h 4, D 4", 262, 1, 100, 200, 180, 200, {{{96, 196}, {96, 204}, {184, 204}, {184, 196}}}},
        {"zero length: box round the point", 260, 1, 100, 200, 100, 200, {{{96, 204}, {104, 204}, {104, 196}, {96, 196}}}},
    };
    for (const OutlineCase &c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        // Has to precede the placing of the member, because the outline is scaled by the factor
        // when it is derived.
        model.settings.DrawingSizeFactor = c.factor;
        const int16_t m = PutMemberBetween(model, c.x1, c.y1, c.x2, c.y2, {.materialId = c.materialId});
        const Member &member = model.MemberTable[m];
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(member.outline[i].x, c.outline[static_cast<size_t>(i)].x);
            EXPECT_EQ(member.outline[i].y, c.outline[static_cast<size_t>(i)].y);
        }
    }
}

TEST(ComputeMemberOutline, FallingMemberFeelsTheShortenedQuarterTurn) {
    // (100, 260) to (140, 300), 1/8 inch: angle -pi/4. cos(1.570796 + pi/4) is a little smaller
    // in magnitude than cos(pi/4), so B + A and F - E miss 0 by about 1e-6 and two corners
    // truncate to 99 and 299 instead of 100 and 300.
    Model model;
    const int16_t m = PutMemberBetween(model, 100, 260, 140, 300);
    const Member &member = model.MemberTable[m];
    // Both h and D are 4, and 4 x cos(pi/4) is about 2.83. For the first corner the two shifts
    // cancel in x and add up in y: 260 - 5.66 = 254.34, stored as 254. The cancelled x falls just
    // short of 100 and is stored as 99.
    const std::array<PixelPoint, 4> expected{{{99, 254}, {94, 260}, {140, 305}, {145, 299}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(member.outline[i], expected[static_cast<size_t>(i)]);
    }
}

TEST(CopyMemberPixelEnds, CopiesTheOrderedEnds) {
    Model model;
    // Given right to left, so the pixel ends come out as expected only if they are copied after
    // the ends have been put in order.
    const int16_t m = PutMemberBetween(model, 180, 250, 100, 200);
    EXPECT_EQ(model.MemberTable[m].pixelStart, (PixelPoint{100, 200}));
    EXPECT_EQ(model.MemberTable[m].pixelEnd, (PixelPoint{180, 250}));
}

}  // namespace
