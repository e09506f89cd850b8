// The data report, character for character.
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/DataReport.h"
#include "model/Totals.h"
#include "support/TestSupport.h"

namespace {

// The totals are stored in the model before the report is built from it, which is why the model is
// not const. The fixed time keeps the date and time in the text the same on each run, so whole
// reports can be compared.
std::string Report(Model &model, const std::string &path = "", int16_t hasFileName = 0) {
    ComputeMaterialTotals(model);
    return BuildDataReport(model, path, hasFileName, FixedLocalTime());
}

// Three joints: 1 (67, 370), 2 (187, 370), 3 (187, 290); members 1 = 1-2, 2 = 1-3, 3 = 2-3.
std::string TriangleFile(int code, const char *section = "260", const char *area = "0.015625") {
    // The parameters change only the code in the header and the area and section of member 1. The
    // fourth number of a member line is its fixity: 0, 3 and 1 here print as F--F, P--P and P--F.
    // Tests below search for some of these lines literally, so a change of spacing here breaks
    // them.
    return CrLf({"GANTRYWORK DATA FILE", "3 3 1 1 " + std::to_string(code), "1 67 370 0 1 1", "2 187 370 0 1 0",
                 "3 187 290 0 0 0", std::string("1 1 2 0 ") + area + " 3.000000 " + section,
                 "2 1 3 3 0.015625 3.605551 260", "3 2 3 1 0.015625 2.000000 260", "3 1 0 0 0", "3 2 0 0 0",
                 "3 3 0 -1 0"}) +
           "4";
}

}  // namespace

TEST(DataReport, EmptyStructureHasEveryHeadingAndNoRows) {
    Model model;
    EXPECT_EQ(Report(model), ReadFileBytes(SourcePath("tests/io/expected/empty-data-report.txt")));
}

TEST(DataReport, JointLinesListAttachedMembersAndCountThem) {
    auto model = ModelFromText(TriangleFile(117));
    const std::vector<std::string> lines = Lines(Report(*model));
    // Joint 2 at (187, 370) with members 1 and 3: the example line.
    EXPECT_EQ(lines[34], " 001       1.00       1.00         ,1 ,2 ");
    // Pixel (27, 410) is the origin and y grows upwards in the report: (187 - 27) / 40 = 4.00 and
    // (410 - 370) / 40 = 1.00.
    EXPECT_EQ(lines[35], " 002       4.00       1.00         ,1 ,3 ");
    EXPECT_EQ(lines[36], " 003       4.00       3.00         ,2 ,3 ");
    EXPECT_EQ(model->JointTable[2].attachedCount, 2);
    EXPECT_EQ(lines[46], " 001    001    002     BAL4D1      3.00       0.00     F--F");
    // Three inches across and two up give a length of 3.61, the root of 13, and an angle of 33.69
    // degrees, the arctangent of 2/3.
    EXPECT_EQ(lines[47], " 002    001    003     BAL4D1      3.61      33.69     P--P");
    EXPECT_EQ(lines[48], " 003    002    003     BAL4D1      2.00      90.00     P--F");
    EXPECT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[7], "Structure Weight =  0.42 grams ");
    // The sum of all three members: 3.00 + 3.61 + 2.00.
    EXPECT_EQ(lines[13], "1/8     Balsa D1        8.61");
}

TEST(DataReport, JointWithoutMembersEndsAfterNineSpaces) {
    std::string text = TriangleFile(117);
    // The header counts, the member and joint lines and the closing line for each joint have to
    // agree, so the four edits belong together. Each length passed to replace is that of the text
    // searched for, with its CR LF where that is included.
    text.replace(text.find("3 3 1 1"), 7, "2 4 1 1");   // two members and a fourth joint
    text.replace(text.find("3 2 3 1 0.015625 2.000000 260\r\n"), 31, "");
    text.replace(text.find("3 187 290 0 0 0\r\n"), 17, "3 187 290 0 0 0\r\n4 27 410 0 0 0\r\n");
    text.replace(text.find("3 3 0 -1 0"), 10, "3 3 0 -1 0\r\n3 4 0 0 0");
    auto model = ModelFromText(text);
    const std::vector<std::string> lines = Lines(Report(*model));
    EXPECT_EQ(lines[37], " 004       0.00       0.00         ");
    EXPECT_EQ(model->JointTable[4].attachedCount, 0);
}

TEST(DataReport, SiUsesCentimetresRadiansAndGrams) {
    auto english = ModelFromText(TriangleFile(117));
    // Only the code differs from the English model: 156 selects centimetres where 117 selects
    // inches.
    auto si = ModelFromText(TriangleFile(156));
    const std::vector<std::string> lines = Lines(Report(*si));
    EXPECT_EQ(lines[11], "Size      Type        Length (cm.)");
    EXPECT_EQ(lines[32], " no.       (cm.)   (cm.)           Member No.(s)");
    // Forty pixels are 2.5 cm here, not 2.54, so joint 2 at 160 and 40 pixels from the origin
    // prints as 10.00 and 2.50.
    EXPECT_EQ(lines[35], " 002      10.00       2.50         ,1 ,3 ");
    EXPECT_EQ(lines[44], " no.     Jt.    Jt.     Type       (cm.)     (rad.)    Type  ");
    // The length is 3.6056 x 2.5 = 9.01, and the angle is 33.69 degrees given in radians.
    EXPECT_EQ(lines[47], " 002    001    003     BAL4D1      9.01       0.59     P--P");
    EXPECT_EQ(lines[13], "1/8     Balsa D1       21.51");
    // The weight comes from the same pixels in both unit systems.
    EXPECT_EQ(lines[7], Lines(Report(*english))[7]);
}

TEST(DataReport, DoubleMemberShowsItsNameWithATwoAndCountsTwice) {
    auto model = ModelFromText(TriangleFile(117, "262", "-0.017578"));
    const std::vector<std::string> lines = Lines(Report(*model));
    EXPECT_EQ(lines[46], " 001    001    002    2BAS3D1      3.00       0.00     F--F");
    // Member 1 is 3 in long and counts twice, giving 6.00; the Balsa row keeps only members 2 and
    // 3, 3.61 + 2.00.
    EXPECT_EQ(lines[22], "3/32    Bass  D1        6.00");
    EXPECT_EQ(lines[13], "1/8     Balsa D1        5.61");
}

TEST(DataReport, FactorTwoDoublesCoordinatesLengthsAndTotals) {
    auto model = ModelFromText(TriangleFile(118));
    const std::vector<std::string> lines = Lines(Report(*model));
    EXPECT_EQ(lines[35], " 002       8.00       2.00         ,1 ,3 ");
    // The length doubles from 3.61 to 7.21 while the angle stays, since both directions are scaled
    // alike.
    EXPECT_EQ(lines[47], " 002    001    003     BAL4D1      7.21      33.69     P--P");
    EXPECT_EQ(lines[13], "1/8     Balsa D1       17.21");
}

TEST(DataReport, PrintsThePathOnlyWhileTheStructureHasAFileName) {
    auto model = ModelFromText(TriangleFile(117));
    // The path is the same in both calls, so the flag alone decides whether it is printed.
    EXPECT_EQ(Lines(Report(*model, "/home/class/bridge.gwd", 1))[2], "File Path  - /home/class/bridge.gwd");
    EXPECT_EQ(Lines(Report(*model, "/home/class/bridge.gwd", 0))[2], "File Path  - ");
}

TEST(DataReport, UnknownFixityCodeLeavesTheColumnOut) {
    auto model = ModelFromText(TriangleFile(117));
    // The code is set after reading, directly in the table, which is indexed by member number from
    // 1. The row then ends right after the angle, without trailing spaces.
    model->MemberTable[1].fixity = 7;
    EXPECT_EQ(Lines(Report(*model))[46], " 001    001    002     BAL4D1      3.00       0.00");
}
