// The modeless dialogs LOADDIALOGENGLISH, LOADDIALOGSI and MEMB_PROP_ENG on Qt.
#pragma once

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "app/EditorDialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

// One dialog: OK and Cancel go to the core, which decides whether it closes.
class EditorDialogWindow : public QDialog {
    Q_OBJECT
public:
    EditorDialogWindow(QWidget *owner, EditorDialogKind kind, std::function<void(bool ok, const std::string &)> answer);

    // Fills the fields from the core when the dialog opens.
    void Fill(const EditorDialogs &dialogs);
    // The font and the layout grow with the main window's zoom.
    void SetZoom(int zoom);
    EditorDialogKind Kind() const { return kind_; }
    QLineEdit *Field() const { return field_; }
    QLabel *Label(int id) const;

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls are placed in dialog units; LayOut turns them into pixels for the dialog's font.
    QLabel *MakeLabel(const QString &text, QRect units, Qt::Alignment alignment);
    QPushButton *MakeButton(const QString &text, QRect units);
    void Place(QWidget *widget, QRect units);
    void LayOut();

    EditorDialogKind kind_;
    int zoom_ = 1;
    QSize size_;
    std::vector<std::pair<QWidget *, QRect>> placed_;
    std::function<void(bool, const std::string &)> answer_;
    QLineEdit *field_ = nullptr;
    QLabel *lengthLabel_ = nullptr, *actualLength_ = nullptr, *type_ = nullptr, *fixity_ = nullptr;
};
