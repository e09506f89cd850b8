// The user guide's window on Qt: the guide's HTML pages in a text browser, with Back, Forward
// and Contents; one window, reused for every page and language.
#pragma once

#include <QMainWindow>
#include <QString>

#include "platform/Platform.h"

class QAction;
class QTextBrowser;

// The guide's folder: share/doc/gantrywork/guide beside the program's bin folder, as both the
// build tree and an installed prefix lay it out. Empty when it holds no guide.
QString GuideFolder();

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *owner);

    // Shows the page of the folder with the request's texts and brings the window forward;
    // false when the page's file is missing.
    bool ShowPage(const QString &folder, const GuideRequest &request);
    QTextBrowser *Browser() const { return browser_; }
    QAction *ContentsAction() const { return contents_; }

private:
    QTextBrowser *browser_ = nullptr;
    QAction *back_ = nullptr;
    QAction *forward_ = nullptr;
    QAction *contents_ = nullptr;
    QString contentsPath_;
};
