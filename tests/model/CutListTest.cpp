// Cut lengths and the packing of pieces onto stock sticks, against cases worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CutList.h"
#include "support/StructureBuilder.h"

namespace {

// A piece is known by its place in the list: the first becomes member 1, the second member 2, and
// the expected stick names refer to these numbers.
struct PieceSpec {
    int pixels;           // horizontal, 40 pixels to the inch at size factor 1
    int16_t isDouble = 0;
};

// Lays the members out as separate horizontal lines, 20 pixels apart, so that no two share a
// joint. They all get the same material and therefore fall into a single section of the cut list.
Model HorizontalMembers(const std::vector<PieceSpec> &pieces, int16_t materialId = 260) {
    Model model;
    int y = 10;
    for (const PieceSpec &piece : pieces) {
        PutMemberBetween(model, 10, y, 10 + piece.pixels, y, {.materialId = materialId, .isDouble = piece.isDouble});
        y += 20;
    }
    return model;
}

// Each stick as its pieces' names ("3", "5a"), in the order they were placed.
std::vector<std::vector<std::string>> StickNames(const SectionCuts &section) {
    std::vector<std::vector<std::string>> sticks;
    for (const StockStick &stick : section.sticks) {
        sticks.emplace_back();
        for (int p : stick.pieces) {
            // A stick holds indices into the section's pieces, not member numbers, so the name has
            // to be looked up. Copy 0 is a single member; copies 1 and 2 are the halves of a
            // doubled one, shown as a and b.
            const CutPiece &piece = section.pieces[static_cast<size_t>(p)];
            sticks.back().push_back(std::to_string(piece.member) + (piece.copy == 0 ? "" : piece.copy == 1 ? "a" : "b"));
        }
    }
    return sticks;
}

using Sticks = std::vector<std::vector<std::string>>;

}  // namespace

// Pieces are taken longest first and equal ones in member order. A kerf is counted between two
// pieces on a stick but not after the last one, which is why two 12 in pieces need 24 1/8 in and
// not 24 1/4.
TEST(CutList, PacksFirstFitDecreasingWithTheKerfBetweenCuts) {
    struct Case {
        const char *what;
        std::vector<PieceSpec> pieces;
        double stock, kerf;
        Sticks sticks;
        int tooLong;
        // Length taken on each stick, kerfs between its pieces included.
        std::vector<double> used;
    };
    // In the longest-first case the lengths are 2, 7, 3, 5 and 4 in on 10 in sticks. The 7 opens
    // stick one, the 5 stick two, the 4 joins the 5, the 3 goes back to fill stick one, and the 2
    // fits neither (12 and 11 in), so it opens a third.
    const Case cases[] = {
        {"four 9 in pieces fill a 36 in stick exactly", {{360}, {360}, {360}, {360}}, 36, 0, {{"1", "2", "3", "4"}}, 0, {36}},
        {"a 1/32 in kerf tips the fourth onto a new stick", {{360}, {360}, {360}, {360}}, 36, 1.0 / 32,
         {{"1", "2", "3"}, {"4"}}, 0, {27 + 2.0 / 32, 9}},
        {"two 12 in pieces and one 1/8 in kerf fill 24 1/8 in", {{480}, {480}}, 24.125, 0.125, {{"1", "2"}}, 0, {24.125}},
        {"three 8 in pieces and two 1/4 in kerfs fill 24 1/2 in", {{320}, {320}, {320}}, 24.5, 0.25, {{"1", "2", "3"}}, 0, {24.5}},
        {"longest first, each into the first stick it fits", {{80}, {280}, {120}, {200}, {160}}, 10, 0,
         {{"2", "3"}, {"4", "5"}, {"1"}}, 0, {10, 9, 2}},
        {"a piece longer than the stock is kept off every stick", {{480}, {240}, {160}}, 10, 0, {{"2", "3"}}, 1, {10}},
        {"a doubled member is two pieces", {{200, 1}, {280}}, 12, 0, {{"2", "1a"}, {"1b"}}, 0, {12, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Model model = HorizontalMembers(c.pieces);
        const CutList list = ComputeCutList(model, c.stock, c.kerf);
        ASSERT_EQ(list.sections.size(), 1u);
        const SectionCuts &section = list.sections[0];
        EXPECT_EQ(StickNames(section), c.sticks);
        EXPECT_EQ(section.tooLong, c.tooLong);
        // The counts must agree before the loop indexes both lists together.
        ASSERT_EQ(section.sticks.size(), c.used.size());
        for (size_t s = 0; s < c.used.size(); ++s) EXPECT_DOUBLE_EQ(section.sticks[s].used, c.used[s]);
    }
}

TEST(CutList, TheTooLongPieceStaysListedAndMarked) {
    // Stock is 10 in. The first member is 12 in and cannot be cut from it; the doubled one gives
    // two 6 in pieces, which together are too long for one stick.
    const Model model = HorizontalMembers({{480}, {240, 1}});
    const CutList list = ComputeCutList(model, 10, 0);
    const SectionCuts &section = list.sections.at(0);
    ASSERT_EQ(section.pieces.size(), 3u);
    EXPECT_EQ(section.pieces[0].member, 1);
    EXPECT_DOUBLE_EQ(section.pieces[0].length, 12);
    // -1 means the piece is on no stick. Real stick numbers start at 0, so test for a negative
    // value before using this as an index.
    EXPECT_EQ(section.pieces[0].stick, -1);
    EXPECT_EQ(section.pieces[1].copy, 1);
    EXPECT_EQ(section.pieces[2].copy, 2);
    EXPECT_EQ(section.pieces[1].stick, 0);
    EXPECT_EQ(section.pieces[2].stick, 1);
}

TEST(CutList, CutLengthsAreBetweenJointCentresRoundedToTheUnit) {
    struct Case {
        const char *what;
        int16_t englishUnits, sizeFactor;
        int dx, dy;
        double expected;
    };
    const Case cases[] = {
        {"121 px: 3.025 in to 3", 1, 1, 121, 0, 3.0},
        {"123 px: 3.075 in to 3 1/16", 1, 1, 123, 0, 3.0625},
        {"a 3-4-5 diagonal of 200 px: 5 in", 1, 1, 120, 160, 5.0},
        {"the large drawing doubles it", 1, 2, 120, 160, 10.0},
        {"SI, 200 px: 12.5 cm is 125 mm", 0, 1, 120, 160, 125.0},
        {"SI, 41 px: 25.625 mm to 26", 0, 1, 41, 0, 26.0},
        {"SI, large, 41 px: 51.25 mm to 51", 0, 2, 41, 0, 51.0},
        {"SI, large, 2 px: half a millimetre goes up, 2.5 mm to 3", 0, 2, 2, 0, 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        model.settings.EnglishUnits = c.englishUnits;
        model.settings.DrawingSizeFactor = c.sizeFactor;
        // Pixel y grows downward, so subtracting dy makes the diagonal rise to the right.
        PutMemberBetween(model, 100, 300, 100 + c.dx, 300 - c.dy);
        // The stock exceeds all the expected lengths in either unit, so packing plays no part
        // here.
        const CutList list = ComputeCutList(model, 1000, 0);
        EXPECT_EQ(list.unit, c.englishUnits == 1 ? CutUnit::Inch : CutUnit::Millimetre);
        ASSERT_EQ(list.sections.size(), 1u);
        EXPECT_DOUBLE_EQ(list.sections[0].pieces.at(0).length, c.expected);
    }
}

TEST(CutList, SectionsComeInBillOfMaterialsOrderWithTheirOwnSticks) {
    Model model;
    PutMemberBetween(model, 10, 10, 410, 10, {.materialId = 136});   // BAS4D1, legend 12: 10 in
    PutMemberBetween(model, 10, 30, 250, 30, {.materialId = 260});   // BAL4D1, legend 1: 6 in
    PutMemberBetween(model, 10, 50, 410, 50, {.materialId = 136});
    // Section order follows the legend number, not the order of drawing: member 2 comes first with
    // legend 1. The two 10 in pieces of the other section cannot share a 12 in stick.
    const CutList list = ComputeCutList(model, 12, 0);
    ASSERT_EQ(list.sections.size(), 2u);
    EXPECT_EQ(list.sections[0].legendNumber, 1);
    EXPECT_EQ(StickNames(list.sections[0]), (Sticks{{"2"}}));
    EXPECT_EQ(list.sections[1].legendNumber, 12);
    EXPECT_EQ(StickNames(list.sections[1]), (Sticks{{"1"}, {"3"}}));
    // A model without members gives an empty list, not a section with no pieces.
    EXPECT_TRUE(ComputeCutList(Model{}, 36, 0).sections.empty());
}
