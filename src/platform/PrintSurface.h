// A page-producing device: a printer or a document file. Page units are hundredths of an
// inch with y growing upwards; a text's point is the top left corner of its first cell.
#pragma once

#include <string>
#include <vector>

#include "render/Image.h"

struct PagePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PagePoint &, const PagePoint &) = default;
};

// Both fonts are a fixed-pitch face of the modern family, 14 page units high.
enum class PrintFont {
    Upright,   // headings and report lines
    Turned,    // a quarter turn: reading from bottom to top, the cells lying right of the point
};

enum class PaperSize { Letter, A4 };

// A sheet and the part of it the device prints, in page units from the sheet's top left
// corner, measured rightwards and downwards.
struct PrintableSheet {
    int width = 850;
    int height = 1100;
    Rect printable{0, 0, 850, 1100};
};

// The sheet of a paper size, printable to its edges. A4 is 210 x 297 mm: 826.8 x 1169.3.
inline PrintableSheet WholeSheet(PaperSize paper) {
    const int width = paper == PaperSize::A4 ? 827 : 850, height = paper == PaperSize::A4 ? 1169 : 1100;
    return {width, height, Rect{0, 0, width, height}};
}

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Each returns false when the device could not do it; the document is then abandoned.
    virtual bool StartDoc(const std::string &name) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void AbortDoc() = 0;

    // The page point that lies at the top left corner of the printable area (set on each page).
    virtual void SetWindowOrigin(int x, int y) = 0;
    virtual void Text(PagePoint at, const std::string &text, PrintFont font) = 0;
    // Outlined with a black pen 1 unit wide, filled white.
    virtual void Polygon(const std::vector<PagePoint> &points) = 0;
    // The cell of an image, one page unit per pixel, its row 0 at the corner's y and the
    // rows going upwards (so it comes out mirrored top to bottom), ANDed onto the page.
    virtual void AndCell(const Image &image, Rect cell, PagePoint corner) = 0;
    // The sheet the pages go on; a device that cannot tell says Letter, printable to its edges.
    virtual PrintableSheet Sheet() const { return {}; }
};
