// The status line: three labels over the core's texts, their size a whole multiple of the zoom.
#include "platform/qt/StatusLineWidget.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// Shows the core's three texts in a strip of fixed size: mode and saved state in bold on the first
// row, the hint below. Show replaces the texts, while SetZoom derives size, margins and fonts from
// the unscaled constants, so repeated zoom changes do not add up.
constexpr int FontPixels = 12;   // at 100 %
constexpr int Margin = 3;

// Long texts are cut at the window's edge rather than widening the fixed-size window.
QLabel *MakeLabel(QWidget *parent, Qt::Alignment alignment) {
    auto *label = new QLabel(parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Plain text keeps characters such as "<" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

StatusLineWidget::StatusLineWidget(int width, QWidget *parent) : QWidget(parent), width_(width) {
    setObjectName(QStringLiteral("statusLine"));
    setAutoFillBackground(true);
    mode_ = MakeLabel(this, Qt::AlignLeft);
    hint_ = MakeLabel(this, Qt::AlignLeft);
    saved_ = MakeLabel(this, Qt::AlignRight);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(mode_, 0, 0);
    grid->addWidget(saved_, 0, 1);
    // The hint spans both columns; above it, mode and saved state share the width 3 to 1.
    grid->addWidget(hint_, 1, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    // This has to come last, as SetZoom uses the layout and all three labels.
    SetZoom(1);
}

void StatusLineWidget::Show(const StatusLineText &text) {
    const QString mode = QString::fromStdString(text.mode);
    const QString hint = QString::fromStdString(text.hint);
    const QString saved = QString::fromStdString(text.saved);
    // Unchanged texts are not set again, which spares needless updates.
    if (mode_->text() != mode) mode_->setText(mode);
    if (hint_->text() != hint) hint_->setText(hint);
    if (saved_->text() != saved) saved_->setText(saved);
}

void StatusLineWidget::SetZoom(int factor) {
    setFixedSize(width_ * factor, StatusLineHeight * factor);
    // At factor 2 the margins are 12 pixels at the sides and 6 above and below, and the font is 24
    // pixels.
    layout()->setContentsMargins(Margin * factor * 2, Margin * factor, Margin * factor * 2, Margin * factor);
    QFont plain = font();
    plain.setPixelSize(FontPixels * factor);
    QFont bold = plain;
    bold.setBold(true);
    mode_->setFont(bold);
    saved_->setFont(bold);
    hint_->setFont(plain);
}

QString StatusLineWidget::Mode() const { return mode_->text(); }
QString StatusLineWidget::Hint() const { return hint_->text(); }
QString StatusLineWidget::Saved() const { return saved_->text(); }
