// Removing joints and members with the renumbering of the later ones.
#include <gtest/gtest.h>

#include "model/Removal.h"
#include "support/StructureBuilder.h"

namespace {

// Checks that removing a joint or a member closes the gap in the tables and keeps all references
// right. Later entries move down by one, the freed ones at the end are emptied, and joint numbers
// stored in members follow the move. Removing a joint also removes the members that end at it.
// OpenMember is a stored number too, so it has to follow its member or become 0.
TEST(RemoveJoint, RenumbersLaterJointsAndMembersKeepingLoadsAndSupports) {
    // Joints 1..4, members 1 (1-2), 2 (2-3), 3 (3-4), 4 (1-4); remove joint 2.
    Model model;
    PutJoint(model, 100, 300, 159);
    PutJoint(model, 200, 200);
    PutJoint(model, 300, 200);
    PutJoint(model, 400, 300, 160);
    // Loads sit in a table of their own under the joint's number, so they must move down together
    // with the joints.
    model.LoadTable[3].fy = -2.0f;
    model.LoadTable[4].fx = 1.0f;
    PutMember(model, 1, 2);
    PutMember(model, 2, 3);
    PutMember(model, 3, 4, {.materialId = 265});
    PutMember(model, 1, 4, {.materialId = 296});

    // Members 1 and 2 end at joint 2 and go with it. Member 3 (3-4) becomes member 1 (2-3), and
    // member 4 (1-4) becomes member 2 (1-3), since end numbers above 2 drop by one.
    RemoveJoint(model, 2);

    ASSERT_EQ(model.JointCount, 3);
    ASSERT_EQ(model.MemberCount, 2);
    EXPECT_EQ(model.JointTable[2].x, 300);   // old joint 3
    EXPECT_EQ(model.JointTable[3].x, 400);   // old joint 4
    EXPECT_EQ(model.JointTable[3].support, 160);
    EXPECT_EQ(model.LoadTable[2].fy, -2.0f);
    EXPECT_EQ(model.LoadTable[3].fx, 1.0f);
    EXPECT_EQ(model.JointTable[4].x, 0);      // freed entries are empty
    EXPECT_EQ(model.LoadTable[4].fx, 0.0f);
    EXPECT_EQ(model.MemberTable[1].startJoint, 2);   // old member 3
    EXPECT_EQ(model.MemberTable[1].endJoint, 3);
    EXPECT_STREQ(model.MemberTable[1].materialName, "BAL8D1");
    EXPECT_EQ(model.MemberTable[2].startJoint, 1);   // old member 4
    EXPECT_EQ(model.MemberTable[2].endJoint, 3);
    EXPECT_STREQ(model.MemberTable[2].materialName, "BAL6D1");
    // Two members went, so two entries at the end of the old range must be empty.
    EXPECT_EQ(model.MemberTable[3].startJoint, 0);
    EXPECT_EQ(model.MemberTable[4].startJoint, 0);
}

TEST(RemoveMember, MovesLaterMembersDownAndEmptiesTheLastEntry) {
    Model model;
    for (int x : {100, 200, 300, 400}) PutJoint(model, x, 200);
    PutMember(model, 1, 2);
    PutMember(model, 2, 3, {.materialId = 261});
    PutMember(model, 3, 4, {.materialId = 257});
    RemoveMember(model, 1);
    ASSERT_EQ(model.MemberCount, 2);
    EXPECT_STREQ(model.MemberTable[1].materialName, "BAL4D2");
    EXPECT_STREQ(model.MemberTable[2].materialName, "BAL4D3");
    EXPECT_EQ(model.MemberTable[3].startJoint, 0);
    // An empty name shows that the text of the freed entry is wiped along with its joint numbers.
    EXPECT_EQ(model.MemberTable[3].materialName[0], '\0');
}

TEST(RemoveMember, NumbersOutsideTheCountChangeNothing) {
    Model model;
    PutJoint(model, 100, 200);
    PutJoint(model, 200, 200);
    PutMember(model, 1, 2);
    for (int16_t n : {0, 2, -1}) {
        RemoveMember(model, n);
        // Number 2 is outside the count for members but a valid joint here, so the joint call uses
        // 3 instead. The values 0 and -1 are out of range for both.
        RemoveJoint(model, n == 2 ? 3 : n);
    }
    EXPECT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.JointCount, 2);
}

TEST(RemoveMember, TheOpenMemberKeepsItsMember) {
    Model model;
    for (int x : {100, 200, 300}) PutJoint(model, x, 200);
    PutMember(model, 1, 2);
    PutMember(model, 2, 3);
    // The open member is number 3, behind the two others, so each removal below shifts it down by
    // one.
    model.OpenMember = PutMember(model, 1, 3);
    RemoveMember(model, 1);
    EXPECT_EQ(model.OpenMember, 2);
    // The member 2-3 is now number 1 and ends at joint 2, so it goes with the joint. The open
    // member 1-3 moves to number 1 and joins joints 1 and 2.
    RemoveJoint(model, 2);   // removes the other member
    EXPECT_EQ(model.OpenMember, 1);
    RemoveMember(model, 1);
    // When the open member itself is removed, no member is open any more. Keeping the 1 would
    // leave a number that refers to an empty entry.
    EXPECT_EQ(model.OpenMember, 0);
}

}  // namespace
