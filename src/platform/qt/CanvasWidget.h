// The client area: shows the window surface with every pixel a square block of the zoom factor,
// and passes mouse, arrow keys and Esc to the core in the surface's own pixels.
#pragma once

#include <QImage>
#include <QWidget>

#include "render/Image.h"

struct App;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    CanvasWidget(App &app, QWidget *parent);

    // Takes the area of the window surface; the widget shows it at the next paint.
    void Show(const Image &windowSurface, Rect area);
    const QImage &Picture() const { return picture_; }

    // Whole factors only: the surface's pixels stay sharp and the core's pixel rules hold.
    void SetZoom(int factor);
    int Zoom() const { return zoom_; }

signals:
    void CoreChanged();   // after every handler: the window brings menus and dialogs in step

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    App &app_;
    QImage picture_;
    int zoom_ = 1;
};
