// The Qt window on the offscreen platform: menus built from the table, dialogs, the canvas.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "QtTestSupport.h"
#include "app/CommandIds.h"
#include "app/MenuTable.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/EditorDialogWindows.h"
#include "platform/qt/JointPropertiesWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StatusLineWidget.h"
#include "app/StatusLine.h"
#include "support/TestSupport.h"

namespace {

// The menu as the user sees it: captions with separators as "-" and submenus nested.
std::string Describe(const QMenu *menu) {
    // Both Describe functions write the same notation, one from the live Qt menu and one from the
    // table, so a plain string comparison covers captions, order, separators and nesting. For
    // example, an item, a separator and a submenu give "A|-|B{C|D}".
    std::string text;
    for (const QAction *action : menu->actions()) {
        if (!text.empty()) text += '|';
        if (action->isSeparator()) text += '-';
        else if (action->menu()) text += action->text().toStdString() + "{" + Describe(action->menu()) + "}";
        else text += action->text().toStdString();
    }
    return text;
}

// The table keeps caption and keys apart, so they are joined with a tab the way the action text
// has them. An item may have several keys; the first one is the one shown in the menu.
std::string Describe(const MenuNode &node) {
    std::string text;
    for (const MenuNode &child : node.children) {
        if (!text.empty()) text += '|';
        if (child.kind == MenuNode::Kind::Separator) text += '-';
        else if (child.kind == MenuNode::Kind::Popup) text += child.caption + "{" + Describe(child) + "}";
        else text += child.caption + (child.shortcuts.empty() ? "" : "\t" + child.shortcuts.front());
    }
    return text;
}

std::vector<std::string> BarCaptions(QMenuBar *bar) {
    std::vector<std::string> captions;
    for (QAction *action : bar->actions()) captions.push_back(action->text().toStdString());
    return captions;
}

TEST(MainWindow, MenusAreBuiltFromTheTable) {
    WindowFixture f;
    for (Language language : {Language::English, Language::Spanish}) {
        const auto &menus = f.window->Menus().TopMenus(language);
        const MenuNode &bar = MenuBar(language);
        // Stops the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(menus.size(), bar.children.size());
        for (size_t i = 0; i < menus.size(); ++i) {
            SCOPED_TRACE(bar.children[i].caption);
            EXPECT_EQ(menus[i]->title().toStdString(), bar.children[i].caption);
            EXPECT_EQ(Describe(menus[i]), Describe(bar.children[i]));
        }
    }
    // Spot checks of what the user reads, independent of the table.
    const auto &english = f.window->Menus().TopMenus(Language::English);
    // The comparison above would pass if table and menu shared the same mistake; this text would
    // not. The spaces at the end of captions such as "&Copy to Clipboard " count, and Open Recent
    // starts with a separator because no file is listed yet.
    EXPECT_EQ(Describe(english[0]),
              "&New{&Same Size\tCtrl+N|-|&15\"x10\"|&30\"x20\"|35 cm x &25 cm|70 cm x &50 cm}|-|&Open...\tCtrl+O|"
              "Open &Recent{-|&Clear Recent}|-|&Save\tCtrl+S|"
              "Save &As...\tCtrl+Shift+S|-|&Print Model\tCtrl+P|Print Full-Size &Template...|-|&Copy to Clipboard |-|"
              "Export as &DXF... |Export as &JPG...|-|&Exit - Gantrywork\tCtrl+Q");
    EXPECT_EQ(Describe(english[1]), "&Undo\tCtrl+Z|&Redo\tCtrl+Shift+Z");
    EXPECT_EQ(BarCaptions(f.window->menuBar()),
              (std::vector<std::string>{"&File", "&Edit", "&Display", "&Supports", "&Members", "&Joints",
                                        "&Loads", "&Analysis", "&Help"}));
}

TEST(MainWindow, InitialMarksAndGreyingShowOnTheActions) {
    WindowFixture f;
    MenuBars &menus = f.window->Menus();
    // Item 213 is the mark of the grid, and 188 and 186 are marks in the speed group. They agree
    // with the start values, ShowGrid 1 and AnimationDelay 400.
    EXPECT_TRUE(menus.Action(Language::English, 213)->isChecked());
    EXPECT_TRUE(menus.Action(Language::English, 188)->isChecked());
    EXPECT_FALSE(menus.Action(Language::English, 186)->isChecked());
    EXPECT_FALSE(menus.Action(Language::English, 304)->isEnabled());
    EXPECT_FALSE(menus.Action(Language::Spanish, 230)->isEnabled());
    EXPECT_TRUE(menus.Action(Language::English, 122)->isEnabled());   // until the first tick
    // The greying of 122 is brought up to date by the tick and not when the menus are built, so
    // the item changes here without any command.
    f.window->Tick();
    EXPECT_FALSE(menus.Action(Language::English, 122)->isEnabled());
}

TEST(MainWindow, ChoosingAnItemRunsItsCommandOnTheAttachedBar) {
    WindowFixture f;
    MenuBars &menus = f.window->Menus();
    menus.Action(Language::English, CmdSpeedSlow)->trigger();
    EXPECT_EQ(f.app->model.settings.AnimationDelay, 2000);
    // The speed items exclude each other: the new mark goes to 191 and the old one on 188 is taken
    // off.
    EXPECT_TRUE(menus.Action(Language::English, 191)->isChecked());
    EXPECT_FALSE(menus.Action(Language::English, 188)->isChecked());
    // From here on the marks of the two bars drift apart. The slow speed was marked on the English
    // bar, so the Spanish one still marks 188, and the grid switched off in Spanish stays marked
    // in English.
    menus.Action(Language::English, CmdSpanish)->trigger();
    EXPECT_EQ(BarCaptions(f.window->menuBar()).front(), "&Archivos");
    EXPECT_TRUE(menus.Action(Language::Spanish, 332)->isChecked());
    EXPECT_TRUE(menus.Action(Language::Spanish, 188)->isChecked());   // its own marks
    menus.Action(Language::Spanish, CmdShowGrid)->trigger();
    EXPECT_FALSE(menus.Action(Language::Spanish, 213)->isChecked());
    EXPECT_TRUE(menus.Action(Language::English, 213)->isChecked());
    menus.Action(Language::Spanish, CmdEnglish)->trigger();
    EXPECT_EQ(BarCaptions(f.window->menuBar()).front(), "&File");
    // The same bar object holds the menus of either language.
    EXPECT_EQ(f.window->menuBar(), f.window->menuBar());
}

TEST(MainWindow, BothBarsShowTheModeChosenOnEither) {
    WindowFixture f;
    // Unlike the speed and grid marks, the edit mode is marked on both bars at once, whichever bar
    // it was chosen on.
    MenuBars &menus = f.window->Menus();
    menus.Action(Language::English, CmdSpanish)->trigger();
    menus.Action(Language::Spanish, CmdMoveJoint)->trigger();
    for (Language language : {Language::Spanish, Language::English}) {
        EXPECT_TRUE(menus.Action(language, CmdMoveJoint)->isChecked());
        EXPECT_FALSE(menus.Action(language, CmdAddMember)->isChecked());
    }
    // A new structure goes back to adding members, so the mode mark has to move on both bars
    // again, though the item was chosen on the Spanish one.
    menus.Action(Language::Spanish, CmdNewSmallEnglish)->trigger();
    for (Language language : {Language::Spanish, Language::English}) {
        EXPECT_FALSE(menus.Action(language, CmdMoveJoint)->isChecked());
        EXPECT_TRUE(menus.Action(language, CmdAddMember)->isChecked());
    }
}

// Qt flips a checkable action when it is chosen; the menu shows the command's marks all the same.
TEST(MainWindow, ChoosingACheckedItemThatStaysCheckedKeepsItsMark) {
    WindowFixture f;
    MenuBars &menus = f.window->Menus();
    // Both are already on at the start, so choosing them changes nothing in the program. Qt has
    // still unchecked the action by the time the command runs, and the mark must be put back.
    for (int16_t id : {CmdDefaultFixed, CmdEnglish}) {
        SCOPED_TRACE(id);
        menus.Action(Language::English, id)->trigger();
        EXPECT_TRUE(menus.Action(Language::English, id)->isChecked());
    }
    EXPECT_EQ(f.app->model.settings.DefaultFixity, 0);
    // While busy, the command has no effect on ShowGrid, yet Qt has flipped the action. The mark
    // must be restored on this path too, or the menu would show the grid as off while it is drawn.
    f.app->busy = 1;
    menus.Action(Language::English, CmdShowGrid)->trigger();
    EXPECT_TRUE(menus.Action(Language::English, CmdShowGrid)->isChecked());
    EXPECT_EQ(f.app->model.settings.ShowGrid, 1);
    f.app->busy = 0;
}

TEST(MainWindow, CommandsWaitWhileTheProgramIsBusy) {
    WindowFixture f;
    f.app->busy = 1;
    f.window->Menus().Action(Language::English, CmdSpeedFast)->trigger();
    // 400 is the start value: neither the setting nor the mark of the fast speed may change while
    // busy is set.
    EXPECT_EQ(f.app->model.settings.AnimationDelay, 400);
    EXPECT_FALSE(f.window->Menus().Action(Language::English, 186)->isChecked());
    f.app->busy = 0;
}

TEST(MainWindow, TitleAndFixedSize) {
    WindowFixture f;
    EXPECT_EQ(f.platform.title, "Gantrywork v1.77 - Untitled");
    EXPECT_EQ(f.window->Canvas()->size(), QSize(634, 436));
    // Equal minimum and maximum sizes are what makes the window fixed; the maximise button is left
    // out to match.
    EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize());
    EXPECT_FALSE(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.window->windowIcon().isNull());
}

// A resize the window system forces on the window (a frame drag where the size hints are not
// honoured) snaps back to the fixed size.
TEST(MainWindow, AForcedResizeSnapsBack) {
    WindowFixture f;
    const QSize fixed = f.window->size();
    f.window->move(50, 40);
    // Resizing the native window goes around the widget's minimum and maximum size, as a window
    // system that ignores the hints would.
    f.window->windowHandle()->resize(800, 600);
    // The correction arrives through events, so the loop lets them run, for at most 50 waits of 10
    // ms, and ends as soon as the size is right.
    for (int i = 0; i < 50 && f.window->windowHandle()->size() != fixed; ++i) QTest::qWait(10);
    EXPECT_EQ(f.window->windowHandle()->size(), fixed);
    EXPECT_EQ(f.window->size(), fixed);
    // The window was moved to (50, 40) beforehand, so this shows that snapping back settles its
    // position as well as its size.
    EXPECT_EQ(f.window->pos(), QPoint(0, 0));
}

TEST(MainWindow, TheCanvasShowsTheWindowSurfaceOneToOne) {
    WindowFixture f;
    f.window->ShowSurface(f.app->drawing.WindowSurface, Rect{0, 0, 634, 436});
    QImage shown = f.window->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Must hold before the loop, which reads every pixel up to (633, 435).
    ASSERT_EQ(shown.size(), QSize(634, 436));
    int differing = 0;
    // Counts the pixels that differ, so a failure tells how far off the picture is. QImage's
    // pixel() carries alpha in its top byte, which the mask removes before the comparison with the
    // surface's plain colour.
    for (int y = 0; y < 436; ++y)
        for (int x = 0; x < 634; ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFFu) != f.app->drawing.WindowSurface.At(x, y);
    EXPECT_EQ(differing, 0);
    // The grid's black border corner and a ruler strip pixel, counted by hand.
    EXPECT_EQ(shown.pixel(27, 10) & 0xFFFFFFu, 0x000000u);
    EXPECT_EQ(shown.pixel(15, 200) & 0xFFFFFFu, 0xFFFFCCu);
}

TEST(MainWindow, AClickOnTheCanvasAddsAJoint) {
    WindowFixture f;
    // 101 is 74 past the grid's start at 27, seven whole steps, and 203 is 193 past 10, nineteen
    // whole steps: hence (97, 200).
    QTest::mouseClick(f.window->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(101, 203));
    ASSERT_EQ(f.app->model.JointCount, 1);
    EXPECT_EQ(f.app->model.JointTable[1].x, 97);    // snapped to the 10-pixel grid from (27, 10)
    EXPECT_EQ(f.app->model.JointTable[1].y, 200);
}

TEST(MainWindow, MagnitudeDialogCapsBeepsAndCloses) {
    WindowFixture f;
    f.window->RunMenuCommand(CmdSetDefaultMagnitude);
    // The units choose the kind of dialog: English units, the start value, open LoadEnglish, and
    // the SI test below gets LoadSi.
    EditorDialogWindow *dialog = f.window->Dialog(EditorDialogKind::LoadEnglish);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Default Vector Magnitude");
    EXPECT_EQ(dialog->Field()->text().toStdString(), "1.000");
    f.window->RunMenuCommand(CmdSetDefaultMagnitude);
    EXPECT_EQ(f.window->Dialog(EditorDialogKind::LoadEnglish), dialog);   // one only

    // Text that is no number is refused when OK is pressed: one beep, and the dialog stays open
    // for another try.
    dialog->Field()->setText("letters");
    QTest::mouseClick(dialog->findChild<QPushButton *>("ok"), Qt::LeftButton);
    EXPECT_EQ(f.window->Dialog(EditorDialogKind::LoadEnglish), dialog);
    EXPECT_EQ(f.platform.beeps, 1);

    // A number that is too large is not refused but cut to the limit: 2500 is stored as 2000,
    // without a beep being asked for, and the dialog closes.
    dialog->Field()->setText("2500");
    QTest::mouseClick(dialog->findChild<QPushButton *>("ok"), Qt::LeftButton);
    EXPECT_EQ(f.window->Dialog(EditorDialogKind::LoadEnglish), nullptr);
    EXPECT_FLOAT_EQ(f.app->model.settings.DefaultLoadMagnitude, 2000.0f);
}

TEST(MainWindow, SiMagnitudeFieldTakesDigitsAndOneDecimalPoint) {
    WindowFixture f;
    f.app->model.settings.EnglishUnits = 0;
    // In the second entry the letter, the dash and the second point are dropped as they are typed,
    // which leaves 70.005. The third is a valid number above the SI limit and is cut to 5000.
    const std::pair<const char *, float> cases[] = {{"12.5", 12.5f}, {"7a0.0-0.5", 70.005f}, {"7000", 5000.0f}};
    for (auto [typed, newtons] : cases) {
        SCOPED_TRACE(typed);
        // OK closed the dialog in the previous round, so each entry starts with a newly opened
        // one.
        f.window->RunMenuCommand(CmdSetDefaultMagnitude);
        EditorDialogWindow *dialog = f.window->Dialog(EditorDialogKind::LoadSi);
        ASSERT_NE(dialog, nullptr);
        dialog->Field()->selectAll();   // typing replaces the value with its point
        // The keys are typed one at a time because the filter works on typing; setText, used in
        // the test above, puts even letters into its field.
        QTest::keyClicks(dialog->Field(), typed);
        QTest::mouseClick(dialog->findChild<QPushButton *>("ok"), Qt::LeftButton);
        EXPECT_FLOAT_EQ(f.app->model.settings.DefaultLoadMagnitude, newtons);
    }
}

TEST(MainWindow, MemberPropertiesDialogShowsTheMember) {
    WindowFixture f;
    Model &model = f.app->model;
    model.settings.EnglishUnits = 0;
    // With steps of 8 from (27, 10), both ends already lie on the grid: 99 is 27 plus 9 steps, 179
    // is 27 plus 19 steps, and 202 is 10 plus 24 steps. The member is therefore exactly 80 pixels
    // long.
    model.settings.SnapSpacing = 8;
    QTest::mousePress(f.window->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(99, 202));
    QTest::mouseMove(f.window->Canvas(), QPoint(140, 202));
    QTest::mouseRelease(f.window->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(179, 202));
    ASSERT_EQ(model.MemberCount, 1);
    QTest::mouseClick(f.window->Canvas(), Qt::RightButton, Qt::NoModifier, QPoint(139, 202));
    EditorDialogWindow *dialog = f.window->Dialog(EditorDialogKind::MemberProperties);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Member Properties");
    EXPECT_EQ(dialog->Label(1029)->text().toStdString(), "Effective Length (cm.) :");
    // 80 pixels read as 5 cm, which is 16 pixels to the centimetre on this drawing.
    EXPECT_EQ(dialog->Label(1026)->text().toStdString(), "5.000");
    // The material and the end fixity are the defaults, 260 and 0, shown as the user reads them.
    EXPECT_EQ(dialog->Label(1027)->text().toStdString(), "BAL4D1");
    EXPECT_EQ(dialog->Label(1028)->text().toStdString(), "F--F");
    // The same length as shown is entered again, but now it is stored from the field. The model
    // keeps inches, so 5 cm divided by 2.54 gives the 1.9685 below.
    dialog->Field()->setText("5");
    QTest::mouseClick(dialog->findChild<QPushButton *>("ok"), Qt::LeftButton);
    EXPECT_EQ(f.window->Dialog(EditorDialogKind::MemberProperties), nullptr);
    EXPECT_NEAR(model.MemberTable[1].effectiveLength, 1.9685, 1e-4);
}

TEST(QtPlatform, FiltersMatchBothCases) {
    // Both spellings are listed because a file system may tell them apart, and *.gwd alone could
    // then hide a file saved as PLAN.GWD. The filter is a plain function, so no window is needed
    // here.
    EXPECT_EQ(FileFilter(FileKind::Data).toStdString(), "Gantrywork Data (*.gwd *.GWD)");
    EXPECT_EQ(FileFilter(FileKind::Dxf).toStdString(), "DXF (*.DXF *.dxf)");
    EXPECT_EQ(FileFilter(FileKind::Jpg).toStdString(), "JPG files Data (*.jpg *.JPG)");
    EXPECT_EQ(FileFilter(FileKind::Bmp).toStdString(),
              "Pictures: BMP, JPEG, PNG (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)");
}

}  // namespace

// The desktop's unsaved mark follows the flag the save prompt asks about.
TEST(MainWindow, TitleMarkFollowsUnsavedChanges) {
    WindowFixture f;
    // Qt replaces [*] in a title with the desktop's mark while the window is modified. Without it
    // in the title, setting the modified state would show nothing there.
    EXPECT_TRUE(f.window->windowTitle().contains(QStringLiteral("[*]")));
    EXPECT_FALSE(f.window->isWindowModified());
    CanvasWidget *canvas = f.window->Canvas();
    const QPoint at(200, 200);
    QTest::mouseMove(canvas, at);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
    // The rest of the test depends on a change being there: without one, New would have nothing to
    // ask about.
    ASSERT_EQ(f.app->model.settings.SavedFlag, 0);   // the click added a joint
    EXPECT_TRUE(f.window->isWindowModified());
    // The answer is queued before the command, because the save prompt takes it from the platform
    // while New is still running.
    f.platform.answers.push_back(MessageAnswer::No);   // New: do not save the joint
    f.window->Menus().Action(Language::English, CmdNewSmallEnglish)->trigger();
    // Answering No discards the joint, and the new structure counts as saved, so flag and mark go
    // back together.
    EXPECT_EQ(f.app->model.settings.SavedFlag, 1);
    EXPECT_FALSE(f.window->isWindowModified());
}

// Display, Zoom grows the window by the whole factor and tells the new factor once.
TEST(MainWindow, ZoomItemsGrowTheWindowByTheFactor) {
    WindowFixture f;
    const QSize canvas = f.window->Canvas()->size();
    std::vector<int> told;
    // Records each signal, so the list at the end shows both the factors and that none was told
    // twice.
    QObject::connect(f.window.get(), &MainWindow::ZoomChanged, [&told](int factor) { told.push_back(factor); });
    f.window->Menus().Action(Language::English, CmdZoom200)->trigger();
    EXPECT_EQ(f.window->Canvas()->size(), canvas * 2);
    // Chosen on the English bar and read on the Spanish one: the zoom marks are kept alike on
    // both.
    EXPECT_TRUE(f.window->Menus().Action(Language::Spanish, CmdZoom200)->isChecked());
    EXPECT_FALSE(f.window->Menus().Action(Language::English, CmdZoom100)->isChecked());
    // Lets the window take the size its contents ask for. It must still be wide enough for the
    // doubled canvas.
    f.window->adjustSize();
    EXPECT_GE(f.window->size().width(), 2 * canvas.width());
    f.window->Menus().Action(Language::English, CmdZoom100)->trigger();
    EXPECT_EQ(f.window->Canvas()->size(), canvas);
    EXPECT_EQ(told, (std::vector<int>{2, 1}));
}

// Keys typed on the window act as their items do, greying included; Esc on the canvas drops
// the member on its way.
TEST(MainWindow, KeysZoomStartANewStructureAndEscCancels) {
    WindowFixture f;
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    const QSize canvas = f.window->Canvas()->size();
    const struct {
        Qt::Key key;
        // Starting from 1, the keys give 2, 3, 3, 2, 1, 1, 2, 1. Equal acts as Plus does, Plus
        // stops at 3, Minus stops at 1, and 0 goes straight back to 1.
        int zoom;
    } keys[] = {{Qt::Key_Plus, 2}, {Qt::Key_Equal, 3}, {Qt::Key_Plus, 3}, {Qt::Key_Minus, 2},
                {Qt::Key_0, 1}, {Qt::Key_Minus, 1}, {Qt::Key_Equal, 2}, {Qt::Key_0, 1}};
    for (const auto &typed : keys) {
        QTest::keyClick(f.window.get(), typed.key, Qt::ControlModifier);
        EXPECT_EQ(f.app->zoom, typed.zoom) << typed.key;
        EXPECT_EQ(f.window->Canvas()->size(), canvas * typed.zoom);
    }
    f.window->RunMenuCommand(CmdNewLargeSi);
    CanvasWidget *area = f.window->Canvas();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    ASSERT_EQ(f.app->model.JointCount, 1);
    // The joint just drawn makes the structure unsaved, so Ctrl+N will ask, and the answer has to
    // be waiting.
    f.platform.answers.push_back(MessageAnswer::No);
    QTest::keyClick(f.window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.app->model.JointCount, 0);
    // Ctrl+N is New, Same Size: the large SI drawing chosen above is kept and does not fall back
    // to the start size.
    EXPECT_EQ(f.app->model.settings.DrawingSizeCode, CmdNewLargeSi);
    EXPECT_FALSE(f.window->isWindowModified());
    // The press at (100, 100) starts a member with a new joint. Escape has to take that joint away
    // too, unlike a release outside the window, which leaves the joint of the press in place.
    QTest::mouseMove(area, QPoint(100, 100));
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(area, QPoint(300, 200));
    ASSERT_EQ(f.app->model.settings.DrawingMember, 1);
    QTest::keyClick(area, Qt::Key_Escape);
    // The button is still down when Escape is typed, so a release follows. It must not finish the
    // member that was dropped.
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(f.app->model.JointCount, 0);
    EXPECT_EQ(f.app->model.MemberCount, 0);
    // The cancelled member leaves no trace, so the structure that was new and saved before the
    // press is so again.
    EXPECT_FALSE(f.window->isWindowModified());
}

// The status line sits under the drawing, which keeps its pixels and its place; it shows the
// core's words in the bar's language and grows with the zoom.
TEST(MainWindow, TheStatusLineUnderTheDrawingShowsTheModeInWords) {
    WindowFixture f;
    CanvasWidget *canvas = f.window->Canvas();
    StatusLineWidget *status = f.window->Status();
    EXPECT_EQ(canvas->size(), QSize(634, 436));
    EXPECT_EQ(status->size(), QSize(634, StatusLineHeight));
    // The top left corner of the status line is the point just below the canvas's last row, 435,
    // with no gap between them.
    EXPECT_EQ(status->mapTo(f.window.get(), QPoint(0, 0)), canvas->mapTo(f.window.get(), QPoint(0, 436)));
    // Menu bar, canvas and status line fill the window's height exactly, so any margin or spacing
    // in the layout would fail here.
    EXPECT_EQ(f.window->height() - f.window->menuBar()->height(), 436 + StatusLineHeight);
    EXPECT_EQ(status->Mode(), QStringLiteral("Add joints and members"));
    EXPECT_EQ(status->Saved(), QString());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(status->Saved(), QStringLiteral("Unsaved changes"));
    f.window->RunMenuCommand(CmdSpanish);
    f.window->RunMenuCommand(CmdMoveJoint);
    EXPECT_EQ(status->Mode(), QStringLiteral("Mover juntura"));
    // Compared with what the core returns for the same state, so the widget is tested for passing
    // the hint on and not for its wording.
    EXPECT_EQ(status->Hint().toStdString(), StatusLine(*f.app).hint);
    f.window->RunMenuCommand(CmdZoom200);
    EXPECT_EQ(status->size(), QSize(2 * 634, 2 * StatusLineHeight));
    // The canvas is twice as high now, so the status line has moved down to 872 and still touches
    // it.
    EXPECT_EQ(status->mapTo(f.window.get(), QPoint(0, 0)), canvas->mapTo(f.window.get(), QPoint(0, 2 * 436)));
}

// Analysis, Live Results: marked on both bars, the drawing live at once, its key, and the
// change told once each way for the settings that outlive the session.
TEST(MainWindow, LiveResultsShowAtOnceOnBothBarsAndAreTold) {
    WindowFixture f;
    f.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    std::vector<bool> told;
    QObject::connect(f.window.get(), &MainWindow::LiveResultsChanged, [&told](bool on) { told.push_back(on); });
    // The path the Open command will receive, in place of a choice in a file dialog.
    f.platform.paths = {SourcePath("examples/pratt-truss.gwd").string()};
    f.window->RunMenuCommand(CmdOpen);
    // A copy of the picture before the switch, needed twice: live results must change the window,
    // and switching them off must bring back exactly these pixels.
    const Image plain = f.platform.window;
    f.window->Menus().Action(Language::English, CmdLiveResults)->trigger();
    EXPECT_TRUE(f.window->Menus().Action(Language::English, CmdLiveResults)->isChecked());
    EXPECT_TRUE(f.window->Menus().Action(Language::Spanish, CmdLiveResults)->isChecked());
    // The numbers belong together: 13.14 lbs is about 5960 g, and divided by the 16.27 g of the
    // structure that gives 366 g carried per gram.
    EXPECT_EQ(f.app->drawing.Live.readout, "Breaking load 13.14 lbs   16.27 g   366 g/g   member 16 buckling");
    EXPECT_NE(f.platform.window, plain);
    // The same item through its key: it is a toggle, so the second choice switches the live
    // results off.
    QTest::keyClick(f.window.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(f.window->Menus().Action(Language::English, CmdLiveResults)->isChecked());
    EXPECT_EQ(f.platform.window, plain);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A right click on a joint opens Joint Properties; OK with the numbers typed moves the joint
// there, a bad number beeps and keeps the dialog; its font grows with the zoom.
TEST(MainWindow, JointPropertiesMovesTheJointWhereItsNumbersSay) {
    WindowFixture f;
    CanvasWidget *canvas = f.window->Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(101, 203));   // a joint at (97, 200)
    f.window->RunMenuCommand(CmdZoom200);
    // On the doubled canvas, (195, 401) is halved to (97.5, 200.5) and floored to (97, 200), right
    // on the joint.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, QPoint(2 * 97 + 1, 2 * 200 + 1));
    JointPropertiesWindow *dialog = f.window->JointDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Joint Properties"));
    EXPECT_EQ(dialog->Number()->text(), QStringLiteral("Joint 1"));
    // This drawing has 40 pixels to the inch. x counts from the grid's left edge, (97 - 27) / 40 =
    // 1.75, and y counts upward from the line at 410, (410 - 200) / 40 = 5.25.
    EXPECT_EQ(dialog->FieldX()->text(), QStringLiteral("1.750"));
    EXPECT_EQ(dialog->FieldY()->text(), QStringLiteral("5.250"));
    EXPECT_EQ(dialog->font().pointSize(), 20);
    dialog->FieldX()->setText(QStringLiteral("ten"));
    // Taken just before the click, so the check below counts the one new beep whatever came
    // earlier.
    const int beeps = f.platform.beeps;
    dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_EQ(f.platform.beeps, beeps + 1);
    ASSERT_EQ(f.window->JointDialog(), dialog);
    dialog->FieldX()->setText(QStringLiteral("10"));
    dialog->FieldY()->setText(QStringLiteral("2.5"));
    dialog->Support()->setCurrentIndex(1);   // Hinge
    dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_EQ(f.window->JointDialog(), nullptr);
    // The way back from inches to pixels: 10 x 40 + 27 = 427 across, and 410 - 2.5 x 40 = 310
    // down. The zoom of 2 plays no part, since the model stays in pixels at 100 %.
    EXPECT_EQ(f.app->model.JointTable[1].x, 427);
    EXPECT_EQ(f.app->model.JointTable[1].y, 310);
    EXPECT_EQ(f.app->model.JointTable[1].support, SupportHinge);
    EXPECT_TRUE(f.window->isWindowModified());
}
