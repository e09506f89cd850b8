// File, Print Full-Size Template on the recording platform: the paper the dialog opens with,
// the pages, a cancelled dialog, a failing device and a structure too large to print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/Commands.h"
#include "model/MemberGeometry.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"

namespace {

using Kind = PrintCall::Kind;

// Sets the locale variables for one test and puts the old values back.
class LocaleVariables {
public:
    explicit LocaleVariables(const char *paper) {
        for (const char *name : {"LC_ALL", "LC_PAPER", "LANG"}) {
            const char *value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
        if (paper) setenv("LC_PAPER", paper, 1);
    }
    ~LocaleVariables() {
        for (const auto &[name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    std::vector<std::pair<const char *, std::optional<std::string>>> saved_;
};

bool Printed(const PrintRecord &record, const std::string &text) {
    for (const PrintCall &call : record.Calls(Kind::Text))
        if (call.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(TemplateCommand, OpensTheDialogWithTheLocalesPaperAndPrintsSheetsThenTheCutList) {
    for (auto [locale, paper] : {std::pair{"de_DE.UTF-8", PaperSize::A4}, std::pair{"en_US.UTF-8", PaperSize::Letter},
                                 std::pair{"C", PaperSize::Letter}}) {
        SCOPED_TRACE(locale);
        LocaleVariables variables(locale);
        RecordingPlatform platform;
        auto app = std::make_unique<App>(platform);
        Model &model = app->model;
        // An L of 5 and 2 inches: fixed at one end, on a roller against a wall at the other.
        const int16_t corner = PutJoint(model, 307, 330);
        PutMember(model, PutJoint(model, 107, 330, SupportFixed), corner);
        const int16_t end = PutJoint(model, 307, 250, SupportVerticalRoller);
        PutMember(model, corner, end);
        PutLoad(model, end, 2, 0);
        RunCommand(*app, 1006);
        ASSERT_EQ(platform.dialogPapers, std::vector<PaperSize>{paper});
        ASSERT_EQ(platform.printed.size(), 1u);
        const PrintRecord &record = platform.printed[0];
        EXPECT_EQ(record.calls.front().text, "Gantrywork Template");
        // It fits one sheet; the cut list follows on its own page.
        EXPECT_EQ(record.Count(Kind::StartPage), 2);
        EXPECT_TRUE(Printed(record, "Sheet A1 - row A of 1, column 1 of 1"));
        EXPECT_TRUE(Printed(record, "Gantrywork - Cut List"));
        EXPECT_TRUE(Printed(record, "2 BAL4D1"));
        EXPECT_EQ(record.calls.back().kind, Kind::EndDoc);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(platform.cursors.back(), CursorKind::Normal);
    }
}

TEST(TemplateCommand, CancelPrintsNothingAndAFailureOrAnOversizedStructureIsReported) {
    LocaleVariables variables(nullptr);
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    PutMember(app->model, PutJoint(app->model, 107, 330), PutJoint(app->model, 307, 330));
    platform.printers = {std::nullopt, Kind::EndPage};
    RunCommand(*app, 1006);
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_TRUE(platform.messages.empty());
    RunCommand(*app, 1006);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Error: Cannot print Gantrywork Template");
    EXPECT_EQ(platform.printed.back().calls.back().kind, Kind::AbortDoc);

    // A joint a file put 30000 pixels away: 750 inches of sheets are refused, not printed.
    app->model.JointTable[2].x = 30000;
    for (int16_t m = 1; m <= app->model.MemberCount; ++m) DeriveMember(app->model, m);
    RunCommand(*app, 1006);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text.rfind("The template needs ", 0), 0u) << platform.messages[1].text;
    EXPECT_NE(platform.messages[1].text.find("; at most 100 are printed."), std::string::npos);
    EXPECT_EQ(platform.printed.back().Count(Kind::StartDoc), 0);
}
