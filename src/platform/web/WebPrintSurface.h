// Printed pages in the browser: each page's drawing is kept as a list the page paints on
// canvases for the browser's print dialog.
#pragma once

#include <string>

#include "platform/PrintSurface.h"

class WebPrintSurface : public PrintSurface {
public:
    bool StartDoc(const std::string &name) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    void AbortDoc() override;
    void SetWindowOrigin(int x, int y) override;
    void Text(PagePoint at, const std::string &text, PrintFont font) override;
    void Polygon(const std::vector<PagePoint> &points) override;
    void AndCell(const Image &image, Rect cell, PagePoint corner) override;

private:
    void Add(const std::string &operation);

    std::string name_;
    std::string pages_;   // JSON: an array of pages, each an array of drawing operations
    bool pageOpen_ = false;
    bool firstOperation_ = true;
    int originX_ = 0, originY_ = 0;
};
