// The one-second tick: greying on the attached bar and the joint and member limits.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/TimerTick.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"

namespace {

// Builds models at or beyond the size limits, calls TimerTick by hand and checks what it deletes,
// reports and greys. No real clock is involved, so each call stands for one second's tick and the
// number of calls decides how far trimming gets. The busy and drag flags hold trimming back, while
// menu greying follows the model's contents and validity flags.
struct TickTest : ::testing::Test {
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    // A reference into the app, so it must be declared after it.
    Model &model = app->model;

    bool Enabled(int16_t id) const { return IsMenuItemEnabled(app->menus, app->menus.attached, id); }
};

// Joints 5 pixels apart in rows of 110.
void JointRow(Model &model, int count) {
    // For 101 joints the last index is 100, giving x = 30 + 5 * 100 = 530 in the first row; a new
    // row starts only at index 110.
    for (int i = 0; i < count; ++i) PutJoint(model, 30 + 5 * (i % 110), 20 + 3 * (i / 110));
}

// A tick removes one joint as long as there are 100 or more: 101 goes to 100, then to 99, and the
// third tick finds nothing to do.
TEST_F(TickTest, HundredAndOneJointsTakeTwoTicksAndTwoMessages) {
    JointRow(model, 101);
    PutMember(model, 1, 101);
    PutMember(model, 1, 2);
    // Set after the model is built, so that a change made by the ticks would show at the end.
    model.settings.SavedFlag = 1;
    TimerTick(*app);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Maximum Number of Joints Exceeded - Deleting Joint(s)");
    EXPECT_EQ(platform.messages[0].caption, "");
    EXPECT_EQ(platform.messages[0].style, MessageStyle::OkInformation);
    EXPECT_EQ(model.JointCount, 100);
    EXPECT_EQ(model.MemberCount, 1);   // the member on joint 101 went with it
    TimerTick(*app);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(model.JointCount, 99);
    TimerTick(*app);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(model.settings.SavedFlag, 1);   // the trimming is not an edit
}

// Unlike the joints, exactly 200 members are allowed: 202 goes to 201 and 200, and the third tick
// adds no message.
TEST_F(TickTest, MembersAboveTwoHundredGoOnePerTick) {
    JointRow(model, 30);
    // Thirty joints offer 30 * 29 / 2 = 435 pairs, more than enough. Both loops test the count, so
    // adding stops at exactly 202, and 30 joints stay well below their own limit.
    for (int16_t a = 1; a <= 30 && model.MemberCount < 202; ++a)
        for (int16_t b = static_cast<int16_t>(a + 1); b <= 30 && model.MemberCount < 202; ++b) PutMember(model, a, b);
    TimerTick(*app);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Maximum Number of Members Exceeded - Deleting Member(s)");
    EXPECT_EQ(model.MemberCount, 201);
    TimerTick(*app);
    EXPECT_EQ(model.MemberCount, 200);
    TimerTick(*app);
    EXPECT_EQ(platform.messages.size(), 2u);
}

// With 100 joints an ordinary tick would delete one, so an unchanged count shows that the flag
// held it back.
TEST_F(TickTest, NoTrimmingWhileAMemberIsDrawnOrSomethingIsDragged) {
    JointRow(model, 100);
    for (int16_t Settings::*flag : {&Settings::DrawingMember, &Settings::MovingJoint, &Settings::MovingStructure}) {
        model.settings.*flag = 1;
        TimerTick(*app);
        // Cleared again so that each flag is tried alone.
        model.settings.*flag = 0;
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(model.JointCount, 100);
    app->busy = 1;   // inside a command, a message box or the analysis
    TimerTick(*app);
    app->busy = 0;
    EXPECT_TRUE(platform.messages.empty());
    // With all flags down the same model is trimmed, which shows that the earlier ticks had
    // something to delete.
    TimerTick(*app);
    EXPECT_EQ(model.JointCount, 99);
}

// Starts with an empty model, adds one joint, then sets the validity flags by hand, ticking after
// each stage because greying is brought up to date by the tick.
TEST_F(TickTest, GreyingFollowsTheStructureAndTheResults) {
    TimerTick(*app);
    for (int16_t id : {207, 112, 209, 111, 264, 223, 212, 211, 2002, 208, 104, 193, 165, 164, 122, 290, 1003, 1004,
                       1005, 102, 304, 230, 314, 315}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(id));
    }
    for (int16_t id : {166, 167, 1002, 117, 325, 313, 179, 4001})
        EXPECT_TRUE(Enabled(id));

    PutJoint(model, 100, 200);   // a joint alone: joint items and the structure items come back
    TimerTick(*app);
    for (int16_t id : {2002, 208, 104, 165, 164, 122, 290, 1003, 1004, 1005, 102, 304}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Enabled(id));
    }
    EXPECT_FALSE(Enabled(193));   // no displacements to show
    EXPECT_FALSE(Enabled(112));

    model.settings.DisplacementsValid = 1;
    model.settings.ResultsValid = 1;
    model.settings.BackgroundShown = 1;
    TimerTick(*app);
    for (int16_t id : {193, 230, 314, 315}) EXPECT_TRUE(Enabled(id));
}

TEST_F(TickTest, GreyingActsOnTheAttachedBarOnly) {
    TimerTick(*app);
    EXPECT_FALSE(IsMenuItemEnabled(app->menus, Language::English, 122));
    // The Spanish bar is not attached here, so its item with the same id stays enabled although
    // the model is empty.
    EXPECT_TRUE(IsMenuItemEnabled(app->menus, Language::Spanish, 122));
}

}  // namespace
