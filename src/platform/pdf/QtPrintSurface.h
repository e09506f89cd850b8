// Page drawing on Qt Gui alone: a QPainter on a paged device (a PDF writer, or a printer
// through its subclass), in hundredths of an inch.
#pragma once

#include <QFont>
#include <QPainter>
#include <memory>

#include "platform/PrintSurface.h"

class QPagedPaintDevice;

class QtPrintSurface : public PrintSurface {
public:
    // A PDF writer, or a printer from the print dialog.
    explicit QtPrintSurface(std::unique_ptr<QPagedPaintDevice> device);
    ~QtPrintSurface() override;

    bool StartDoc(const std::string &name) override;
    bool StartPage() override;
    bool EndPage() override { return painter_.isActive(); }
    bool EndDoc() override;
    void AbortDoc() override;
    void SetWindowOrigin(int x, int y) override;
    void Text(PagePoint at, const std::string &text, PrintFont font) override;
    void Polygon(const std::vector<PagePoint> &points) override;
    void AndCell(const Image &image, Rect cell, PagePoint corner) override;
    PrintableSheet Sheet() const override;

    // The fixed-pitch face of both fonts: the upright one 14 page units in character height
    // (the em, without the internal leading), the turned one 14 in cell height.
    static QFont PrintedFont(PrintFont font);

protected:
    // What a device does beyond painting: a PDF writer takes the name as its title; a printer
    // names its job and, when abandoned, drops it.
    virtual void NameDocument(const QString &name);
    virtual void AbandonDocument() {}
    QPagedPaintDevice *Device() const { return device_.get(); }

private:
    // A page point in painter units: hundredths of an inch from the printable area's top left, y down.
    QPointF Painted(PagePoint p) const { return QPointF(p.x - originX_, originY_ - p.y); }

    std::unique_ptr<QPagedPaintDevice> device_;
    QPainter painter_;
    bool firstPage_ = true;
    int originX_ = 0, originY_ = 0;
    QFont upright_, turned_;
};
