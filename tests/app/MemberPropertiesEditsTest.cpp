// Member Properties writes only into the member it was opened for, whatever edit comes between.
#include "MouseTestSupport.h"

#include <functional>

#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/EditorDialogs.h"
#include "app/TimerTick.h"
#include "model/Editing.h"
#include "support/TestSupport.h"

namespace {

class MemberPropertiesEdits : public MouseTest {
protected:
    ScratchDir scratch;

    // Three members in a row, 1, 2 and 3 inches long: joints 1..4 from left to right.
    void DrawRow() {
        Drag(97, 100, 137, 100);
        Drag(137, 100, 217, 100);
        Drag(217, 100, 337, 100);
        ASSERT_EQ(model.MemberCount, 3);
    }
    // The effective lengths of the members, in number order.
    std::vector<float> Lengths() const {
        std::vector<float> lengths;
        for (int16_t m = 1; m <= model.MemberCount; ++m) lengths.push_back(model.MemberTable[m].effectiveLength);
        return lengths;
    }
    // Opens the dialog on the 2-inch member, runs the edit, answers OK with 9 inches.
    std::vector<float> LengthsAfterOk(const std::function<void()> &edit) {
        DrawRow();
        OnRightButtonDown(app, At(177, 100));
        EXPECT_EQ(app.dialogs.members.PropertiesMember, 2);
        edit();
        MemberPropertiesDialogOk(app, "9");
        EXPECT_FALSE(app.dialogs.members.open);
        return Lengths();
    }
};

TEST_F(MemberPropertiesEdits, AnEditThatKeepsTheNumbersLeavesOkWorking) {
    const std::vector<float> lengths = LengthsAfterOk([&] {
        Mode(CmdChangeMaterial);
        Click(117, 100);
    });
    EXPECT_EQ(lengths, (std::vector<float>{1, 9, 3}));
}

// After each of these the dialog's member number names another stick joining the same joint
// numbers, or no stick at all: OK closes and writes nothing.
TEST_F(MemberPropertiesEdits, DeletingAJointRenumbersAndOkWritesNothing) {
    // Joint 1 and the 1-inch member go: the 3-inch member becomes number 2, joining joints 2 and 3.
    const std::vector<float> lengths = LengthsAfterOk([&] {
        Mode(CmdDeleteJoint);
        Click(97, 100);
    });
    EXPECT_EQ(lengths, (std::vector<float>{2, 3}));
}

TEST_F(MemberPropertiesEdits, MergingJointsRenumbersAndOkWritesNothing) {
    const std::vector<float> lengths = LengthsAfterOk([&] {
        Mode(CmdMoveJoint);
        Drag(97, 100, 137, 100);   // joint 1 onto joint 2: the 1-inch member vanishes
    });
    EXPECT_EQ(lengths, (std::vector<float>{2, 3}));
}

TEST_F(MemberPropertiesEdits, DeletingTheMemberAndDrawingItAgainLeavesTheNewOneAlone) {
    const std::vector<float> lengths = LengthsAfterOk([&] {
        Mode(CmdDeleteMember);
        Click(177, 100);
        Click(277, 100);
        Mode(ModeAdd);
        Drag(137, 100, 217, 100);   // member 2 again, between joints 2 and 3
    });
    EXPECT_EQ(lengths, (std::vector<float>{1, 2}));
}

TEST_F(MemberPropertiesEdits, TheTicksTrimLeavesOkWritingNothing) {
    const std::vector<float> lengths = LengthsAfterOk([&] {
        while (model.JointCount <= MaxJoints) AddJoint(model, At(30 + 5 * model.JointCount, 300), SupportNone);
        TimerTick(app);
        EXPECT_EQ(model.JointCount, MaxJoints);
    });
    EXPECT_EQ(lengths, (std::vector<float>{1, 2, 3}));
}

TEST_F(MemberPropertiesEdits, NewAndOpenLeaveOkWritingNothing) {
    const std::string path = (scratch / "row.gwd").string();
    for (int16_t command : {CmdNewSmallEnglish, CmdOpen}) {
        SCOPED_TRACE(command);
        const std::vector<float> lengths = LengthsAfterOk([&] {
            if (command == CmdOpen) {
                platform.paths = {path, path};
                RunCommand(app, CmdSaveAs);
                RunCommand(app, CmdOpen);   // the same three members under the same numbers
            } else {
                platform.answers = {MessageAnswer::No};
                RunCommand(app, CmdNewSmallEnglish);
                DrawRow();   // the same three members under the same numbers
            }
        });
        EXPECT_EQ(lengths, (std::vector<float>{1, 2, 3}));
        platform.answers = {MessageAnswer::No};
        RunCommand(app, CmdNewSmallEnglish);
    }
}

}  // namespace
