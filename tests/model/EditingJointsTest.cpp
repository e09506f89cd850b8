// Adding, moving, merging and deleting joints; supports and loads.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingEditorHost.h"
#include "model/Editing.h"
#include "support/StructureBuilder.h"

namespace {

// Joints are numbered from 1 and slot n of the load table belongs to joint n. A new joint takes
// the slot after the count, which may hold old data, so AddJoint has to clear it.
TEST(AddJoint, AppendsWithEmptyRestraintsAndLoads) {
    Model model;
    model.JointTable[1].restrainY = 1;   // leftovers above the count
    model.LoadTable[1].fy = 5.0f;
    const int16_t n = AddJoint(model, {120, 250}, 159);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(model.JointCount, 1);
    EXPECT_EQ(model.JointTable[1].x, 120);
    EXPECT_EQ(model.JointTable[1].y, 250);
    EXPECT_EQ(model.JointTable[1].support, 159);
    // AddJoint stores the support code but leaves the restraint flags at 0, even for 159. The
    // flags are set by PlaceSupport, so tests that need them call it as well.
    EXPECT_EQ(model.JointTable[1].restrainY, 0);
    EXPECT_EQ(model.LoadTable[1].fy, 0.0f);
}

// A member runs from its left joint to its right one. Moving joint a from x 100 to 260, past b at
// 180, therefore swaps the ends as well as changing the length to 80 pixels.
TEST(MoveJointTo, RederivesOnlyItsMembersAndResetsTheirEffectiveLengths) {
    Model model;
    RecordingEditorHost host;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    const int16_t b = AddJoint(model, {180, 200}, 119);
    const int16_t c = AddJoint(model, {300, 200}, 119);
    DrawMember(model, host, a, b);
    DrawMember(model, host, b, c);
    model.MemberTable[1].effectiveLength = 9.0f;
    model.MemberTable[2].effectiveLength = 8.0f;
    MoveJointTo(model, a, {260, 200});   // past b: the ends swap
    const Member &m = model.MemberTable[1];
    EXPECT_EQ(m.startJoint, b);
    EXPECT_EQ(m.endJoint, a);
    EXPECT_EQ(m.pixelLength, 80.0);
    // The edited 9.0 is replaced by the drawn length: 80 pixels at 40 to the inch is 2.
    EXPECT_FLOAT_EQ(m.effectiveLength, 2.0f);
    EXPECT_EQ(m.pixelEnd, (PixelPoint{260, 200}));
    EXPECT_EQ(m.outline[2], (PixelPoint{264, 204}));
    // Member 2 joins b and c and does not touch the moved joint, so its edited value has to
    // survive.
    EXPECT_EQ(model.MemberTable[2].effectiveLength, 8.0f);
    // MoveJointTo takes no host and so cannot ask for a redraw; its caller has to see to that. The
    // empty list also shows that the two DrawMember calls recorded nothing.
    EXPECT_TRUE(host.calls.empty());
}

TEST(MergeJoints, MemberBetweenTheMergedJointsDisappears) {
    // Triangle 1-2-3; joint 2 is dropped on joint 3. The member 2-3 has length 0, then
    // 1-2 and 1-3 are duplicates and the older one goes.
    Model model;
    RecordingEditorHost host;
    const int16_t j1 = AddJoint(model, {100, 300}, 159);
    const int16_t j2 = AddJoint(model, {150, 200}, 119);
    const int16_t j3 = AddJoint(model, {200, 300}, 160);
    model.LoadTable[j2].fy = -1.0f;
    model.LoadTable[j3].fx = 3.0f;
    // The members get different materials so that the name of the survivor tells which one was
    // kept.
    model.settings.DefaultMaterial = 261;
    DrawMember(model, host, j1, j2);   // 1
    model.settings.DefaultMaterial = 257;
    DrawMember(model, host, j2, j3);   // 2
    model.settings.DefaultMaterial = 296;
    DrawMember(model, host, j1, j3);   // 3
    // Forget what was recorded during the setup, so that the final check sees the calls of the
    // merge alone.
    host.calls.clear();

    // The first joint passed is kept and takes the position of the second, which is removed.
    // Swapping the arguments would keep the other joint's support and loads.
    MergeJoints(model, host, j2, j3);

    ASSERT_EQ(model.JointCount, 2);
    ASSERT_EQ(model.MemberCount, 1);
    // The kept joint sits where joint 3 was and keeps its own support and loads.
    EXPECT_EQ(model.JointTable[2].x, 200);
    EXPECT_EQ(model.JointTable[2].y, 300);
    EXPECT_EQ(model.JointTable[2].support, 119);
    EXPECT_EQ(model.LoadTable[2].fy, -1.0f);
    EXPECT_EQ(model.LoadTable[2].fx, 0.0f);
    // Slot 3 now lies above the count and must not keep the removed joint's load of 3.
    EXPECT_EQ(model.LoadTable[3].fx, 0.0f);
    // Of 1-2 (older) and 1-3 only the newer one stays.
    EXPECT_STREQ(model.MemberTable[1].materialName, "BAL6D1");
    EXPECT_EQ(model.MemberTable[1].startJoint, 1);
    EXPECT_EQ(model.MemberTable[1].endJoint, 2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"FullRedraw", "FullRedraw", "AreaRedraw"}));
}

// Joint 3 is kept and joint 1 removed, so the later joints move down by one: old 2 becomes 1 and
// the kept joint becomes 2. A number held from before the merge is no longer valid for it.
TEST(MergeJoints, KeptJointNumberedDownWhenTheRemovedOneWasLower) {
    Model model;
    RecordingEditorHost host;
    const int16_t j1 = AddJoint(model, {100, 300}, 119);
    const int16_t j2 = AddJoint(model, {200, 300}, 119);
    const int16_t j3 = AddJoint(model, {300, 300}, 133);
    DrawMember(model, host, j2, j3);
    MergeJoints(model, host, j3, j1);
    ASSERT_EQ(model.JointCount, 2);
    EXPECT_EQ(model.JointTable[2].support, 133);   // old joint 3
    EXPECT_EQ(model.JointTable[2].x, 100);
    EXPECT_EQ(model.MemberTable[1].startJoint, 2);
    // The kept joint moved from x 300 to 100 and so changed sides with its neighbour. The member's
    // ends must follow both the new numbering and the left-to-right order.
    EXPECT_EQ(model.MemberTable[1].endJoint, 1);   // (100, 300) is now left of (200, 300)
    EXPECT_EQ(model.MemberTable[1].pixelLength, 100.0);
}

TEST(MergeJoints, OtherMembersKeepTheirEditedEffectiveLengths) {
    Model model;
    RecordingEditorHost host;
    const int16_t j1 = AddJoint(model, {100, 300}, 119);
    const int16_t j2 = AddJoint(model, {200, 300}, 119);
    const int16_t j3 = AddJoint(model, {300, 300}, 119);
    const int16_t j4 = AddJoint(model, {300, 200}, 119);
    DrawMember(model, host, j1, j2);
    DrawMember(model, host, j3, j4);
    model.MemberTable[1].effectiveLength = 9.0f;
    model.MemberTable[2].effectiveLength = 8.0f;
    // The target is added on the spot as joint 5 and removed by the merge. Being the highest
    // number, it leaves joints 1 to 4 with theirs. Member 1 now spans x 100 to 220, which is 120
    // pixels or 3 in.
    MergeJoints(model, host, j2, AddJoint(model, {220, 300}, 119));
    EXPECT_FLOAT_EQ(model.MemberTable[1].effectiveLength, 3.0f);   // moved: drawn length again
    EXPECT_EQ(model.MemberTable[2].effectiveLength, 8.0f);
}

// A shift changes no length, so the edited effective length must stay, unlike in MoveJointTo.
// Positive y moves down the drawing: joint 2 goes from 220 to 250.
TEST(MoveStructure, ShiftsJointsPixelEndsAndOutlinesOnly) {
    Model model;
    RecordingEditorHost host;
    const int16_t start = AddJoint(model, {100, 300}, 119);
    const int16_t end = AddJoint(model, {160, 220}, 119);
    DrawMember(model, host, start, end);
    model.MemberTable[1].effectiveLength = 9.0f;
    MoveStructure(model, -20, 30);
    const Member &m = model.MemberTable[1];
    EXPECT_EQ(model.JointTable[1].x, 80);
    EXPECT_EQ(model.JointTable[2].y, 250);
    EXPECT_EQ(m.pixelStart, (PixelPoint{80, 330}));
    EXPECT_EQ(m.pixelEnd, (PixelPoint{140, 250}));
    // The outline is stored in absolute pixels and must shift along with the ends, or it would
    // stay behind at the old place.
    EXPECT_EQ(m.outline[0], (PixelPoint{74, 330}));
    EXPECT_EQ(m.outline[3], (PixelPoint{139, 244}));
    EXPECT_EQ(m.effectiveLength, 9.0f);
}

// Deleting joint 2 also takes the two members that end there. The other two close up into slots 1
// and 2, and their joint numbers above 2 drop by one: 3-4 becomes 2-3, and 1-4 becomes 1-3.
TEST(DeleteJoint, RenumbersLaterJointsAndMembers) {
    Model model;
    RecordingEditorHost host;
    const int16_t j1 = AddJoint(model, {100, 300}, 159);
    const int16_t j2 = AddJoint(model, {200, 200}, 119);
    const int16_t j3 = AddJoint(model, {300, 200}, 119);
    const int16_t j4 = AddJoint(model, {400, 300}, 160);
    // AddJoint gave these joints only the support code. Placing the supports sets the restraint
    // flags, so the test can see that they move with the joint.
    PlaceSupport(model, j1, 159);
    PlaceSupport(model, j4, 160);
    PlaceLoad(model, j3, LoadDown);
    DrawMember(model, host, j1, j2);
    DrawMember(model, host, j2, j3);
    DrawMember(model, host, j3, j4);
    DrawMember(model, host, j1, j4);
    host.calls.clear();

    DeleteJoint(model, host, j2);

    ASSERT_EQ(model.JointCount, 3);
    ASSERT_EQ(model.MemberCount, 2);
    EXPECT_EQ(model.MemberTable[1].startJoint, 2);
    EXPECT_EQ(model.MemberTable[1].endJoint, 3);
    EXPECT_EQ(model.MemberTable[2].startJoint, 1);
    EXPECT_EQ(model.MemberTable[2].endJoint, 3);
    // The load of old joint 3 has to move down with it, since loads are matched to joints by
    // number alone.
    EXPECT_EQ(model.LoadTable[2].fy, -1.0f);
    EXPECT_EQ(model.JointTable[3].support, 160);
    EXPECT_EQ(model.JointTable[3].restrainY, 1);
    // One area redraw covers the whole deletion, although two members went with the joint.
    EXPECT_EQ(host.calls, std::vector<std::string>{"AreaRedraw"});
}

struct SupportCase {
    // The order is rotation, vertical, horizontal; 1 means held.
    int16_t kind, restrainRot, restrainY, restrainX;
};

TEST(PlaceSupport, SetsTheCodeWithItsRestraints) {
    for (const SupportCase &c : {SupportCase{159, 0, 1, 1}, SupportCase{160, 0, 1, 0},
                                 SupportCase{335, 0, 0, 1}, SupportCase{133, 1, 1, 1}}) {
        SCOPED_TRACE(c.kind);
        Model model;
        const int16_t j = AddJoint(model, {100, 300}, 119);
        // Start from the kind that holds all three movements, so that the next call has to clear
        // flags as well as set them. With 160, for example, rotation and horizontal must go back
        // to 0.
        PlaceSupport(model, j, 133);
        PlaceSupport(model, j, c.kind);
        EXPECT_EQ(model.JointTable[j].support, c.kind);
        EXPECT_EQ(model.JointTable[j].restrainRot, c.restrainRot);
        EXPECT_EQ(model.JointTable[j].restrainY, c.restrainY);
        EXPECT_EQ(model.JointTable[j].restrainX, c.restrainX);
    }
}

// The codes 119 (no support) and 222 have no restraints to set, so the flags of the earlier 160
// remain. Passing 119 here is therefore no way to free a joint; RemoveSupport does that.
TEST(SetSupportRestraints, OtherKindsLeaveTheFlags) {
    Model model;
    const int16_t j = AddJoint(model, {100, 300}, 119);
    PlaceSupport(model, j, 160);
    SetSupportRestraints(model, j, 119);
    SetSupportRestraints(model, j, 222);
    EXPECT_EQ(model.JointTable[j].restrainY, 1);
    EXPECT_EQ(model.JointTable[j].restrainX, 0);
}

TEST(RemoveSupport, LeavesAFreeJoint) {
    Model model;
    RecordingEditorHost host;
    const int16_t j = AddJoint(model, {100, 300}, 133);
    // Sets all three flags first, since a joint fresh from AddJoint has them at 0 and the checks
    // below would then prove nothing.
    PlaceSupport(model, j, 133);
    RemoveSupport(model, host, j);
    EXPECT_EQ(model.JointTable[j].support, 119);
    EXPECT_EQ(model.JointTable[j].restrainRot, 0);
    EXPECT_EQ(model.JointTable[j].restrainY, 0);
    EXPECT_EQ(model.JointTable[j].restrainX, 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"FullRedraw"});
}

// Up and right are positive. A new load replaces the earlier one on the same axis and is not added
// to it: up after down gives 2.5, not 0. The other axis and the moment stay as they were.
TEST(PlaceLoad, ReplacesOneComponentAndKeepsTheOther) {
    Model model;
    RecordingEditorHost host;
    const int16_t j = AddJoint(model, {100, 300}, 119);
    model.settings.DefaultLoadMagnitude = 2.5f;
    model.LoadTable[j].moment = 4.0f;
    PlaceLoad(model, j, LoadDown);
    EXPECT_EQ(model.LoadTable[j].fy, -2.5f);
    PlaceLoad(model, j, LoadUp);
    EXPECT_EQ(model.LoadTable[j].fy, 2.5f);
    PlaceLoad(model, j, LoadLeft);
    EXPECT_EQ(model.LoadTable[j].fx, -2.5f);
    EXPECT_EQ(model.LoadTable[j].fy, 2.5f);
    PlaceLoad(model, j, LoadRight);
    EXPECT_EQ(model.LoadTable[j].fx, 2.5f);
    EXPECT_EQ(model.LoadTable[j].moment, 4.0f);
    // Unlike PlaceLoad, this clears both components and the moment together, and it asks the host
    // for a full redraw.
    RemoveLoad(model, host, j);
    EXPECT_EQ(model.LoadTable[j].fx, 0.0f);
    EXPECT_EQ(model.LoadTable[j].fy, 0.0f);
    EXPECT_EQ(model.LoadTable[j].moment, 0.0f);
    EXPECT_EQ(host.calls, std::vector<std::string>{"FullRedraw"});
}

}  // namespace
