// Page geometry of the printed drawing and reports.
#include "io/PrintJob.h"

#include <cmath>

namespace {

// s(v): whole page units from pixels (100 per 40 pixels, truncated), then scaled by 9.5 / 15.
double ScaledPixels(int v) { return static_cast<double>(v * 100 / 40) * 9.5 / 15; }

// Drops the fraction toward zero, so 3.9 gives 3 and -3.9 gives -3.
int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// The origin has to be set again after each StartPage. On false the document is still open, so the
// caller must call AbortDoc.
bool StartPrintedPage(PrintSurface &surface, int originX, int originY) {
    if (!surface.StartPage()) return false;
    surface.SetWindowOrigin(originX, originY);
    return true;
}

// The glyph, source cell and corner offset of one printed symbol.
struct PrintedSymbol {
    GlyphResource glyph;
    int cell;
    // Added to the joint's page point to get the cell's corner. Row 0 lies at that corner and y
    // grows upwards, so a negative dy starts the symbol below the joint.
    int dx, dy;
};

void PrintSymbol(PrintSurface &surface, const GlyphImageSet &glyphs, PagePoint at, const PrintedSymbol &symbol) {
    surface.AndCell(glyphs[symbol.glyph], GlyphCell(symbol.glyph, symbol.cell), {at.x + symbol.dx, at.y + symbol.dy});
}

// The support symbol of a joint: the joint marker when it has none; nothing for an unknown code.
const PrintedSymbol *SupportSymbol(int16_t support) {
    // Static storage keeps the returned pointer valid after the call.
    static constexpr PrintedSymbol marker{IDB_FJOINT, 1, -3, -3};
    static constexpr PrintedSymbol hinge{IDB_HINGE, 3, -7, -16};
    static constexpr PrintedSymbol roller{IDB_ROLLER, 3, -12, -15};
    static constexpr PrintedSymbol rollerRight{IDB_ROLLERRT, 3, -12, -15};
    static constexpr PrintedSymbol fixed{IDB_FIXED, 3, -11, -16};
    switch (support) {
    case SupportNone: return &marker;
    case SupportHinge: return &hinge;
    case SupportHorizontalRoller: return &roller;
    case SupportVerticalRoller: return &rollerRight;
    case SupportFixed: return &fixed;
    default: return nullptr;
    }
}

// Polygons are filled white, so a later member covers an earlier one where they cross. Numbers and
// joints must therefore be drawn after this.
void PrintMembers(PrintSurface &surface, const Model &model) {
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        std::vector<PagePoint> corners;
        for (const PixelPoint &corner : model.MemberTable[m].outline) corners.push_back(DrawingToPage(corner.x, corner.y));
        surface.Polygon(corners);
    }
}

void PrintMemberNumbers(PrintSurface &surface, const Model &model) {
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const PixelPoint *outline = model.MemberTable[m].outline;
        PagePoint p[4];
        for (int i = 0; i < 4; ++i) p[i] = DrawingToPage(outline[i].x, outline[i].y);
        // The number goes beside side 0-3 or side 1-2, whichever the test picks. Turned text lies
        // right of its point and is 14 units high, hence the 14 to the left: p[0] = (100, -800)
        // and p[3] = (140, -800) give (106, -798).
        const PagePoint at = p[2].x > p[1].x ? PagePoint{(p[0].x + p[3].x) / 2 - 14, (p[0].y + p[3].y) / 2 + 2}
                                             : PagePoint{(p[1].x + p[2].x) / 2 + 1, (p[1].y + p[2].y) / 2 + 1};
        surface.Text(at, std::to_string(m), PrintFont::Turned);
    }
}

// Symbols are ANDed onto the page, so a support and its arrows can overlap without erasing each
// other. An arrow shows direction only: a joint with both fx and fy gets two, and a zero component
// gets none.
void PrintJoints(PrintSurface &surface, const Model &model, const GlyphImageSet &glyphs) {
    // The arrows turn with the drawing: up prints left, down right, right up, left down.
    static constexpr PrintedSymbol loadUp{IDB_LOADHL, 1, -37, -5};
    static constexpr PrintedSymbol loadDown{IDB_LOADHR, 1, -3, -5};
    static constexpr PrintedSymbol loadRight{IDB_LOADVD, 1, -4, -4};
    static constexpr PrintedSymbol loadLeft{IDB_LOADVU, 1, -4, -37};
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        const JointLoad &load = model.LoadTable[j];
        const PagePoint at = DrawingToPage(joint.x, joint.y);
        if (const PrintedSymbol *symbol = SupportSymbol(joint.support)) PrintSymbol(surface, glyphs, at, *symbol);
        if (load.fy > 0) PrintSymbol(surface, glyphs, at, loadUp);
        if (load.fy < 0) PrintSymbol(surface, glyphs, at, loadDown);
        if (load.fx > 0) PrintSymbol(surface, glyphs, at, loadRight);
        if (load.fx < 0) PrintSymbol(surface, glyphs, at, loadLeft);
    }
}

}  // namespace

// Page x comes from pixel y and page y from pixel x, which makes the quarter turn. Pixel (400,
// 300) gives x = 750 * 9.5 / 15 = 475 and y = 633.33 - 1025 = -391.67, cut to -391; truncating
// before the subtraction would give -392.
PagePoint DrawingToPage(int x, int y) { return {Truncated(ScaledPixels(y)), Truncated(ScaledPixels(x) - 1025)}; }

std::vector<std::string> ReportPrintLines(const std::string &text) {
    std::vector<std::string> lines;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find('\r', i);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(i, end - i);
        // Runs at least once and stops when nothing is left: 250 characters become lines of 120,
        // 120 and 10, while exactly 120 give one line and no empty one after it.
        do {
            lines.push_back(line.substr(0, ReportLineBuffer));
            line.erase(0, ReportLineBuffer);
        } while (!line.empty());
        i = end;
        while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
    }
    return lines;
}

int16_t PrintDrawingDocument(PrintSurface &surface, const Model &model, const GlyphImageSet &glyphs,
                             const std::string &filePath) {
    if (!surface.StartDoc("Gantrywork Drawing")) return 1;
    if (!StartPrintedPage(surface, -75, 30)) {
        surface.AbortDoc();
        return 1;
    }
    surface.Text({0, 0}, "Gantrywork - Structure Drawing", PrintFont::Upright);
    // The cut counts the 13 characters of the label too, so at most 243 characters of the path are
    // printed.
    surface.Text({0, -12}, ("File Path  - " + filePath).substr(0, PathLineBuffer), PrintFont::Upright);
    PrintMembers(surface, model);
    PrintMemberNumbers(surface, model);
    PrintJoints(surface, model, glyphs);
    if (!surface.EndPage()) {
        surface.AbortDoc();
        return 1;
    }
    return surface.EndDoc() ? 0 : 1;
}

int16_t PrintReportDocument(PrintSurface &surface, const std::string &documentName, const std::string &text) {
    if (!surface.StartDoc(documentName)) return 1;
    if (!StartPrintedPage(surface, -50, 30)) {
        surface.AbortDoc();
        return 1;
    }
    int n = 0;
    // An empty text gives no lines and prints one blank page.
    for (const std::string &line : ReportPrintLines(text)) {
        // A new page only for a line that needs one: a text of 65 lines fills one sheet.
        if (n == ReportLinesPerPage) {
            if (!surface.EndPage() || !StartPrintedPage(surface, -50, 30)) {
                surface.AbortDoc();
                return 1;
            }
            n = 0;
        }
        ++n;
        // n is already raised, so the first line is at -14 and the 65th at -910.
        surface.Text({0, -ReportLinePitch * n}, line, PrintFont::Upright);
    }
    if (!surface.EndPage()) {
        surface.AbortDoc();
        return 1;
    }
    return surface.EndDoc() ? 0 : 1;
}
