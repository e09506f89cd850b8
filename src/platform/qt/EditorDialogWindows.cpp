// The editor dialogs laid out from their dialog-unit rectangles.
#include "platform/qt/EditorDialogWindows.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// Dialog units of a 10-point Times New Roman dialog, in pixels; a wider font gets wider units.
constexpr double UnitX = 1.75;
// At zoom 1, if no text needs more room, the 165 by 61 dialog is 288.75 by 106.75 pixels, rounded
// up to 289 by 107.
constexpr double UnitY = 1.75;

constexpr int PointSize = 10;   // at 100 %; the font grows with the main window's zoom

// Room a label or button needs beyond its text, in pixels.
constexpr int TextPadding = 8;

}  // namespace

// Builds the controls for one kind and records their rectangles; nothing has a pixel position
// until LayOut runs at the end. The four label members are set for MemberProperties alone and stay
// null in the load dialogs.
EditorDialogWindow::EditorDialogWindow(QWidget *owner, EditorDialogKind kind,
                                       std::function<void(bool, const std::string &)> answer)
    : QDialog(owner), kind_(kind), answer_(std::move(answer)) {
    setModal(false);
    QFont font(QStringLiteral("Times New Roman"), PointSize);
    font.setStyleHint(QFont::Serif);
    setFont(font);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A close box ends in reject, as Esc does in any QDialog, so both reach the core as a Cancel.
    if (kind == EditorDialogKind::LoadSi) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(kind == EditorDialogKind::MemberProperties ? QStringLiteral("Member Properties")
                                                              : QStringLiteral("Default Vector Magnitude"));
    // Created ahead of the switch because each case places it.
    field_ = new QLineEdit(this);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    switch (kind) {
    case EditorDialogKind::LoadEnglish:
        size_ = QSize(165, 61);
        ok = MakeButton(QStringLiteral("OK"), QRect(17, 40, 50, 14));
        cancel = MakeButton(QStringLiteral("Cancel"), QRect(96, 40, 50, 14));
        Place(field_, QRect(95, 13, 52, 15));
        MakeLabel(QStringLiteral("Enter Load (in pounds) :"), QRect(7, 13, 81, 10), Qt::AlignHCenter);
        break;
    case EditorDialogKind::LoadSi:
        size_ = QSize(143, 61);
        ok = MakeButton(QStringLiteral("OK"), QRect(7, 40, 50, 14));
        cancel = MakeButton(QStringLiteral("Cancel"), QRect(85, 40, 50, 14));
        Place(field_, QRect(93, 13, 43, 15));
        // Typed characters are limited to digits and one decimal point.
        field_->installEventFilter(this);
        MakeLabel(QStringLiteral("Enter Load (in newtons) :"), QRect(7, 13, 86, 10), Qt::AlignHCenter);
        break;
    case EditorDialogKind::MemberProperties:
        size_ = QSize(167, 95);
        ok = MakeButton(QStringLiteral("OK"), QRect(7, 76, 36, 14));
        cancel = MakeButton(QStringLiteral("Cancel"), QRect(123, 76, 36, 14));
        Place(field_, QRect(87, 13, 52, 15));
        // The labels made with empty text get theirs from Fill, which lays the dialog out again.
        lengthLabel_ = MakeLabel(QString(), QRect(7, 15, 72, 10), Qt::AlignRight);
        MakeLabel(QStringLiteral("Type :"), QRect(52, 44, 27, 13), Qt::AlignRight);
        MakeLabel(QStringLiteral("Actual Length :"), QRect(26, 32, 53, 14), Qt::AlignRight);
        actualLength_ = MakeLabel(QString(), QRect(87, 32, 50, 11), Qt::AlignLeft);
        type_ = MakeLabel(QString(), QRect(87, 45, 50, 13), Qt::AlignLeft);
        MakeLabel(QStringLiteral("Fixity :"), QRect(58, 58, 21, 8), Qt::AlignLeft);
        fixity_ = MakeLabel(QString(), QRect(87, 58, 18, 8), Qt::AlignLeft);
        break;
    }
    ok->setDefault(true);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    field_->setObjectName(QStringLiteral("field"));
    connect(ok, &QPushButton::clicked, this, &EditorDialogWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &EditorDialogWindow::reject);
    LayOut();
}

QLabel *EditorDialogWindow::MakeLabel(const QString &text, QRect units, Qt::Alignment alignment) {
    auto *label = new QLabel(text, this);
    label->setAlignment(alignment | Qt::AlignTop);   // static text starts at the top of its rectangle
    Place(label, units);
    return label;
}

QPushButton *EditorDialogWindow::MakeButton(const QString &text, QRect units) {
    auto *button = new QPushButton(text, this);
    Place(button, units);
    return button;
}

// Only records the widget with its dialog units. LayOut works from this list, so a control that is
// not placed here gets neither a share in the unit size nor a geometry.
void EditorDialogWindow::Place(QWidget *widget, QRect units) { placed_.push_back({widget, units}); }

// The rectangles were drawn for a narrower font than the one the platform substitutes; the
// units grow until every label and button holds its whole text, so the layout keeps its shape.
void EditorDialogWindow::LayOut() {
    const QFontMetrics metrics(font());
    double unitX = UnitX * zoom_;
    double unitY = UnitY * zoom_;
    for (const auto &[widget, units] : placed_) {
        QString text;
        // The edit field takes the last branch: it has no fixed text to hold, so it never makes
        // the units grow.
        if (auto *label = qobject_cast<QLabel *>(widget)) text = label->text();
        else if (auto *button = qobject_cast<QPushButton *>(widget)) text = button->text();
        else continue;
        // A button needs 24 pixels beyond its text in width and 8 beyond the font in height; a
        // label needs 8 and 0.
        const int buttonFrame = qobject_cast<QPushButton *>(widget) ? 2 * TextPadding : 0;
        if (!text.isEmpty())
            unitX = std::max(unitX, (metrics.horizontalAdvance(text) + TextPadding + buttonFrame) /
                                        static_cast<double>(units.width()));
        // One control that is too tight widens the units for the whole dialog. A label 21 units
        // wide with 40 pixels of text needs 48 / 21, about 2.29 pixels a unit, so at zoom 1 unitX
        // rises from 1.75 to at least that. In height, a button of 14 units in a 19-pixel font
        // needs 27 / 14, about 1.93.
        unitY = std::max(unitY, (metrics.height() + buttonFrame / 2) / static_cast<double>(units.height()));
    }
    // Positions round down and sizes round up, so a control is never smaller than the room worked
    // out for it above.
    const auto pixels = [&](QRect units) {
        return QRect(static_cast<int>(units.x() * unitX), static_cast<int>(units.y() * unitY),
                     static_cast<int>(std::ceil(units.width() * unitX)),
                     static_cast<int>(std::ceil(units.height() * unitY)));
    };
    for (const auto &[widget, units] : placed_) widget->setGeometry(pixels(units));
    setFixedSize(pixels(QRect(QPoint(0, 0), size_)).size());
}

void EditorDialogWindow::SetZoom(int zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    QFont shown = font();
    // Computed from the base size and not from the current font, so repeated changes do not add
    // up: zoom 2 gives 20 points, and going back to 1 gives 10. The font is set before LayOut,
    // which measures with it.
    shown.setPointSize(PointSize * zoom_);
    setFont(shown);
    LayOut();
}

// Each kind reads its own part of the core's state. The label pointers are used only in the
// MemberProperties case, where the constructor has set them.
void EditorDialogWindow::Fill(const EditorDialogs &dialogs) {
    switch (kind_) {
    case EditorDialogKind::LoadEnglish: field_->setText(QString::fromStdString(dialogs.english.field)); break;
    case EditorDialogKind::LoadSi: field_->setText(QString::fromStdString(dialogs.si.field)); break;
    case EditorDialogKind::MemberProperties:
        field_->setText(QString::fromStdString(dialogs.members.field));
        lengthLabel_->setText(QString::fromStdString(dialogs.members.lengthLabel));
        actualLength_->setText(QString::fromStdString(dialogs.members.actualLength));
        type_->setText(QString::fromStdString(dialogs.members.type));
        fixity_->setText(QString::fromStdString(dialogs.members.fixity));
        break;
    }
    // New label texts may need wider units. LayOut starts again from the base units, so a shorter
    // text can also make the dialog narrower.
    LayOut();
}

// Null for an unknown id, and for these four ids in the load dialogs, which do not have the
// labels.
QLabel *EditorDialogWindow::Label(int id) const {
    switch (id) {
    case 1026: return actualLength_;
    case 1027: return type_;
    case 1028: return fixity_;
    case 1029: return lengthLabel_;
    default: return nullptr;
    }
}

// The core closes the dialog (or keeps it open after a beep); the window follows the core.
void EditorDialogWindow::accept() { answer_(true, field_->text().toStdString()); }
// A cancel hands over an empty string, not the typed text. Neither override calls QDialog's own
// version, so the dialog stays visible until its owner hides it.
void EditorDialogWindow::reject() { answer_(false, std::string()); }

bool EditorDialogWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys without printable text, such as Backspace, Enter and the arrows, pass through; only
        // a printable character that is no digit is looked at further.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit()) {
            // A point inside the selection does not count, as typing replaces it: in 12.5 with .5
            // selected, a new point is accepted; with nothing selected it is a second one.
            const bool secondPoint = field_->text().contains(u'.') && !field_->selectedText().contains(u'.');
            // Returning true swallows the key press, so the field never sees the character.
            if (text.at(0) != u'.' || secondPoint) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
