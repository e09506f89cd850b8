// The headless platform's answers and records.
#include "platform/headless/RecordingPlatform.h"

#include <algorithm>

// Stands in for the desktop by storing what it is asked in public members and answering from
// queues filled beforehand, front entry first, with a default once a queue is empty. Open and save
// dialogs draw on the same path queue, so its entries must follow the order in which the dialogs
// appear. Waiting takes no real time: it only advances the clock that TickCount reads, while
// localTime stays as set.
RecordingPlatform::RecordingPlatform() {
    // tm_year counts from 1900 and tm_mon from 0.
    localTime.tm_year = 100;
    localTime.tm_mon = 0;
    localTime.tm_mday = 1;
    localTime.tm_hour = 12;
}

MessageAnswer RecordingPlatform::ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) {
    messages.push_back({text, caption, style});
    if (!answers.empty()) {
        MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return style == MessageStyle::YesNoCancel || style == MessageStyle::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

std::optional<std::string> RecordingPlatform::AskOpenPath(FileKind, const std::string &proposed) {
    proposedPaths.push_back(proposed);
    // A queued nullopt cancels too, so a script can cancel one dialog and still answer the next.
    if (paths.empty()) return std::nullopt;
    auto path = paths.front();
    paths.pop_front();
    return path;
}

std::optional<std::string> RecordingPlatform::AskSavePath(FileKind kind, const std::string &proposed) {
    return AskOpenPath(kind, proposed);
}

void RecordingPlatform::CopyToWindow(const Image &windowSurface, Rect area) {
    copies.push_back(area);
    // A change of size replaces the window image, so what earlier copies put there is gone.
    if (window.Width() != windowSurface.Width() || window.Height() != windowSurface.Height())
        window = Image(windowSurface.Width(), windowSurface.Height());
    // row by row, cut to the window
    const int left = std::max(area.left, 0), right = std::min(area.right, window.Width());
    const int top = std::max(area.top, 0), bottom = std::min(area.bottom, window.Height());
    // An area wholly beside the window leaves left at or beyond right, as with 700 to 900 on a
    // width of 640; copying such a range would run out of bounds.
    for (int y = top; y < bottom && left < right; ++y)
        std::copy(windowSurface.Row(y) + left, windowSurface.Row(y) + right, window.Row(y) + left);
}

uint32_t RecordingPlatform::TickCount() {
    // The step applies after the reading: from 0 with a tickStep of 10, calls return 0, 10, 20.
    uint32_t now = clock;
    clock += tickStep;
    return now;
}

void RecordingPlatform::Wait(uint32_t milliseconds) {
    waits.push_back(milliseconds);
    clock += milliseconds;
}

std::unique_ptr<PrintSurface> RecordingPlatform::AskPrinterWithPaper(PaperSize paper) {
    ++printDialogs;
    dialogPapers.push_back(paper);
    std::optional<PrintCall::Kind> answer = PrintCall::Text;
    if (!printers.empty()) {
        answer = printers.front();
        printers.pop_front();
    }
    if (!answer) return nullptr;
    // A deque keeps its records in place while more are added.
    printed.emplace_back();
    // The surface writes into this record by reference, so the platform must outlive it and
    // printed must not be cleared meanwhile.
    return std::make_unique<RecordingPrintSurface>(printed.back(), *answer, WholeSheet(paper));
}
