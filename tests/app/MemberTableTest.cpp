// The member table window: its rows against the results report, sorting, the clipboard's
// cells, Save as CSV and the out-of-date rule of the results window.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/MemberTableWindow.h"
#include "app/ReportWindows.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/TestSupport.h"

namespace {

// Built on getline, so a separator at the very end adds no empty last part: "a\tb\t" gives two
// parts, not three, and an empty text gives none. Empty parts in the middle are kept.
std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

// The member lines of a results report, each split at its spaces ("<NG>" taken off the ratio).
std::vector<std::vector<std::string>> ReportMemberLines(const std::string &report) {
    std::vector<std::vector<std::string>> lines;
    for (std::string line : Split(report, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) {
            // Either spelling ends as one ratio field. "<NG> 1.01" leaves an empty word, dropped
            // on the next line, and then "1.01"; "<NG>12.50" leaves "12.50".
            if (word.rfind("<NG>", 0) == 0) word = word.substr(4);   // "<NG> 1.01" or "<NG>12.50"
            if (!word.empty()) fields.push_back(word);
        }
        // A member line is known by its shape: exactly nine fields, the first all digits. Headings
        // and other text of the report fall out here.
        if (fields.size() != 9 || fields[0].find_first_not_of("0123456789") != std::string::npos) continue;
        fields[0] = std::to_string(std::stoi(fields[0]));   // "001" is member 1
        lines.push_back(fields);
    }
    return lines;
}

// Runs the app on the headless platform. The platform is declared before the app because the app
// is constructed from it, and so is also destroyed after it.
class MemberTableTest : public testing::Test {
protected:
    RecordingPlatform platform;
    App app{platform};

    // The assertions here end only this helper, not the test that called it. On return without a
    // failure the example is open and its results are valid.
    void AnalyseExample(const std::string &name) {
        ASSERT_EQ(OpenStructureFileAt(app, SourcePath("examples/" + name).string()), 0);
        app.model.settings.AnimationDelay = 0;
        RunCommand(app, CmdAnalyze);
        ASSERT_EQ(app.model.settings.ResultsValid, 1);
    }
};

}  // namespace

// Compares as text, so rounding and number format must agree with the report too, not just the
// values. Rows are taken in member order: row r is member r + 1, as MemberTable counts from 1.
TEST_F(MemberTableTest, RowsCarryTheResultsReportsNumbersForEachExample) {
    for (const char *name : {"pratt-truss.gwd", "si-bridge.gwd", "glued-frame.gwd"}) {
        SCOPED_TRACE(name);
        AnalyseExample(name);
        RunCommand(app, CmdViewMemberTable);
        ASSERT_TRUE(app.memberTable.open);
        const MemberTableData &table = app.memberTable.table;
        const auto report = ReportMemberLines(CurrentResultsReport(app));
        ASSERT_EQ(table.rows.size(), static_cast<size_t>(app.model.MemberCount));
        ASSERT_EQ(report.size(), table.rows.size());
        for (size_t r = 0; r < report.size(); ++r) {
            SCOPED_TRACE(r + 1);
            const std::vector<std::string> &cells = table.rows[r].cells;
            // Cells 0 to 8 run from the member number to the ratio. Cell 9, the mode, is not
            // compared; cell 10 is the Broken column, which says "yes" only above 1.0, so a ratio
            // of exactly 1.0 leaves it empty.
            for (size_t c = 0; c < 9; ++c) EXPECT_EQ(cells[c], report[r][c]) << table.headings[c];
            EXPECT_EQ(cells[10], app.model.MemberTable[static_cast<int>(r + 1)].ratio > 1.0f ? "yes" : "");
        }
        // Closed so that the next example's command opens the window afresh on its own results.
        CloseMemberTableWindow(app);
    }
}

TEST_F(MemberTableTest, SortsByAnyColumnAndCopiesCellsWithOneHeaderRow) {
    AnalyseExample("pratt-truss.gwd");
    RunCommand(app, CmdViewMemberTable);
    const int ratio = static_cast<int>(MemberColumn::Ratio);
    SortMemberTableBy(app, ratio);
    SortMemberTableBy(app, ratio);   // again: the other way round, largest first
    const MemberTableData &table = app.memberTable.table;
    ASSERT_FALSE(table.rows.empty());
    for (size_t r = 1; r < table.rows.size(); ++r)
        EXPECT_GE(table.rows[r - 1].keys[static_cast<size_t>(ratio)], table.rows[r].keys[static_cast<size_t>(ratio)]);
    // The first row is the member the summary names first to fail.
    int governing = 0;
    // The strict comparison keeps the lowest number when two members tie. The index expression
    // sets governing while it reads the ratio. If no ratio were above 0, governing would stay 0
    // and the check below would fail.
    float largest = 0;
    for (int m = 1; m <= app.model.MemberCount; ++m)
        if (app.model.MemberTable[m].ratio > largest) largest = app.model.MemberTable[governing = m].ratio;
    EXPECT_EQ(table.rows[0].cells[0], std::to_string(governing));

    SortMemberTableBy(app, static_cast<int>(MemberColumn::Section));   // text: A before B
    for (size_t r = 1; r < app.memberTable.table.rows.size(); ++r)
        EXPECT_LE(app.memberTable.table.rows[r - 1].cells[1], app.memberTable.table.rows[r].cells[1]);

    // The copy has to follow the order now on screen, by section, since each line is compared with
    // the row at the same place.
    ASSERT_TRUE(RunMemberTableCommand(app, CmdMemberTableCopy));
    ASSERT_EQ(platform.clipboardTexts.size(), 1u);
    const std::vector<std::string> lines = Split(platform.clipboardTexts[0], '\n');
    ASSERT_EQ(lines.size(), app.memberTable.table.rows.size() + 1);
    EXPECT_EQ(lines[0], "No.\tSection\tL (in)\tF (lbs.)\tM (in-lbs.)\tTu (lbs.)\tCu (lbs.)\tMu (in-lbs.)\tRatio\tMode\tBroken");
    for (size_t r = 1; r < lines.size(); ++r) {
        SCOPED_TRACE(lines[r]);
        std::vector<std::string> cells = Split(lines[r], '\t');
        // Split drops the empty part after a closing tab, so an unbroken member's line would come
        // out one cell short of its row.
        if (lines[r].back() == '\t') cells.push_back("");   // an empty Broken cell
        EXPECT_EQ(cells, app.memberTable.table.rows[r - 1].cells);
    }
}

TEST_F(MemberTableTest, SavesCsvAndAfterAnEditKeepsTheLastResultsMarkedOutOfDate) {
    AnalyseExample("pratt-truss.gwd");
    RunCommand(app, CmdViewMemberTable);
    EXPECT_EQ(MemberTableCaption(app), "Gantrywork - Member Table");
    // A copy, not a reference: it must still hold the analysis rows after the window has had its
    // chance to refresh.
    const std::vector<MemberTableRow> analysed = app.memberTable.table.rows;

    ScratchDir dir;
    // The path has no extension, yet the file is read back as members.csv, so the command has to
    // add it.
    const std::string path = (dir / "members").string();
    platform.paths.push_back(path);
    ASSERT_TRUE(RunMemberTableCommand(app, CmdMemberTableSaveCsv));
    const std::string saved = ReadFileBytes(dir / "members.csv");
    EXPECT_EQ(saved, MemberTableCsvText(app.memberTable.table));
    EXPECT_EQ(saved.rfind("No.,Section,L (in),F (lbs.),", 0), 0u);

    // An edit: the rows of the analysis stay, and the caption says they are overtaken.
    MarkStructureChanged(app.model.settings);
    // Changed behind the table's back: rows rebuilt from the model on activation would now differ
    // from the saved copy and fail the comparison.
    app.model.MemberTable[1].ratio = 0;
    ActivateMemberTableWindow(app);
    EXPECT_EQ(MemberTableCaption(app), "Gantrywork - Member Table (out of date)");
    ASSERT_EQ(app.memberTable.table.rows.size(), analysed.size());
    for (size_t r = 0; r < analysed.size(); ++r) EXPECT_EQ(app.memberTable.table.rows[r].cells, analysed[r].cells);

    RunMemberTableCommand(app, CmdMemberTableClose);
    EXPECT_FALSE(app.memberTable.open);
}
