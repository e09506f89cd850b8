// The Joint Properties dialog laid out as a form; it decides nothing about the values.
#include "platform/qt/JointPropertiesWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int PointSize = 10;   // at 100 %, as the other editor dialogs

// Two overloads, because the dialog's values are std::string while the supports table holds plain
// C strings; both are read as UTF-8.
QString Text(const std::string &text) { return QString::fromStdString(text); }
QString Text(const char *text) { return QString::fromUtf8(text); }

// A field with its unit after it.
QWidget *WithUnit(QLineEdit *field, const std::string &unit, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    // Without margins of its own the row lines up with the form's plain rows.
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the field to this layout makes the row its parent, in place of the dialog it was
    // created with.
    layout->addWidget(field);
    layout->addWidget(new QLabel(Text(unit), row));
    return row;
}

}  // namespace

// The texts and values are read from the dialog state once, here. There is no way to refill the
// window, so the main window makes a new one each time the dialog opens.
JointPropertiesWindow::JointPropertiesWindow(QWidget *owner, const JointPropertiesDialog &dialog, int zoom, Answer answer)
    : QDialog(owner), answer_(std::move(answer)) {
    const JointDialogTexts &texts = JointDialogTextsIn(dialog.language);
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Text(texts.title));
    number_ = new QLabel(Text(dialog.number), this);
    number_->setObjectName(QStringLiteral("number"));
    x_ = new QLineEdit(Text(dialog.fieldX), this);
    y_ = new QLineEdit(Text(dialog.fieldY), this);
    loadX_ = new QLineEdit(Text(dialog.fieldLoadX), this);
    loadY_ = new QLineEdit(Text(dialog.fieldLoadY), this);
    support_ = new QComboBox(this);
    for (const char *name : texts.supports) support_->addItem(Text(name));
    // The support's enum value serves as the list index, so the supports texts must stand in the
    // order of the enum. Typed returns the choice as the same index.
    support_->setCurrentIndex(static_cast<int>(dialog.support));
    auto *form = new QFormLayout;
    form->addRow(number_);
    form->addRow(Text(texts.x), WithUnit(x_, dialog.unit, this));
    form->addRow(Text(texts.y), WithUnit(y_, dialog.unit, this));
    form->addRow(Text(texts.support), support_);
    form->addRow(Text(texts.loadX), WithUnit(loadX_, dialog.loadUnit, this));
    form->addRow(Text(texts.loadY), WithUnit(loadY_, dialog.loadUnit, this));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(Text(texts.ok), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(Text(texts.cancel), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &JointPropertiesWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JointPropertiesWindow::reject);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
    // Holds the dialog at its layout's size hint, so it resizes itself when SetZoom changes the
    // font and cannot be dragged to another size.
    column->setSizeConstraint(QLayout::SetFixedSize);
    SetZoom(zoom);
}

// Builds the font afresh from the base size, so calls do not add up: zoom 3 gives 30 points
// whatever was set before.
void JointPropertiesWindow::SetZoom(int zoom) {
    QFont shown(QStringLiteral("Times New Roman"), PointSize * zoom);
    shown.setStyleHint(QFont::Serif);
    setFont(shown);
}

// Hands over the texts just as typed, with no parsing, so the core can judge them and keep the
// dialog open.
JointPropertiesAnswer JointPropertiesWindow::Typed() const {
    JointPropertiesAnswer typed;
    typed.x = x_->text().toStdString();
    typed.y = y_->text().toStdString();
    typed.loadX = loadX_->text().toStdString();
    typed.loadY = loadY_->text().toStdString();
    // A combo box without a selection has index -1, which would turn into a huge size_t; it is
    // raised to 0, the first support, before the cast.
    typed.support = static_cast<size_t>(std::max(0, support_->currentIndex()));
    return typed;
}

// The core closes the dialog, or beeps and keeps it open; the window follows the core.
void JointPropertiesWindow::accept() { answer_(true, Typed()); }
// Cancel sends the typed values too, but the main window's callback uses them only for OK.
void JointPropertiesWindow::reject() { answer_(false, Typed()); }
