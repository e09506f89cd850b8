// The data and results windows, printing from the menus and the clipboard copy, on the
// recording platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "app/Commands.h"
#include "app/Redraw.h"
#include "app/ReportWindows.h"
#include "io/PrintJob.h"
#include "model/Removal.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"

namespace {

using Kind = PrintCall::Kind;

// The loaded triangle in a program on the recording platform.
struct TriangleApp {
    // The app is built on a reference to this platform, so the platform is declared first: members
    // are built top down and destroyed bottom up, and the app is gone before the platform is.
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    // Runs after both members are initialised, so the app and its model already exist when the
    // triangle is put in.
    TriangleApp() { PutLoadedTriangle(app->model); }
};

// A plain substring test. Callers put "\r\n" before a number so that it matches only at the start
// of a report line, not inside some other figure.
bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Keeps the text calls alone. The document title sits in the first call of a record, which is of
// another kind, so index 0 here is the first line of the report itself.
std::vector<std::string> PrintedTexts(const PrintRecord &record) {
    std::vector<std::string> texts;
    for (const PrintCall &call : record.Calls(Kind::Text)) texts.push_back(call.text);
    return texts;
}

}  // namespace

// Keeps the first text and revision, adds a joint, and then shows that repeating the menu command
// leaves both alone while activating the window brings the new joint in.
TEST(ReportWindows, ViewDataOpensOneWindowThatActivationRebuilds) {
    TriangleApp t;
    App &app = *t.app;
    RunCommand(app, 304);
    ASSERT_TRUE(app.reports.data.open);
    // Taken by value before the edit, as is the text below, so that later checks compare against
    // the state at first opening.
    const uint32_t revision = app.reports.revision;
    const std::string first = app.reports.data.text;
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this title.
    EXPECT_EQ(first.rfind("Gantrywork - Numerical Data\r\n", 0), 0u);
    EXPECT_TRUE(Has(first, "\r\n 003")) << "three joint lines";
    EXPECT_FALSE(Has(first, "\r\n 004"));

    // A fourth joint at x 387: X = (387 - 27) / 40 = 9.00 inches.
    MarkStructureChanged(app.model.settings);
    PutJoint(app.model, 387, 250);
    RunCommand(app, 304);   // already open: neither refreshed nor opened again
    EXPECT_EQ(app.reports.revision, revision);
    EXPECT_EQ(app.reports.data.text, first);

    // Activation is the step that rebuilds the text: joint 4, absent after the repeated command,
    // is expected from here on.
    ActivateReportWindow(app, ReportKind::Data);
    EXPECT_TRUE(Has(app.reports.data.text, "\r\n 004       9.00"));

    EXPECT_TRUE(RunReportWindowCommand(app, ReportKind::Data, 300));   // Close Data
    EXPECT_FALSE(app.reports.data.open);
    // Compared with the revision of the first opening, so the check holds whether activating,
    // closing or both raised it.
    EXPECT_GT(app.reports.revision, revision);
}

// Spoils a member length after the analysis and gives the joints recognisable positions, then
// activates the window: the length must be worked out again, the positions must stay.
TEST(ReportWindows, ResultsWindowRecomputesLengthsWithoutMovingTheDisplayedJoints) {
    TriangleApp t;
    App &app = *t.app;
    RunCommand(app, 122);
    // An assertion that stops the test, since the results window is meant to be checked here with
    // a valid analysis behind it.
    ASSERT_EQ(app.model.settings.ResultsValid, 1);
    RunCommand(app, 230);
    ASSERT_TRUE(app.reports.results.open);
    EXPECT_EQ(app.reports.results.text.rfind("Gantrywork - Numerical Results\r\n", 0), 0u);

    // Displayed positions in pixels, as Show Displacement leaves them; a lost length.
    for (int16_t j = 1; j <= 3; ++j) app.model.JointTable[j].worldX = 100.0f + j;
    // Zero wipes out the length left by the analysis, so a 5.0 found later can only have been
    // computed during activation.
    app.model.MemberTable[1].length = 0;
    ActivateReportWindow(app, ReportKind::Results);
    // Exact comparison is intended: 101, 102 and 103 are represented exactly as floats, and an
    // untouched value must come back identical.
    for (int16_t j = 1; j <= 3; ++j) EXPECT_EQ(app.model.JointTable[j].worldX, 100.0f + j);
    EXPECT_NEAR(app.model.MemberTable[1].length, 5.0, 1e-5);   // 200 pixels at 40 per inch
    EXPECT_TRUE(Has(app.reports.results.text, "\r\n 001   BAL4D1     5.00"));
}

// Both outcomes of an analysis go through the same steps. The report is opened for the first time
// only after a member has been removed, so its text cannot come from an earlier showing.
TEST(ReportWindows, ResultsOfAHeldOrFailedRunAreKeptForAfterAnEdit) {
    for (int16_t maximum : {0, 1}) {
        SCOPED_TRACE(maximum == 1 ? "failed at the breaking load" : "held");
        TriangleApp t;
        App &app = *t.app;
        app.model.settings.CalculateMaximum = maximum;
        RunCommand(app, 122);
        // The loop value doubles as the expected flag: with CalculateMaximum 0 the triangle holds
        // and StructureFailed is 0, with 1 it is loaded until it breaks and the flag is 1.
        ASSERT_EQ(app.model.StructureFailed, maximum);
        MarkStructureChanged(app.model.settings);
        RemoveMember(app.model, 1);
        RunCommand(app, 230);   // never shown before the edit
        // Only two members are left in the model, so a line numbered 003 shows that the report
        // describes the structure as it was analysed.
        EXPECT_TRUE(Has(app.reports.results.text, "\r\n 003 "));
        EXPECT_TRUE(Has(app.reports.results.text, maximum == 1 ? "*** Structure Failed ***" : "*** Structure Held ***"));
    }
}

// Follows one report through analysis, edit, printing and a second analysis. The caption and the
// text are checked at each stage, because after an edit the text stays while the caption changes.
TEST(ReportWindows, AfterAnEditTheResultsOfTheLastAnalysisStay) {
    TriangleApp t;
    App &app = *t.app;
    RunCommand(app, 122);
    EXPECT_EQ(ReportWindowCaption(app, ReportKind::Results), "Gantrywork - Results");
    // Deleting member 1 moves the member records but not the end forces: the report of
    // the last analysis is what stays on show and on paper, under a title that says so.
    MarkStructureChanged(app.model.settings);
    RemoveMember(app.model, 1);
    RunCommand(app, 230);   // opened before the tick greys the item
    // A copy, not a reference, so that the activation below cannot change what it is compared
    // with.
    const std::string shown = app.reports.results.text;
    EXPECT_TRUE(Has(shown, "\r\n 003 ")) << "three member lines";
    ActivateReportWindow(app, ReportKind::Results);
    EXPECT_EQ(app.reports.results.text, shown);
    EXPECT_EQ(ReportWindowCaption(app, ReportKind::Results), "Gantrywork - Results (out of date)");
    // The out-of-date mark belongs to the results alone; the data window is rebuilt from the
    // current model and keeps its plain caption.
    EXPECT_EQ(ReportWindowCaption(app, ReportKind::Data), "Gantrywork - Data");

    EXPECT_TRUE(RunReportWindowCommand(app, ReportKind::Results, 277));   // Print Results
    ASSERT_EQ(t.platform.printed.size(), 1u);
    EXPECT_EQ(t.platform.printed[0].calls[0].text, "Gantrywork Results");
    // The paper is compared with the text on show before printing, split by the same function into
    // print lines, so a report recomputed from the edited model would be noticed.
    EXPECT_EQ(PrintedTexts(t.platform.printed[0]), ReportPrintLines(shown));

    // A new analysis brings the report up to date again.
    RunCommand(app, 122);
    ActivateReportWindow(app, ReportKind::Results);
    // The new analysis sees the two remaining members, so the third line disappears and the
    // caption loses its mark.
    EXPECT_FALSE(Has(app.reports.results.text, "\r\n 003 "));
    EXPECT_EQ(ReportWindowCaption(app, ReportKind::Results), "Gantrywork - Results");
}

TEST(ReportWindows, PrintDataPrintsTheRebuiltReport) {
    TriangleApp t;
    App &app = *t.app;
    RunCommand(app, 304);
    RunReportWindowCommand(app, ReportKind::Data, 299);
    ASSERT_EQ(t.platform.printed.size(), 1u);
    const std::vector<std::string> texts = PrintedTexts(t.platform.printed[0]);
    // Guards the three indexed reads below; a shorter record ends the test here.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Gantrywork - Numerical Data");
    EXPECT_EQ(texts[1], " ");   // the blank line of one space prints
    // Nothing follows the dash because the triangle was built in memory and no file path was set.
    EXPECT_EQ(texts[2], "File Path  - ");
    EXPECT_EQ(t.platform.printed[0].calls[0].text, "Gantrywork Data");
}

// Prints from the main menu and from both report windows, then runs three more print commands
// against a cancelled dialog and two failing devices.
TEST(ReportWindows, PrintModelFromEveryMenuCancelAndFailure) {
    TriangleApp t;
    App &app = *t.app;
    RunCommand(app, 1005);
    ASSERT_EQ(t.platform.printed.size(), 1u);
    EXPECT_EQ(t.platform.printed[0].calls[0].text, "Gantrywork Drawing");
    EXPECT_EQ(t.platform.printed[0].Count(Kind::Polygon), 3);
    // The first and last cursor changes bracket the job: the wait cursor comes up before anything
    // else and the normal one is back at the end.
    EXPECT_EQ(t.platform.cursors.front(), CursorKind::Wait);
    EXPECT_EQ(t.platform.cursors.back(), CursorKind::Normal);

    RunCommand(app, 304);
    RunCommand(app, 230);
    EXPECT_TRUE(RunReportWindowCommand(app, ReportKind::Data, 307));
    EXPECT_TRUE(RunReportWindowCommand(app, ReportKind::Results, 306));
    // One drawing from the main menu plus one from each report window makes three.
    EXPECT_EQ(t.platform.printed.size(), 3u);

    // Cancel prints nothing and says nothing; a device that cannot finish is reported.
    t.platform.printers = {std::nullopt, Kind::EndDoc, Kind::StartDoc};
    // The entries in printers are used up one per dialog, in order. This command takes the empty
    // one, a cancel; the next two commands take the failures at EndDoc and StartDoc.
    RunCommand(app, 1005);
    EXPECT_EQ(t.platform.printed.size(), 3u);
    EXPECT_TRUE(t.platform.messages.empty());
    RunCommand(app, 1005);
    RunReportWindowCommand(app, ReportKind::Results, 277);
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(t.platform.messages[0].text, "Error: Cannot print Gantrywork Drawing");
    EXPECT_EQ(t.platform.messages[1].text, "Error: Cannot print Gantrywork Results");
    // Cancelled and failed attempts count as well: 1 from the main menu, 2 from the report windows
    // and 3 from the scripted printers give 6.
    EXPECT_EQ(t.platform.printDialogs, 6);
}

TEST(ReportWindows, CopyToClipboardPlacesTheWholeBackBuffer) {
    TriangleApp t;
    App &app = *t.app;
    // Draws the back buffer first, so that the copy has a picture to be compared with and the
    // border pixel below is set.
    FullRedraw(app);
    RunCommand(app, 176);
    ASSERT_EQ(t.platform.clipboard.size(), 1u);
    const Image &copied = t.platform.clipboard[0];
    EXPECT_EQ(copied.Width(), 634);
    EXPECT_EQ(copied.Height(), 436);
    EXPECT_EQ(copied, app.drawing.BackBuffer);
    EXPECT_EQ(copied.At(27, 10), BlackPixel);   // the grid border's corner
}

// The same caption has a different id in each window, for example Copy is 302 in one and 283 in
// the other, so an id has to be looked up together with its window kind.
TEST(ReportWindows, WindowMenusCarryTheirItemsAndIds) {
    struct Expected {
        ReportKind kind;
        std::vector<std::pair<std::string, int16_t>> items;
    } windows[] = {
        {ReportKind::Data,
         {{"Print Model ...", 307}, {"Print Data ...", 299}, {"Close Data", 300}, {"Cut", 301}, {"Copy", 302},
          {"Paste", 305}, {"Select All", 303}}},
        {ReportKind::Results,
         {{"Print Model ...", 306}, {"Print Results ...", 277}, {"Close Results", 275}, {"Cut", 284}, {"Copy", 283},
          {"Paste", 285}, {"Select All", 175}}},
    };
    for (const Expected &window : windows) {
        SCOPED_TRACE(ReportWindowTitle(window.kind));
        const std::vector<ReportMenuItem> &menu = ReportWindowMenu(window.kind);
        // Stops on a length mismatch, because the loop below indexes both lists with the same
        // counter.
        ASSERT_EQ(menu.size(), window.items.size());
        for (size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(menu[i].caption, window.items[i].first);
            EXPECT_EQ(menu[i].id, window.items[i].second);
            // The first three entries of either list belong to the File popup and the remaining
            // four to Edit, so the order of the table matters.
            EXPECT_EQ(std::string(menu[i].popup), i < 3 ? "&File" : "&Edit");
        }
        // Index 3 is Cut and index 6 is Select All in both tables.
        EXPECT_EQ(ReportEditActionOf(window.kind, window.items[3].second), ReportEditAction::Cut);
        EXPECT_EQ(ReportEditActionOf(window.kind, window.items[6].second), ReportEditAction::SelectAll);
    }
    EXPECT_STREQ(ReportWindowTitle(ReportKind::Data), "Gantrywork - Data");
    EXPECT_STREQ(ReportWindowTitle(ReportKind::Results), "Gantrywork - Results");
}
