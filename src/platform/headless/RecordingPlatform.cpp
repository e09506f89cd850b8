// The headless platform's answers and records.
#include "platform/headless/RecordingPlatform.h"

RecordingPlatform::RecordingPlatform() {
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

std::optional<std::string> RecordingPlatform::AskOpenPath(FileKind, const std::string &) {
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
    if (window.Width() != windowSurface.Width() || window.Height() != windowSurface.Height())
        window = Image(windowSurface.Width(), windowSurface.Height());
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (x >= 0 && y >= 0 && x < window.Width() && y < window.Height())
                window.Set(x, y, windowSurface.At(x, y));
}

uint32_t RecordingPlatform::TickCount() {
    uint32_t now = clock;
    clock += tickStep;
    return now;
}

void RecordingPlatform::Wait(uint32_t milliseconds) {
    waits.push_back(milliseconds);
    clock += milliseconds;
}
