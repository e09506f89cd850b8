// The main window: fixed size, the menu bar built from the core's table, the canvas and the
// status line under it, the one-second tick, the editor dialogs and the close sequence.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "app/EditorDialogs.h"
#include "app/ReportWindows.h"
#include "platform/qt/MenuBars.h"
#include "render/Image.h"

struct App;
class CanvasWidget;
class EditorDialogWindow;
class MemberTableSync;
class ReportWindowWidget;
class StatusLineWidget;
class JointPropertiesWindow;
class QMimeData;
class QDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(App &app);
    ~MainWindow() override;

    void StartTimer() { timer_.start(); }
    void ShowSurface(const Image &windowSurface, Rect area);
    void Reposition();
    void CloseApproved();   // the core ran the close sequence: close without asking again

signals:
    void ZoomChanged(int factor);   // the user's new zoom, for the settings that outlive the session
    void LiveResultsChanged(bool on);   // Live Results turned on or off, for the same settings
    void RecentFilesChanged();      // the core's list of recent files changed

public:

    // Brings the menus (marks, greying, attached language) and the dialogs in step with the core.
    void SyncFromCore();

    // Runs a menu command as the menu would (ignored while the program is busy).
    void RunMenuCommand(int16_t id);
    // A key of the table: the attached bar's item, unless greyed, busy or a dialog is modal.
    void RunShortcut(int16_t id);
    void Tick();

    CanvasWidget *Canvas() const { return canvas_; }
    StatusLineWidget *Status() const { return status_; }
    MenuBars &Menus() { return *menus_; }
    EditorDialogWindow *Dialog(EditorDialogKind kind) const { return dialogs_[static_cast<size_t>(kind)]; }
    JointPropertiesWindow *JointDialog() const { return jointDialog_; }
    ReportWindowWidget *Report(ReportKind kind) const { return reports_[static_cast<size_t>(kind)]; }
    MemberTableSync &MemberTable() { return *memberTable_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BindShortcuts();
    // The local data file a drag carries, or an empty string when it carries anything else.
    std::string DroppedFile(const QMimeData *data) const;
    void SyncDialog(EditorDialogKind kind, bool open);
    void SyncJointDialog();
    // The core closed the dialog: it goes, and the drawing takes the keys again.
    void DialogClosed(QDialog *dialog);
    void AnswerDialog(EditorDialogKind kind, bool ok, const std::string &text);
    void SyncReportWindow(ReportKind kind);
    const std::string *ActivateReport(ReportKind kind);
    void RunReportCommand(ReportKind kind, int16_t id);

    App &app_;
    CanvasWidget *canvas_ = nullptr;
    StatusLineWidget *status_ = nullptr;
    std::unique_ptr<MenuBars> menus_;
    QTimer timer_;
    uint32_t menuRevision_ = ~0u;
    uint32_t recentRevision_ = 0;
    uint32_t dialogRevision_ = ~0u;
    std::array<EditorDialogWindow *, 3> dialogs_{};
    JointPropertiesWindow *jointDialog_ = nullptr;
    uint32_t reportRevision_ = ~0u;
    std::array<ReportWindowWidget *, 2> reports_{};
    std::unique_ptr<MemberTableSync> memberTable_;
    bool closeApproved_ = false;
    bool sizeLockHooked_ = false;
    int16_t liveResults_ = 0;   // as the core started: off
};
