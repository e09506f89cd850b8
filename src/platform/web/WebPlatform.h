// The platform interface in the browser: the page's canvas, HTML dialogs, downloads, Web Audio.
#pragma once

#include "platform/Platform.h"

// Lets the core run in a browser page by overriding the Platform calls for dialogs, time, sound,
// output and the window. The class declares no fields of its own. WebShell's Program holds it
// ahead of the App built on it, and both last as long as the page.
class WebPlatform : public Platform {
public:
    MessageAnswer ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) override;
    std::optional<std::string> AskOpenPath(FileKind kind, const std::string &proposed) override;
    std::optional<std::string> AskSavePath(FileKind kind, const std::string &proposed) override;
    void Beep() override;
    void CopyToWindow(const Image &windowSurface, Rect area) override;
    void SetTitle(const std::string &text) override;
    void SetCursor(CursorKind kind) override;
    void CloseWindow() override;
    uint32_t TickCount() override;
    void Wait(uint32_t milliseconds) override;
    std::tm LocalTime() override;
    uint32_t RandomSeed() override;
    void PlayWave(Wave wave) override;
    // The caller owns the returned surface.
    std::unique_ptr<PrintSurface> AskPrinter() override;
    void PutImageOnClipboard(const Image &image) override;
    bool ShowGuide(const GuideRequest &request) override;
};
