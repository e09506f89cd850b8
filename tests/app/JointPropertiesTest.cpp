// Joint Properties: the right button on a joint, the fields in the drawing's units, OK as the
// mouse would change the joint (one undo step), and bad values kept with a beep.
#include <gtest/gtest.h>

#include "MouseTestSupport.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/JointProperties.h"
#include "app/Startup.h"
#include "app/UndoHistory.h"
#include "io/StructureFile.h"

namespace {

class JointPropertiesTest : public MouseTest {
protected:
    void SetUp() override {
        StartProgram(app);
        DrawTriangle();   // joints 1 (97,300), 2 (297,300), 3 (197,200)
        StartHistory(app);
    }
    const JointPropertiesDialog &Dialog() const { return app.dialogs.joints; }
    // The fields as the dialog filled them, with the changes given.
    JointPropertiesAnswer Shown() const {
        return {Dialog().fieldX, Dialog().fieldY, Dialog().fieldLoadX, Dialog().fieldLoadY, Dialog().support};
    }
    std::string Text() const { return StructureFileText(model, true); }
};

TEST_F(JointPropertiesTest, TheRightButtonOnAJointShowsItInTheDrawingsUnits) {
    model.LoadTable[3].fy = -20;
    OnRightButtonDown(app, At(199, 203));   // within the joint's square, on the end of two members
    ASSERT_TRUE(Dialog().open);
    EXPECT_FALSE(app.dialogs.members.open);
    EXPECT_EQ(Dialog().number, "Joint 3");
    // 170 and 210 pixels from the bottom-left corner at 40 pixels to the inch, counted by hand
    EXPECT_EQ(Dialog().fieldX, "4.250");
    EXPECT_EQ(Dialog().fieldY, "5.250");
    EXPECT_EQ(Dialog().unit, "in.");
    EXPECT_EQ(Dialog().loadUnit, "lb");
    EXPECT_EQ(JointSupportChoices[Dialog().support], SupportNone);
    EXPECT_EQ(Dialog().fieldLoadX, "0.000");
    EXPECT_EQ(Dialog().fieldLoadY, "-20.000");
    JointPropertiesDialogCancel(app);
    // Away from the joints a member still opens Member Properties.
    OnRightButtonDown(app, At(197, 301));
    EXPECT_FALSE(Dialog().open);
    EXPECT_TRUE(app.dialogs.members.open);
    // The large SI drawing on the Spanish bar: centimetres at 2.5 to each 40 pixels' inch, doubled.
    app.dialogs.members.open = false;
    platform.answers.push_back(MessageAnswer::No);
    RunCommand(app, CmdNewLargeSi);
    RunCommand(app, CmdSpanish);
    Click(123, 250);   // snapped to the 8-pixel grid: (123, 250)
    OnRightButtonDown(app, At(123, 250));
    ASSERT_TRUE(Dialog().open);
    EXPECT_EQ(Dialog().number, "Juntura 1");
    EXPECT_EQ(Dialog().fieldX, "12.000");   // 96 px
    EXPECT_EQ(Dialog().fieldY, "20.000");   // 160 px
    EXPECT_EQ(Dialog().unit, "cm.");
    EXPECT_EQ(Dialog().loadUnit, "N");
    EXPECT_STREQ(JointDialogTextsIn(Language::Spanish).title, "Propiedades de la Juntura");
}

TEST_F(JointPropertiesTest, OkPutsTheJointOnTheNearestGridPointInsideTheAreaAsOneUndoStep) {
    const std::string before = Text();
    OnRightButtonDown(app, At(197, 200));
    JointPropertiesAnswer answer = Shown();
    answer.x = "5.1";    // 204 px: the nearest grid line is 200
    answer.y = " +2.26 ";   // 90.4 px above the bottom: 90
    answer.support = 4;  // Fixed
    answer.loadX = "-12.5";
    answer.loadY = "30";
    JointPropertiesDialogOk(app, answer);
    EXPECT_FALSE(Dialog().open);
    EXPECT_EQ(JointAt(3), (Point{227, 320}));
    EXPECT_EQ(model.JointTable[3].support, SupportFixed);
    EXPECT_EQ(model.JointTable[3].restrainRot, 1);
    EXPECT_EQ(model.LoadTable[3].fx, -12.5f);
    EXPECT_EQ(model.LoadTable[3].fy, 30.0f);
    EXPECT_EQ(settings.SavedFlag, 0);
    EXPECT_EQ(app.menus.Bar(Language::English).items.at(CmdUndo).caption, "&Undo Joint Properties");
    RunCommand(app, CmdUndo);
    EXPECT_EQ(Text(), before);
    // Far outside: held at the drawing area's edge; None takes the support away.
    RunCommand(app, CmdRedo);
    OnRightButtonDown(app, At(227, 320));
    answer = Shown();
    answer.x = "100";
    answer.y = "-3";
    answer.support = 0;
    JointPropertiesDialogOk(app, answer);
    EXPECT_EQ(JointAt(3), (Point{627, 410}));
    EXPECT_EQ(model.JointTable[3].support, SupportNone);
    EXPECT_EQ(model.JointTable[3].restrainX, 0);
    // Unchanged values make no step.
    const size_t steps = app.history.steps.size();
    OnRightButtonDown(app, At(627, 410));
    JointPropertiesDialogOk(app, Shown());
    EXPECT_EQ(app.history.steps.size(), steps);
}

TEST_F(JointPropertiesTest, OntoAnotherJointTheyMergeAsADragWouldMergeThem) {
    OnRightButtonDown(app, At(197, 200));
    JointPropertiesAnswer answer = Shown();
    answer.x = "1.75";   // joint 1 at (97, 300)
    answer.y = "2.75";
    JointPropertiesDialogOk(app, answer);
    EXPECT_EQ(model.JointCount, 2);
    EXPECT_EQ(app.menus.Bar(Language::Spanish).items.at(CmdUndo).caption, "&Deshacer Propiedades de la Juntura");
}

TEST_F(JointPropertiesTest, BadValuesBeepAndKeepTheDialogOpenWithNothingChanged) {
    const std::string before = Text();
    OnRightButtonDown(app, At(197, 200));
    const struct {
        const char *what;
        JointPropertiesAnswer answer;
    } bad[] = {
        {"letters", {"abc", "5.25", "0", "0", 0}},
        {"empty", {"4.25", "", "0", "0", 0}},
        {"trailing text", {"4.25", "5.25in", "0", "0", 0}},
        {"two points", {"4..25", "5.25", "0", "0", 0}},
        {"load over the cap", {"4.25", "5.25", "2000.5", "0", 0}},
        {"load under the cap", {"4.25", "5.25", "0", "-3000", 0}},
        {"infinite", {"1e999", "5.25", "0", "0", 0}},
        {"not a number", {"nan", "5.25", "0", "0", 0}},
        {"no such support", {"4.25", "5.25", "0", "0", 9}},
    };
    int beeps = platform.beeps;
    for (const auto &b : bad) {
        SCOPED_TRACE(b.what);
        JointPropertiesDialogOk(app, b.answer);
        EXPECT_EQ(platform.beeps, ++beeps);
        EXPECT_TRUE(Dialog().open);
        EXPECT_EQ(Text(), before);
    }
    JointPropertiesAnswer good = Shown();
    good.loadY = "-2000";   // the cap itself is allowed
    JointPropertiesDialogOk(app, good);
    EXPECT_FALSE(Dialog().open);
    EXPECT_EQ(model.LoadTable[3].fy, -2000.0f);
}

TEST_F(JointPropertiesTest, AJointChangedSinceTheDialogOpenedIsLeftAlone) {
    OnRightButtonDown(app, At(197, 200));
    RunCommand(app, CmdDeleteJoint);
    Click(97, 300);   // joint 1 goes, joint 3 becomes 2
    const std::string before = Text();
    JointPropertiesAnswer answer = Shown();
    answer.x = "10";
    JointPropertiesDialogOk(app, answer);
    EXPECT_FALSE(Dialog().open);
    EXPECT_EQ(Text(), before);
}

}  // namespace
