// The printed drawing and reports on a recording device: documents, pages and page points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "io/PrintJob.h"
#include "platform/headless/RecordingPrintSurface.h"
#include "render/Glyphs.h"

namespace {

using Kind = PrintCall::Kind;

// The set is loaded once and returned by reference. Tests compare the addresses of its images with
// those the surface recorded, so a copy would make them fail.
const GlyphImageSet &Glyphs() {
    static const GlyphImageSet glyphs = LoadGlyphImages();
    return glyphs;
}

// Drops the drawing calls and keeps the calls that control the document and its pages, so their
// order can be compared without the content.
std::vector<Kind> Sequence(const PrintRecord &record) {
    std::vector<Kind> kinds;
    for (const PrintCall &call : record.calls)
        if (call.kind != Kind::Text && call.kind != Kind::Polygon && call.kind != Kind::Cell) kinds.push_back(call.kind);
    return kinds;
}

// Joint 1 at the given pixel with a support and a load, no members.
Model OneJoint(int16_t x, int16_t y, int16_t support, float fy, float fx) {
    // The tables are used from index 1, which makes joint 1 the first entry.
    Model model;
    model.JointCount = 1;
    model.JointTable[1].x = x;
    model.JointTable[1].y = y;
    model.JointTable[1].support = support;
    model.LoadTable[1].fy = fy;
    model.LoadTable[1].fx = fx;
    return model;
}

std::string NumberedLines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "Line " + std::to_string(n) + "\r\n";
    return text;
}

}  // namespace

TEST(PrintGeometry, PixelsTurnAQuarterTurnOntoThePage) {
    // s(v) = trunc(v * 100 / 40) * 9.5 / 15; the page point is (s(y), s(x) - 1025), truncated.
    struct Case {
        int x, y;
        PagePoint page;
    } cases[] = {
        {67, 370, {585, -919}},    // s(370) = 925 * 0.6333 = 585.83; s(67) = 167 * 0.6333 - 1025 = -919.23
        {27, 10, {15, -982}},      // the DrawingArea's top left: s(10) = 25 * 0.6333 = 15.8
        {627, 410, {649, -32}},    // its bottom right: s(410) = 649.17, s(627) = 1567 * 0.6333 - 1025 = -32.57
        {69, 373, {590, -916}},    // s(69) = 172 * 0.6333 - 1025 = -916.07, truncated toward zero
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(DrawingToPage(c.x, c.y), c.page);
    }
}

TEST(PrintDrawing, EmptyStructurePrintsOnlyTheTwoHeadings) {
    Model model;
    PrintRecord record;
    RecordingPrintSurface surface(record);
    EXPECT_EQ(PrintDrawingDocument(surface, model, Glyphs(), "/home/class/bridge.gwd"), 0);

    // The origin is set after the page starts and before it ends. Even an empty structure uses one
    // full page.
    EXPECT_EQ(Sequence(record), (std::vector<Kind>{Kind::StartDoc, Kind::StartPage, Kind::Origin, Kind::EndPage, Kind::EndDoc}));
    EXPECT_EQ(record.calls[0].text, "Gantrywork Drawing");
    EXPECT_EQ(record.Calls(Kind::Origin)[0].points[0], (PagePoint{-75, 30}));
    const std::vector<PrintCall> texts = record.Calls(Kind::Text);
    // Guards the indexed reads that follow; EXPECT would go on and read past the end.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Gantrywork - Structure Drawing");
    EXPECT_EQ(texts[0].points[0], (PagePoint{0, 0}));
    EXPECT_EQ(texts[1].text, "File Path  - /home/class/bridge.gwd");
    // Page y values fall towards the bottom of the sheet, so -12 is the line below the first
    // heading.
    EXPECT_EQ(texts[1].points[0], (PagePoint{0, -12}));
    EXPECT_EQ(texts[1].font, PrintFont::Upright);
    EXPECT_EQ(record.Count(Kind::Polygon) + record.Count(Kind::Cell), 0);
}

TEST(PrintDrawing, LongPathIsCutToTheLineBuffer) {
    Model model;
    PrintRecord record;
    RecordingPrintSurface surface(record);
    const std::string path(300, 'p');
    PrintDrawingDocument(surface, model, Glyphs(), path);
    const std::string line = record.Calls(Kind::Text)[1].text;
    EXPECT_EQ(line.size(), 256u);
    // The label "File Path  - " takes 13 characters, which leaves 256 - 13 = 243 for the path.
    EXPECT_EQ(line, "File Path  - " + std::string(243, 'p'));
}

// The page shows the drawing turned by a quarter: page x comes from drawing y, which grows
// downwards, so a downward load points to the right on paper.
TEST(PrintDrawing, DownwardLoadOnAHingePrintsTheHingeAndOneArrowToTheRight) {
    const Model model = OneJoint(67, 370, SupportHinge, -1.0f, 0.0f);
    PrintRecord record;
    RecordingPrintSurface surface(record);
    PrintDrawingDocument(surface, model, Glyphs(), "");
    const std::vector<PrintCall> cells = record.Calls(Kind::Cell);
    ASSERT_EQ(cells.size(), 2u);
    // The joint prints at (585, -919).
    EXPECT_EQ(cells[0].image, &Glyphs()[IDB_HINGE]);
    // The fourth cell in a row of cells 30 wide. Its corner is the joint moved by (-7, -16).
    EXPECT_EQ(cells[0].cell, (Rect{90, 0, 120, 30}));
    EXPECT_EQ(cells[0].points[0], (PagePoint{578, -935}));
    // The right-pointing arrow's mask cell, rows 9-17, its dot on the joint.
    EXPECT_EQ(cells[1].image, &Glyphs()[IDB_LOADHR]);
    EXPECT_EQ(cells[1].cell, (Rect{0, 9, 40, 18}));
    EXPECT_EQ(cells[1].points[0], (PagePoint{582, -924}));
}

// The expected cells are in printing order: the support first, then the vertical load, then the
// horizontal one. SupportNone still prints a joint glyph, whereas the code 0 prints nothing.
TEST(PrintDrawing, EachSupportAndLoadDirectionHasItsCellAndCorner) {
    struct Case {
        const char *name;
        int16_t support;
        float fy, fx;
        std::vector<std::pair<GlyphResource, PagePoint>> expected;   // corners relative to the joint
    } cases[] = {
        {"no support", SupportNone, 0, 0, {{IDB_FJOINT, {-3, -3}}}},
        {"roller", SupportHorizontalRoller, 0, 0, {{IDB_ROLLER, {-12, -15}}}},
        {"vertical roller", SupportVerticalRoller, 0, 0, {{IDB_ROLLERRT, {-12, -15}}}},
        {"fixed", SupportFixed, 0, 0, {{IDB_FIXED, {-11, -16}}}},
        {"up and right", SupportNone, 2, 3, {{IDB_FJOINT, {-3, -3}}, {IDB_LOADHL, {-37, -5}}, {IDB_LOADVD, {-4, -4}}}},
        {"left", SupportFixed, 0, -3, {{IDB_FIXED, {-11, -16}}, {IDB_LOADVU, {-4, -37}}}},
        {"unknown support code", 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Model model = OneJoint(227, 250, c.support, c.fy, c.fx);
        // Corners are compared relative to this point, so the table holds for a joint at another
        // place as well.
        const PagePoint joint = DrawingToPage(227, 250);
        PrintRecord record;
        RecordingPrintSurface surface(record);
        PrintDrawingDocument(surface, model, Glyphs(), "");
        const std::vector<PrintCall> cells = record.Calls(Kind::Cell);
        ASSERT_EQ(cells.size(), c.expected.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const GlyphResource glyph = c.expected[i].first;
            EXPECT_EQ(cells[i].image, &Glyphs()[glyph]) << GlyphResourceName(glyph);
            // This relies on the order of the resource numbers: the support glyphs come up to
            // IDB_FIXED and the loads after it. Supports print cell 3 and loads cell 1.
            const bool support = glyph <= IDB_FIXED;
            EXPECT_EQ(cells[i].cell, GlyphCell(glyph, support ? 3 : 1)) << GlyphResourceName(glyph);
            EXPECT_EQ(cells[i].points[0], (PagePoint{joint.x + c.expected[i].second.x, joint.y + c.expected[i].second.y}));
        }
    }
}

TEST(PrintDrawing, MemberOutlinesAndTurnedNumbers) {
    Model model;
    model.MemberCount = 2;
    // Member 1: P2 lies further right on the page than P1; member 2 has the other corner order.
    const PixelPoint first[4] = {{67, 367}, {187, 367}, {187, 373}, {69, 373}};
    const PixelPoint second[4] = {{67, 373}, {187, 373}, {187, 367}, {67, 367}};
    for (int i = 0; i < 4; ++i) {
        model.MemberTable[1].outline[i] = first[i];
        model.MemberTable[2].outline[i] = second[i];
    }
    PrintRecord record;
    RecordingPrintSurface surface(record);
    PrintDrawingDocument(surface, model, Glyphs(), "");

    const std::vector<PrintCall> polygons = record.Calls(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points, (std::vector<PagePoint>{{580, -919}, {580, -729}, {590, -729}, {590, -916}}));
    EXPECT_EQ(polygons[1].points, (std::vector<PagePoint>{{590, -919}, {590, -729}, {580, -729}, {580, -919}}));

    const std::vector<PrintCall> texts = record.Calls(Kind::Text);
    // The first two texts are the headings, so the member numbers start at index 2.
    ASSERT_EQ(texts.size(), 4u);
    // ((580 + 590) / 2 - 14, (-919 - 916) / 2 + 2): the half truncated toward zero, -917.
    EXPECT_EQ(texts[2].text, "1");
    EXPECT_EQ(texts[2].font, PrintFont::Turned);
    // Member 1 takes its number from its first and last corners, member 2 from the two between
    // them. The order of the corners on the page decides which end is used and how far the number
    // is moved.
    EXPECT_EQ(texts[2].points[0], (PagePoint{571, -915}));
    // ((590 + 580) / 2 + 1, (-729 - 729) / 2 + 1)
    EXPECT_EQ(texts[3].text, "2");
    EXPECT_EQ(texts[3].points[0], (PagePoint{586, -728}));
    // The model has members but no joints, and the joints are what print cells.
    EXPECT_EQ(record.Count(Kind::Cell), 0);
}

TEST(PrintReport, SixtySixLinesPutTheLastAloneAtTheTopOfPageTwo) {
    PrintRecord record;
    RecordingPrintSurface surface(record);
    EXPECT_EQ(PrintReportDocument(surface, "Gantrywork Data", NumberedLines(66)), 0);
    EXPECT_EQ(record.calls[0].text, "Gantrywork Data");
    const auto pages = record.PageTexts();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 65u);
    EXPECT_EQ(pages[0][0].points[0], (PagePoint{0, -14}));
    EXPECT_EQ(pages[0][64].text, "Line 65");
    EXPECT_EQ(pages[0][64].points[0], (PagePoint{0, -910}));
    ASSERT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1][0].text, "Line 66");
    EXPECT_EQ(pages[1][0].points[0], (PagePoint{0, -14}));
    // Every page has its window origin.
    const std::vector<PrintCall> origins = record.Calls(Kind::Origin);
    ASSERT_EQ(origins.size(), 2u);
    for (const PrintCall &origin : origins) EXPECT_EQ(origin.points[0], (PagePoint{-50, 30}));
    EXPECT_EQ(Sequence(record).back(), Kind::EndDoc);
}

// A page that is exactly full must not be followed by an empty one.
TEST(PrintReport, SixtyFiveLinesFillOneSheet) {
    PrintRecord record;
    RecordingPrintSurface surface(record);
    PrintReportDocument(surface, "Gantrywork Results", NumberedLines(65));
    EXPECT_EQ(record.Count(Kind::StartPage), 1);
    EXPECT_EQ(record.Count(Kind::Text), 65);
}

// Lines hold up to 120 characters: 250 are split into 120, 120 and 10, and exactly 120 leave no
// empty remainder. A last line without CR LF still prints.
TEST(PrintReport, BlankLinesPrintEmptyLinesVanishLongLinesWrap) {
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"blank line of one space", "A\r\n \r\nB\r\n", {"A", " ", "B"}},
        {"empty lines skipped", "A\r\n\r\n\r\nB", {"A", "B"}},
        {"nothing", "", {}},
        {"wrapped at the buffer", std::string(250, 'x') + "\r\nend", {std::string(120, 'x'), std::string(120, 'x'), std::string(10, 'x'), "end"}},
        {"exactly the buffer", std::string(120, 'y') + "\r\n", {std::string(120, 'y')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReportPrintLines(c.text), c.lines);
    }
}

// An abort is due when a page call fails inside an open document. When StartDoc or EndDoc itself
// fails, no abort follows.
TEST(PrintReport, DeviceFailuresAbandonTheDocument) {
    struct Case {
        Kind failAt;
        bool aborted;
    } cases[] = {{Kind::StartDoc, false}, {Kind::StartPage, true}, {Kind::EndPage, true}, {Kind::EndDoc, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failAt));
        PrintRecord report, drawing;
        RecordingPrintSurface reportSurface(report, c.failAt), drawingSurface(drawing, c.failAt);
        // 70 lines need two pages, but each failure strikes at the first call of its kind.
        EXPECT_EQ(PrintReportDocument(reportSurface, "Gantrywork Data", NumberedLines(70)), 1);
        EXPECT_EQ(PrintDrawingDocument(drawingSurface, Model{}, Glyphs(), ""), 1);
        for (const PrintRecord *record : {&report, &drawing}) {
            EXPECT_EQ(record->Count(Kind::AbortDoc), c.aborted ? 1 : 0);
            // Nothing is asked of the device after the failed call but the abort.
            const std::vector<Kind> sequence = Sequence(*record);
            const auto failed = std::find(sequence.begin(), sequence.end(), c.failAt);
            // Without the failed call in the list, the distance below would say nothing, so the
            // test stops here.
            ASSERT_NE(failed, sequence.end());
            // The count includes the failed call: 1 when it is the last, 2 when AbortDoc follows
            // it.
            EXPECT_EQ(sequence.end() - failed, c.aborted ? 2 : 1);
        }
    }
}
