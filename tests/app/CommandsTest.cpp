// Each command id's effect on the settings, the mode and the check marks of the attached bar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Mouse.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// Sends command ids through RunCommand and checks the settings they change and the marks on the
// menu bars. Ids and expected values are mostly plain numbers in tables, so a changed id or code
// fails here even if its named constant still compiles. Checked looks at the attached bar, while
// CheckedModeItemsOn can inspect either language's bar whether attached or not. Its result follows
// the order of its own id list, so expected lists must use that order: {167, 166}, not {166, 167}.
// Each test starts from a newly built app, in mode 119 with the English bar attached.
struct CommandTest : ::testing::Test {
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    Settings &settings = app->model.settings;

    bool Checked(int16_t id) const { return IsMenuItemChecked(app->menus, app->menus.attached, id); }
    std::vector<int16_t> CheckedModeItems() const { return CheckedModeItemsOn(app->menus.attached); }
    std::vector<int16_t> CheckedModeItemsOn(Language language) const {
        std::vector<int16_t> checked;
        for (int16_t id : {290, 167, 2002, 104, 208, 193, 159, 160, 335, 133, 164, 166, 207, 111, 112, 209, 212, 211,
                           165, 223, 319, 264, 327, 328, 333})
            if (IsMenuItemChecked(app->menus, language, id)) checked.push_back(id);
        return checked;
    }
};

TEST_F(CommandTest, ModeCommandsSetTheModeAndCheckOnlyTheirOwnItem) {
    struct Case {
        int16_t id;
        int16_t mode;
        std::vector<int16_t> checked;
    };
    // For most ids the mode equals the id. The exceptions are 166 and 167, which both select mode
    // 119 and are marked together, and 195 to 198, which set a mode but leave every listed item
    // unmarked.
    const Case cases[] = {
        {104, 104, {104}},   {2002, 2002, {2002}}, {112, 112, {112}}, {111, 111, {111}}, {264, 264, {264}},
        {223, 223, {223}},   {209, 209, {209}},    {212, 212, {212}}, {211, 211, {211}}, {207, 207, {207}},
        {208, 208, {208}},   {193, 193, {193}},    {327, 327, {327}}, {328, 328, {328}}, {159, 159, {159}},
        {160, 160, {160}},   {335, 335, {335}},    {133, 133, {133}}, {164, 164, {164}}, {165, 165, {165}},
        {319, 319, {319}},   {290, 290, {290}},    {333, 333, {333}}, {195, 195, {}},    {196, 196, {}},
        {197, 197, {}},      {198, 198, {}},       {166, 119, {167, 166}}, {167, 119, {167, 166}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, 167 would run straight after 166 with mode 119 and both marks already in
        // place, and would pass even if it did nothing.
        RunCommand(*app, 290);   // some other mode first
        RunCommand(*app, c.id);
        EXPECT_EQ(settings.EditMode, c.mode);
        EXPECT_EQ(CheckedModeItems(), c.checked);
    }
    // Choosing a mode does not count as a change to the document, so SavedFlag stays 1.
    EXPECT_EQ(settings.SavedFlag, 1);
}

TEST_F(CommandTest, MeasureSwitchesTheRulersOffFirst) {
    RunCommand(*app, CmdMeasure);
    EXPECT_EQ(settings.ShowRulers, 0);
    EXPECT_FALSE(Checked(143));
    EXPECT_TRUE(Checked(333));
    // Measure must set ShowRulers to 0 and not flip it; a flip would bring the rulers back on this
    // second run.
    RunCommand(*app, CmdMeasure);   // rulers already off: they stay off
    EXPECT_EQ(settings.ShowRulers, 0);
}

TEST_F(CommandTest, MoveClearsTheDraggedJointFlag) {
    settings.MovingJoint = 1;
    RunCommand(*app, CmdMoveJoint);
    EXPECT_EQ(settings.MovingJoint, 0);
}

TEST_F(CommandTest, TogglesFlipTheirSettingAndCheckMark) {
    struct Case {
        // A pointer to member lets one loop read a different field of Settings for each id.
        int16_t id;
        int16_t Settings::*setting;
    };
    const Case cases[] = {
        {213, &Settings::ShowGrid},          {143, &Settings::ShowRulers},
        {314, &Settings::BackgroundFaded},   {222, &Settings::SoundOn},
        {323, &Settings::UseDoubleMember},   {320, &Settings::CalculateMaximum},
        {221, &Settings::IncludeMemberWeight}, {218, &Settings::ShowBrokenMembers},
        {220, &Settings::ShowBentMembers},   {287, &Settings::ShowStressLevels},
        {329, &Settings::ShowTriangles},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The starting values need not agree, so the expected result is 1 - before, which turns 0
        // into 1 and 1 into 0. The second run must restore both setting and mark.
        int16_t before = settings.*c.setting;
        RunCommand(*app, c.id);
        EXPECT_EQ(settings.*c.setting, 1 - before);
        EXPECT_EQ(Checked(c.id), settings.*c.setting == 1);
        RunCommand(*app, c.id);
        EXPECT_EQ(settings.*c.setting, before);
        EXPECT_EQ(Checked(c.id), before == 1);
    }
    EXPECT_EQ(settings.SavedFlag, 1);
    EXPECT_EQ(settings.EditMode, 119);
}

TEST_F(CommandTest, CollapseAndDisplacementsStayOpposite) {
    // Repeats are included on purpose: choosing the same item twice in a row is where the two
    // settings could end up both 1 or both 0. A sum of 1 rules out either.
    for (int16_t id : {282, 282, 289, 289, 289, 282, 289, 282, 282}) {
        RunCommand(*app, id);
        EXPECT_EQ(settings.ShowCollapse + settings.ShowDisplacements, 1);
        EXPECT_NE(Checked(282), Checked(289));
        EXPECT_EQ(Checked(282), settings.ShowCollapse == 1);
    }
}

TEST_F(CommandTest, SpeedChoicesSetTheDelayWithOneMark) {
    // The delays cannot be computed from the id: steps of 200 hold up to 190, but 191 would then
    // give 1000 and not 2000.
    const std::pair<int16_t, int16_t> cases[] = {{186, 0}, {187, 200}, {188, 400}, {189, 600}, {190, 800}, {191, 2000}};
    for (auto [id, delay] : cases) {
        SCOPED_TRACE(id);
        RunCommand(*app, id);
        EXPECT_EQ(settings.AnimationDelay, delay);
        // Looks at all six items after each choice, so a mark left on the previous speed fails.
        for (auto [other, unused] : cases) EXPECT_EQ(Checked(other), other == id);
    }
}

TEST_F(CommandTest, SectionChoiceLeavesExistingMembersAlone) {
    int16_t a = PutJoint(app->model, 100, 200), b = PutJoint(app->model, 180, 200);
    // Created before the choice, so it takes the default section of that moment, 260, and must
    // keep it when the default moves to 280.
    int16_t m = PutMember(app->model, a, b);
    RunCommand(*app, CmdBAS4D2);
    EXPECT_EQ(settings.DefaultMaterial, 280);
    EXPECT_TRUE(Checked(280));
    EXPECT_FALSE(Checked(260));
    EXPECT_EQ(app->model.MemberTable[m].materialId, 260);
    RunCommand(*app, CmdBAL6D2);
    EXPECT_EQ(settings.DefaultMaterial, 297);
    EXPECT_FALSE(Checked(280));
}

TEST_F(CommandTest, DefaultFixityChoice) {
    RunCommand(*app, CmdDefaultPinned);
    // Pinned is stored as 3 and fixed as 0; the two items exclude each other, so each choice must
    // also remove the other's mark.
    EXPECT_EQ(settings.DefaultFixity, 3);
    EXPECT_TRUE(Checked(224));
    EXPECT_FALSE(Checked(225));
    RunCommand(*app, CmdDefaultFixed);
    EXPECT_EQ(settings.DefaultFixity, 0);
    EXPECT_FALSE(Checked(224));
    EXPECT_TRUE(Checked(225));
}

TEST_F(CommandTest, EachLanguageKeepsItsOwnMarks) {
    RunCommand(*app, CmdSpanish);
    EXPECT_EQ(app->menus.attached, Language::Spanish);
    EXPECT_TRUE(Checked(332));
    EXPECT_FALSE(Checked(331));
    // A toggle marks the attached bar alone, unlike the mode marks, which
    // BothBarsMarkTheModeInForce expects on both bars. Switching language does not bring toggle
    // marks into line.
    RunCommand(*app, CmdShowGrid);   // marks the Spanish bar only
    RunCommand(*app, CmdEnglish);
    EXPECT_EQ(app->menus.attached, Language::English);
    EXPECT_TRUE(Checked(331));
    EXPECT_FALSE(Checked(332));
    EXPECT_TRUE(Checked(213));   // the English bar still shows the grid checked
    EXPECT_TRUE(IsMenuItemChecked(app->menus, Language::Spanish, 332));
    EXPECT_FALSE(IsMenuItemChecked(app->menus, Language::Spanish, 213));
}

TEST_F(CommandTest, BothBarsMarkTheModeInForce) {
    const std::string example = SourcePath("examples/pratt-truss.gwd").string();
    const std::vector<int16_t> add = {167, 166};
    struct Case {
        const char *what;
        std::function<void()> steps;
        std::vector<int16_t> checked;
    };
    // The cases share one app and depend on their order: the click ends the About picture opened
    // by the case before it. About itself leaves the mark on 104, the click returns to the Add
    // items, and Analyze leaves no mode item marked.
    const Case cases[] = {
        {"a mode chosen on the other bar", [&] { RunCommand(*app, CmdSpanish); RunCommand(*app, CmdMoveJoint); }, {104}},
        {"New", [&] { RunCommand(*app, CmdMoveJoint); RunCommand(*app, CmdNewLargeSi); }, add},
        {"Open", [&] { RunCommand(*app, CmdMoveJoint); platform.paths = {example}; RunCommand(*app, CmdOpen); }, add},
        {"the About picture", [&] { RunCommand(*app, CmdMoveJoint); RunCommand(*app, CmdAbout); }, {104}},
        {"the click that ends it", [&] { OnLeftButtonDown(*app, {300, 200}); }, add},
        {"Analyze", [&] { platform.paths = {example}; RunCommand(*app, CmdOpen); RunCommand(*app, CmdAnalyze); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.steps();
        // Ends on English, so the next case starts with that bar attached. Both bars are read
        // after each switch, which shows that attaching a bar does not disturb the marks of
        // either.
        for (Language language : {Language::Spanish, Language::English}) {
            RunCommand(*app, language == Language::Spanish ? CmdSpanish : CmdEnglish);
            EXPECT_EQ(CheckedModeItemsOn(Language::English), c.checked);
            EXPECT_EQ(CheckedModeItemsOn(Language::Spanish), c.checked);
        }
    }
}

TEST_F(CommandTest, ResultsAvailableRenamesTheSpanishItem) {
    RunCommand(*app, CmdSpanish);
    MarkResultsAvailable(*app);
    EXPECT_EQ(settings.ResultsValid, 1);
    // The attached Spanish bar gets the caption "View Results" and its item enabled; the English
    // item stays disabled because that bar is not attached. The lookup uses at, which throws if
    // item 230 is missing instead of adding an empty one.
    const MenuItemState &item = app->menus.Bar(Language::Spanish).items.at(230);
    EXPECT_EQ(item.caption, "View Results");
    EXPECT_TRUE(item.enabled);
    EXPECT_FALSE(item.checked);
    EXPECT_EQ(app->menus.Bar(Language::English).items.at(230).caption, "View Results");
    EXPECT_FALSE(app->menus.Bar(Language::English).items.at(230).enabled);
}

TEST_F(CommandTest, RefreshForgetsBrokenMembers) {
    int16_t a = PutJoint(app->model, 100, 200), b = PutJoint(app->model, 180, 200);
    int16_t m = PutMember(app->model, a, b);
    // Stands in for a result left by an analysis; the refresh must set it back to exactly 0.
    app->model.MemberTable[m].ratio = 1.7f;
    RunCommand(*app, CmdRefreshWindow);
    EXPECT_EQ(app->model.MemberTable[m].ratio, 0.0f);
}

TEST_F(CommandTest, RepositionAboutAndDefaultMagnitude) {
    RunCommand(*app, CmdRepositionWindow);
    EXPECT_EQ(platform.repositions, 1);
    RunCommand(*app, CmdAbout);
    EXPECT_EQ(settings.EditMode, 179);
    // About changes the mode to 179 but not the marks, so they still show the Add items the app
    // started with.
    EXPECT_EQ(CheckedModeItems(), (std::vector<int16_t>{167, 166}));   // marks untouched
    RunCommand(*app, CmdSetDefaultMagnitude);
    EXPECT_TRUE(app->dialogs.english.open);
}

TEST_F(CommandTest, ClearBackgroundResetsFadeAndItsMark) {
    // Set by hand without loading a picture, so this covers the flags and the mark alone. If the
    // fade survived the clear, the next background would appear faded.
    settings.BackgroundShown = 1;
    RunCommand(*app, CmdFadeBackground);
    EXPECT_TRUE(Checked(314));
    RunCommand(*app, CmdClearBackground);
    EXPECT_EQ(settings.BackgroundShown, 0);
    EXPECT_EQ(settings.BackgroundFaded, 0);
    EXPECT_FALSE(Checked(314));
}

TEST_F(CommandTest, APendingMemberIsDroppedBeforeACommand) {
    int16_t a = PutJoint(app->model, 100, 200);
    // The count is raised before it is used as an index, so the first member sits in slot 1 and 0
    // is free to mean "no open member" in OpenMember.
    app->model.MemberTable[++app->model.MemberCount].startJoint = a;   // as a press in the Add mode leaves it
    app->model.OpenMember = app->model.MemberCount;
    settings.DrawingMember = 1;
    RunCommand(*app, CmdShowGrid);
    // The unfinished member is removed before the command runs, but the joint it started from
    // stays.
    EXPECT_EQ(app->model.MemberCount, 0);
    EXPECT_EQ(app->model.JointCount, 1);
    EXPECT_EQ(settings.DrawingMember, 0);
    EXPECT_EQ(app->model.OpenMember, 0);
}

TEST_F(CommandTest, IdsWithoutAnEntryDoNothing) {
    // Unknown ids are ignored silently: no message appears and the mode stays at its starting
    // value, 119.
    for (int16_t id : {127, 129, 0, 9999}) RunCommand(*app, id);
    EXPECT_EQ(settings.EditMode, 119);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
