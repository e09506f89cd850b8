// The DXF export: the fixed head, four LINE entities per member, exact coordinates.
#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/DxfExport.h"
#include "support/TestSupport.h"

namespace {

// Group codes alternate with their values, one to a line. The text stops right after opening the
// ENTITIES section, so the LINE records a test expects are appended directly to it and Tail closes
// that section.
const std::string Head = CrLf({"0", "SECTION", "2", "HEADER", "9", "$LTSCALE", "40", "0.5", "9", "$LIMMIN", "10", "0",
                               "20", "0", "9", "$LIMMAX", "10", "12", "20", "9", "9", "$EXTMIN", "10", "0", "20", "0",
                               "9", "$EXTMAX", "10", "36", "20", "24", "0", "ENDSEC", "0", "SECTION", "2", "TABLES",
                               "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC", "0", "SECTION", "2",
                               "ENTITIES"});
const std::string Tail = CrLf({"0", "ENDSEC", "0", "EOF"});

// The ends are passed as text so that the comparison covers the six decimals too. The z values
// stay zero and the layer is MODEL.
std::string Line(const char *x1, const char *y1, const char *x2, const char *y2) {
    return CrLf({"0", "LINE", "8", "MODEL", "10", x1, "20", y1, "30", "0.000000", "11", x2, "21", y2, "31",
                 "0.000000"});
}

// The y values are pixels counted downwards, while the DXF counts upwards from the bottom edge.
// The code in the second line settles the scale: 117 gives 40 pixels per inch, 118 gives 20, and
// 156 gives 16 per centimetre.
std::string OneMember(int code, int x1, int y1, int x2, int y2, int section = 260) {
    return CrLf({"GANTRYWORK DATA FILE", "1 2 1 1 " + std::to_string(code),
                 "1 " + std::to_string(x1) + " " + std::to_string(y1) + " 0 1 1",
                 "2 " + std::to_string(x2) + " " + std::to_string(y2) + " 0 1 0",
                 "1 1 2 0 0.015625 3.000000 " + std::to_string(section), "3 1 0 0 0", "3 2 0 -1 0"}) +
           "4";
}

}  // namespace

TEST(DxfExport, StructureWithoutMembersHasHeadAndEmptyEntities) {
    Model model;
    EXPECT_EQ(DxfText(model), Head + Tail);
}

// The drawing area starts at x 27 and ends at y 410, so joint (67, 370) lies at (40 / 40, 40 / 40)
// = (1, 1). The half width and the extension past each end are 4 pixels, or 0.1 inch: x runs from
// 0.9 to 4.1 and y from 0.9 to 1.1.
TEST(DxfExport, HorizontalMemberExampleInInches) {
    auto model = ModelFromText(OneMember(117, 67, 370, 187, 370));
    EXPECT_EQ(DxfText(*model), Head + Line("0.900000", "1.100000", "0.900000", "0.900000") +
                                   Line("0.900000", "0.900000", "4.100000", "0.900000") +
                                   Line("4.100000", "0.900000", "4.100000", "1.100000") +
                                   Line("4.100000", "1.100000", "0.900000", "1.100000") + Tail);
}

TEST(DxfExport, SiUsesCentimetresAndTheirDrawingHeight) {
    // 16 pixels per centimetre; height 25 for 35 x 25 cm; vertical member from (43, 330) up to (43, 250).
    auto model = ModelFromText(OneMember(156, 43, 330, 43, 250));
    // (43 - 27) / 16 = 1 and (410 - 330) / 16 = 5; 4 pixels are 0.25 cm on each side.
    EXPECT_EQ(DxfText(*model), Head + Line("0.750000", "4.750000", "1.250000", "4.750000") +
                                   Line("1.250000", "4.750000", "1.250000", "10.250000") +
                                   Line("1.250000", "10.250000", "0.750000", "10.250000") +
                                   Line("0.750000", "10.250000", "0.750000", "4.750000") + Tail);
}

TEST(DxfExport, FactorTwoDoublesCoordinatesAndKeepsStickWidths) {
    // 30 x 20 in, height 20: a 1/4 inch member (16 wide, 6 over) drawn 8 wide and 3 over.
    auto model = ModelFromText(OneMember(118, 67, 370, 187, 370, 265));
    const std::string text = DxfText(*model);
    // Cuts out the first LINE alone: a record with empty coordinates plus four numbers of 8
    // characters. x is 40 / 20 - 3 / 20 = 1.85, and y is 2 plus or minus 4 / 20.
    EXPECT_EQ(text.substr(Head.size(), Line("", "", "", "").size() + 32),
              Line("1.850000", "2.200000", "1.850000", "1.800000"));
}

TEST(DxfExport, InclinedMemberCornersFollowTheAngle) {
    // From (100, 300) to (160, 220): sin 0.8, cos 0.6, h 4, extension 4; corners in pixels
    // (94.4, 300.8), (100.8, 305.6), (165.6, 219.2), (159.2, 214.4).
    auto model = ModelFromText(OneMember(117, 100, 300, 160, 220));
    // Each pixel corner becomes ((x - 27) / 40, (410 - y) / 40), so (94.4, 300.8) gives (1.685,
    // 2.73).
    EXPECT_EQ(DxfText(*model), Head + Line("1.685000", "2.730000", "1.845000", "2.610000") +
                                   Line("1.845000", "2.610000", "3.465000", "4.770000") +
                                   Line("3.465000", "4.770000", "3.305000", "4.890000") +
                                   Line("3.305000", "4.890000", "1.685000", "2.730000") + Tail);
}

TEST(DxfExport, WritesTheFileWithCrLfLineEnds) {
    ScratchDir dir;
    auto model = ModelFromText(OneMember(117, 67, 370, 187, 370));
    std::string error;
    ASSERT_EQ(WriteDxfFile(*model, (dir / "frame.dxf").string(), &error), 0) << error;
    EXPECT_EQ(ReadFileBytes(dir / "frame.dxf"), DxfText(*model));
}
