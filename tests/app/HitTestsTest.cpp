// Grid snapping and the joint, member and member-end hit tests, case by case.
#include <gtest/gtest.h>

#include <vector>

#include "app/HitTests.h"

namespace {

// Calls the snapping and hit-test functions on small hand-built models, with points placed on both
// sides of each limit so that a shift of one pixel fails. The joint and member searches return a
// table number starting at 1, or 0 for no hit, and the lowest number wins where areas overlap. The
// helpers fill the tables directly and keep the ends in the order given, which the tests of start
// and end rely on.
struct Pt { int x, y; };

// Narrows to the 16-bit coordinates of Point, which lets the tables use plain int values.
Point P(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

int16_t AddTestJoint(Model &model, int x, int y) {
    // Counts up before use, so the first joint is number 1 and entry 0 stays free.
    const int16_t j = ++model.JointCount;
    model.JointTable[j].x = static_cast<int16_t>(x);
    model.JointTable[j].y = static_cast<int16_t>(y);
    model.JointTable[j].support = SupportNone;
    return j;
}

// Joints and members as given, ends in the order given (no re-ordering).
int16_t AddTestMember(Model &model, Pt a, Pt b) {
    // Makes two new joints per member and shares none: member 1 has joints 1 and 2, member 2 has
    // joints 3 and 4.
    const int16_t s = AddTestJoint(model, a.x, a.y);
    const int16_t e = AddTestJoint(model, b.x, b.y);
    const int16_t m = ++model.MemberCount;
    model.MemberTable[m].startJoint = s;
    model.MemberTable[m].endJoint = e;
    return m;
}

}  // namespace

// The grid passes through (27, 10), and the distance from there is cut toward zero. At spacing 10,
// x 36 is 9 away and goes back to 27, and x 20 is -7 away and goes up to 27. All x from 18 to 36
// therefore land on 27, almost twice the width of other cells. At x 16 the distance is -11, one
// full step, which gives 17.
TEST(SnapToGrid, TruncatesTowardTheOrigin) {
    struct Case { int spacing, x, y, snappedX, snappedY; };
    const Case cases[] = {
        {10, 27, 10, 27, 10},  {10, 36, 19, 27, 10},  {10, 37, 20, 37, 20},  {10, 626, 409, 617, 400},
        {10, 20, 5, 27, 10},   {10, 16, -1, 17, 0},   {10, 6, 0, 7, 0},     {10, 640, 480, 637, 480},
        {8, 34, 17, 27, 10},   {8, 35, 18, 35, 18},   {8, 20, 3, 27, 10},    {8, 18, 1, 19, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.spacing << ": " << c.x << ", " << c.y);
        Settings settings;
        settings.SnapSpacing = static_cast<int16_t>(c.spacing);
        EXPECT_EQ(SnapToGrid(settings, P(c.x, c.y)), P(c.snappedX, c.snappedY));
    }
}

// The area is a square, not a circle: the corner (107, 93) hits although it is almost 10 pixels
// away in a straight line.
TEST(FindJointAt, HitsWithinSevenPixelsInBothAxes) {
    Model model;
    AddTestJoint(model, 100, 100);
    const std::pair<Pt, int> cases[] = {
        {{100, 100}, 1}, {{107, 100}, 1}, {{108, 100}, 0}, {{93, 100}, 1}, {{92, 100}, 0},
        {{100, 107}, 1}, {{100, 108}, 0}, {{100, 93}, 1}, {{100, 92}, 0}, {{107, 93}, 1}, {{108, 107}, 0},
    };
    for (auto [p, joint] : cases) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(FindJointAt(model, P(p.x, p.y)), joint);
    }
}

TEST(FindJointAt, LowerNumberWinsAndTheDraggedJointOnlyWhenAlone) {
    Model model;
    AddTestJoint(model, 110, 100);
    AddTestJoint(model, 100, 100);
    // Five pixels from both joints, so the number decides.
    EXPECT_EQ(FindJointAt(model, P(105, 100)), 1);
    EXPECT_EQ(FindJointAt(model, P(96, 100)), 2);
    model.settings.MovingJoint = 1;
    model.settings.MovedJoint = 1;
    // With joint 1 being dragged, the joint under it is found instead, which is what a drop onto
    // another joint needs. At x 114 only joint 1 is in reach, and it is then returned after all.
    EXPECT_EQ(FindJointAt(model, P(105, 100)), 2);
    EXPECT_EQ(FindJointAt(model, P(114, 100)), 1);
    EXPECT_EQ(FindJointAt(model, P(130, 100)), 0);
}

// The band reaches 9 pixels to either side, measured along x for steep members and along y for the
// others. The ends are left free for the joints: a hit needs 3 pixels from the end on vertical and
// horizontal members, but 2 on sloped ones. For slope 3 at y 102 the line's x is 100 + 2/3, cut to
// 100, so 109 hits and 110 misses.
TEST(FindMemberAt, EveryDirectionWithItsBandAndEndGaps) {
    struct Case { const char *what; Pt a, b; std::vector<Pt> hits, misses; };
    const Case cases[] = {
        {"vertical, start below end", {100, 300}, {100, 200},
         {{109, 250}, {91, 250}, {100, 203}, {100, 297}},
         {{110, 250}, {90, 250}, {100, 202}, {100, 298}, {100, 199}}},
        {"vertical, start above end", {100, 200}, {100, 300},
         {{109, 250}, {100, 203}, {100, 297}},
         {{110, 250}, {100, 202}, {100, 298}}},
        {"horizontal", {100, 200}, {180, 200},
         {{103, 200}, {177, 209}, {150, 191}},
         {{102, 200}, {178, 200}, {150, 210}, {150, 190}}},
        {"length 0", {100, 200}, {100, 200}, {}, {{100, 200}, {101, 201}}},
        {"steep, slope 3", {100, 100}, {110, 130},
         {{109, 102}, {91, 102}, {118, 128}, {104, 115}},
         {{110, 102}, {90, 102}, {119, 128}, {100, 101}, {109, 129}}},
        {"shallow, slope 1/2", {100, 100}, {200, 150},
         {{102, 110}, {102, 92}, {198, 158}, {150, 125}},
         {{102, 111}, {102, 91}, {101, 100}, {199, 149}}},
        // slope 1 is measured vertically: x within the ends, y within 9 of the line
        {"slope exactly 1", {100, 100}, {150, 150}, {{102, 100}, {148, 157}}, {{101, 101}, {149, 149}}},
        // slope -1 follows the shallow rule as well
        {"slope exactly -1", {100, 150}, {150, 100}, {{102, 150}, {148, 93}}, {{101, 149}, {102, 158}}},
        // the line's y is truncated toward zero: at x 103 it is 150 - 1, not 150 - 2
        {"shallow, slope -1/2", {100, 150}, {200, 100},
         {{103, 158}, {103, 140}, {198, 109}},
         {{103, 159}, {103, 139}, {199, 101}}},
        {"steep, slope -3", {100, 130}, {110, 100},
         {{109, 128}, {118, 102}, {91, 128}},
         {{110, 128}, {119, 102}, {100, 129}, {109, 101}}},
        // single precision: 41 x (2/82) is 0.99999994 and truncates to 0
        {"shallow, single precision", {100, 100}, {182, 102}, {{141, 109}, {141, 91}}, {{141, 110}, {141, 90}}},
        // single precision: 8 / (16/14) is 6.9999995 and truncates to 6
        {"steep, single precision", {100, 100}, {114, 116}, {{115, 108}, {97, 108}}, {{116, 108}, {96, 108}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case keeps the member at number 1.
        Model model;
        AddTestMember(model, c.a, c.b);
        for (Pt p : c.hits) EXPECT_EQ(FindMemberAt(model, P(p.x, p.y)), 1) << p.x << ", " << p.y;
        for (Pt p : c.misses) EXPECT_EQ(FindMemberAt(model, P(p.x, p.y)), 0) << p.x << ", " << p.y;
    }
}

// The point at y 203 is within 9 pixels of both members. A member is passed over if either of its
// ends is the dragged joint, so the answer switches between 2 and 1.
TEST(FindMemberAt, FirstMemberWinsAndDraggedOrOpenMembersNeverHit) {
    Model model;
    AddTestMember(model, {100, 200}, {200, 200});
    AddTestMember(model, {100, 205}, {200, 205});
    EXPECT_EQ(FindMemberAt(model, P(150, 203)), 1);
    model.settings.MovingJoint = 1;
    model.settings.MovedJoint = 2;   // the end of member 1
    EXPECT_EQ(FindMemberAt(model, P(150, 203)), 2);
    model.settings.MovedJoint = 3;   // the start of member 2
    EXPECT_EQ(FindMemberAt(model, P(150, 203)), 1);
    model.settings.MovingJoint = 0;
    // a member being drawn has no end joint yet; its line toward entry 0 is not a member
    AddTestJoint(model, 300, 300);
    const int16_t open = ++model.MemberCount;
    model.MemberTable[open].startJoint = 5;
    model.OpenMember = open;
    model.settings.DrawingMember = 1;
    // The point lies halfway between (300, 300) and (0, 0), and 50 pixels from the nearest
    // finished member.
    EXPECT_EQ(FindMemberAt(model, P(150, 150)), 0);
}

// At x 111 the drawn position is 11 away but the displayed one 10.5, and it hits; 11.5 at x 89
// does not. Joint 2 is nearer to x 111, yet the lower number wins here as well.
TEST(FindDisplacedJointAt, HitsWithinTenPixelsOfTheDisplayedPosition) {
    Model model;
    AddTestJoint(model, 100, 200);   // drawn here, displayed at (100.5, 200)
    model.JointTable[1].worldX = 100.5f;
    model.JointTable[1].worldY = 200.0f;
    AddTestJoint(model, 110, 200);
    model.JointTable[2].worldX = 110.0f;
    model.JointTable[2].worldY = 200.0f;
    const std::pair<Pt, int> cases[] = {
        {{111, 200}, 1}, {{90, 200}, 1}, {{89, 200}, 0}, {{112, 200}, 2}, {{121, 200}, 0},
        {{100, 190}, 1}, {{100, 189}, 0}, {{100, 210}, 1}, {{100, 211}, 0},
    };
    for (auto [p, joint] : cases) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(FindDisplacedJointAt(model, P(p.x, p.y)), joint);
    }
}

// End 1 needs a point strictly between the start and the midpoint; the start itself, points beyond
// it and the midpoint give 2. The longer axis alone decides, and x is taken when both are equal:
// (120, 149) has x before 125 and gives 1, although its y is close to the end. With length 0
// nothing lies between, so the answer is 2.
TEST(PickMemberEnd, StartHalfAlongTheDominantAxis) {
    struct Case { const char *what; Pt a, b; Pt p; int end; };
    const Case cases[] = {
        {"horizontal, before the midpoint", {100, 200}, {200, 200}, {149, 200}, 1},
        {"horizontal, at the midpoint", {100, 200}, {200, 200}, {150, 200}, 2},
        {"horizontal, at the start itself", {100, 200}, {200, 200}, {100, 200}, 2},
        {"horizontal, beyond the start", {100, 200}, {200, 200}, {90, 200}, 2},
        {"odd length, real midpoint 125.5", {100, 200}, {151, 200}, {125, 200}, 1},
        {"odd length, past it", {100, 200}, {151, 200}, {126, 200}, 2},
        {"vertical, start below", {100, 300}, {100, 200}, {100, 260}, 1},
        {"vertical, upper half", {100, 300}, {100, 200}, {100, 240}, 2},
        {"steep uses y only", {100, 100}, {110, 200}, {500, 120}, 1},
        {"steep, end half", {100, 100}, {110, 200}, {100, 151}, 2},
        {"diagonal uses x", {100, 100}, {150, 150}, {120, 149}, 1},
        {"diagonal, end half", {100, 100}, {150, 150}, {130, 101}, 2},
        {"length 0", {100, 100}, {100, 100}, {100, 100}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        const int16_t m = AddTestMember(model, c.a, c.b);
        EXPECT_EQ(PickMemberEnd(model, m, P(c.p.x, c.p.y)), c.end);
    }
}
