// Thousands of random presses, moves, releases, keys and mode changes keep the model sound.
#include "MouseTestSupport.h"

#include <cmath>
#include <random>

#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/EditorDialogs.h"
#include "app/JointProperties.h"
#include "app/TimerTick.h"
#include "model/MemberGeometry.h"

namespace {

// Drawn with equal chance per entry, so repeats are weights: of the 37 entries three are
// CmdAddMember and two CmdMoveJoint, which keeps members coming in against the deletions.
const int16_t Commands[] = {
    CmdAddMember, CmdAddMember, CmdAddMember, CmdAddJoint, CmdMoveJoint, CmdMoveJoint, CmdDeleteJoint,
    CmdDeleteMember, CmdChangeMaterial, CmdChangeFixity, CmdPinMemberEnd, CmdFixMemberEnd, CmdShowFixities,
    CmdShowMember, CmdShowAttachedMembers, CmdAddHinge, CmdAddHorizontalRoller, CmdAddVerticalRoller,
    CmdAddFixed, CmdRemoveSupport, CmdLoadUp, CmdLoadDown, CmdLoadLeft, CmdLoadRight, CmdRemoveVector,
    CmdMoveStructure, CmdMeasure, CmdShowRulers, CmdSound, CmdUseDoubleMember, CmdDefaultPinned,
    CmdDefaultFixed, CmdBAL8D1, CmdBAS3D2, CmdShowDisplacement, CmdAbout, CmdShowJointNumbers,
};

bool IsSupportCode(int16_t code) {
    return code == SupportNone || code == SupportHinge || code == SupportHorizontalRoller ||
           code == SupportVerticalRoller || code == SupportFixed;
}

// The rules the model must keep between any two events. The counts are checked first because the
// later checks use them as loop bounds and index limits. A failed ASSERT leaves only this
// function, so the caller has to ask HasFatalFailure.
void ExpectSound(const Model &model) {
    ASSERT_GE(model.JointCount, 0);
    // The bound is the room in the table, not MaxJoints: edits may run past that limit until a
    // timer tick trims the model.
    ASSERT_LE(model.JointCount, JointCapacity);
    ASSERT_GE(model.MemberCount, 0);
    ASSERT_LE(model.MemberCount, MemberCapacity);
    const Settings &settings = model.settings;
    // While a member is being drawn only its start joint has to exist. Its end is not settled yet,
    // so nothing is asked of it here, and the loop below skips this member.
    if (settings.DrawingMember == 1) {
        ASSERT_GE(model.OpenMember, 1);
        ASSERT_LE(model.OpenMember, model.MemberCount);
        const int16_t start = model.MemberTable[model.OpenMember].startJoint;
        ASSERT_TRUE(start >= 1 && start <= model.JointCount);
    }
    if (settings.MovingJoint == 1) {
        ASSERT_TRUE(settings.MovedJoint >= 1 && settings.MovedJoint <= model.JointCount);
    }
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        ASSERT_TRUE(IsSupportCode(model.JointTable[j].support)) << j;
    }
    // Slots above the count must hold no load, or a joint later given that number could start out
    // with the load of a deleted one.
    for (int j = model.JointCount + 1; j < JointSlots; ++j) {
        const JointLoad &load = model.LoadTable[j];
        ASSERT_TRUE(load.fx == 0 && load.fy == 0 && load.moment == 0) << "load on missing joint " << j;
    }
    // The derived values are what a fresh derivation gives.
    Model fresh = model;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        if (settings.DrawingMember == 1 && m == model.OpenMember) continue;
        SCOPED_TRACE(testing::Message() << "member " << m);
        const Member &member = model.MemberTable[m];
        ASSERT_TRUE(member.startJoint >= 1 && member.startJoint <= model.JointCount);
        ASSERT_TRUE(member.endJoint >= 1 && member.endJoint <= model.JointCount);
        ASSERT_NE(member.startJoint, member.endJoint);
        const Joint &s = model.JointTable[member.startJoint];
        const Joint &e = model.JointTable[member.endJoint];
        ASSERT_FALSE(s.x == e.x && s.y == e.y) << "zero length";
        // Members run from left to right; a vertical one starts at the larger y, which is lower on
        // the screen. Between (100, 300) and (100, 200) the start is (100, 300).
        ASSERT_TRUE(s.x < e.x || (s.x == e.x && s.y > e.y)) << "ends out of order";
        // Derives the values again on the copy, ends first since the rest depends on their order.
        // The comparisons are exact, without tolerance: an edit that moves a joint but skips one
        // of these steps leaves an old value that shows here.
        OrderMemberEnds(fresh, m);
        ComputeMemberGeometry(fresh, m);
        CopyMemberPixelEnds(fresh, m);
        ComputeMemberOutline(fresh, m);
        const Member &derived = fresh.MemberTable[m];
        ASSERT_EQ(member.pixelLength, derived.pixelLength);
        ASSERT_EQ(member.angle, derived.angle);
        ASSERT_EQ(member.pixelStart, derived.pixelStart);
        ASSERT_EQ(member.pixelEnd, derived.pixelEnd);
        for (int corner = 0; corner < 4; ++corner) ASSERT_EQ(member.outline[corner], derived.outline[corner]);
    }
}

}  // namespace

// Rare ticks let the tables fill to their room; frequent ones hold the counts near the limits.
class RandomEditing : public MouseTest, public testing::WithParamInterface<std::pair<unsigned, int>> {};

// Each parameter pair is a seed and the chance in percent of a tick per step. Over 2500 steps, 2
// gives about 50 ticks and 12 about 300.
TEST_P(RandomEditing, KeepsTheModelSound) {
    const auto [seed, tickPercent] = GetParam();
    // A fixed seed makes a failure repeatable with the same build. The distribution's results and
    // the order in which call arguments are evaluated are left to the implementation, so another
    // toolchain may take a different path.
    std::mt19937 random(seed);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Points near joints and members are where edits happen; the rest land anywhere, also
    // outside the window as a captured drag may.
    auto somePoint = [&]() -> Point {
        // Two chances in six each for a joint, a member's middle and anywhere. With no joints the
        // first two kinds fall through to the members, and with no members either to the whole
        // window.
        const int kind = uniform(0, 5);
        if (kind <= 1 && model.JointCount > 0) {
            const Joint &j = model.JointTable[uniform(1, model.JointCount)];
            return At(j.x + uniform(-9, 9), j.y + uniform(-9, 9));
        }
        if (kind <= 3 && model.MemberCount > 0) {
            const Member &m = model.MemberTable[uniform(1, model.MemberCount)];
            // The member picked may be the one being drawn, whose end joint need not be a valid
            // number yet. Clamping to 0 up to JointCount keeps the index inside the table.
            const Joint &a = model.JointTable[std::clamp<int>(m.startJoint, 0, model.JointCount)];
            const Joint &b = model.JointTable[std::clamp<int>(m.endJoint, 0, model.JointCount)];
            return At((a.x + b.x) / 2 + uniform(-5, 5), (a.y + b.y) / 2 + uniform(-5, 5));
        }
        return At(uniform(-30, 670), uniform(-30, 470));
    };
    for (int step = 0; step < 2500; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << " mode " << settings.EditMode);
        // Out of 100: 6 commands, 24 presses, 40 moves, 22 releases, 3 right presses, 2 dialog
        // answers and 3 arrow keys. Presses and releases are not paired, so a second press or a
        // release without a press occurs as well.
        const int event = uniform(0, 99);
        // Drawn apart from the event and run before it, so a tick can fall in the middle of a drag
        // or while a dialog is open.
        if (uniform(0, 99) < tickPercent) TimerTick(app);
        if (event < 6) {
            RunCommand(app, Commands[uniform(0, std::size(Commands) - 1)]);
        } else if (event < 30) {
            OnLeftButtonDown(app, somePoint());
        } else if (event < 70) {
            OnPointerMove(app, somePoint());
        } else if (event < 92) {
            OnLeftButtonUp(app, somePoint());
        } else if (event < 95) {
            OnRightButtonDown(app, somePoint());
        } else if (event < 97) {
            // A dialog stays open across steps, so its member may have been changed, renumbered or
            // deleted by the time the answer comes. The typed lengths run from -5 to 30 and so
            // include zero and negative ones.
            if (app.dialogs.members.open) {
                if (uniform(0, 1) == 0) MemberPropertiesDialogOk(app, std::to_string(uniform(-5, 30)));
                else MemberPropertiesDialogCancel(app);
            }
            if (app.dialogs.joints.open) {
                JointPropertiesAnswer answer{std::to_string(uniform(-2, 17)), std::to_string(uniform(-2, 12)),
                                             std::to_string(uniform(-50, 50)), std::to_string(uniform(-50, 50)),
                                             static_cast<size_t>(uniform(0, 4))};
                if (uniform(0, 1) == 0) JointPropertiesDialogOk(app, answer);
                else JointPropertiesDialogCancel(app);
            }
        } else {
            OnArrowKey(app, static_cast<ArrowKey>(uniform(0, 3)));
        }
        // Checked after each step, so the trace names the step and mode that broke the rule. The
        // return below then stops the run, as later steps would index the tables with numbers
        // already known to be wrong.
        ExpectSound(model);
        if (HasFatalFailure()) return;
    }
    // Goes into the test report, to show how full the tables were at the end of each seed's run.
    RecordProperty("joints", model.JointCount);
    RecordProperty("members", model.MemberCount);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Values(std::pair{20240611u, 2}, std::pair{77u, 12}));
