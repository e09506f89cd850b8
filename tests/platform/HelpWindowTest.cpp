// The guide's window on Qt: the Help items and F1 show the built guide's pages in the bar's
// language, with every picture loaded, and the window's buttons find their way back.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolBar>

#include "QtTestSupport.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/QtPlatform.h"

namespace {

// The pictures the page shows, as the browser loaded them.
std::vector<QImage> PagePictures(QTextBrowser *browser) {
    std::vector<QImage> pictures;
    QTextDocument *document = browser->document();
    // A picture sits in the text as a fragment with an image format. Walking the blocks and their
    // fragments finds them in reading order, and a picture used twice is listed twice.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            // The name in the page is relative, so it is resolved against the page's address to
            // get the key under which the document holds the picture.
            const QUrl url = browser->source().resolved(QUrl(format.toImageFormat().name()));
            // If the document has no image for this address, the result is a null QImage. It is
            // still added, so a missing picture fails the caller's size check instead of vanishing
            // from the list.
            pictures.push_back(document->resource(QTextDocument::ImageResource, url).value<QImage>());
        }
    return pictures;
}

std::vector<QString> ToolBarTexts(HelpWindow *window) {
    std::vector<QString> texts;
    // Relies on the window having a tool bar, as findChild returns null without one.
    for (QAction *action : window->findChild<QToolBar *>()->actions()) texts.push_back(action->text());
    return texts;
}

TEST(HelpWindow, HelpItemsShowTheBuiltGuideInTheBarsLanguage) {
    EnsureQtApplication();
    ASSERT_FALSE(GuideFolder().isEmpty()) << "the build lays the guide out beside bin/";
    // The real platform, not a recording one, so that the help command opens a window whose
    // browser can be read.
    QtPlatform platform;
    App app(platform);
    StartProgram(app);

    RunCommand(app, CmdGettingStarted);
    HelpWindow *help = platform.Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Gantrywork Guide"));
    EXPECT_EQ(ToolBarTexts(help), (std::vector<QString>{"Back", "Forward", "Getting Started"}));
    QTextBrowser *browser = help->Browser();
    EXPECT_TRUE(browser->source().path().endsWith(QStringLiteral("/guide/en/index.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Getting Started with Gantrywork")));
    const std::vector<QImage> pictures = PagePictures(browser);
    // The minimum count guards the loop below, which would pass on an empty list. 634 x 436 is the
    // size of the drawing canvas at 100 %.
    EXPECT_GE(pictures.size(), 10u);
    for (const QImage &picture : pictures) EXPECT_EQ(picture.size(), QSize(634, 436));

    RunCommand(app, CmdSpanish);
    // The language is taken over when the next help command runs: title, buttons and page folder
    // are all checked after it.
    RunCommand(app, CmdMenuOptions);
    EXPECT_EQ(platform.Help(), help);   // one window, reused
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8("Guía de Gantrywork"));
    EXPECT_EQ(ToolBarTexts(help), (std::vector<QString>{QString::fromUtf8("Atrás"), "Adelante", "Para empezar"}));
    EXPECT_TRUE(browser->source().path().endsWith(QStringLiteral("/guide/es/menu-guide.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Para Empezar el Programa")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Revisión del Resultados")));

    // A link to an entry, then Contents and Back.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("menu-guide.html#item-122"))));
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("item-122"));
    // Contents opens the index as a new step in the browser's history, so one step back returns to
    // the menu guide, at the entry and not at its top.
    help->ContentsAction()->trigger();
    EXPECT_TRUE(browser->source().path().endsWith(QStringLiteral("/guide/es/index.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Para empezar con Gantrywork")));
    browser->backward();
    EXPECT_EQ(browser->source().fragment(), QStringLiteral("item-122"));
    help->close();
}

TEST(HelpWindow, F1RunsGettingStartedOnTheAttachedBar) {
    // The fixture's platform records which guide pages are asked for and shows no help window, so
    // the test reads the requests from guides.
    WindowFixture f;
    f.window->activateWindow();
    // Qt delivers a shortcut only to the active window, so the key has to wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    ASSERT_EQ(f.platform.guides.size(), 1u);
    EXPECT_EQ(f.platform.guides[0].page, "en/index.html");
    RunCommand(*f.app, CmdSpanish);
    // RunCommand goes straight to the app, past the window. The window has to be synced before F1
    // can act on the Spanish bar.
    f.window->SyncFromCore();
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    ASSERT_EQ(f.platform.guides.size(), 2u);
    EXPECT_EQ(f.platform.guides[1].page, "es/index.html");
}

}  // namespace
