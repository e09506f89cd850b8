// The settings file that outlives a session, a file dropped on the window, and Open Recent's
// items as the window shows them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "QtTestSupport.h"
#include "app/CommandIds.h"
#include "app/RecentFiles.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/UserSettings.h"
#include "support/TestSupport.h"

namespace {

TEST(UserSettings, ZoomAndRecentFilesComeBackAndADamagedFileIsPassedOver) {
    ScratchDir scratch;
    const QString path = QString::fromStdString((scratch / "Gantrywork.ini").string());
    {
        // The inner scope ends this object before the file is read again, so the values below come
        // from a new object on the same path.
        UserSettings fresh(path);
        EXPECT_FALSE(fresh.Zoom());
        EXPECT_TRUE(fresh.RecentFiles().empty());
        fresh.SetZoom(2);
        // The names hold a UTF-8 letter and the comma, semicolon and equals sign, which have a
        // meaning in settings files; they must come back byte for byte and in order.
        fresh.SetRecentFiles({"/home/u/b\xC3\xA1lsa.gwd", "/home/u/a,b;c=d.gwd"});
    }
    UserSettings again(path);
    EXPECT_EQ(again.Zoom(), 2);
    EXPECT_EQ(again.RecentFiles(), (std::vector<std::string>{"/home/u/b\xC3\xA1lsa.gwd", "/home/u/a,b;c=d.gwd"}));
    // The binary case gives its length, 10, because it begins with a zero byte, at which a plain C
    // string would end.
    const struct {
        const char *name;
        std::string bytes;
    } damaged[] = {
        {"binary", std::string("\x00\xFF\xFE[\x01\x02=\x03\n\x00", 10)},
        {"wrong types", "[display]\nzoom=huge\n[files]\nrecent=@Variant(\\0\\0\\0\\x7f\\0\\0)\n"},
        {"cut short", "[display\nzo"},
    };
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.name);
        WriteFileBytes(scratch / "Gantrywork.ini", d.bytes);
        UserSettings read(path);   // never fatal
        EXPECT_FALSE(read.Zoom());
        // A damaged list may yield some names or none, but never an empty one.
        for (const std::string &file : read.RecentFiles()) EXPECT_FALSE(file.empty());
        read.SetZoom(3);   // and the next change writes a sound file
        // A second object reads the value while the first still exists, so the change must be
        // visible without waiting for the first to be destroyed.
        EXPECT_EQ(UserSettings(path).Zoom(), 3);
    }
}

// A drop as the window system delivers it: enter, then drop, both with the same data.
bool DropOn(QWidget *window, const QString &file) {
    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(300, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // A refused enter ends the drag, as a window that declines it gets no drop.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QApplication::processEvents();   // the file opens once the drop has ended
    return drop.isAccepted();
}

TEST(MainWindow, ADroppedDataFileOpensAfterTheSavePromptAndAnythingElseIsRefused) {
    ScratchDir scratch;
    WindowFixture f;
    const std::string pratt = (scratch / "dropped.gwd").string();
    std::filesystem::copy_file(SourcePath("examples/pratt-truss.gwd"), pratt);
    WriteFileBytes(scratch / "notes.txt", "hello\n");
    EXPECT_FALSE(DropOn(f.window.get(), QString::fromStdString((scratch / "notes.txt").string())));
    EXPECT_EQ(f.app->model.JointCount, 0);
    // The click adds a joint, so there is unsaved work and the next file to open must bring up the
    // save prompt.
    QTest::mouseClick(f.window->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    ASSERT_EQ(f.app->model.JointCount, 1);
    // Answers are queued ahead, one for each prompt. The drop counts as accepted even when the
    // prompt is then cancelled, because the file is opened only after the drop has ended.
    f.platform.answers.push_back(MessageAnswer::Cancel);
    EXPECT_TRUE(DropOn(f.window.get(), QString::fromStdString(pratt)));
    EXPECT_EQ(f.app->model.JointCount, 1);   // the save prompt's Cancel keeps the joint
    f.platform.answers.push_back(MessageAnswer::No);
    EXPECT_TRUE(DropOn(f.window.get(), QString::fromStdString(pratt)));
    EXPECT_GT(f.app->model.JointCount, 1);
    EXPECT_EQ(f.platform.title, "Gantrywork v1.77 - " + pratt);
    EXPECT_FALSE(f.window->isWindowModified());
    // The menu lists it, and tells the settings to keep it.
    QAction *first = f.window->Menus().Action(Language::English, CmdRecentFile1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text().toStdString(), "&1 " + pratt);
    // One file is listed, so the second item stays hidden. Checking the Spanish menu too shows
    // that both languages' menus are kept up to date.
    EXPECT_FALSE(f.window->Menus().Action(Language::Spanish, CmdRecentFile1 + 1)->isVisible());
    EXPECT_TRUE(f.window->Menus().Action(Language::Spanish, CmdClearRecent)->isEnabled());
    int told = 0;
    // Connected only now, so signals sent while the file was opened are not counted.
    QObject::connect(f.window.get(), &MainWindow::RecentFilesChanged, [&told] { ++told; });
    f.window->Menus().Action(Language::English, CmdClearRecent)->trigger();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(first->isVisible());
}

}  // namespace
