// Grid snapping and the hit tests of the mouse handling.
#include "app/HitTests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/Drawing.h"

namespace {

// The member being drawn has no end joint yet, so it has no line to hit.
bool IsOpenMember(const Model &model, int16_t member) {
    // OpenMember counts only while DrawingMember is 1, so a number left in it from earlier hides
    // no member.
    return model.settings.DrawingMember == 1 && member == model.OpenMember;
}

// True for the members attached to the joint being dragged. FindMemberAt passes over them, so the
// joint is never reported as lying on one of its own members.
bool TouchesMovedJoint(const Model &model, const Member &m) {
    return model.settings.MovingJoint == 1 &&
           (m.startJoint == model.settings.MovedJoint || m.endJoint == model.settings.MovedJoint);
}

// Joint numbers start at 1. FindMemberAt checks both ends with this before MemberHits uses them as
// indexes into JointTable.
bool JointInRange(const Model &model, int16_t joint) { return joint >= 1 && joint <= model.JointCount; }

// Tests the point against a band around the line, measured across x for steep members and across y
// for flat ones, so the band does not stretch with the slope. Both joints must be in range. The
// horizontal and sloped cases also need the start joint to be the left one, as otherwise their
// ranges are empty; the vertical case takes the ends in either order.
bool MemberHits(const Model &model, const Member &m, int x, int y) {
    const Joint &a = model.JointTable[m.startJoint];
    const Joint &b = model.JointTable[m.endJoint];
    const int xA = a.x, yA = a.y, xB = b.x, yB = b.y;
    // Handled first because the slope below divides by xB - xA.
    if (xA == xB) {
        if (std::abs(x - xA) >= 10) return false;
        return yB > yA ? yA + 2 < y && y < yB - 2 : yB + 2 < y && y < yA - 2;
    }
    if (yA == yB) return std::abs(y - yA) < 10 && xA + 2 < x && x < xB - 2;
    const float g = static_cast<float>(yB - yA) / static_cast<float>(xB - xA);
    // Steep: x on the line is worked out from y. From (27, 10) to (127, 210) g is 2, so at y = 110
    // xc is 27 + 100 / 2 = 77, and x from 68 to 86 hits.
    if (g > 1.0f) {
        const int xc = xA + static_cast<int>(static_cast<float>(y - yA) / g);
        return yA + 2 <= y && y <= yB - 2 && std::abs(x - xc) < 10;
    }
    if (g < -1.0f) {
        const int xc = xA + static_cast<int>(static_cast<float>(y - yA) / g);
        return yB + 2 <= y && y <= yA - 2 && std::abs(x - xc) < 10;
    }
    // 0 < |g| <= 1, a slope of exactly -1 included: the band is measured vertically.
    const int yc = yA + static_cast<int>(static_cast<float>(x - xA) * g);
    return xA + 2 <= x && x <= xB - 2 && std::abs(y - yc) < 10;
}

}  // namespace

// Counts whole steps from the origin by integer division, so SnapSpacing must not be 0. With a
// spacing of 20, (70, 49) gives 43 / 20 = 2 and 39 / 20 = 1 steps, hence (67, 30).
Point SnapToGrid(const Settings &settings, Point p) {
    const int s = settings.SnapSpacing;
    return {static_cast<int16_t>(27 + s * ((p.x - 27) / s)), static_cast<int16_t>(10 + s * ((p.y - 10) / s))};
}

bool InsideDrawingArea(Point p) {
    return p.x >= DrawingArea.left && p.x <= DrawingArea.right && p.y >= DrawingArea.top && p.y <= DrawingArea.bottom;
}

Point ClampToDrawingArea(Point p) {
    return {static_cast<int16_t>(std::clamp<int>(p.x, DrawingArea.left, DrawingArea.right)),
            static_cast<int16_t>(std::clamp<int>(p.y, DrawingArea.top, DrawingArea.bottom))};
}

int16_t FindJointAt(const Model &model, Point p) {
    const Settings &settings = model.settings;
    bool movedJointHit = false;
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        if (std::abs(p.x - joint.x) >= 8 || std::abs(p.y - joint.y) >= 8) continue;
        // The dragged joint is only remembered, so another joint under the pointer wins even with
        // a higher number: dragging joint 2 over joint 5 returns 5.
        if (settings.MovingJoint == 1 && j == settings.MovedJoint) {
            movedJointHit = true;
            continue;
        }
        return j;
    }
    return movedJointHit ? settings.MovedJoint : 0;
}

int16_t FindMemberAt(const Model &model, Point p) {
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (IsOpenMember(model, m) || TouchesMovedJoint(model, member)) continue;
        if (!JointInRange(model, member.startJoint) || !JointInRange(model, member.endJoint)) continue;
        if (MemberHits(model, member, p.x, p.y)) return m;
    }
    return 0;
}

int16_t FindDisplacedJointAt(const Model &model, Point p) {
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        if (std::fabs(static_cast<float>(p.x) - joint.worldX) < 11.0f &&
            std::fabs(static_cast<float>(p.y) - joint.worldY) < 11.0f)
            return j;
    }
    return 0;
}

int16_t FindDisplayedMemberAt(const Model &model, Point p) {
    if (model.settings.DisplacementsValid != 1) return FindMemberAt(model, p);
    constexpr float Reach = 6.0f;   // pixels either side of the displayed chord
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const Joint &a = model.JointTable[member.startJoint];
        const Joint &b = model.JointTable[member.endJoint];
        const float dx = b.worldX - a.worldX, dy = b.worldY - a.worldY;
        const float length2 = dx * dx + dy * dy;
        // Written as a negation so that a NaN length is skipped along with a zero one, which could
        // not be divided by.
        if (!(length2 > 0)) continue;
        const float px = static_cast<float>(p.x) - a.worldX, py = static_cast<float>(p.y) - a.worldY;
        // The point's projection on the chord as a fraction: 0 at the start, 1 at the end. For a
        // chord from (100, 100) to (200, 100) and the point (150, 104) it is 5000 / 10000 = 0.5.
        const float along = (px * dx + py * dy) / length2;
        if (along < 0 || along > 1) continue;
        // The cross product over the length is the perpendicular distance: 400 / 100 = 4 in the
        // same example, a hit. The ends are not trimmed here as they are in MemberHits.
        if (std::fabs(px * dy - py * dx) / std::sqrt(length2) <= Reach) return m;
    }
    return 0;
}

int16_t PickMemberEnd(const Model &model, int16_t member, Point p) {
    const Member &m = model.MemberTable[member];
    const Joint &a = model.JointTable[m.startJoint];
    const Joint &b = model.JointTable[m.endJoint];
    const int dx = b.x - a.x, dy = b.y - a.y;
    // Equal extents in x and y go by x.
    const bool alongY = dx == 0 || std::abs(dy) > std::abs(dx);
    const double start = alongY ? a.y : a.x;
    const double end = alongY ? b.y : b.x;
    const double c = alongY ? p.y : p.x;
    const double middle = (start + end) / 2.0;
    // Both comparisons are strict, so the exact middle, the start itself and anything beyond the
    // start give 2. With start 100 and end 200, 120 gives 1, while 150 and 90 give 2.
    const bool inStartHalf = start < middle ? start < c && c < middle : middle < c && c < start;
    return inStartHalf ? 1 : 2;
}
