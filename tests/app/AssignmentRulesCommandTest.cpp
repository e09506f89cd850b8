// Analysis, Assignment Rules...: loading and clearing a rules file, and what the summary and
// the results report say with rules and without, on the recording platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/ReportWindows.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// The loaded triangle (three BAL4D1 members, 5 inches between its supports) in a program.
struct RulesApp {
    ScratchDir scratch;
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    RulesApp() {
        PutLoadedTriangle(app->model);
        // One load step and no step delays, which keeps the runs short and leaves the summary and
        // report unaffected.
        app->model.settings.AnimationDelay = 0;
    }
    // Writes the rules file and loads it through the menu item.
    void Load(const std::string &name, const std::string &toml) {
        WriteFileBytes(scratch / name, toml);
        // The file dialog takes its answer from this queue, so the path has to be there before the
        // command runs. Call this with no rules loaded: otherwise the same menu item asks about
        // clearing them.
        platform.paths.push_back((scratch / name).string());
        RunCommand(*app, CmdAssignmentRules);
    }
    // Each language has its own menu with its own check mark, so the tests ask for both.
    bool Checked(Language language) const { return IsMenuItemChecked(app->menus, language, CmdAssignmentRules); }
};

bool EndsWith(const std::string &text, const std::string &end) {
    // The length test must come first: the sizes are unsigned, and a longer ending would make the
    // subtraction wrap round.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(AssignmentRules, BrokenAndKeptRulesEndTheSummaryAndTheReport) {
    struct Case {
        const char *toml;
        const char *summary;
        Pixel colour;
        const char *reportEnd;
    };
    // The first file allows 2 members where there are 3. The second breaks four rules: three
    // members with a section not on its list, and a span of 5.00 outside 5.5 to 6.5. Without a
    // title the report names the file instead.
    const Case cases[] = {
        {"title = \"Spring term\"\nmax_members = 2\nspan_in = 5.0\n", " Rules: 1 broken ", MakePixel(255, 0, 0),
         "Assignment Rules: Spring term\r\nRules: 1 broken\r\n  members 3 over 2\r\n \r\n"},
        {"max_members = 3\nsections = [\"BAL6D1\"]\nspan_in = 6.0\nspan_tolerance_in = 0.5\n", " Rules: 4 broken ",
         MakePixel(255, 0, 0),
         "Assignment Rules: rules.toml\r\nRules: 4 broken\r\n  member 1: section BAL4D1 not allowed\r\n"
         "  member 2: section BAL4D1 not allowed\r\n  member 3: section BAL4D1 not allowed\r\n"
         "  span 5.00 in not 6.00 in within 0.500 in\r\n \r\n"},
        {"max_members = 3\nmax_joints = 3\nspan_in = 5.0\n", " Rules: met ", MakePixel(0, 128, 0),
         "Assignment Rules: rules.toml\r\nRules: met\r\n \r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.toml);
        RulesApp t;
        t.Load("rules.toml", c.toml);
        ASSERT_TRUE(t.app->rules.rules.has_value());
        EXPECT_TRUE(t.Checked(Language::English));
        EXPECT_TRUE(t.Checked(Language::Spanish));
        RunCommand(*t.app, CmdAnalyze);
        // The same model is summarised with and without rules, so the difference is exactly the
        // one line that the rules add at the end.
        const auto lines = ResultsSummaryLines(t.app->model, &*t.app->rules.rules);
        const auto plain = ResultsSummaryLines(t.app->model);
        ASSERT_EQ(lines.size(), plain.size() + 1);
        EXPECT_EQ(lines.back().text, c.summary);
        EXPECT_EQ(lines.back().y, plain.back().y + 14);
        EXPECT_EQ(lines.back().colour, c.colour);
        // The line is on the window, in its colour, below the plain summary.
        bool coloured = false;
        // Searches the 14 rows of that line for one pixel of its colour; the wording was already
        // checked above.
        for (int y = lines.back().y; y < lines.back().y + 14; ++y)
            for (int x = 40; x < 200; ++x) coloured = coloured || t.platform.window.At(x, y) == c.colour;
        EXPECT_TRUE(coloured);
        // The report text is filled in by this command, which needs the results of the analysis
        // run before it.
        RunCommand(*t.app, CmdViewResults);
        EXPECT_TRUE(EndsWith(t.app->reports.results.text, c.reportEnd)) << t.app->reports.results.text;
    }
}

TEST(AssignmentRules, WithoutRulesTheSummaryAndReportStayAsTheyWere) {
    RulesApp plain, cleared;
    cleared.Load("rules.toml", "max_members = 1\n");
    // The first question gets this queued No. The second finds the queue empty, and the platform
    // then answers Yes.
    cleared.platform.answers.push_back(MessageAnswer::No);   // keep them
    RunCommand(*cleared.app, CmdAssignmentRules);
    EXPECT_TRUE(cleared.app->rules.rules.has_value());
    RunCommand(*cleared.app, CmdAssignmentRules);             // Yes: clear them
    ASSERT_EQ(cleared.platform.messages.size(), 2u);
    EXPECT_EQ(cleared.platform.messages[1].text, "Stop checking designs against the assignment rules rules.toml?");
    EXPECT_EQ(cleared.platform.messages[1].style, MessageStyle::YesNo);
    EXPECT_FALSE(cleared.app->rules.rules.has_value());
    EXPECT_FALSE(cleared.Checked(Language::English));
    EXPECT_FALSE(cleared.Checked(Language::Spanish));

    for (RulesApp *t : {&plain, &cleared}) {
        // Both programs run the same commands, so a difference in pixels or report text could come
        // only from something the cleared rules left behind.
        RunCommand(*t->app, CmdAnalyze);
        RunCommand(*t->app, CmdViewResults);
    }
    EXPECT_EQ(cleared.platform.window.Pixels(), plain.platform.window.Pixels());
    EXPECT_EQ(cleared.app->reports.results.text, plain.app->reports.results.text);
    EXPECT_EQ(plain.app->reports.results.text.find("Rules"), std::string::npos);
}

TEST(AssignmentRules, ABadFileIsShownAndChangesNothing) {
    RulesApp t;
    // A cancelled dialog is not an error: no message appears and no rules are set.
    t.platform.paths.push_back(std::nullopt);   // the dialog cancelled
    RunCommand(*t.app, CmdAssignmentRules);
    EXPECT_TRUE(t.platform.messages.empty());
    t.Load("bad.toml", "max_weight_g = 25.0\nmax_joints = \"forty\"\n");
    EXPECT_FALSE(t.app->rules.rules.has_value());
    EXPECT_FALSE(t.Checked(Language::English));
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Cannot read the assignment rules " + (t.scratch / "bad.toml").string() +
                                               ":\nline 2: max_joints must be a whole number of 0 or more");
    EXPECT_EQ(t.platform.messages[0].style, MessageStyle::OkError);
    // A missing file the same.
    t.platform.paths.push_back((t.scratch / "missing.toml").string());
    RunCommand(*t.app, CmdAssignmentRules);
    EXPECT_FALSE(t.app->rules.rules.has_value());
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_TRUE(EndsWith(t.platform.messages[1].text, "missing.toml:\ncannot read the rules file"));
}
