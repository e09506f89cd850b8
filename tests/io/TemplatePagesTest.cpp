// The template's sheets on the recording print device: grid names, margins the printer can
// print, the check square, and sheets that together hold every joint.
#include <gtest/gtest.h>

#include <algorithm>

#include "IoTestSupport.h"
#include "io/LocalePaper.h"
#include "io/TemplatePages.h"
#include "model/Totals.h"
#include "platform/headless/RecordingPrintSurface.h"
#include "support/TestSupport.h"

namespace {

using Kind = PrintCall::Kind;

// Reads a drawing from the examples folder and fills in its material totals before handing it
// over, so a test gets a model that is ready to lay out and print.
std::unique_ptr<Model> Example(const std::string &name) {
    auto model = ModelFromText(ReadFileBytes(SourcePath("examples/" + name)));
    ComputeMaterialTotals(*model);
    return model;
}

// The calls of each page, in order.
std::vector<std::vector<PrintCall>> Pages(const PrintRecord &record) {
    // A StartPage opens a new list and later calls go to the newest one. Calls before the first
    // StartPage, and the EndPage and EndDoc marks, are dropped, so front() of a page is whatever
    // was recorded right after its StartPage.
    std::vector<std::vector<PrintCall>> pages;
    for (const PrintCall &call : record.calls) {
        if (call.kind == Kind::StartPage) pages.emplace_back();
        else if (!pages.empty() && call.kind != Kind::EndPage && call.kind != Kind::EndDoc) pages.back().push_back(call);
    }
    return pages;
}

}  // namespace

TEST(TemplatePages, SheetNamesRunLettersDownAndNumbersAcross) {
    // Rows and columns count from 0 but the printed number counts from 1, so {25, 2} is Z3. Row 25
    // takes the last single letter, and row 26 carries over to AA.
    const std::tuple<int, int, const char *> cases[] = {{0, 0, "A1"}, {0, 1, "A2"}, {1, 0, "B1"}, {25, 2, "Z3"}, {26, 0, "AA1"}};
    for (auto [row, column, name] : cases) EXPECT_EQ(TemplateSheetName(row, column), name);
}

TEST(TemplatePages, SheetsKeepToThePrintableAreaAndTogetherHoldEveryJoint) {
    PrintableSheet narrow = WholeSheet(PaperSize::A4);
    // Sizes are in hundredths of an inch, in the order left, top, right, bottom. Here the top
    // limit of 60 exceeds the 40 unit margin and must win, while at the sides 25 is less than 40
    // and the margin must win.
    narrow.printable = {25, 60, narrow.width - 25, narrow.height - 25};   // a printer that needs 0.6 in at the top
    for (const PrintableSheet &sheet : {WholeSheet(PaperSize::Letter), WholeSheet(PaperSize::A4), narrow}) {
        for (const char *name : {"pratt-truss.gwd", "si-bridge.gwd"}) {
            SCOPED_TRACE(std::string(name) + " on a sheet " + std::to_string(sheet.width));
            const auto model = Example(name);
            PrintRecord record;
            RecordingPrintSurface surface(record, Kind::Text, sheet);
            ASSERT_EQ(PrintTemplateDocument(surface, *model, name), 0);
            const TemplateLayout layout = LayOutTemplate(*model, sheet);
            const std::vector<std::vector<PrintCall>> pages = Pages(record);
            // The document has at least one page beyond the sheets of the layout. Stopping here on
            // failure also keeps the index into pages within range in the check square loop below.
            ASSERT_GT(pages.size(), static_cast<size_t>(layout.Sheets()));

            // Page point (0, 0) is the sheet's corner; every line lies 0.4 in or more inside its edges and
            // inside the printable area.
            const int left = std::max(sheet.printable.left, 40), top = std::max(sheet.printable.top, 40);
            const int right = std::min(sheet.printable.right, sheet.width - 40), bottom = std::min(sheet.printable.bottom, sheet.height - 40);
            for (const std::vector<PrintCall> &page : pages) {
                ASSERT_EQ(page.front().kind, Kind::Origin);
                // Page y grows upward, so distances down the sheet are negative. For the narrow
                // sheet the expected origin is (25, -60).
                EXPECT_EQ(page.front().points[0], (PagePoint{sheet.printable.left, -sheet.printable.top}));
                for (const PrintCall &call : page) {
                    for (const PagePoint &p : call.points) {
                        // The origin's point is an offset and not ink. Its x of 25 on the narrow
                        // sheet would fail the limit of 40.
                        if (call.kind == Kind::Origin) continue;
                        EXPECT_TRUE(p.x >= left && p.x <= right && -p.y >= top && -p.y <= bottom) << p.x << ", " << p.y;
                    }
                }
            }

            // The check square: the first square polygon of the sheet, 1 inch or 2 cm (to the nearest unit) a side.
            const int side = model->settings.EnglishUnits == 1 ? 100 : 79;
            // Sheet s is looked up as page s, so the sheets have to be printed before the extra
            // pages. In SI the side is 79 because 2 cm is 78.7 hundredths of an inch.
            for (int s = 0; s < layout.Sheets(); ++s) {
                bool found = false;
                for (const PrintCall &call : pages[static_cast<size_t>(s)]) {
                    if (call.kind != Kind::Polygon || call.points.size() != 4) continue;
                    const auto [minX, maxX] = std::minmax({call.points[0].x, call.points[1].x, call.points[2].x, call.points[3].x});
                    const auto [minY, maxY] = std::minmax({call.points[0].y, call.points[1].y, call.points[2].y, call.points[3].y});
                    // The square must touch the upper right corner of the usable area exactly,
                    // which keeps other four-cornered polygons from passing for it.
                    if (maxX == right && maxY == -top && maxX - minX == side && maxY - minY == side) found = true;
                }
                EXPECT_TRUE(found) << "sheet " << s;
            }

            // Each joint's centre falls on some sheet's part, clear of its edge by the joint marker.
            for (int16_t j = 1; j <= model->JointCount; ++j) {
                // Drawing pixels become layout units with x counted from pixel 27 and y flipped
                // about pixel 410, so a joint at (27, 410) lands on (0, 0) and joints higher in
                // the drawing get a larger y.
                const double x = (model->JointTable[j].x - 27) * layout.unitsPerPixel;
                const double y = (410 - model->JointTable[j].y) * layout.unitsPerPixel;
                EXPECT_GT(x, layout.left + 6);
                // Neighbouring sheets share a strip, so a sheet advances the layout by StepX but
                // the last one still reaches TemplateOverlap further. The same holds downward for
                // the rows.
                EXPECT_LT(x, layout.left + layout.columns * layout.StepX() + TemplateOverlap - 6);
                EXPECT_LT(y, layout.top - 6);
                EXPECT_GT(y, layout.top - layout.rows * layout.StepY() - TemplateOverlap + 6);
            }
        }
    }
}

TEST(TemplatePages, PaperComesFromTheLocaleNameElseLetter) {
    // The territory decides, not the language: en_US is Letter and en_GB is A4. A name without a
    // territory falls back to Letter, and an encoding or a modifier such as @euro changes nothing.
    const std::pair<const char *, PaperSize> cases[] = {
        {"", PaperSize::Letter},           {"C", PaperSize::Letter},          {"POSIX", PaperSize::Letter},
        {"C.UTF-8", PaperSize::Letter},    {"en", PaperSize::Letter},         {"en_US.UTF-8", PaperSize::Letter},
        {"fr_CA.UTF-8", PaperSize::Letter}, {"es_MX", PaperSize::Letter},     {"de_DE.UTF-8", PaperSize::A4},
        {"en_GB", PaperSize::A4},          {"es_ES.UTF-8@euro", PaperSize::A4}, {"pt_BR.UTF-8", PaperSize::A4},
    };
    for (auto [name, paper] : cases) EXPECT_EQ(PaperSizeOfLocale(name), paper) << name;
}
