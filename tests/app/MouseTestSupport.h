// A headless program with helpers that press, move and release the mouse as a user would.
#pragma once

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Mouse.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Drawing.h"

inline Point At(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

class MouseTest : public testing::Test {
protected:
    RecordingPlatform platform;
    App app{platform};
    Model &model = app.model;
    Settings &settings = app.model.settings;

    void Press(int x, int y) { OnLeftButtonDown(app, At(x, y)); }
    void MoveTo(int x, int y) { OnPointerMove(app, At(x, y)); }
    void Release(int x, int y) { OnLeftButtonUp(app, At(x, y)); }
    void Click(int x, int y) { MoveTo(x, y); Press(x, y); Release(x, y); }
    // A press, a move to the far point and the release there, as a drag sends them.
    void Drag(int x1, int y1, int x2, int y2) { MoveTo(x1, y1); Press(x1, y1); MoveTo(x2, y2); Release(x2, y2); }
    void Mode(int16_t mode) { settings.EditMode = mode; }
    // A triangle drawn with the mouse: joints 1 (97,300), 2 (297,300), 3 (197,200).
    void DrawTriangle() {
        Drag(97, 300, 297, 300);
        Drag(297, 300, 197, 200);
        Drag(197, 200, 97, 300);
    }

    // The window shows the DrawingArea of the BackBuffer, grid bounds included.
    bool DrawingAreaShownAsDrawn() const {
        for (int y = DrawingArea.top; y <= DrawingArea.bottom; ++y)
            for (int x = DrawingArea.left; x <= DrawingArea.right; ++x)
                if (platform.window.At(x, y) != app.drawing.BackBuffer.At(x, y)) return false;
        return true;
    }
    Point JointAt(int16_t joint) const { return {model.JointTable[joint].x, model.JointTable[joint].y}; }
    // The member joining the two joints, in either order, or 0.
    int16_t MemberJoining(Point a, Point b) const {
        for (int16_t m = 1; m <= model.MemberCount; ++m) {
            const Member &member = model.MemberTable[m];
            Point s = JointAt(member.startJoint), e = JointAt(member.endJoint);
            if ((s == a && e == b) || (s == b && e == a)) return m;
        }
        return 0;
    }
};
