// The recording print device: every call kept in order, the chosen one failing.
#include "platform/headless/RecordingPrintSurface.h"

// Turns print calls into a list of records and reads that list back by kind or by page. A call is
// appended before its result is decided, so the one chosen to fail is on record as well. The list
// belongs to whoever created the surface and has to outlive it, which also lets it be read once
// the surface is gone.
std::vector<PrintCall> PrintRecord::Calls(PrintCall::Kind kind) const {
    std::vector<PrintCall> found;
    for (const PrintCall &call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

std::vector<std::vector<PrintCall>> PrintRecord::PageTexts() const {
    std::vector<std::vector<PrintCall>> pages;
    for (const PrintCall &call : calls) {
        // A page begins at each StartPage, even a failed one, and stays as an empty entry if no
        // text follows. Texts recorded before the first StartPage are left out.
        if (call.kind == PrintCall::StartPage) pages.emplace_back();
        if (call.kind == PrintCall::Text && !pages.empty()) pages.back().push_back(call);
    }
    return pages;
}

bool RecordingPrintSurface::Step(PrintCall::Kind kind) {
    PrintCall call{};
    call.kind = kind;
    record_.calls.push_back(call);
    // With failAt_ at Text this is true for each kind passed here, so nothing fails.
    return kind != failAt_;
}

bool RecordingPrintSurface::StartDoc(const std::string &name) {
    // Built here rather than through Step, which has no way to store the name.
    PrintCall call{};
    call.kind = PrintCall::StartDoc;
    call.text = name;
    record_.calls.push_back(call);
    return failAt_ != PrintCall::StartDoc;
}

void RecordingPrintSurface::SetWindowOrigin(int x, int y) {
    PrintCall call{};
    call.kind = PrintCall::Origin;
    call.points = {{x, y}};
    record_.calls.push_back(call);
}

void RecordingPrintSurface::Text(PagePoint at, const std::string &text, PrintFont font) {
    PrintCall call{};
    call.kind = PrintCall::Text;
    call.text = text;
    call.font = font;
    call.points = {at};
    record_.calls.push_back(call);
}

void RecordingPrintSurface::Polygon(const std::vector<PagePoint> &points) {
    PrintCall call{};
    call.kind = PrintCall::Polygon;
    call.points = points;
    record_.calls.push_back(call);
}

void RecordingPrintSurface::AndCell(const Image &image, Rect cell, PagePoint corner) {
    PrintCall call{};
    call.kind = PrintCall::Cell;
    call.points = {corner};
    // Only the address is kept, so the image must still exist when a reader of the record follows
    // it, and shows its pixels as they are then.
    call.image = &image;
    call.cell = cell;
    record_.calls.push_back(call);
}
