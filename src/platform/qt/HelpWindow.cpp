// The guide's window: a text browser over the guide's files, no web engine.
#include "platform/qt/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {

// A page name with an optional #anchor, as a file URL below the folder.
QUrl PageUrl(const QString &folder, const std::string &page) {
    const QString name = QString::fromStdString(page);
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(hash < 0 ? name : name.left(hash)));
    if (hash >= 0) url.setFragment(name.mid(hash + 1));
    return url;
}

}  // namespace

QString GuideFolder() {
    const QString folder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/doc/gantrywork/guide"));
    return QFileInfo(QDir(folder).filePath(QStringLiteral("en/index.html"))).isFile() ? QDir::cleanPath(folder)
                                                                                        : QString();
}

HelpWindow::HelpWindow(QWidget *owner) : QMainWindow(owner, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("guide"));
    browser_->setOpenLinks(true);
    setCentralWidget(browser_);
    QToolBar *bar = addToolBar(QString());
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    back_ = bar->addAction(QString(), browser_, &QTextBrowser::backward);
    forward_ = bar->addAction(QString(), browser_, &QTextBrowser::forward);
    contents_ = bar->addAction(QString(), this, [this] { browser_->setSource(QUrl::fromLocalFile(contentsPath_)); });
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // The pictures are the window's own 634 pixels wide; the text wraps beside them.
    resize(760, 640);
}

bool HelpWindow::ShowPage(const QString &folder, const GuideRequest &request) {
    const QUrl url = PageUrl(folder, request.page);
    if (folder.isEmpty() || !QFileInfo(url.toLocalFile()).isFile()) return false;
    setWindowTitle(QString::fromStdString(request.title));
    back_->setText(QString::fromStdString(request.back));
    forward_->setText(QString::fromStdString(request.forward));
    contents_->setText(QString::fromStdString(request.contents));
    contentsPath_ = PageUrl(folder, request.contentsPage).toLocalFile();
    // The text browser takes no linked style sheet; the pages' own is its default one.
    QFile css(QDir(folder).filePath(QStringLiteral("guide.css")));
    if (css.open(QIODevice::ReadOnly)) browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}
