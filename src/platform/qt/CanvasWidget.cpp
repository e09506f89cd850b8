// The canvas widget: the window surface on screen, and the mouse and arrow keys to the core.
#include "platform/qt/CanvasWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/App.h"
#include "app/Mouse.h"

namespace {

// Client pixels: positions divided by the zoom, floored, then held in the int16 range of the model.
Point ClientPoint(const QPointF &widgetPosition, int zoom) {
    // At zoom 3 a position of 7.5 becomes 2.5 and then client pixel 2, so all positions over one
    // block give the same pixel.
    const QPointF position = widgetPosition / zoom;
    auto clamp = [](double v) {
        // Floor, not a bare cast, because the cast rounds towards zero: at zoom 2 a position of -1
        // becomes -0.5, which must give pixel -1 and not 0, a pixel inside the surface. The clamp
        // comes first, as converting a double outside the int16 range is undefined.
        return static_cast<int16_t>(std::clamp(std::floor(v), -32768.0, 32767.0));
    };
    return Point{clamp(position.x()), clamp(position.y())};
}

}  // namespace

CanvasWidget::CanvasWidget(App &app, QWidget *parent)
    : QWidget(parent), app_(app), picture_(app.drawing.WindowSurface.Width(), app.drawing.WindowSurface.Height(),
                                          QImage::Format_RGB32) {
    picture_.fill(Qt::white);
    setFixedSize(picture_.size());
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasWidget::Show(const Image &windowSurface, Rect area) {
    // The area is cut to what both the surface and the picture hold, so the row copy cannot run
    // past either; an area with nothing left returns before any paint is asked for.
    Rect whole{0, 0, std::min(windowSurface.Width(), picture_.width()), std::min(windowSurface.Height(), picture_.height())};
    int left = std::max(area.left, whole.left), right = std::min(area.right, whole.right);
    int top = std::max(area.top, whole.top), bottom = std::min(area.bottom, whole.bottom);
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        const Pixel *source = windowSurface.Row(y);
        auto *target = reinterpret_cast<QRgb *>(picture_.scanLine(y));
        // Format_RGB32 expects the top byte of each pixel to be 0xFF.
        for (int x = left; x < right; ++x) target[x] = 0xFF000000u | source[x];
    }
    update(QRect(left * zoom_, top * zoom_, (right - left) * zoom_, (bottom - top) * zoom_));
}

void CanvasWidget::SetZoom(int factor) {
    factor = std::clamp(factor, 1, 3);
    // Compared after the clamp, so a factor of 5 at zoom 3 changes nothing.
    if (factor == zoom_) return;
    zoom_ = factor;
    setFixedSize(picture_.size() * zoom_);
    update();
}

void CanvasWidget::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // The whole surface pixels under the exposed area, each drawn as a block: no smoothing.
    const QRect exposed = event->rect();
    // Both corners are inclusive. At zoom 3 an exposed span of 4 to 10 gives surface pixels 1 to
    // 3, drawn over 3 to 11: whole blocks that cover the span.
    const QRect source(QPoint(exposed.left() / zoom_, exposed.top() / zoom_),
                       QPoint(exposed.right() / zoom_, exposed.bottom() / zoom_));
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), picture_, source);
}

void CanvasWidget::mousePressEvent(QMouseEvent *event) {
    if (app_.busy != 0) return;
    {
        // The inner block ends the BusyScope before CoreChanged goes out, so the connected slots
        // run outside it. The other handlers keep the same order.
        BusyScope busy(app_);
        Point point = ClientPoint(event->position(), zoom_);
        if (event->button() == Qt::LeftButton) OnLeftButtonDown(app_, point);
        if (event->button() == Qt::RightButton) OnRightButtonDown(app_, point);
    }
    emit CoreChanged();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event) {
    if (app_.busy != 0) return;
    {
        BusyScope busy(app_);
        OnPointerMove(app_, ClientPoint(event->position(), zoom_));
    }
    emit CoreChanged();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event) {
    if (app_.busy != 0 || event->button() != Qt::LeftButton) return;
    {
        BusyScope busy(app_);
        OnLeftButtonUp(app_, ClientPoint(event->position(), zoom_));
    }
    emit CoreChanged();
}

void CanvasWidget::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (app_.busy != 0) return;
        {
            BusyScope busy(app_);
            OnEscapeKey(app_);
        }
        emit CoreChanged();
        return;
    }
    std::optional<ArrowKey> key;
    switch (event->key()) {
    case Qt::Key_Left: key = ArrowKey::Left; break;
    case Qt::Key_Up: key = ArrowKey::Up; break;
    case Qt::Key_Right: key = ArrowKey::Right; break;
    case Qt::Key_Down: key = ArrowKey::Down; break;
    // Other keys go to the base class even while the core is busy, since the busy test comes after
    // the switch.
    default: QWidget::keyPressEvent(event); return;
    }
    if (app_.busy != 0) return;
    {
        BusyScope busy(app_);
        OnArrowKey(app_, *key);
    }
    emit CoreChanged();
}
