// The Joint Properties dialog on Qt: the core's texts and fields, OK and Cancel to the core.
#pragma once

#include <QDialog>
#include <functional>

#include "app/JointProperties.h"

class QComboBox;
class QLabel;
class QLineEdit;

class JointPropertiesWindow : public QDialog {
    Q_OBJECT
public:
    using Answer = std::function<void(bool ok, const JointPropertiesAnswer &)>;
    JointPropertiesWindow(QWidget *owner, const JointPropertiesDialog &dialog, int zoom, Answer answer);

    // The dialog's fonts grow with the window's zoom.
    void SetZoom(int zoom);

    QLineEdit *FieldX() const { return x_; }
    QLineEdit *FieldY() const { return y_; }
    QLineEdit *FieldLoadX() const { return loadX_; }
    QLineEdit *FieldLoadY() const { return loadY_; }
    QComboBox *Support() const { return support_; }
    QLabel *Number() const { return number_; }

    void accept() override;
    void reject() override;

private:
    JointPropertiesAnswer Typed() const;

    Answer answer_;
    QLabel *number_ = nullptr;
    QLineEdit *x_ = nullptr, *y_ = nullptr, *loadX_ = nullptr, *loadY_ = nullptr;
    QComboBox *support_ = nullptr;
};
