// The member table window on Qt.
#include "platform/qt/MemberTableWidget.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidget>

#include "app/App.h"
#include "app/MemberTableWindow.h"
#include "platform/qt/ReportWindowWidgets.h"

// Shows the core's member table in a Qt window and sends what the user does there back to the
// core. The widget changes no table state itself: activation, menu items, heading clicks and the
// close button leave through callbacks, which MemberTableSync routes through Run. Run performs one
// core step inside a busy scope and then calls changed_. In the other direction, Sync creates,
// fills or closes the widget to match App::memberTable, refilling the rows only when the revision
// differs.
MemberTableWidget::MemberTableWidget(QWidget *owner, std::function<void()> activated, std::function<void(int16_t)> run,
                                     std::function<void(int)> sort)
    : QMainWindow(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), activated_(std::move(activated)),
      run_(std::move(run)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("memberTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSectionsClickable(true);
    // Qt's own sorting stays off, so a click only reports the column; rows change order when
    // ShowTable brings a new table.
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [sort](int column) { sort(column); });
    setCentralWidget(table_);

    actions_ = AddWindowMenus(this, MemberTableMenu(), [this](int16_t id) { run_(id); });
    resize(820, 360);
}

QAction *MemberTableWidget::Action(int16_t id) const {
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

// Each row must hold at least as many cells as there are headings, since cells are indexed by
// column unchecked.
void MemberTableWidget::ShowTable(const MemberTableData &table, int sortColumn, bool descending) {
    table_->setColumnCount(static_cast<int>(table.headings.size()));
    table_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList headings;
    for (const std::string &heading : table.headings) headings << QString::fromStdString(heading);
    table_->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const MemberTableRow &row = table.rows[static_cast<size_t>(r)];
        for (int c = 0; c < table_->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(QString::fromStdString(row.cells[static_cast<size_t>(c)]));
            // Numbers line up on the right, as in the results report.
            const bool text = c == 1 || c == 9 || c == 10;
            item->setTextAlignment(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
            table_->setItem(r, c, item);
        }
    }
    // Moving the arrow does not emit sectionClicked, so this cannot start another sort.
    table_->horizontalHeader()->setSortIndicator(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    table_->resizeColumnsToContents();
}

void MemberTableWidget::ShowCaption(const std::string &caption) {
    const QString title = QString::fromStdString(caption);
    if (windowTitle() != title) setWindowTitle(title);
}

// The flag must be set before close(), which delivers closeEvent at once and would otherwise send
// the Close command.
void MemberTableWidget::CloseFromCore() {
    closingFromCore_ = true;
    close();
}

bool MemberTableWidget::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) activated_();
    return QMainWindow::event(event);
}

void MemberTableWidget::closeEvent(QCloseEvent *event) {
    // The window manager's close button acts as the Close item; the core then closes it.
    if (!closingFromCore_) run_(MemberTableMenu()[1].id);
    // Read again because run_ may have led to CloseFromCore in the meantime; if not, the window
    // stays until the core closes it.
    if (closingFromCore_)
        event->accept();
    else
        event->ignore();
}

MemberTableSync::MemberTableSync(App &app, QWidget *owner, std::function<void()> changed)
    : app_(app), owner_(owner), changed_(std::move(changed)) {}

// The window is also a Qt child of owner_, so this must run while the owner still exists.
MemberTableSync::~MemberTableSync() { Close(); }

void MemberTableSync::Run(void (*step)(App &, int), int argument) {
    if (app_.busy != 0) return;   // activated again at the end of its own save dialog
    {
        // The scope ends before changed_(), so the follow-up does not run inside it.
        BusyScope busy(app_);
        step(app_, argument);
    }
    changed_();
}

void MemberTableSync::Sync() {
    const MemberTableWindow &state = app_.memberTable;
    if (state.open && window_ == nullptr) {
        window_ = new MemberTableWidget(
            owner_, [this] { Run([](App &app, int) { ActivateMemberTableWindow(app); }, 0); },
            [this](int16_t id) { Run([](App &app, int item) { RunMemberTableCommand(app, static_cast<int16_t>(item)); }, id); },
            [this](int column) { Run(SortMemberTableBy, column); });
        // window_ is already set here, so a Sync set off by the activation finds it and makes no
        // second window.
        window_->show();
        window_->activateWindow();
    } else if (!state.open && window_ != nullptr) {
        Close();
        owner_->activateWindow();
        return;
    }
    if (window_ == nullptr) return;
    if (revision_ != state.revision) {
        revision_ = state.revision;
        window_->ShowTable(state.table, state.sortColumn, state.descending);
    }
    window_->ShowCaption(MemberTableCaption(app_));
}

void MemberTableSync::Close() {
    if (window_ == nullptr) return;
    window_->CloseFromCore();
    // Close can be reached from inside the widget's own event handler, so deletion waits for the
    // event loop.
    window_->deleteLater();
    window_ = nullptr;
    // Forces a fill next time: a window closed and reopened at revision 5 compares ~0u with 5 and
    // gets its rows.
    revision_ = ~0u;
}
