// Real mouse and key events on the canvas widget reach the mouse handling as client pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Redraw.h"
#include "platform/headless/RecordingPlatform.h"
#include "platform/qt/CanvasWidget.h"
#include "QtTestSupport.h"

namespace {

// Recording platform whose window is the widget under test.
class WidgetPlatform : public RecordingPlatform {
public:
    // Stays null until the fixture has built the widget. Until then CopyToWindow just records, so
    // app can be constructed on this platform first.
    CanvasWidget *widget = nullptr;
    void CopyToWindow(const Image &windowSurface, Rect area) override {
        RecordingPlatform::CopyToWindow(windowSurface, area);
        if (widget) widget->Show(windowSurface, area);
    }
};

// Ties the app to a real CanvasWidget through WidgetPlatform. Events sent to the widget go into
// app, and what app copies to the window comes back to the widget through CopyToWindow, so a test
// can check the model and the shown pixels together.
class CanvasMouse : public testing::Test {
protected:
    CanvasMouse() {
        // Qt needs its application object before the first widget is made.
        EnsureQtApplication();
        widget = std::make_unique<CanvasWidget>(app, nullptr);
        platform.widget = widget.get();
        widget->show();
        // Has to follow the assignment of platform.widget, because CopyToWindow passes a picture
        // on to the widget only when that pointer is set.
        FullRedraw(app);
    }
    // Members are destroyed in reverse order, so the widget goes before app and platform. Clearing
    // the pointer first keeps the platform from holding a dead widget.
    ~CanvasMouse() override { platform.widget = nullptr; }

    // A mouse event at a fractional position, as a scaled or high-resolution pointer sends it.
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The event is built by hand because QTest's mouse calls take whole pixels. Qt's
        // convention for held is that a press already includes its own button and a release no
        // longer does.
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &event);
    }
    // Hover, press, a move halfway, a move to the end, release: the halfway point means the
    // handler sees the drag under way before it sees the target.
    void Drag(QPointF from, QPointF to) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Joints are numbered from 1, so JointAt(1) is the first one drawn.
    Point JointAt(int16_t joint) const { return {model.JointTable[joint].x, model.JointTable[joint].y}; }

    // The declaration order matters: app is built on platform, model and settings are references
    // into app, and the widget is made from app in the constructor body.
    WidgetPlatform platform;
    App app{platform};
    Model &model = app.model;
    Settings &settings = app.model.settings;
    std::unique_ptr<CanvasWidget> widget;
};

}  // namespace

TEST_F(CanvasMouse, AClickMakesAJointAndADragAMemberWithTheDefaults) {
    // Differs from the start value 260, so the member below can have got its material only from
    // this setting.
    settings.DefaultMaterial = CmdBAS4D2;
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(103, 105));
    ASSERT_EQ(model.JointCount, 1);
    EXPECT_EQ(model.MemberCount, 0);
    // Snapping goes down to the grid, which starts at (27, 10) with steps of 10. 103 is 76 past
    // 27, so seven whole steps give 97, although 107 is nearer; 105 gives 100 the same way.
    EXPECT_EQ(JointAt(1), (Point{97, 100}));
    // The press floors to (99, 100) and snaps to (97, 100), where joint 1 already is, so that
    // joint is reused and the count rises to 2, not 3. At the release 159.99 must become 159,
    // which snaps to 150; rounded to 160 it would snap to 160.
    Drag({99.7, 100.9}, {206.2, 159.99});
    ASSERT_EQ(model.JointCount, 2);
    EXPECT_EQ(JointAt(2), (Point{197, 150}));
    ASSERT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.MemberTable[1].startJoint, 1);
    EXPECT_EQ(model.MemberTable[1].materialId, CmdBAS4D2);
    EXPECT_EQ(settings.DrawingMember, 0);
}

TEST_F(CanvasMouse, FractionalPositionsAreFlooredAlsoOutsideTheWindow) {
    Drag({97, 100}, {197, 100});
    settings.EditMode = CmdMoveJoint;
    Drag({197.4, 100.6}, {150.6, -3.2});   // dropped above the window: kept at the top of the grid
    // x is 150 and not the grid column 147: here the dragged joint takes the floored pointer
    // position, with y held at the grid's top line, 10.
    EXPECT_EQ(JointAt(2), (Point{150, 10}));
    settings.EditMode = CmdLoadDown;         // the load arrow follows the raw pointer
    Send(QEvent::MouseMove, {150.6, -3.2}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(settings.PointerPosition, (Point{150, -4}));   // floored, not truncated
}

TEST_F(CanvasMouse, AReleaseOutsideTheWindowEndsTheDrawingWithoutAMember) {
    // The canvas is 634 pixels wide, so the release at x 700 lies beyond its right edge while the
    // press at x 300 is inside.
    Drag({300, 200}, {700, 200});
    EXPECT_EQ(settings.DrawingMember, 0);
    EXPECT_EQ(model.JointCount, 1);   // the joint of the press
    EXPECT_EQ(model.MemberCount, 0);
}

TEST_F(CanvasMouse, ArrowKeysWalkTheMembersAndWrap) {
    Drag({97, 100}, {197, 100});
    Drag({197, 100}, {297, 100});
    settings.EditMode = CmdShowMember;
    // One pixel below the second member, which runs from x 197 to 297 at y 100.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 101));
    EXPECT_EQ(settings.ShownMember, 2);
    // With two members, a step forward and a step back both land on the other one, so the four
    // keys alternate between 1 and 2.
    QTest::keyClick(widget.get(), Qt::Key_Right);
    EXPECT_EQ(settings.ShownMember, 1);
    QTest::keyClick(widget.get(), Qt::Key_Down);
    EXPECT_EQ(settings.ShownMember, 2);
    QTest::keyClick(widget.get(), Qt::Key_Left);
    EXPECT_EQ(settings.ShownMember, 1);
    QTest::keyClick(widget.get(), Qt::Key_Up);
    EXPECT_EQ(settings.ShownMember, 2);
    // the shown member's blue outline is on screen
    EXPECT_EQ(widget->Picture().pixel(250, 96) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(CanvasMouse, TheRightButtonOpensTheMemberPropertiesOnlyOnce) {
    Drag({97, 100}, {197, 100});
    Drag({97, 200}, {197, 200});
    QTest::mouseClick(widget.get(), Qt::RightButton, Qt::NoModifier, QPoint(150, 203));
    ASSERT_TRUE(app.dialogs.members.open);
    EXPECT_EQ(app.dialogs.members.PropertiesMember, 2);
    // This click is on member 1, but the dialog is already open and keeps showing member 2.
    QTest::mouseClick(widget.get(), Qt::RightButton, Qt::NoModifier, QPoint(150, 101));
    EXPECT_EQ(app.dialogs.members.PropertiesMember, 2);
}

TEST_F(CanvasMouse, TheSiDisplacementReadoutShowsBesideTheClick) {
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(97, 100));
    Joint &joint = model.JointTable[1];
    // The displaced joint is written in directly, without running an analysis. dispY is in inches:
    // -0.1 times 2.54 gives the -0.2540 cm of the readout.
    joint.worldX = 97.0f;
    joint.worldY = 100.0f;
    joint.dispY = -0.1f;
    settings.EnglishUnits = 0;
    settings.EditMode = CmdShowDisplacement;
    const QImage before = widget->Picture();
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 104));
    const QImage after = widget->Picture();
    // "V = -0.2540 cm. " is written from (105, 104); nothing changes left of x 105
    int changedLeft = 0, changedRight = 0;
    // The scanned box surrounds the click at (100, 104) and the text to its right. Each changed
    // pixel is counted on its side of x 105, so a readout that starts too early shows up in
    // changedLeft.
    for (int y = 90; y < 146; ++y)
        for (int x = 60; x < 240; ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) ++(x < 105 ? changedLeft : changedRight);
    EXPECT_EQ(changedLeft, 0);
    EXPECT_GT(changedRight, 200);
    // The readout is part of the app's own window surface as well, so the recorded window and the
    // surface still agree.
    EXPECT_TRUE(platform.window == app.drawing.WindowSurface);
}

TEST_F(CanvasMouse, APressLeftOfTheDrawingAreaIsIgnored) {
    // 16 is 11 left of the grid's start at 27. Whole steps cut toward zero give one step back, x
    // 17, which is outside the grid.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 100));   // snaps to x 17
    EXPECT_EQ(model.JointCount, 0);
    EXPECT_EQ(settings.SavedFlag, 1);
}

TEST_F(CanvasMouse, MoveStructureByA35PixelDragMovesBy30AndKeepsTheResults) {
    Drag({97, 100}, {197, 100});
    settings.ResultsValid = 1;
    settings.EditMode = CmdMoveStructure;
    // 35 pixels hold three whole snap steps of 10, and the remaining 5 are dropped. Both joints
    // shift by the same 30, so the member's length and direction do not change and the results can
    // stay valid.
    Drag({100, 100}, {135, 100});
    EXPECT_EQ(JointAt(1), (Point{127, 100}));
    EXPECT_EQ(JointAt(2), (Point{227, 100}));
    EXPECT_EQ(settings.ResultsValid, 1);
}

// At 200 % the widget shows each surface pixel as a 2 x 2 block, and the pointer lands where it
// would at 100 %: the same joints, the same member.
TEST_F(CanvasMouse, ZoomedPixelsAreBlocksAndThePointerIsDividedByTheFactor) {
    widget->SetZoom(2);
    EXPECT_EQ(widget->size(), QSize(2 * 634, 2 * 436));
    // Twice (103, 105), the click of the 100 % test, so the same joint at (97, 100) must come out.
    QTest::mouseClick(widget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(206, 210));
    ASSERT_EQ(model.JointCount, 1);
    EXPECT_EQ(JointAt(1), (Point{97, 100}));
    Drag({2 * 99.7, 2 * 100.9}, {2 * 206.2, 2 * 159.99});
    ASSERT_EQ(model.MemberCount, 1);
    EXPECT_EQ(JointAt(2), (Point{197, 150}));
    EXPECT_EQ(model.MemberTable[1].startJoint, 1);
    EXPECT_EQ(widget->Picture().size(), QSize(634, 436));   // the surface itself keeps its pixels
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // FastTransformation copies the nearest pixel without smoothing, which turns each pixel into a
    // 2 x 2 block. Both images are brought to RGB32 so that the comparison is about colours and
    // not about formats.
    const QImage doubled = widget->Picture().scaled(2 * 634, 2 * 436, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), doubled.size());
    EXPECT_TRUE(shown == doubled);
    widget->SetZoom(3);
    EXPECT_EQ(widget->size(), QSize(3 * 634, 3 * 436));
    settings.EditMode = CmdLoadDown;   // the load arrow follows the raw pointer
    // y is 59.5 on the widget and 19.83 after division by 3, so it floors to 19. Rounding to 60
    // before the division would give 20.
    Send(QEvent::MouseMove, {3 * 150.9, 3 * 20.0 - 0.5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(settings.PointerPosition, (Point{150, 19}));
    widget->SetZoom(1);
    EXPECT_EQ(widget->size(), QSize(634, 436));
}
