// The page-drawing operations on a QPainter.
#include "platform/pdf/QtPrintSurface.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>

QtPrintSurface::QtPrintSurface(std::unique_ptr<QPagedPaintDevice> device) : device_(std::move(device)) {}

QtPrintSurface::~QtPrintSurface() {
    if (painter_.isActive()) painter_.end();
}

QFont QtPrintSurface::PrintedFont(PrintFont kind) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    // Painter units are hundredths of an inch; a pixel size is the em, the character height.
    if (kind == PrintFont::Upright) {
        font.setPixelSize(14);
        return font;
    }
    // A character cell (ascent and descent) of 14 units.
    font.setPixelSize(100);
    const double cellAt100 = QFontMetricsF(font).height();
    font.setPixelSize(cellAt100 > 0 ? std::max(1, static_cast<int>(14 * 100 / cellAt100 + 0.5)) : 14);
    return font;
}

void QtPrintSurface::NameDocument(const QString &name) {
    if (auto *pdf = dynamic_cast<QPdfWriter *>(Device())) pdf->setTitle(name);
}

bool QtPrintSurface::StartDoc(const std::string &name) {
    NameDocument(QString::fromStdString(name));
    if (!painter_.begin(device_.get())) return false;
    firstPage_ = true;
    return true;
}

bool QtPrintSurface::StartPage() {
    if (!painter_.isActive()) return false;
    // The painter opens the first page itself.
    if (!firstPage_ && !device_->newPage()) return false;
    firstPage_ = false;
    painter_.resetTransform();
    const double unitsPerInch = 100.0;
    painter_.scale(device_->logicalDpiX() / unitsPerInch, device_->logicalDpiY() / unitsPerInch);
    painter_.setPen(QPen(Qt::black, 1.0));
    painter_.setBrush(Qt::white);
    upright_ = PrintedFont(PrintFont::Upright);
    turned_ = PrintedFont(PrintFont::Turned);
    painter_.setFont(upright_);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    return true;
}

bool QtPrintSurface::EndDoc() { return painter_.end(); }

void QtPrintSurface::AbortDoc() {
    AbandonDocument();
    if (painter_.isActive()) painter_.end();
}

void QtPrintSurface::SetWindowOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void QtPrintSurface::Text(PagePoint at, const std::string &text, PrintFont font) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter_.save();
    painter_.translate(Painted(at));
    painter_.setFont(font == PrintFont::Turned ? turned_ : upright_);
    // Turned text reads upwards, its cells lying to the right of the point.
    if (font == PrintFont::Turned) painter_.rotate(-90);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(0, painter_.fontMetrics().ascent()), shown);
    painter_.restore();
}

void QtPrintSurface::Polygon(const std::vector<PagePoint> &points) {
    QPolygonF polygon;
    for (const PagePoint &p : points) polygon << Painted(p);
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtPrintSurface::AndCell(const Image &image, Rect cell, PagePoint corner) {
    // Only the dark parts print: white pixels are left transparent.
    QImage picture(cell.Width(), cell.Height(), QImage::Format_ARGB32);
    for (int r = 0; r < cell.Height(); ++r) {
        for (int c = 0; c < cell.Width(); ++c) {
            const Pixel p = image.At(cell.left + c, cell.top + r);
            // Row 0 lies at the corner and the rows go up the page.
            picture.setPixel(c, cell.Height() - 1 - r, p == WhitePixel ? 0u : (0xFF000000u | p));
        }
    }
    const QPointF topLeft = Painted({corner.x, corner.y + cell.Height()});
    painter_.drawImage(QRectF(topLeft.x(), topLeft.y(), cell.Width(), cell.Height()), picture);
}

PrintableSheet QtPrintSurface::Sheet() const {
    // The painter's origin is the printable area's top left, the paint rectangle of the layout.
    const QPageLayout layout = device_->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Inch);
    const QRectF paint = layout.paintRect(QPageLayout::Inch);
    const auto units = [](double inches) { return static_cast<int>(std::lround(inches * 100)); };
    return {units(full.width()), units(full.height()),
            Rect{units(paint.left()), units(paint.top()), units(paint.right()), units(paint.bottom())}};
}
