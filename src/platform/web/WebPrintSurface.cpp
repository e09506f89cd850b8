// Printed pages in the browser: the drawing operations of each page as JSON for the page.
#include "platform/web/WebPrintSurface.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

// clang-format off
EM_JS(void, GwPrintPages, (const char *name, const char *pages), {
    Module.gwShell.printPages(UTF8ToString(name), JSON.parse(UTF8ToString(pages)));
});
// clang-format on

bool WebPrintSurface::StartDoc(const std::string &name) {
    name_ = name;
    pages_ = "[";
    return true;
}

bool WebPrintSurface::StartPage() {
    if (pages_.size() > 1) pages_ += ",";
    pages_ += "[";
    pageOpen_ = true;
    firstOperation_ = true;
    return true;
}

bool WebPrintSurface::EndPage() {
    pages_ += "]";
    pageOpen_ = false;
    return true;
}

bool WebPrintSurface::EndDoc() {
    pages_ += "]";
    GwPrintPages(name_.c_str(), pages_.c_str());
    return true;
}

void WebPrintSurface::AbortDoc() { pages_.clear(); }

void WebPrintSurface::SetWindowOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void WebPrintSurface::Add(const std::string &operation) {
    if (!pageOpen_) return;
    if (!firstOperation_) pages_ += ",";
    firstOperation_ = false;
    pages_ += operation;
}

// Page units to the sheet's: x from the origin rightwards, y from the origin downwards.
void WebPrintSurface::Text(PagePoint at, const std::string &text, PrintFont font) {
    nlohmann::json op = {{"op", "text"}, {"x", at.x - originX_}, {"y", originY_ - at.y},
                         {"text", text}, {"turned", font == PrintFont::Turned}};
    Add(op.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void WebPrintSurface::Polygon(const std::vector<PagePoint> &points) {
    nlohmann::json xy = nlohmann::json::array();
    for (const PagePoint &p : points) {
        xy.push_back(p.x - originX_);
        xy.push_back(originY_ - p.y);
    }
    Add(nlohmann::json{{"op", "polygon"}, {"points", xy}}.dump());
}

void WebPrintSurface::AndCell(const Image &image, Rect cell, PagePoint corner) {
    // Dark pixels only, row by row from the top of the printed cell: row 0 lies at the corner.
    nlohmann::json rows = nlohmann::json::array();
    for (int r = cell.Height() - 1; r >= 0; --r) {
        std::string row;
        for (int c = 0; c < cell.Width(); ++c) row += image.At(cell.left + c, cell.top + r) == WhitePixel ? '0' : '1';
        rows.push_back(row);
    }
    Add(nlohmann::json{{"op", "cell"}, {"x", corner.x - originX_}, {"y", originY_ - (corner.y + cell.Height())},
                       {"rows", rows}}
            .dump());
}
