// DataReportWindow and ResultsReportWindow on Qt: a captioned window without a close box,
// a fixed-pitch text control and the window's own File and Edit menus.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <vector>

#include "app/ReportWindows.h"

class QAction;
class QPlainTextEdit;

// The popups and items of a window's own menu bar, in order; each item runs its id.
std::map<int16_t, QAction *> AddWindowMenus(QMainWindow *window, const std::vector<ReportMenuItem> &items,
                                            const std::function<void(int16_t)> &run);

class ReportWindowWidget : public QMainWindow {
    Q_OBJECT
public:
    // `activated` is asked for the rebuilt text when the window becomes active; `run` gets the
    // File items and the window manager's close (as the window's Close item).
    ReportWindowWidget(QWidget *owner, ReportKind kind, std::function<const std::string *()> activated,
                       std::function<void(int16_t)> run);

    ReportKind Kind() const { return kind_; }
    QPlainTextEdit *Edit() const { return edit_; }
    QAction *Action(int16_t id) const;
    // Replaces the text, keeping the scroll position where the new text allows.
    void ShowText(const std::string &text);
    // Widens the window to the widest line of the text shown, within the screen; never narrows it.
    void FitWidestLine();
    void ShowCaption(const std::string &caption);
    // The text's font and the window grow with the main window's zoom.
    void SetZoom(int zoom);
    void CloseFromCore();   // the core closed the window: no Close command is sent

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void RunItem(int16_t id);

    ReportKind kind_;
    std::function<const std::string *()> activated_;
    std::function<void(int16_t)> run_;
    QPlainTextEdit *edit_ = nullptr;
    std::map<int16_t, QAction *> actions_;
    int zoom_ = 1;
    bool closingFromCore_ = false;
};
