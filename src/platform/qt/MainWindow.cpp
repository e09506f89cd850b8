// The main window: menus, canvas, tick, report windows and dialogs kept in step with the core.
#include "platform/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QKeySequence>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QWindow>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <map>

#include "app/App.h"
#include "app/Commands.h"
#include "app/RecentFiles.h"
#include "app/SavePrompt.h"
#include "app/StatusLine.h"
#include "app/TimerTick.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/EditorDialogWindows.h"
#include "platform/qt/MemberTableWidget.h"
#include "platform/qt/JointPropertiesWindow.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/ReportWindowWidgets.h"
#include "platform/qt/StatusLineWidget.h"

MainWindow::MainWindow(App &app) : app_(app) {
    setWindowTitle(QString::fromUtf8(ProgramTitle) + QStringLiteral("[*]"));
    setWindowIcon(ProgramIcon());
    // The window keeps its size: no maximise box, and the layout fixes the size to the canvas.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The drawing at the top left, the status line under it: the window grows by its height.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    canvas_ = new CanvasWidget(app_, central);
    status_ = new StatusLineWidget(canvas_->width(), central);
    column->addWidget(canvas_);
    column->addWidget(status_);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    menus_ = std::make_unique<MenuBars>(
        this, [this](int16_t id) { RunMenuCommand(id); },
        [this] {
            if (app_.busy != 0) return;
            ApplyMenuGreying(app_);   // an item never acts on a state it would be greyed for
            SyncFromCore();
        });
    menus_->Attach(menuBar(), Language::English);
    connect(canvas_, &CanvasWidget::CoreChanged, this, &MainWindow::SyncFromCore);
    memberTable_ = std::make_unique<MemberTableSync>(app_, this, [this] { SyncFromCore(); });
    BindShortcuts();
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);
    SyncFromCore();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowSurface(const Image &windowSurface, Rect area) { canvas_->Show(windowSurface, area); }

void MainWindow::Reposition() { move(0, 0); }

void MainWindow::CloseApproved() {
    closeApproved_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Every key of the table, once: it acts for the item of the attached bar, with the greying and
// the busy rule of choosing that item from its menu.
void MainWindow::BindShortcuts() {
    std::map<std::string, int16_t> keys;
    for (Language language : {Language::English, Language::Spanish})
        for (const MenuNode *item : MenuItems(MenuBar(language)))
            for (const std::string &key : item->shortcuts) keys.emplace(key, item->id);
    for (const auto &[key, id] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromStdString(key)), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id = id] { RunShortcut(id); });
    }
}

void MainWindow::RunShortcut(int16_t id) {
    const EditorDialogs &dialogs = app_.dialogs;
    if (app_.busy != 0 || QApplication::activeModalWidget() != nullptr || dialogs.english.open || dialogs.si.open ||
        dialogs.members.open || dialogs.joints.open)
        return;
    if (FindMenuItem(MenuBar(app_.menus.attached), id) == nullptr) return;
    ApplyMenuGreying(app_);
    if (!IsMenuItemEnabled(app_.menus, app_.menus.attached, id)) {
        SyncFromCore();
        return;
    }
    RunMenuCommand(id);
}

void MainWindow::RunMenuCommand(int16_t id) {
    if (app_.busy == 0) RunCommand(app_, id);
    SyncFromCore();
    // Qt flips a checkable item when it is chosen; the marks are the core's, changed or not.
    menus_->Apply(app_.menus);
}

void MainWindow::Tick() {
    if (app_.busy != 0) return;   // Qt timers also fire inside message boxes, dialogs and waits
    TimerTick(app_);
    SyncFromCore();
}

void MainWindow::SyncFromCore() {
    // The same flag the save prompt asks about.
    setWindowModified(app_.model.settings.SavedFlag != 1);
    if (canvas_->Zoom() != app_.zoom) {
        canvas_->SetZoom(app_.zoom);   // the fixed-size layout grows the window with it
        status_->SetZoom(canvas_->Zoom());
        // Open dialogs and report windows take the new size of text at once.
        for (EditorDialogWindow *dialog : dialogs_)
            if (dialog != nullptr) dialog->SetZoom(canvas_->Zoom());
        if (jointDialog_ != nullptr) jointDialog_->SetZoom(canvas_->Zoom());
        for (ReportWindowWidget *report : reports_)
            if (report != nullptr) report->SetZoom(canvas_->Zoom());
        centralWidget()->layout()->activate();   // the status line goes under the grown drawing now
        layout()->activate();
        emit ZoomChanged(canvas_->Zoom());
    }
    if (liveResults_ != app_.model.settings.LiveResults) {
        liveResults_ = app_.model.settings.LiveResults;
        emit LiveResultsChanged(liveResults_ == 1);
    }
    if (recentRevision_ != app_.recent.revision) {
        recentRevision_ = app_.recent.revision;
        emit RecentFilesChanged();
    }
    menus_->Attach(menuBar(), app_.menus.attached);
    status_->Show(StatusLine(app_));
    if (menuRevision_ != app_.menus.revision) {
        menuRevision_ = app_.menus.revision;
        menus_->Apply(app_.menus);
    }
    if (dialogRevision_ != app_.dialogs.revision) {
        dialogRevision_ = app_.dialogs.revision;
        SyncDialog(EditorDialogKind::LoadEnglish, app_.dialogs.english.open);
        SyncDialog(EditorDialogKind::LoadSi, app_.dialogs.si.open);
        SyncDialog(EditorDialogKind::MemberProperties, app_.dialogs.members.open);
        SyncJointDialog();
    }
    if (reportRevision_ != app_.reports.revision) {
        reportRevision_ = app_.reports.revision;
        SyncReportWindow(ReportKind::Data);
        SyncReportWindow(ReportKind::Results);
    }
    memberTable_->Sync();
    // An edit or a new analysis changes whether the results shown are out of date.
    for (ReportKind kind : {ReportKind::Data, ReportKind::Results})
        if (ReportWindowWidget *window = reports_[static_cast<size_t>(kind)]) window->ShowCaption(ReportWindowCaption(app_, kind));
}

void MainWindow::SyncReportWindow(ReportKind kind) {
    ReportWindowWidget *&window = reports_[static_cast<size_t>(kind)];
    const ReportWindow &state = ReportWindowOf(app_, kind);
    if (state.open && window == nullptr) {
        window = new ReportWindowWidget(
            this, kind, [this, kind] { return ActivateReport(kind); },
            [this, kind](int16_t id) { RunReportCommand(kind, id); });
        window->ShowText(state.text);
        window->SetZoom(canvas_->Zoom());
        window->FitWidestLine();
        window->ShowCaption(ReportWindowCaption(app_, kind));
        window->show();
        window->activateWindow();
    } else if (!state.open && window != nullptr) {
        window->CloseFromCore();
        window->deleteLater();
        window = nullptr;
        activateWindow();
        canvas_->setFocus();
    }
}

const std::string *MainWindow::ActivateReport(ReportKind kind) {
    if (app_.busy != 0) return nullptr;   // activated again at the end of its own print dialog
    BusyScope busy(app_);
    ActivateReportWindow(app_, kind);
    return &ReportWindowOf(app_, kind).text;
}

void MainWindow::RunReportCommand(ReportKind kind, int16_t id) {
    if (app_.busy != 0) return;
    {
        BusyScope busy(app_);
        RunReportWindowCommand(app_, kind, id);
    }
    SyncFromCore();
}

void MainWindow::SyncDialog(EditorDialogKind kind, bool open) {
    EditorDialogWindow *&dialog = dialogs_[static_cast<size_t>(kind)];
    if (open && dialog == nullptr) {
        dialog = new EditorDialogWindow(this, kind, [this, kind](bool ok, const std::string &text) {
            AnswerDialog(kind, ok, text);
        });
        dialog->SetZoom(canvas_->Zoom());
        dialog->Fill(app_.dialogs);
        dialog->show();
        dialog->activateWindow();
    } else if (!open && dialog != nullptr) {
        DialogClosed(dialog);
        dialog = nullptr;
    }
}

void MainWindow::DialogClosed(QDialog *dialog) {
    dialog->hide();
    dialog->deleteLater();
    activateWindow();
    canvas_->setFocus();
}

void MainWindow::SyncJointDialog() {
    const bool open = app_.dialogs.joints.open;
    if (open && jointDialog_ == nullptr) {
        jointDialog_ = new JointPropertiesWindow(this, app_.dialogs.joints, canvas_->Zoom(),
                                                 [this](bool ok, const JointPropertiesAnswer &answer) {
                                                     if (app_.busy != 0) return;
                                                     {
                                                         BusyScope busy(app_);
                                                         if (ok) JointPropertiesDialogOk(app_, answer);
                                                         else JointPropertiesDialogCancel(app_);
                                                     }
                                                     SyncFromCore();
                                                 });
        jointDialog_->show();
        jointDialog_->activateWindow();
    } else if (!open && jointDialog_ != nullptr) {
        DialogClosed(jointDialog_);
        jointDialog_ = nullptr;
    }
}

void MainWindow::AnswerDialog(EditorDialogKind kind, bool ok, const std::string &text) {
    if (app_.busy != 0) return;
    {
        BusyScope busy(app_);
        if (kind == EditorDialogKind::MemberProperties) {
            if (ok)
                MemberPropertiesDialogOk(app_, text);
            else
                MemberPropertiesDialogCancel(app_);
        } else {
            if (ok)
                LoadMagnitudeDialogOk(app_, kind, text);
            else
                LoadMagnitudeDialogCancel(app_, kind);
        }
    }
    SyncFromCore();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!closeApproved_) {
        if (app_.busy != 0) {
            event->ignore();
            return;
        }
        BusyScope busy(app_);
        if (!CloseSequence(app_)) {
            event->ignore();
            return;
        }
        closeApproved_ = true;
    }
    timer_.stop();
    for (EditorDialogWindow *&dialog : dialogs_) {
        delete dialog;
        dialog = nullptr;
    }
    memberTable_->Close();
    delete jointDialog_;
    jointDialog_ = nullptr;
    // The report windows go with the main window.
    for (ReportWindowWidget *&report : reports_) {
        if (report != nullptr) report->CloseFromCore();
        delete report;
        report = nullptr;
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (sizeLockHooked_ || windowHandle() == nullptr) return;
    sizeLockHooked_ = true;
    // The size lock: where the window system resizes the window in spite of its fixed size (a
    // frame drag without size hints), it goes back to the top left at its own size.
    auto snapBack = [this] {
        if (windowHandle()->size() == minimumSize() || (windowState() & Qt::WindowMinimized)) return;
        QMetaObject::invokeMethod(this, [this] {
            if (windowHandle()->size() == minimumSize()) return;
            resize(minimumSize());   // the layout fixes minimum and maximum to the one size
            move(0, 0);
        }, Qt::QueuedConnection);
    };
    connect(windowHandle(), &QWindow::widthChanged, this, snapBack);
    connect(windowHandle(), &QWindow::heightChanged, this, snapBack);
}

void MainWindow::changeEvent(QEvent *event) {
    // The size lock: a maximised window comes back to its fixed size; minimising is allowed.
    if (event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(this, [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); },
                                  Qt::QueuedConnection);
    QMainWindow::changeEvent(event);
}

std::string MainWindow::DroppedFile(const QMimeData *data) const {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    std::string path = QFile::encodeName(url.toLocalFile()).toStdString();
    return IsStructureFileName(path) ? path : std::string();
}

// Only a data file is taken, and only while the window would take a command.
void MainWindow::dragEnterEvent(QDragEnterEvent *event) {
    if (app_.busy == 0 && QApplication::activeModalWidget() == nullptr && !DroppedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (app_.busy == 0 && !DroppedFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event) {
    const std::string path = DroppedFile(event->mimeData());
    if (path.empty() || app_.busy != 0) return;
    event->acceptProposedAction();
    // After the drop has ended, so the source is not kept waiting by the save prompt.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            OpenDroppedFile(app_, path);
            SyncFromCore();
        },
        Qt::QueuedConnection);
}
