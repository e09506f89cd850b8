// The cut list's text and CSV, and the lengths its options read.
#include <gtest/gtest.h>

#include <sstream>

#include "IoTestSupport.h"
#include "model/Totals.h"
#include "io/CutListText.h"
#include "io/SectionName.h"
#include "model/Materials.h"
#include "support/TestSupport.h"

namespace {

// BAL4D1: member 1 of 3 in and member 2 of 14 in (too long for a 12 in stick);
// BAS4D1: member 3 doubled, 5 in, and member 4 of 6 in.
std::unique_ptr<Model> MixedModel() {
    // Forty pixels make one inch, so the joints' x values give the lengths: member 2 runs from 27
    // to 587, which is 560 pixels or 14 in. The header's 4 and 8 count the member and joint lines
    // that follow and must change with them. Member 3 is the doubled one, and its line alone has a
    // negative area.
    return ModelFromText(CrLf({"GANTRYWORK DATA FILE", "4 8 1 1 117", "1 67 370 0 1 1", "2 187 370 0 1 0",
                               "3 27 330 0 0 0", "4 587 330 0 0 0", "5 27 290 0 0 0", "6 227 290 0 0 0",
                               "7 27 250 0 0 0", "8 267 250 0 0 0", "1 1 2 0 0.015625 3.000000 260",
                               "2 3 4 0 0.015625 14.000000 260", "3 5 6 0 -0.03125 5.000000 136",
                               "4 7 8 0 0.015625 6.000000 136", "3 1 0 0 0", "3 2 0 0 0", "3 3 0 0 0",
                               "3 4 0 0 0", "3 5 0 0 0", "3 6 0 0 0", "3 7 0 0 0", "3 8 0 0 0"}));
}

}  // namespace

TEST(CutLengthText, InchesInBinaryFractionsMillimetresWhole) {
    // Sixteenths, thirty-seconds and sixty-fourths print as reduced fractions, so 0.5 is 1/2 and
    // not 8/16. 0.04 is no such fraction and stays decimal.
    const std::pair<double, const char *> inches[] = {
        {3, "3"}, {3.0625, "3 1/16"}, {35.9375, "35 15/16"}, {0.5, "1/2"}, {1.0 / 32, "1/32"}, {0, "0"}, {0.04, "0.04"},
        {35.984375, "35 63/64"}};
    for (auto [value, text] : inches) EXPECT_EQ(FormatCutLength(value, CutUnit::Inch), text) << value;
    // Whole millimetres print without a decimal point; other values keep their decimals and are
    // not rounded to whole ones.
    const std::pair<double, const char *> millimetres[] = {{914, "914"}, {0.8, "0.8"}, {25.4, "25.4"}, {1, "1"}};
    for (auto [value, text] : millimetres) EXPECT_EQ(FormatCutLength(value, CutUnit::Millimetre), text) << value;
}

TEST(CutLengthOption, ReadsEachUnitIntoTheStructuresUnit) {
    struct Case {
        const char *text;
        // The unit of the structure, which the result is in; the text carries its own unit, and
        // the two may differ.
        CutUnit unit;
        double expected;
    };
    // Where the units differ the value is converted at 25.4 mm to the inch: 914.4mm becomes 36 and
    // 1in becomes 25.4. The hyphen in 1-1/2in joins a whole number to a fraction and is no minus
    // sign. Zero is accepted.
    const Case cases[] = {
        {"36in", CutUnit::Inch, 36},          {"36 in", CutUnit::Inch, 36},       {"36\"", CutUnit::Inch, 36},
        {"1/32in", CutUnit::Inch, 0.03125},   {"1-1/2in", CutUnit::Inch, 1.5},    {"914.4mm", CutUnit::Inch, 36},
        {"91.44cm", CutUnit::Inch, 36},       {"914mm", CutUnit::Millimetre, 914}, {"1in", CutUnit::Millimetre, 25.4},
        {"0.8mm", CutUnit::Millimetre, 0.8},  {"0in", CutUnit::Inch, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string reason;
        const std::optional<double> value = ParseCutLength(c.text, c.unit, &reason);
        // The assertion must come before the dereference below, since reading an empty optional is
        // undefined.
        ASSERT_TRUE(value.has_value()) << reason;
        EXPECT_NEAR(*value, c.expected, 1e-9);
    }
    // These lack a unit or a number, carry a sign, divide by zero, name an unknown unit or are not
    // plain decimals. 1e400 is beyond a double, while 2e6mm fits in one and is still refused, so
    // there is an upper limit on the length too.
    for (const char *bad : {"36", "in", "-1in", "1/0in", "abc mm", "3ft", "1e400mm", "2e6mm", "", "1/2/3in", "+3in", "0x10in"}) {
        SCOPED_TRACE(bad);
        std::string reason;
        EXPECT_FALSE(ParseCutLength(bad, CutUnit::Inch, &reason).has_value());
        EXPECT_FALSE(reason.empty());
    }
}

TEST(CutListText, ListsPiecesSticksTheTooLongAndTheBillOfMaterialsTotals) {
    auto model = MixedModel();
    ComputeMaterialTotals(*model);
    // With 12 in sticks, the Bass pieces of 6, 5 and 5 in go longest first: 6 + 1/32 + 5 leaves
    // 31/32 in, too little for the second 5, which opens stick 2 and leaves 7 in. The single 3 in
    // Balsa piece leaves exactly 9 in, so no kerf is charged without a second piece. The 14 in
    // piece goes on no stick but still counts in the 17.00 in total.
    const CutList cuts = ComputeCutList(*model, 12, 1.0 / 32);
    EXPECT_EQ(CutListText(*model, cuts, "mixed.gwd"),
              CrLf({"Gantrywork - Cut List",
                    " ",
                    "File Path  - mixed.gwd",
                    " ",
                    "Stock sticks 12 in long, 1/32 in kerf between cuts.",
                    "Cut lengths between joint centres, to the nearest 1/16 in.",
                    "A doubled member is two pieces, a and b.",
                    " ",
                    "1/8 Balsa D1 (BAL4D1): 2 pieces totalling 17.00 in, 1 stick",
                    "  Pieces, member: cut length (in)",
                    "       1: 3              2: 14 *",
                    "  Stick 1 (9 in left): 1",
                    "  * longer than a stock stick: 1 piece on no stick, to be joined or bought longer",
                    " ",
                    "1/8 Bass D1 (BAS4D1): 3 pieces totalling 16.00 in, 2 sticks",
                    "  Pieces, member: cut length (in)",
                    "      3a: 5             3b: 5              4: 6",
                    "  Stick 1 (31/32 in left): 4, 3a",
                    "  Stick 2 (7 in left): 3b",
                    " ",
                    "To buy: 3 sticks: 1 BAL4D1, 2 BAS4D1"}));
    // Rows follow the members and not the sticks, so piece 3a comes before 4 although it is cut
    // after it. The two halves of a doubled member are numbered 1 and 2 here instead of a and b. A
    // piece that is too long has an empty stick field and 1 in the last column.
    EXPECT_EQ(CutListCsv(*model, cuts), "section,member,doubled,piece,cut_length,unit,stick,too_long\n"
                                        "BAL4D1,1,0,1,3,in,1,0\n"
                                        "BAL4D1,2,0,1,14,in,,1\n"
                                        "BAS4D1,3,1,1,5,in,1,0\n"
                                        "BAS4D1,3,1,2,5,in,2,0\n"
                                        "BAS4D1,4,0,1,6,in,1,0\n");
}

TEST(CutListText, AStructureWithoutMembersHasNothingToCut) {
    Model model;
    const std::vector<std::string> lines = Lines(CutListText(model, ComputeCutList(model, 36, 0), ""));
    // An assertion rather than an expectation, because back() on an empty vector is undefined.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.back(), "No members: nothing to cut.");
}

TEST(CutListText, SectionWordsAreTheBillOfMaterialsLabels) {
    // The thirteen labels of the bill of materials, in legend order, as the empty data report prints them.
    const std::vector<std::string> lines = Lines(ReadFileBytes(SourcePath("tests/io/expected/empty-data-report.txt")));
    for (const MaterialSpec &spec : MaterialCatalogue()) {
        SCOPED_TRACE(spec.name);
        // Legend number 1 stands at index 13 of the report, counted from zero, hence the minus
        // one. at() throws if the report is too short, where [] would read past the end.
        std::istringstream words(lines.at(static_cast<size_t>(13 + spec.legendNumber - 1)));
        std::string size, wood, grade;
        // Extraction by words skips the column padding, so "3/32    Bass  D1" compares equal to a
        // label with single spaces; the length after the grade is left unread.
        words >> size >> wood >> grade;
        EXPECT_EQ(SectionDescription(spec.name), size + " " + wood + " " + grade);
    }
}
