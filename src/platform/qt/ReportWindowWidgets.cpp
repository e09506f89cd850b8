// The data and results windows on Qt: their size, fixed-pitch text, menu and close button.
#include "platform/qt/ReportWindowWidgets.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// The windows' sizes in dialog units (363 x 97 and 363 x 111), at 1.5 by 1.625 pixels each.
QSize WindowSize(ReportKind kind) {
    const int heightUnits = kind == ReportKind::Data ? 97 : 111;
    return {363 * 3 / 2, heightUnits * 13 / 8};
}

QFont ReportFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    return font;
}

}  // namespace

std::map<int16_t, QAction *> AddWindowMenus(QMainWindow *window, const std::vector<ReportMenuItem> &items,
                                            const std::function<void(int16_t)> &run) {
    std::map<int16_t, QAction *> actions;
    QMenu *popup = nullptr;
    QString popupName;
    for (const ReportMenuItem &item : items) {
        if (popup == nullptr || popupName != QString::fromUtf8(item.popup)) {
            popupName = QString::fromUtf8(item.popup);
            popup = window->menuBar()->addMenu(popupName);
        }
        QAction *action = popup->addAction(QString::fromUtf8(item.caption));
        const int16_t id = item.id;
        actions[id] = action;
        QObject::connect(action, &QAction::triggered, window, [run, id] { run(id); });
    }
    return actions;
}

ReportWindowWidget::ReportWindowWidget(QWidget *owner, ReportKind kind, std::function<const std::string *()> activated,
                                       std::function<void(int16_t)> run)
    : QMainWindow(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind),
      activated_(std::move(activated)), run_(std::move(run)) {
    setWindowTitle(QString::fromUtf8(ReportWindowTitle(kind)));
    setAttribute(Qt::WA_DeleteOnClose, false);
    edit_ = new QPlainTextEdit(this);
    edit_->setObjectName(QStringLiteral("edit1015"));
    edit_->setFont(ReportFont());
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sideways the text scrolls with the cursor; there is no horizontal scroll bar.
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setFrameShape(QFrame::Box);
    setCentralWidget(edit_);

    actions_ = AddWindowMenus(this, ReportWindowMenu(kind), [this](int16_t id) { RunItem(id); });
    resize(WindowSize(kind));
}

void ReportWindowWidget::SetZoom(int zoom) {
    if (zoom == zoom_) return;
    // The window grows with its text, so the same lines fit; the widest then sets the width.
    const QSize base = size() / zoom_;
    zoom_ = zoom;
    QFont font = ReportFont();
    font.setPointSize(font.pointSize() * zoom_);
    edit_->setFont(font);
    resize(base * zoom_);
    FitWidestLine();
}

QAction *ReportWindowWidget::Action(int16_t id) const {
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void ReportWindowWidget::ShowText(const std::string &text) {
    const int vertical = edit_->verticalScrollBar()->value();
    const int horizontal = edit_->horizontalScrollBar()->value();
    // The report's lines end with CR LF; the control shows each as one line break.
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setPlainText(shown);
    edit_->verticalScrollBar()->setValue(vertical);
    edit_->horizontalScrollBar()->setValue(horizontal);
}

void ReportWindowWidget::FitWidestLine() {
    const QFontMetrics metrics(edit_->font());
    int widest = 0;
    for (const QString &line : edit_->toPlainText().split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    // The edit control fills the window's width: its frame, the document's margins, the cursor
    // at the line's end and the vertical scroll bar come beside the text.
    const int margins = 2 * edit_->frameWidth() + static_cast<int>(std::ceil(2 * edit_->document()->documentMargin())) +
                        edit_->cursorWidth() + edit_->verticalScrollBar()->sizeHint().width();
    int fitted = std::max(width(), widest + margins);
    if (const QScreen *shown = screen()) fitted = std::min(fitted, std::max(width(), shown->availableGeometry().width()));
    if (fitted != width()) resize(fitted, height());
}

void ReportWindowWidget::ShowCaption(const std::string &caption) {
    const QString title = QString::fromStdString(caption);
    if (windowTitle() != title) setWindowTitle(title);
}

void ReportWindowWidget::CloseFromCore() {
    closingFromCore_ = true;
    close();
}

void ReportWindowWidget::RunItem(int16_t id) {
    switch (ReportEditActionOf(kind_, id)) {
    case ReportEditAction::Cut: edit_->cut(); return;
    case ReportEditAction::Copy: edit_->copy(); return;
    case ReportEditAction::Paste: edit_->paste(); return;
    case ReportEditAction::SelectAll: edit_->selectAll(); return;
    case ReportEditAction::None: run_(id); return;
    }
}

bool ReportWindowWidget::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) {
        if (const std::string *text = activated_()) ShowText(*text);
    }
    return QMainWindow::event(event);
}

void ReportWindowWidget::closeEvent(QCloseEvent *event) {
    // A close button the window manager adds all the same acts as the window's Close item;
    // the core then closes the window (unless it is busy).
    if (!closingFromCore_) run_(ReportWindowMenu(kind_)[2].id);
    if (closingFromCore_)
        event->accept();
    else
        event->ignore();
}
