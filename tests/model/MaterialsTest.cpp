// The wood sections and their copy into members, single and double.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/Materials.h"
#include "model/MemberGeometry.h"
#include "support/StructureBuilder.h"

namespace {

// Checks the fixed table of wood sections and how AssignMaterial copies a row into a member.
// FindMaterial leads from an id to the row, and the member's isDouble flag then decides whether
// area and inertia are doubled. The flag must therefore be set before the assignment. The table
// values are also recomputed from the section names, so a mistyped row shows up.
TEST(MaterialCatalogue, LegendOrderIdsAndNames) {
    // The order is that of the legend, not of the ids: 257 comes after 261. A row's legend number
    // is its index plus one.
    const struct { int16_t id; const char *name; } expected[SectionCount]{
        {260, "BAL4D1"}, {261, "BAL4D2"}, {257, "BAL4D3"}, {296, "BAL6D1"}, {297, "BAL6D2"},
        {298, "BAL6D3"}, {265, "BAL8D1"}, {266, "BAL8D2"}, {267, "BAL8D3"}, {262, "BAS3D1"},
        {279, "BAS3D2"}, {136, "BAS4D1"}, {280, "BAS4D2"}};
    const auto &catalogue = MaterialCatalogue();
    for (int i = 0; i < SectionCount; ++i) {
        const MaterialSpec &spec = catalogue[static_cast<size_t>(i)];
        SCOPED_TRACE(spec.name);
        EXPECT_EQ(spec.legendNumber, i + 1);
        EXPECT_EQ(spec.id, expected[i].id);
        EXPECT_STREQ(spec.name, expected[i].name);
        // Comparing addresses shows that the lookup returns the catalogue row itself and not a
        // copy, and that no earlier row has the same id.
        EXPECT_EQ(FindMaterial(spec.id), &spec);
    }
    EXPECT_EQ(FindMaterial(119), nullptr);
    EXPECT_EQ(FindMaterial(0), nullptr);
}

TEST(MaterialCatalogue, RowsHangTogether) {
    // The side follows from the name (32nds of an inch); area, inertia, half-depth, density
    // and crush length follow from the side, the grade and the strengths.
    const double balsaDensity[] = {12, 18, 24};
    const double basswoodDensity[] = {28, 36};
    for (const MaterialSpec &spec : MaterialCatalogue()) {
        SCOPED_TRACE(spec.name);
        const std::string name = spec.name;
        // In BAL4D1 the character at index 3 is the side and the one at index 5 the grade. The
        // side is 4 / 32 = 0.125 inch, which gives the area 0.015625 and, with 12 pounds per cubic
        // foot, the density 12 / 1728 = 0.006944.
        const double side = (name[3] - '0') / 32.0;
        const int grade = name[5] - '0';
        const double perCubicFoot = name.starts_with("BAL") ? balsaDensity[grade - 1] : basswoodDensity[grade - 1];
        EXPECT_NEAR(spec.area, side * side, 5e-7);
        // Compared as a ratio, because the inertias are so small that an absolute tolerance would
        // hide large relative errors.
        EXPECT_NEAR(spec.inertia / (std::pow(side, 4) / 12), 1.0, 1e-4);
        EXPECT_NEAR(spec.halfDepth, side / 2, 1e-9);
        EXPECT_NEAR(spec.density, perCubicFoot / 1728, 5e-7);
        // The length at which the Euler buckling stress of a square stick equals its compressive
        // strength. For BAL8D3 it is pi x 0.25 x sqrt(1200000 / 42000), about 4.2 inches.
        const double crush = std::numbers::pi * side * std::sqrt(spec.modulus / (12 * spec.compressiveStrength));
        EXPECT_NEAR(spec.crushLength, crush, 0.05);   // 3.1 and 4.5 are printed short
    }
}

TEST(MaterialCatalogue, ColoursOfTheBasswoodSections) {
    EXPECT_EQ(FindMaterial(279)->colour, PaletteRgb(206, 163, 115));   // BAS3D2
    for (int16_t id : {262, 136, 280}) EXPECT_EQ(FindMaterial(id)->colour, PaletteRgb(227, 199, 168));
    // Written as a literal to pin the byte order: 02 on top, then blue 86, green D3 and red EB.
    // The checks above use PaletteRgb on both sides and would not notice a change in it.
    EXPECT_EQ(FindMaterial(260)->colour, 0x0286D3EBu);   // 235, 211, 134 palette-relative
}

TEST(AssignMaterial, DoublesAreaAndInertiaOnceFromTheCatalogue) {
    struct Case { int16_t isDouble; int assignments; float area, inertia; };
    // The third case would reach 0.125 if each assignment doubled the area already in the member.
    // It stays at 0.03125 because the row is copied afresh before the doubling.
    for (const Case &c : {Case{0, 1, 0.015625f, 0.000020345f}, Case{1, 1, 0.03125f, 0.00004069f},
                          Case{1, 3, 0.03125f, 0.00004069f}, Case{0, 3, 0.015625f, 0.000020345f}}) {
        SCOPED_TRACE(testing::Message() << "double " << c.isDouble << " assigned " << c.assignments << " times");
        Model model;
        model.MemberTable[1].isDouble = c.isDouble;
        for (int i = 0; i < c.assignments; ++i) AssignMaterial(model, 1, 260);
        const Member &m = model.MemberTable[1];
        // Exact comparison works, since doubling a float of this size loses no bits.
        EXPECT_EQ(m.area, c.area);
        EXPECT_EQ(m.inertia, c.inertia);
        // Half-depth and strength describe a single stick and stay as they are in the double cases
        // too.
        EXPECT_EQ(m.halfDepth, 0.0625f);
        EXPECT_EQ(m.tensileStrength, 1000.0f);
        EXPECT_STREQ(m.materialName, "BAL4D1");
        EXPECT_EQ(m.materialNumber, 1);
        EXPECT_EQ(m.materialId, 0);   // the caller stores the id
    }
}

TEST(AssignMaterial, CopiesEveryFieldOfTheRow) {
    Model model;
    AssignMaterial(model, 1, 267);   // BAL8D3
    const Member &m = model.MemberTable[1];
    EXPECT_STREQ(m.materialName, "BAL8D3");
    EXPECT_EQ(m.materialNumber, 9);
    EXPECT_EQ(m.colour, PaletteRgb(158, 128, 59));
    EXPECT_EQ(m.drawExtension, 6.0f);
    EXPECT_EQ(m.drawWidth, 16.0f);
    EXPECT_EQ(m.density, 0.013889f);
    // The new member is single, so the area and inertia are the plain catalogue values.
    EXPECT_EQ(m.area, 0.0625f);
    EXPECT_EQ(m.inertia, 0.00032552f);
    EXPECT_EQ(m.halfDepth, 0.125f);
    EXPECT_EQ(m.modulus, 1200000.0f);
    EXPECT_EQ(m.tensileStrength, 5300.0f);
    EXPECT_EQ(m.bendingStrength, 8800.0f);
    EXPECT_EQ(m.compressiveStrength, 3500.0f);
    EXPECT_EQ(m.crushLength, 4.2f);
}

TEST(AssignMaterial, UnknownIdChangesNoSectionFieldButStillDoubles) {
    Model model;
    AssignMaterial(model, 1, 296);   // BAL6D1, single
    model.MemberTable[1].isDouble = 1;
    AssignMaterial(model, 1, 999);
    const Member &m = model.MemberTable[1];
    EXPECT_STREQ(m.materialName, "BAL6D1");
    // With no row to copy, the doubling acts on the area the member already holds: 0.035156
    // becomes 0.070312. Name, modulus and width stay those of the earlier section.
    EXPECT_EQ(m.area, 2 * 0.035156f);
    EXPECT_EQ(m.inertia, 2 * 0.000102997f);
    EXPECT_EQ(m.modulus, 400000.0f);
    EXPECT_EQ(m.drawWidth, 12.0f);
}

TEST(AssignMaterial, RetypedDoubleMemberWeighsTwiceTheSingle) {
    Model model;
    // The 80 pixels are 2 inches, so the expected weight is 2 x 0.03125 x 0.006944, about 0.000434
    // pounds.
    const int16_t m = PutMemberBetween(model, 100, 200, 180, 200, {.materialId = 260, .isDouble = 1});
    DeriveMember(model, m);   // derived twice: still doubled once
    EXPECT_NEAR(model.MemberTable[m].weight, 2 * 2 * 0.015625 * 0.006944, 1e-9);
}

}  // namespace
