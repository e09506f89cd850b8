// The member table window on Qt's offscreen platform: its rows, a heading click that sorts,
// Copy onto the real clipboard and the close from the window manager.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "QtTestSupport.h"
#include "app/CommandIds.h"
#include "app/FileCommands.h"
#include "platform/qt/MemberTableWidget.h"
#include "platform/qt/QtPlatform.h"
#include "support/TestSupport.h"

TEST(MemberTableQt, ShowsTheRowsSortsByAHeadingAndCopiesCells) {
    WindowFixture f;
    ASSERT_EQ(OpenStructureFileAt(*f.app, SourcePath("examples/pratt-truss.gwd").string()), 0);
    f.app->model.settings.AnimationDelay = 0;
    f.window->RunMenuCommand(CmdAnalyze);
    f.window->RunMenuCommand(CmdViewMemberTable);
    MemberTableWidget *window = f.window->MemberTable().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Gantrywork - Member Table");
    QTableWidget *table = window->Table();
    ASSERT_EQ(table->rowCount(), f.app->model.MemberCount);
    ASSERT_EQ(table->columnCount(), 11);
    EXPECT_EQ(table->horizontalHeaderItem(8)->text().toStdString(), "Ratio");
    EXPECT_EQ(table->item(0, 0)->text().toStdString(), "1");

    // Two clicks on Ratio: largest first.
    const int ratio = 8;
    for (int click = 0; click < 2; ++click) emit table->horizontalHeader()->sectionClicked(ratio);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    for (int r = 1; r < table->rowCount(); ++r)
        EXPECT_GE(table->item(r - 1, ratio)->text().toDouble(), table->item(r, ratio)->text().toDouble());

    // Copy hands the sorted rows to the platform, which the Qt one puts on the system clipboard.
    window->Action(CmdMemberTableCopy)->trigger();
    const std::string expected = MemberTableTabText(f.app->memberTable.table);
    ASSERT_EQ(f.platform.clipboardTexts.size(), 1u);
    EXPECT_EQ(f.platform.clipboardTexts[0], expected);
    EXPECT_EQ(f.platform.clipboardTexts[0].substr(0, expected.find('\t')), "No.");
    QtPlatform platform;
    platform.PutTextOnClipboard(expected);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);

    window->close();   // the window manager's close acts as Close
    EXPECT_FALSE(f.app->memberTable.open);
    EXPECT_EQ(f.window->MemberTable().Window(), nullptr);
}
