// The member table window on Qt: a table of the core's rows whose headings sort it, the
// window's File and Edit menus, and the keeping of the window in step with the core.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "io/MemberTable.h"

struct App;
class QAction;
class QTableWidget;

class MemberTableWidget : public QMainWindow {
    Q_OBJECT
public:
    // `activated` when the window becomes active, `run` for the menu items and the window
    // manager's close (as Close), `sort` for a click on a heading.
    MemberTableWidget(QWidget *owner, std::function<void()> activated, std::function<void(int16_t)> run,
                      std::function<void(int)> sort);

    QTableWidget *Table() const { return table_; }
    QAction *Action(int16_t id) const;
    void ShowTable(const MemberTableData &table, int sortColumn, bool descending);
    void ShowCaption(const std::string &caption);
    void CloseFromCore();   // the core closed the window: no Close command is sent

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> activated_;
    std::function<void(int16_t)> run_;
    QTableWidget *table_ = nullptr;
    std::map<int16_t, QAction *> actions_;
    bool closingFromCore_ = false;
};

// Opens, fills and closes the widget as App::memberTable says; the owner calls Sync after
// every change of the core and Close when it closes itself.
class MemberTableSync {
public:
    MemberTableSync(App &app, QWidget *owner, std::function<void()> changed);
    ~MemberTableSync();
    void Sync();
    void Close();
    MemberTableWidget *Window() const { return window_; }

private:
    void Run(void (*step)(App &, int), int argument);

    App &app_;
    QWidget *owner_;
    std::function<void()> changed_;
    MemberTableWidget *window_ = nullptr;
    uint32_t revision_ = ~0u;
};
