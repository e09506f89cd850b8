// The editor dialogs laid out from their dialog-unit rectangles.
#include "platform/qt/EditorDialogWindows.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Dialog units of a 10-point Times New Roman dialog, in pixels.
constexpr double UnitX = 1.75;
constexpr double UnitY = 1.75;

QRect Units(int x, int y, int width, int height) {
    return QRect(static_cast<int>(x * UnitX), static_cast<int>(y * UnitY), static_cast<int>(width * UnitX),
                 static_cast<int>(height * UnitY));
}

QLabel *MakeLabel(QWidget *parent, const QString &text, QRect place, Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const QString &text, QRect place) {
    auto *button = new QPushButton(text, parent);
    button->setGeometry(place);
    return button;
}

}  // namespace

EditorDialogWindow::EditorDialogWindow(QWidget *owner, EditorDialogKind kind,
                                       std::function<void(bool, const std::string &)> answer)
    : QDialog(owner), kind_(kind), answer_(std::move(answer)) {
    setModal(false);
    QFont font(QStringLiteral("Times New Roman"), 10);
    font.setStyleHint(QFont::Serif);
    setFont(font);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind == EditorDialogKind::LoadSi) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(kind == EditorDialogKind::MemberProperties ? QStringLiteral("Member Properties")
                                                              : QStringLiteral("Default Vector Magnitude"));
    field_ = new QLineEdit(this);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    switch (kind) {
    case EditorDialogKind::LoadEnglish:
        setFixedSize(Units(0, 0, 165, 61).size());
        ok = MakeButton(this, QStringLiteral("OK"), Units(17, 40, 50, 14));
        cancel = MakeButton(this, QStringLiteral("Cancel"), Units(96, 40, 50, 14));
        field_->setGeometry(Units(95, 13, 52, 15));
        MakeLabel(this, QStringLiteral("Enter Load (in pounds) :"), Units(7, 13, 81, 10), Qt::AlignHCenter);
        break;
    case EditorDialogKind::LoadSi:
        setFixedSize(Units(0, 0, 143, 61).size());
        ok = MakeButton(this, QStringLiteral("OK"), Units(7, 40, 50, 14));
        cancel = MakeButton(this, QStringLiteral("Cancel"), Units(85, 40, 50, 14));
        field_->setGeometry(Units(93, 13, 43, 15));
        // Typed characters are limited to digits; the value it opens with keeps its point.
        field_->installEventFilter(this);
        MakeLabel(this, QStringLiteral("Enter Load (in newtons) :"), Units(7, 13, 86, 10), Qt::AlignHCenter);
        break;
    case EditorDialogKind::MemberProperties:
        setFixedSize(Units(0, 0, 167, 95).size());
        ok = MakeButton(this, QStringLiteral("OK"), Units(7, 76, 36, 14));
        cancel = MakeButton(this, QStringLiteral("Cancel"), Units(123, 76, 36, 14));
        field_->setGeometry(Units(87, 13, 52, 15));
        lengthLabel_ = MakeLabel(this, QString(), Units(7, 15, 72, 10), Qt::AlignRight);
        MakeLabel(this, QStringLiteral("Type :"), Units(52, 44, 27, 13), Qt::AlignRight);
        MakeLabel(this, QStringLiteral("Actual Length :"), Units(26, 32, 53, 14), Qt::AlignRight);
        actualLength_ = MakeLabel(this, QString(), Units(87, 32, 50, 11), Qt::AlignLeft);
        type_ = MakeLabel(this, QString(), Units(87, 45, 50, 13), Qt::AlignLeft);
        MakeLabel(this, QStringLiteral("Fixity :"), Units(58, 58, 21, 8), Qt::AlignRight);
        fixity_ = MakeLabel(this, QString(), Units(87, 58, 18, 8), Qt::AlignLeft);
        break;
    }
    ok->setDefault(true);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    field_->setObjectName(QStringLiteral("field"));
    connect(ok, &QPushButton::clicked, this, &EditorDialogWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &EditorDialogWindow::reject);
}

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
}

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
void EditorDialogWindow::reject() { answer_(false, std::string()); }

bool EditorDialogWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        QString text = static_cast<QKeyEvent *>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit()) return true;
    }
    return QDialog::eventFilter(watched, event);
}
