// The line under the drawing: the core's words for the mode in force, its hint and the unsaved
// state, grown with the zoom as the drawing is.
#pragma once

#include <QWidget>

#include "app/StatusLine.h"

class QLabel;

class StatusLineWidget : public QWidget {
    Q_OBJECT
public:
    StatusLineWidget(int width, QWidget *parent);

    void Show(const StatusLineText &text);
    void SetZoom(int factor);

    QString Mode() const;
    QString Hint() const;
    QString Saved() const;

private:
    int width_;
    QLabel *mode_ = nullptr;
    QLabel *hint_ = nullptr;
    QLabel *saved_ = nullptr;
};
