// The mouse handling mode by mode, driven as a user drives it, on the headless platform.
#include "MouseTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/CommandIds.h"
#include "render/Canvas.h"
#include "render/Drawing.h"

namespace {

// Checks what clicks, drags, arrow keys and the right button do to the structure, its settings and
// the picture. A test starts from the fixture's new App, which begins in the adding mode,
// typically draws a structure with the mouse, then sets an edit mode and acts on it. Results are
// read from the joint, member and load tables, which count from 1, from flags in the settings, and
// from pixels. platform.window is the visible picture, while app.drawing.BackBuffer holds the
// drawing without bands, measuring lines and read-outs. Joints and members are numbered in the
// order they are made, so an extra drag early in a test shifts the numbers expected later.
constexpr Pixel HighlightBlue = MakePixel(0, 0, 255);

// Counts over the whole image, so a result tells how much of the colour there is but not where it
// lies.
int CountPixels(const Image &image, Pixel colour) {
    return static_cast<int>(std::count(image.Pixels().begin(), image.Pixels().end(), colour));
}

}  // namespace

// The release falls on the joint the press has just made, so no second joint appears and the
// member begun by the press is dropped. SavedFlag 0 means there are changes not yet saved.
TEST_F(MouseTest, AClickWithoutADragAddsOnlyAJoint) {
    Click(103, 105);   // snaps to the grid point up-left, (97, 100)
    EXPECT_EQ(model.JointCount, 1);
    EXPECT_EQ(model.MemberCount, 0);
    EXPECT_EQ(JointAt(1), At(97, 100));
    EXPECT_EQ(model.JointTable[1].support, SupportNone);
    EXPECT_EQ(settings.DrawingMember, 0);
    EXPECT_EQ(settings.SavedFlag, 0);
}

// The defaults must be set before the drag, as the member takes them when it is made. The drag
// runs from right to left on purpose: the joints are numbered in drawing order, 1 at x 197 and 2
// at x 97, while the member's ends are ordered by position.
TEST_F(MouseTest, ADragBetweenFreePointsMakesAMemberWithTheDefaults) {
    settings.DefaultMaterial = CmdBAL8D2;
    settings.DefaultFixity = 3;
    settings.UseDoubleMember = 1;
    Drag(199, 152, 99, 101);
    ASSERT_EQ(model.JointCount, 2);
    ASSERT_EQ(model.MemberCount, 1);
    EXPECT_EQ(JointAt(1), At(197, 150));
    EXPECT_EQ(JointAt(2), At(97, 100));
    const Member &m = model.MemberTable[1];
    EXPECT_EQ(m.startJoint, 2);   // the left end comes first
    EXPECT_EQ(m.endJoint, 1);
    EXPECT_EQ(m.materialId, CmdBAL8D2);
    EXPECT_STREQ(m.materialName, "BAL8D2");
    EXPECT_EQ(m.fixity, 3);
    EXPECT_EQ(m.isDouble, 1);
    EXPECT_NEAR(m.pixelLength, std::sqrt(100.0 * 100 + 50 * 50), 1e-9);
    EXPECT_EQ(settings.DrawingMember, 0);
}

TEST_F(MouseTest, APressOrAReleaseOutsideTheDrawingAreaMakesNoMember) {
    Click(16, 100);    // snaps to x 17, left of 27
    Click(100, 415);   // snaps to y 410: on the bound, accepted
    EXPECT_EQ(model.JointCount, 1);
    EXPECT_EQ(JointAt(1), At(97, 410));
    // Assigning in place keeps the fixture's references model and settings valid, and also puts
    // the settings back to their defaults, which is why SavedFlag is 1 again below.
    model = Model();
    Click(100, 421);   // snaps to y 420
    EXPECT_EQ(model.JointCount, 0);
    EXPECT_EQ(settings.SavedFlag, 1);
    // Released left of the grid, below it (under the ruler) and beyond the window: the joint
    // of the press stays, the member goes with its rubber band.
    for (Point release : {At(16, 105), At(300, 425), At(900, -40)}) {
        SCOPED_TRACE(release.x);
        model = Model();
        Drag(100, 100, release.x, release.y);
        EXPECT_EQ(model.JointCount, 1);
        EXPECT_EQ(model.MemberCount, 0);
        EXPECT_EQ(model.OpenMember, 0);
        EXPECT_EQ(settings.DrawingMember, 0);
        EXPECT_TRUE(DrawingAreaShownAsDrawn());   // no rubber band left
    }
    // The last case of the loop left a joint at (97, 100), and this press snaps onto it. No joint
    // is added at the start, so the corner becomes joint 2.
    Drag(100, 100, 20, 415);   // snapped to (27, 410), the corner of the grid
    EXPECT_EQ(model.MemberCount, 1);
    EXPECT_EQ(JointAt(2), At(27, 410));
}

// The first drag gives joints 1 and 2 and one member. The press divides that member at joint 3,
// the release adds joint 4, and so two halves and the new member make three. The halves are looked
// up by their end points because their numbers are not part of what is promised.
TEST_F(MouseTest, APressOnAMemberSplitsItAndTheNewMemberStartsThere) {
    Drag(97, 100, 197, 100);
    Drag(150, 104, 150, 204);   // snapped (147, 100) on the member, release at (147, 200)
    ASSERT_EQ(model.JointCount, 4);
    EXPECT_EQ(JointAt(3), At(147, 100));
    EXPECT_EQ(JointAt(4), At(147, 200));
    ASSERT_EQ(model.MemberCount, 3);
    EXPECT_NE(MemberJoining(At(97, 100), At(147, 100)), 0);
    EXPECT_NE(MemberJoining(At(147, 100), At(197, 100)), 0);
    EXPECT_NE(MemberJoining(At(147, 100), At(147, 200)), 0);
}

// The second drag joins the same two joints in the opposite direction, so a member counts as the
// same whichever end it is drawn from. The changed default material shows that the new member's
// properties win.
TEST_F(MouseTest, DrawingOverAMemberReplacesItWithTheNewDefaults) {
    Drag(97, 100, 197, 100);
    settings.DefaultMaterial = CmdBAS3D1;
    Drag(197, 100, 97, 100);
    ASSERT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.MemberTable[1].materialId, CmdBAS3D1);
    EXPECT_EQ(model.JointCount, 2);
}

TEST_F(MouseTest, AReleaseOnAMemberFromTheSameStartDividesItAndKeepsBoth) {
    Drag(97, 100, 197, 100);
    Drag(97, 100, 147, 103);   // the rubber band ends at (147, 100), on the member
    ASSERT_EQ(model.JointCount, 3);
    EXPECT_EQ(JointAt(3), At(147, 100));
    ASSERT_EQ(model.MemberCount, 3);
    // MemberJoining returns the first match and so cannot tell one member from two on the same
    // joints, hence the count by hand. Testing one direction is enough, since the left end is
    // stored first. The two found are the left half of the divided member and the member just
    // drawn.
    int overlapping = 0;
    for (int16_t m = 1; m <= 3; ++m) {
        const Member &member = model.MemberTable[m];
        if (JointAt(member.startJoint) == At(97, 100) && JointAt(member.endJoint) == At(147, 100)) ++overlapping;
    }
    EXPECT_EQ(overlapping, 2);
    EXPECT_NE(MemberJoining(At(147, 100), At(197, 100)), 0);
}

// The first click makes the joint and the second hits it, both with sound at its default of off,
// so no wave is recorded. The third is 1 pixel off in x and y and still counts as a hit.
TEST_F(MouseTest, WrenchPlaysOnAJointHitOnlyWithSoundOn) {
    Click(97, 100);
    Click(97, 100);
    EXPECT_TRUE(platform.waves.empty());
    settings.SoundOn = 1;
    Click(98, 101);
    ASSERT_EQ(platform.waves.size(), 2u);   // the press and the release both find joint 1
    EXPECT_EQ(platform.waves[0], Wave::Wrench);
    EXPECT_EQ(model.JointCount, 1);
}

// The joints stand 10 apart, at x 97 and 107. A click at 102 is 5 from each and takes joint 1,
// after which joint 2 is renumbered 1. The last click is exactly 7 above the remaining joint, so
// the limit itself still hits.
TEST_F(MouseTest, DeleteJointHitsWithinSevenPixelsAndTheLowerNumberWins) {
    Click(97, 100);
    Click(107, 100);
    Mode(CmdDeleteJoint);
    Click(115, 100);   // 8 from joint 2
    EXPECT_EQ(model.JointCount, 2);
    Click(102, 100);   // within 7 of both
    ASSERT_EQ(model.JointCount, 1);
    EXPECT_EQ(JointAt(1), At(107, 100));
    Click(107, 93);
    EXPECT_EQ(model.JointCount, 0);
}

// The first letter of the fixity stands for the start and the second for the end. The member runs
// from x 97 to 197, so x 147 belongs to the end half and gives FP, and x 146 to the start half and
// gives PP. Fixing at x 120 then turns the start back, leaving FP.
TEST_F(MouseTest, PinAndGlueTakeTheEndOfTheHalfClicked) {
    Drag(97, 100, 197, 100);
    Mode(CmdPinMemberEnd);
    settings.SavedFlag = 1;
    Click(300, 300);   // a miss still marks the structure changed
    EXPECT_EQ(settings.SavedFlag, 0);
    Click(147, 100);   // the midpoint picks the end
    EXPECT_EQ(model.MemberTable[1].fixity, FixityFP);
    Click(146, 100);
    EXPECT_EQ(model.MemberTable[1].fixity, FixityPP);
    Mode(CmdFixMemberEnd);
    Click(120, 105);
    EXPECT_EQ(model.MemberTable[1].fixity, FixityFP);
}

TEST_F(MouseTest, DraggingAJointOntoALowerNumberedOneMergesUnderTheSurvivingNumber) {
    Drag(97, 100, 197, 100);
    Drag(197, 100, 147, 200);
    Drag(147, 200, 97, 100);   // a triangle of joints 1, 2, 3
    // Only the dragged joint gets a support, so the test can tell whose support survives the
    // merge.
    model.JointTable[3].support = SupportHinge;
    Mode(CmdMoveJoint);
    Drag(147, 200, 99, 102);   // joint 3 dropped on joint 1
    ASSERT_EQ(model.JointCount, 2);
    // joint 3 survives as number 2 with its support at joint 1's place; members 2-3 and
    // 3-1 collapse or double up, and one member from it to old joint 2 is left
    EXPECT_EQ(JointAt(2), At(97, 100));
    EXPECT_EQ(model.JointTable[2].support, SupportHinge);
    // Removing joint 1 moves the higher numbers down by one: old joint 2 becomes 1, and the
    // dragged joint 3 becomes 2.
    EXPECT_EQ(JointAt(1), At(197, 100));
    ASSERT_EQ(model.MemberCount, 1);
    // The start has the higher number because it is the left end, at x 97 against 197.
    EXPECT_EQ(model.MemberTable[1].startJoint, 2);
    EXPECT_EQ(model.MemberTable[1].endJoint, 1);
    EXPECT_DOUBLE_EQ(model.MemberTable[1].pixelLength, 100.0);
    EXPECT_EQ(settings.MovingJoint, 0);
}

// The drop at y 104 is 4 below the member, near enough to hit it, and the joint is put on its line
// at y 100. The dragged joint itself becomes the dividing point, so the joint count stays 4 while
// the members go from two to three.
TEST_F(MouseTest, DraggingAJointOntoAMemberDividesItThere) {
    Drag(97, 100, 297, 100);
    Drag(197, 250, 297, 250);   // joints 3 and 4
    Mode(CmdMoveJoint);
    Drag(197, 250, 197, 104);
    ASSERT_EQ(model.JointCount, 4);
    EXPECT_EQ(JointAt(3), At(197, 100));
    ASSERT_EQ(model.MemberCount, 3);
    EXPECT_NE(MemberJoining(At(97, 100), At(197, 100)), 0);
    EXPECT_NE(MemberJoining(At(197, 100), At(297, 100)), 0);
    EXPECT_NE(MemberJoining(At(197, 100), At(297, 250)), 0);
}

TEST_F(MouseTest, AJointFollowsThePointerLiveAndStaysWhereDropped) {
    Drag(97, 100, 197, 100);
    Mode(CmdMoveJoint);
    MoveTo(197, 100);
    Press(197, 100);
    MoveTo(251, 163);   // raw, not snapped
    EXPECT_EQ(JointAt(2), At(251, 163));
    // The length is kept up to date during the drag, before any release: from (97, 100) to (251,
    // 163) is 154 across and 63 down.
    EXPECT_NEAR(model.MemberTable[1].pixelLength, std::hypot(154.0, 63.0), 1e-9);
    // The release comes with no move to its point first, so the joint must take the position of
    // the release and not that of the last move.
    Release(260, 170);
    EXPECT_EQ(JointAt(2), At(260, 170));
    EXPECT_EQ(model.JointCount, 2);
}

TEST_F(MouseTest, ADraggedJointStaysInsideTheDrawingArea) {
    Drag(97, 100, 197, 100);
    Mode(CmdMoveJoint);
    // Each pair holds a pointer position and the place where the joint is held: past the right
    // edge x stops at 627, above the top y stops at 10, and the third is out on both axes and
    // lands in the corner (27, 410).
    const std::pair<Point, Point> cases[] = {
        {At(700, 200), At(627, 200)}, {At(300, -50), At(300, 10)}, {At(3, 430), At(27, 410)}};
    for (auto [pointer, kept] : cases) {
        SCOPED_TRACE(pointer.x);
        MoveTo(197, 100);
        Press(197, 100);
        MoveTo(pointer.x, pointer.y);
        // Checked before and after the release, since the live move and the drop must both respect
        // the bounds.
        EXPECT_EQ(JointAt(2), kept);
        Release(pointer.x, pointer.y);
        EXPECT_EQ(JointAt(2), kept);
        MoveTo(kept.x, kept.y);
        Press(kept.x, kept.y);
        Release(197, 100);   // back to the start for the next case
    }
    EXPECT_EQ(model.JointCount, 2);
}

// The whole structure is held back by its outermost joints, so its shape is kept. To the right
// there is room for 627 - 337 = 290 and upwards for 100 - 10 = 90. Each axis is limited by itself:
// in the second drag x is cut from -400 to -360 while y moves its full 50.
TEST_F(MouseTest, MoveStructureStopsAtTheEdgeOfTheDrawingArea) {
    Drag(97, 100, 337, 200);   // x 97..337, y 100..200
    Mode(CmdMoveStructure);
    Drag(100, 100, 600, -30);   // by (500, -130): held back to (290, -90), on the grid
    EXPECT_EQ(JointAt(1), At(387, 10));
    EXPECT_EQ(JointAt(2), At(627, 110));
    Drag(600, 300, 200, 350);   // by (-400, 50): the joints reach x 27 at -360
    EXPECT_EQ(JointAt(1), At(27, 60));
    EXPECT_EQ(JointAt(2), At(267, 160));
    MoveTo(100, 100);
    Press(100, 100);
    MoveTo(100, 500);   // the preview is held back as the drop will be
    // The lowest joint is at y 160 and may go down 410 - 160 = 250, so the pointer's point stops
    // at 100 + 250 = 350 although the mouse is at 500.
    EXPECT_EQ(settings.MoveCurrent, At(97, 350));
    Release(100, 500);
    EXPECT_EQ(JointAt(2), At(267, 410));
}

// Moving everything by the same offset leaves the analysis results true, so both valid flags must
// survive, while the file still counts as changed.
TEST_F(MouseTest, MoveStructureMovesBySnappedOffsetsAndKeepsTheResults) {
    Drag(97, 100, 197, 100);
    settings.SavedFlag = 1;
    settings.ResultsValid = 1;
    settings.DisplacementsValid = 1;
    model.JointTable[1].worldX = 98.5f;   // displayed positions
    model.JointTable[1].worldY = 101.0f;
    Mode(CmdMoveStructure);
    Drag(100, 100, 135, 100);   // snapped 97 to 127
    EXPECT_EQ(JointAt(1), At(127, 100));
    EXPECT_EQ(JointAt(2), At(227, 100));
    // Members keep their own copy of the end positions in pixels, which has to move along with the
    // joints.
    EXPECT_EQ(model.MemberTable[1].pixelStart, (PixelPoint{127, 100}));
    EXPECT_EQ(settings.ResultsValid, 1);
    EXPECT_EQ(settings.DisplacementsValid, 1);
    EXPECT_EQ(settings.SavedFlag, 0);   // the positions are saved in the file
    // The displayed position shifts by the same 30 pixels as the joint, 98.5 to 128.5, and so
    // keeps its distance from it.
    EXPECT_FLOAT_EQ(model.JointTable[1].worldX, 128.5f);
    Drag(105, 109, 140, 111);   // snapped (97, 100) to (137, 110)
    EXPECT_EQ(JointAt(1), At(167, 110));
    EXPECT_EQ(settings.MovingStructure, 0);
}

// A click on a member shows that one; a click on nothing steps to the next, from 3 round to 1.
// Left and Down step back, Up steps forward, and both directions wrap: Left from 1 gives 3, Up
// from 3 gives 1.
TEST_F(MouseTest, ShowMemberWrapsWithClicksAndArrowKeys) {
    Drag(97, 100, 197, 100);
    Drag(197, 100, 297, 100);
    Drag(297, 100, 397, 100);
    Mode(CmdShowMember);
    Click(250, 100);
    EXPECT_EQ(settings.ShownMember, 2);
    Click(500, 300);
    EXPECT_EQ(settings.ShownMember, 3);
    Click(500, 300);
    EXPECT_EQ(settings.ShownMember, 1);
    OnArrowKey(app, ArrowKey::Left);
    EXPECT_EQ(settings.ShownMember, 3);
    OnArrowKey(app, ArrowKey::Up);
    EXPECT_EQ(settings.ShownMember, 1);
    OnArrowKey(app, ArrowKey::Down);
    OnArrowKey(app, ArrowKey::Down);
    EXPECT_EQ(settings.ShownMember, 2);
    EXPECT_GT(CountPixels(platform.window, HighlightBlue), 100);
}

// Joint 2 at (197, 100) is shared by the first two members. The pixels tested lie 4 from each
// member's centre line, on its outline: y 96 for the one along y 100, x 193 for the one along x
// 197.
TEST_F(MouseTest, ShowAttachedMembersHighlightsEveryMemberOfTheJoint) {
    Drag(97, 100, 197, 100);
    Drag(197, 100, 197, 200);
    Drag(297, 300, 397, 300);
    Mode(CmdShowAttachedMembers);
    Click(197, 100);
    EXPECT_EQ(settings.ShownJoint, 2);
    const Image &window = platform.window;
    EXPECT_EQ(window.At(147, 96), HighlightBlue);   // top edge of the horizontal member
    EXPECT_EQ(window.At(193, 150), HighlightBlue);  // left edge of the vertical one
    EXPECT_NE(window.At(347, 296), HighlightBlue);  // the far member stays plain
    OnArrowKey(app, ArrowKey::Right);
    EXPECT_EQ(settings.ShownJoint, 3);
}

TEST_F(MouseTest, ShowDisplacementWritesFourLinesInEitherUnitSystem) {
    Click(97, 100);
    Joint &joint = model.JointTable[1];
    // The displayed position and the displacements are written straight into the joint, so the
    // read-out can be tested without an analysis.
    joint.worldX = 99.0f;
    joint.worldY = 104.0f;
    joint.dispX = -0.25f;
    joint.dispY = 0.5f;
    joint.dispRot = 0.01f;
    Mode(CmdShowDisplacement);
    struct Case { int16_t english; const char *lines[4]; };
    // The joint holds inches and radians. English units turn the rotation into degrees, 0.01 * 180
    // / pi = 0.5730; the other system keeps radians and multiplies lengths by 2.54, so 0.5 becomes
    // 1.2700 and -0.25 becomes -0.6350.
    const Case cases[] = {
        {1, {"Jt.: 1", "V = +0.5000 in.", "H = -0.2500 in.", "R = +0.5730 deg."}},
        {0, {"Jt.: 1 ", "V = +1.2700 cm. ", "H = -0.6350 cm. ", "R = +0.0100 rad. "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        settings.EnglishUnits = c.english;
        Click(108, 112);
        // Starting from the BackBuffer in each round shows that the text goes on the window alone,
        // and that the second read-out leaves nothing of the first behind.
        Image expected = app.drawing.BackBuffer;
        Canvas canvas(expected);
        for (int line = 0; line < 4; ++line)
            DrawText(canvas, app.drawing.DrawingFont, 113, 98 + 14 * line, c.lines[line]);
        EXPECT_TRUE(platform.window == expected);
    }
    Click(300, 300);   // a miss erases the read-out
    EXPECT_TRUE(platform.window == app.drawing.BackBuffer);
}

// Loads are stored under the joint's number, with up and right positive, so a downward 2.5 is kept
// as -2.5. The load to the right is added on the other axis and must leave the vertical one in
// place.
TEST_F(MouseTest, LoadsGoOnTheJointHitOrOnANewJointOnTheMember) {
    Drag(97, 100, 197, 100);
    Mode(CmdLoadDown);
    settings.DefaultLoadMagnitude = 2.5f;
    Click(99, 98);
    EXPECT_FLOAT_EQ(model.LoadTable[1].fy, -2.5f);
    Mode(CmdLoadRight);
    Click(99, 98);
    EXPECT_FLOAT_EQ(model.LoadTable[1].fx, 2.5f);
    EXPECT_FLOAT_EQ(model.LoadTable[1].fy, -2.5f);
    Click(150, 105);   // on the member: a new joint at (150, 100) carries it
    ASSERT_EQ(model.JointCount, 3);
    EXPECT_EQ(JointAt(3), At(150, 100));
    EXPECT_FLOAT_EQ(model.LoadTable[3].fx, 2.5f);
    settings.SavedFlag = 1;
    Click(400, 300);   // nothing hit: no joint, but marked changed
    EXPECT_EQ(model.JointCount, 3);
    EXPECT_EQ(settings.SavedFlag, 0);
}

TEST_F(MouseTest, SupportsGoOnTheJointTheMemberOrASnappedNewJoint) {
    Drag(97, 100, 197, 100);
    Mode(CmdAddHinge);
    Click(196, 102);
    EXPECT_EQ(model.JointTable[2].support, SupportHinge);
    EXPECT_EQ(model.JointTable[2].restrainX, 1);
    EXPECT_EQ(model.JointTable[2].restrainY, 1);
    EXPECT_EQ(model.JointTable[2].restrainRot, 0);
    Mode(CmdAddHorizontalRoller);
    Click(131, 106);   // on the member
    ASSERT_EQ(model.JointCount, 3);
    // On a member the new joint keeps the x of the click, 131, and is not moved to the grid column
    // at 127; only y is brought onto the member's line.
    EXPECT_EQ(JointAt(3), At(131, 100));
    EXPECT_EQ(model.JointTable[3].support, SupportHorizontalRoller);
    Mode(CmdAddFixed);
    Click(305, 255);   // free: snapped, tested against nothing
    ASSERT_EQ(model.JointCount, 4);
    EXPECT_EQ(JointAt(4), At(297, 250));
    EXPECT_EQ(model.JointTable[4].restrainRot, 1);
}

// The support and the load are set directly on joint 2, where the two members meet, and are
// removed one after the other by clicks on the same spot. Deleting a member leaves its joints, so
// three remain; deleting joint 1 takes the member attached to it as well.
TEST_F(MouseTest, DeleteAndRemoveModesActOnTheJointOrMemberHit) {
    Drag(97, 100, 197, 100);
    Drag(197, 100, 197, 200);
    model.JointTable[2].support = SupportHinge;
    model.JointTable[2].restrainX = model.JointTable[2].restrainY = 1;
    model.LoadTable[2].fy = -1.0f;
    Mode(CmdRemoveSupport);
    Click(197, 100);
    EXPECT_EQ(model.JointTable[2].support, SupportNone);
    EXPECT_EQ(model.JointTable[2].restrainY, 0);
    Mode(CmdRemoveVector);
    Click(197, 100);
    EXPECT_EQ(model.LoadTable[2].fy, 0.0f);
    Mode(CmdDeleteMember);
    Click(197, 150);
    ASSERT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.JointCount, 3);
    Mode(CmdDeleteJoint);
    Click(97, 100);
    EXPECT_EQ(model.MemberCount, 0);
    EXPECT_EQ(model.JointCount, 2);
}

// The defaults are changed after the member is drawn, so it still has the initial ones. Changing
// the material also applies the double setting but leaves the fixity at 0, which has a mode of its
// own.
TEST_F(MouseTest, ChangeMaterialAndFixityApplyTheDefaults) {
    Drag(97, 100, 197, 100);
    settings.DefaultMaterial = CmdBAL6D3;
    settings.UseDoubleMember = 1;
    settings.DefaultFixity = 3;
    Mode(CmdChangeMaterial);
    Click(150, 100);
    EXPECT_EQ(model.MemberTable[1].materialId, CmdBAL6D3);
    EXPECT_EQ(model.MemberTable[1].isDouble, 1);
    EXPECT_EQ(model.MemberTable[1].fixity, 0);
    Mode(CmdChangeFixity);
    Click(150, 100);
    EXPECT_EQ(model.MemberTable[1].fixity, 3);
}

// The line stays on the window after the release, although the measuring itself has ended.
TEST_F(MouseTest, MeasureDrawsItsLineOnTheWindowOnly) {
    Mode(CmdMeasure);
    settings.ShowRulers = 0;
    Drag(100, 100, 200, 100);
    EXPECT_EQ(settings.Measuring, 0);
    EXPECT_EQ(platform.window.At(150, 100), BlackPixel);
    EXPECT_EQ(app.drawing.BackBuffer.At(150, 100), WhitePixel);
}

// The second move must wipe the horizontal line before drawing the vertical one. That one stands
// at x 100, where the button went down, and not at the grid column 97.
TEST_F(MouseTest, TheMeasuringLineFollowsThePointerWithTheRulersShownToo) {
    Mode(CmdMeasure);
    MoveTo(100, 100);
    Press(100, 100);
    MoveTo(200, 100);
    EXPECT_EQ(platform.window.At(150, 100), BlackPixel);
    MoveTo(100, 200);
    EXPECT_NE(platform.window.At(150, 100), BlackPixel);
    EXPECT_EQ(platform.window.At(100, 150), BlackPixel);
}

// The button is never released here: the band is tested while the member is still open. It runs
// from (97, 100) to the snapped pointer, so (150, 100) lies on it until the pointer moves below
// the start.
TEST_F(MouseTest, TheRubberBandAndPreviewFollowThePointerOnTheWindow) {
    MoveTo(100, 100);
    Press(100, 100);
    MoveTo(205, 100);   // snapped to (197, 100)
    EXPECT_EQ(settings.PointerPosition, At(197, 100));
    EXPECT_EQ(platform.window.At(150, 100), BlackPixel);
    EXPECT_EQ(app.drawing.BackBuffer.At(150, 100), WhitePixel);
    MoveTo(97, 205);    // the old band is gone
    EXPECT_NE(platform.window.At(150, 100), BlackPixel);
}

TEST_F(MouseTest, RulersHiddenTheReadoutGivesTheLengthWhileDrawing) {
    settings.ShowRulers = 0;
    MoveTo(67, 50);
    Press(67, 50);
    MoveTo(147, 50);
    Image expected(BackBufferWidth, BackBufferHeight);
    Canvas canvas(expected);
    // The numbers fit 40 pixels to the inch, counted from the lower left corner (27, 410): X is
    // (147 - 27) / 40 = 3, Y is (410 - 50) / 40 = 9, and L is the 80 pixels drawn, or 2.
    const std::string line = "X =  3.00 in.  Y =  9.00 in.   L =  2.00 in.  ";
    DrawText(canvas, app.drawing.DrawingFont, 30, 413, line);
    // Only the cells of the text are compared, since the expected image holds nothing else of the
    // window. ASSERT stops at the first wrong pixel instead of reporting thousands.
    for (int x = 30; x < 30 + BitmapFont::CellWidth * static_cast<int>(line.size()); ++x)
        for (int y = 413; y < 427; ++y) ASSERT_EQ(platform.window.At(x, y), expected.At(x, y)) << x << ", " << y;
}

// The click that closes the picture must not also add a joint, even though it leaves the program
// in the adding mode.
TEST_F(MouseTest, AboutPictureGoesAtTheNextClick) {
    Mode(ModeAbout);
    Click(300, 200);
    EXPECT_EQ(settings.EditMode, ModeAdd);
    EXPECT_EQ(model.JointCount, 0);
}

TEST_F(MouseTest, RightButtonOpensTheMemberPropertiesOnceWithAHighlight) {
    Drag(97, 100, 197, 100);
    Drag(97, 200, 197, 200);
    OnRightButtonDown(app, At(300, 300));
    EXPECT_FALSE(app.dialogs.members.open);
    OnRightButtonDown(app, At(150, 102));
    ASSERT_TRUE(app.dialogs.members.open);
    EXPECT_EQ(app.dialogs.members.PropertiesMember, 1);
    EXPECT_EQ(platform.window.At(150, 96), HighlightBlue);
    // The copy is taken with the dialog open and member 1 highlighted, so a second highlight on
    // the member at y 200 would show as a difference.
    const Image before = platform.window;
    OnRightButtonDown(app, At(150, 200));   // while it is open nothing happens
    EXPECT_EQ(app.dialogs.members.PropertiesMember, 1);
    EXPECT_TRUE(platform.window == before);
}
