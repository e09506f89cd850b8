// Drawing, splitting, deleting and re-typing members.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingEditorHost.h"
#include "model/Editing.h"
#include "support/StructureBuilder.h"

namespace {

// Exercises the editing steps on small models: joints are appended, a member is opened at one
// joint and finished at another, then split, deleted or given a new section or end condition.
// StartMember puts the new number in OpenMember and FinishMember works on that open member, so the
// order of the two calls matters. Joints and members are numbered from 1, and 0 means a refusal or
// no open member. RecordingEditorHost collects the redraws and sounds requested on the way. Pixel
// y grows downwards, and 40 pixels make one inch at the default settings.
TEST(StartMember, PendingMemberEndsAtItsStartAndHidesStaleValues) {
    Model model;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    model.MemberTable[1].pixelLength = 55;   // leftovers of an earlier member
    model.MemberTable[1].outline[2] = {300, 300};
    model.MemberTable[1].ratio = 2.0f;
    // The entry lies above MemberCount and still holds old data, so StartMember has to reset it.
    // Setting both ends to the start joint keeps the half-drawn member at length zero, with valid
    // joint numbers, until FinishMember supplies the real end.
    const int16_t m = StartMember(model, a);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(model.OpenMember, 1);
    EXPECT_EQ(model.MemberCount, 1);
    const Member &member = model.MemberTable[1];
    EXPECT_EQ(member.startJoint, a);
    EXPECT_EQ(member.endJoint, a);
    EXPECT_EQ(member.pixelLength, 0.0);
    EXPECT_EQ(member.outline[2], (PixelPoint{0, 0}));
    EXPECT_EQ(member.ratio, 0.0f);
}

TEST(FinishMember, GivesTheDefaultsAndDerivesTheMember) {
    Model model;
    RecordingEditorHost host;
    model.settings.DefaultMaterial = 296;   // BAL6D1
    model.settings.DefaultFixity = 3;
    model.settings.UseDoubleMember = 1;
    const int16_t right = AddJoint(model, {180, 200}, 119);
    const int16_t left = AddJoint(model, {100, 200}, 119);
    // The member runs from x 180 to x 100, so finishing it must exchange the ends before the pixel
    // positions and the outline are derived from them.
    EXPECT_EQ(DrawMember(model, host, right, left), MemberKept);
    EXPECT_EQ(model.OpenMember, 0);
    const Member &m = model.MemberTable[1];
    EXPECT_EQ(m.startJoint, left);   // drawn right to left, held left to right
    EXPECT_EQ(m.endJoint, right);
    EXPECT_EQ(m.fixity, 3);
    EXPECT_EQ(m.materialId, 296);
    EXPECT_EQ(m.isDouble, 1);
    EXPECT_STREQ(m.materialName, "BAL6D1");
    // The catalogue area 0.035156 is doubled for a double member, and the weight follows from the
    // doubled area: 80 pixels are 2 inches, and 2 x 0.070312 x 0.006944 is about 0.000976 pounds.
    EXPECT_EQ(m.area, 2 * 0.035156f);
    EXPECT_NEAR(m.weight, 2 * 2 * 0.035156 * 0.006944, 1e-9);
    EXPECT_FLOAT_EQ(m.effectiveLength, 2.0f);
    EXPECT_EQ(m.pixelStart, (PixelPoint{100, 200}));
    // The corner is (100 - 4, 200 - 6). These are the sizes of a single stick, so doubling changes
    // the area and the weight but not the drawn width.
    EXPECT_EQ(m.outline[0], (PixelPoint{96, 194}));   // h 6, D 4
    EXPECT_TRUE(host.calls.empty());
}

TEST(FinishMember, ClickWithoutDragAddsOnlyTheJoint) {
    Model model;
    RecordingEditorHost host;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    // Start and end are the same joint, so the member has no length and its entry is given up. The
    // joint was added before the member was opened and stays; one full redraw is requested.
    EXPECT_EQ(DrawMember(model, host, a, a), MemberDropped);
    EXPECT_EQ(model.MemberCount, 0);
    EXPECT_EQ(model.JointCount, 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"FullRedraw"});
}

TEST(FinishMember, DrawingOverAMemberReplacesItUnlessFinishedOnAMember) {
    for (int16_t removeDuplicates : {1, 0}) {
        SCOPED_TRACE(removeDuplicates);
        Model model;
        RecordingEditorHost host;
        const int16_t a = AddJoint(model, {100, 200}, 119);
        const int16_t b = AddJoint(model, {200, 200}, 119);
        model.settings.DefaultMaterial = 261;
        DrawMember(model, host, a, b);
        model.settings.DefaultMaterial = 267;
        // The second member is drawn in the opposite direction, yet it counts as a duplicate
        // because finished members hold their ends in a fixed order. With removal on, the older
        // member goes and the new one moves from number 2 to number 1, so a caller must not keep
        // the number it had while drawing.
        EXPECT_EQ(DrawMember(model, host, b, a, removeDuplicates), MemberKept);
        if (removeDuplicates == 1) {
            ASSERT_EQ(model.MemberCount, 1);
            EXPECT_STREQ(model.MemberTable[1].materialName, "BAL8D3");
        } else {
            EXPECT_EQ(model.MemberCount, 2);
        }
    }
}

TEST(FinishMember, WithoutAnOpenMemberDoesNothing) {
    Model model;
    RecordingEditorHost host;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    // OpenMember is 0 here, so there is no entry to finish. The call must return before it uses
    // that 0 as a member number.
    EXPECT_EQ(FinishMember(model, host, a, 1), MemberDropped);
    EXPECT_EQ(model.MemberCount, 0);
}

TEST(Appending, RefusedWhenTheTableIsFull) {
    Model model;
    RecordingEditorHost host;
    // All these joints share one position. AddJoint does not merge them, which lets the loop fill
    // the table with a single point.
    for (int i = 0; i < JointCapacity; ++i) ASSERT_NE(AddJoint(model, {100, 200}, 119), 0);
    EXPECT_EQ(AddJoint(model, {100, 200}, 119), 0);
    EXPECT_EQ(model.JointCount, JointCapacity);

    Model members;
    const int16_t a = AddJoint(members, {100, 200}, 119);
    const int16_t b = AddJoint(members, {200, 200}, 119);
    // StartMember may be called again while a member is open: it takes the next number instead of
    // reusing the open one. That fills the table without finishing anything.
    for (int i = 0; i < MemberCapacity; ++i) ASSERT_NE(StartMember(members, a), 0);
    // Cleared by hand so that the check below can tell that a refused StartMember leaves
    // OpenMember at 0.
    members.OpenMember = 0;
    EXPECT_EQ(StartMember(members, b), 0);
    EXPECT_EQ(members.MemberCount, MemberCapacity);
    EXPECT_EQ(members.OpenMember, 0);
    // Member 1 still has both ends at joint a. It gets a real end and fresh geometry, so the split
    // below is refused for lack of room and not for lack of length.
    members.MemberTable[1].endJoint = b;
    DeriveMember(members, 1);
    EXPECT_EQ(SplitMember(members, host, 1, {150, 200}), 0);   // no room for the second piece
    // The split needs a joint as well as a member. The count is still 2, so the room for the
    // second piece is checked before the joint is appended, and no stray joint is left behind.
    EXPECT_EQ(members.JointCount, 2);

    // A full JointTable refuses the split too, before touching the member.
    Model joints;
    const int16_t c = AddJoint(joints, {100, 200}, 119);
    const int16_t d = AddJoint(joints, {200, 200}, 119);
    DrawMember(joints, host, c, d);
    while (joints.JointCount < JointCapacity) AddJoint(joints, {0, 0}, 119);
    EXPECT_EQ(SplitMember(joints, host, 1, {150, 200}), 0);
    // Count and end joint are both as drawn: a refused split must not leave member 1 shortened to
    // a joint that does not exist.
    EXPECT_EQ(joints.MemberCount, 1);
    EXPECT_EQ(joints.MemberTable[1].endJoint, d);
}

// One member from (x1, y1) to (x2, y2), the point clicked near it, and the position the new joint
// must get. The text in what labels a failure.
struct SplitCase {
    const char *what;
    int x1, y1, x2, y2;
    Point click, joint;
};

TEST(SplitMember, NewJointIsTheClickProjectedOnTheMember) {
    // The projection is not perpendicular. A shallow member keeps the click's x and computes y, a
    // steep one keeps y and computes x. For the steep case at y 155, x is 100 + 10/100 x 55 =
    // 105.5, stored as 105. From -20 the same step gives -14.5, stored as -14, where rounding down
    // would give -15. The shallow falling case gives 200 - 0.5 x 30 = 185.
    const std::vector<SplitCase> cases{
        {"horizontal", 100, 200, 200, 200, {150, 204}, {150, 200}},
        {"vertical keeps the click's y", 100, 300, 100, 200, {103, 250}, {100, 250}},
        // g = 14/46 in float is a little below the true slope and g x 23 rounds to 6.9999995;
        // 100 + 6.9999995 rounds to 107 in float. Rounding only g would give 106.
        {"shallow, float product and sum", 100, 100, 146, 114, {123, 90}, {123, 107}},
        {"steep keeps the click's y", 100, 100, 110, 200, {120, 155}, {105, 155}},
        {"steep, truncated toward zero", -20, 0, -10, 100, {0, 55}, {-14, 55}},
        {"shallow falling", 100, 200, 200, 150, {130, 0}, {130, 185}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        RecordingEditorHost host;
        // The casts are required: brace initialization does not allow an int variable to narrow to
        // int16_t.
        const int16_t s = AddJoint(model, {static_cast<int16_t>(c.x1), static_cast<int16_t>(c.y1)}, 119);
        const int16_t e = AddJoint(model, {static_cast<int16_t>(c.x2), static_cast<int16_t>(c.y2)}, 119);
        DrawMember(model, host, s, e);
        const int16_t n = SplitMember(model, host, 1, c.click);
        // The two ends are joints 1 and 2, so the split appends joint 3. The assertion stops the
        // test here because n is an index below.
        ASSERT_EQ(n, 3);
        EXPECT_EQ(model.JointTable[n].x, c.joint.x);
        EXPECT_EQ(model.JointTable[n].y, c.joint.y);
        EXPECT_EQ(model.JointTable[n].support, 119);
    }
}

TEST(SplitMember, PiecesShareTheSectionAndKeepTheOuterEndConditions) {
    // fixity before -> first piece, second piece
    const int16_t pieces[4][2] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}};
    for (int16_t fixity = 0; fixity < 4; ++fixity) {
        SCOPED_TRACE(FixityLabel(fixity));
        Model model;
        RecordingEditorHost host;
        model.settings.DefaultMaterial = 265;
        model.settings.UseDoubleMember = 1;
        const int16_t s = AddJoint(model, {100, 200}, 119);
        const int16_t e = AddJoint(model, {200, 200}, 119);
        DrawMember(model, host, s, e);
        model.MemberTable[1].fixity = fixity;
        // A stale length, to show that the split computes the length of both pieces anew: 50
        // pixels / 40 = 1.25 inches.
        model.MemberTable[1].effectiveLength = 9.0f;
        model.settings.DefaultMaterial = 260;   // the pieces take the member's section, not the default
        const int16_t n = SplitMember(model, host, 1, {150, 204});
        ASSERT_EQ(model.MemberCount, 2);
        const Member &first = model.MemberTable[1];
        const Member &second = model.MemberTable[2];
        EXPECT_EQ(first.startJoint, s);
        EXPECT_EQ(first.endJoint, n);
        EXPECT_EQ(second.startJoint, n);
        EXPECT_EQ(second.endJoint, e);
        EXPECT_EQ(first.fixity, pieces[fixity][0]);
        EXPECT_EQ(second.fixity, pieces[fixity][1]);
        for (const Member *piece : {&first, &second}) {
            EXPECT_STREQ(piece->materialName, "BAL8D1");
            EXPECT_EQ(piece->materialId, 265);
            // The member's area is already 2 x 0.0625. A piece that doubled this copied value
            // again would end at 0.25, so the doubling has to start from the catalogue row.
            EXPECT_EQ(piece->area, 0.125f);   // doubled once
            EXPECT_FLOAT_EQ(piece->effectiveLength, 1.25f);
            EXPECT_NEAR(piece->weight, 1.25 * 0.125 * 0.006944, 1e-9);
        }
        EXPECT_EQ(second.pixelEnd, (PixelPoint{200, 200}));
        // The second piece starts at (150, 200). With an extension of 6 and a half width of 8, its
        // first corner is (144, 192).
        EXPECT_EQ(second.outline[0], (PixelPoint{144, 192}));
    }
}

TEST(SplitMember, PlaysTheWrenchOnlyWithSoundOn) {
    for (int16_t soundOn : {0, 1}) {
        Model model;
        RecordingEditorHost host;
        model.settings.SoundOn = soundOn;
        const int16_t start = AddJoint(model, {100, 200}, 119);
        const int16_t end = AddJoint(model, {200, 200}, 119);
        DrawMember(model, host, start, end);
        SplitMember(model, host, 1, {150, 200});
        // The setting itself is the expected count: no sound at 0, exactly one at 1.
        EXPECT_EQ(host.Count("WRENCH"), soundOn);
    }
}

TEST(SplitMember, KeepsThePendingMembersNumber) {
    Model model;
    RecordingEditorHost host;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    DrawMember(model, host, a, AddJoint(model, {200, 200}, 119));
    StartMember(model, AddJoint(model, {150, 300}, 119));
    // The pending member already counts as member 2, so the second piece of member 1 is appended
    // as number 3. If it took number 2, OpenMember would point at the wrong member and the
    // FinishMember call below would change the piece.
    const int16_t n = SplitMember(model, host, 1, {150, 200});
    EXPECT_EQ(model.OpenMember, 2);
    EXPECT_EQ(FinishMember(model, host, n, 0), MemberKept);
    EXPECT_EQ(model.MemberTable[2].startJoint, 3);   // (150, 300), the lower end
    EXPECT_EQ(model.MemberTable[2].endJoint, n);
    EXPECT_EQ(model.MemberCount, 3);
}

TEST(DeleteMember, RenumbersAndRedrawsEverything) {
    Model model;
    RecordingEditorHost host;
    const int16_t a = AddJoint(model, {100, 200}, 119);
    const int16_t b = AddJoint(model, {200, 200}, 119);
    const int16_t c = AddJoint(model, {300, 200}, 119);
    DrawMember(model, host, a, b);
    DrawMember(model, host, b, c);
    DeleteMember(model, host, 1);
    EXPECT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.MemberTable[1].startJoint, b);
    // Comparing the whole list also shows that drawing the two members requested nothing; the
    // single redraw comes from the deletion.
    EXPECT_EQ(host.calls, std::vector<std::string>{"FullRedraw"});
}

TEST(RemoveZeroLengthMembers, RemovesNeighboursInLaterPasses) {
    Model model;
    RecordingEditorHost host;
    // Joints 2, 3 and 4 lie on the same point, so the two members between them have different end
    // joints but no length.
    for (int x : {100, 200, 200, 200, 300}) PutJoint(model, x, 200);
    PutMember(model, 1, 2);
    PutMember(model, 2, 3);   // length 0
    PutMember(model, 3, 4);   // length 0, moves into the place of the one before
    PutMember(model, 4, 5);
    // Removing member 2 moves the member 3-4 into its place. A single pass that went straight on
    // to number 3 would skip it, so the search has to be repeated. The joints keep their numbers,
    // which is why the last member still starts at joint 4.
    RemoveZeroLengthMembers(model, host);
    ASSERT_EQ(model.MemberCount, 2);
    EXPECT_EQ(model.MemberTable[1].endJoint, 2);
    EXPECT_EQ(model.MemberTable[2].startJoint, 4);
}

TEST(RemoveDuplicateMembers, OfThreeBetweenTheSameJointsTheNewestStays) {
    // Members 2, 5 and 7 join joints 1 and 2; the others are distinct.
    Model model;
    RecordingEditorHost host;
    for (int x : {100, 200, 300, 400, 500}) PutJoint(model, x, 200);
    const int16_t ends[7][2] = {{2, 3}, {1, 2}, {3, 4}, {4, 5}, {2, 1}, {1, 3}, {1, 2}};
    const int16_t ids[7] = {260, 261, 257, 296, 297, 298, 265};
    // The different sections serve as name tags, because the members' numbers change as others are
    // removed.
    for (int i = 0; i < 7; ++i) PutMember(model, ends[i][0], ends[i][1], {.materialId = ids[i]});
    RemoveDuplicateMembers(model, host);
    ASSERT_EQ(model.MemberCount, 5);
    const char *names[5] = {"BAL4D1", "BAL4D3", "BAL6D1", "BAL6D3", "BAL8D1"};
    for (int16_t n = 1; n <= 5; ++n) EXPECT_STREQ(model.MemberTable[n].materialName, names[n - 1]);
    // Two members are removed, and there is one redraw for each of them.
    EXPECT_EQ(host.Count("FullRedraw"), 2);
}

TEST(SetMemberSection, RetypingADoubleMemberDoublesTheNewSectionOnce) {
    Model model;
    RecordingEditorHost host;
    model.settings.UseDoubleMember = 1;
    const int16_t start = AddJoint(model, {100, 200}, 119);
    const int16_t end = AddJoint(model, {180, 200}, 119);
    DrawMember(model, host, start, end);
    model.MemberTable[1].effectiveLength = 7.0f;
    model.settings.DefaultMaterial = 136;   // BAS4D1, still double
    // SetMemberSection reads both the material and the double flag from the settings and derives
    // the member again, so the stale length 7 becomes 80 / 40 = 2 inches. The new area is 2 x
    // 0.015625 = 0.03125.
    SetMemberSection(model, 1);
    const Member &m = model.MemberTable[1];
    EXPECT_STREQ(m.materialName, "BAS4D1");
    EXPECT_EQ(m.area, 0.03125f);
    EXPECT_EQ(m.inertia, 0.00004069f);
    EXPECT_NEAR(m.weight, 2 * 0.03125 * 0.016204, 1e-9);
    EXPECT_FLOAT_EQ(m.effectiveLength, 2.0f);
    model.settings.UseDoubleMember = 0;
    SetMemberSection(model, 1);
    // Switching back to single takes the plain catalogue area again, with nothing left of the
    // earlier doubling.
    EXPECT_EQ(model.MemberTable[1].area, 0.015625f);
    EXPECT_EQ(model.MemberTable[1].isDouble, 0);
}

TEST(SetMemberFixity, AppliesTheDefault) {
    Model model;
    model.MemberTable[1].fixity = 1;
    model.settings.DefaultFixity = 3;
    // The entry has neither joints nor a section. Setting the fixity needs none of them.
    SetMemberFixity(model, 1);
    EXPECT_EQ(model.MemberTable[1].fixity, 3);
}

TEST(PinAndGlueMemberEnd, SetAndClearOneEndsBit) {
    // before: pin 1, pin 2, glue 1, glue 2
    const int16_t after[4][4] = {{1, 2, 0, 0}, {1, 3, 0, 1}, {3, 2, 2, 0}, {3, 3, 2, 1}};
    for (int16_t before = 0; before < 4; ++before) {
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE(testing::Message() << FixityLabel(before) << " op " << op);
            Model model;
            model.MemberTable[1].fixity = before;
            // Operations 0 and 2 act on end 1, operations 1 and 3 on end 2.
            const int16_t end = static_cast<int16_t>(op % 2 + 1);
            if (op < 2) PinMemberEnd(model, 1, end); else GlueMemberEnd(model, 1, end);
            EXPECT_EQ(model.MemberTable[1].fixity, after[before][op]);
        }
    }
}

}  // namespace
