// The platform interface in the browser. The page's script (Module.gwShell) does the showing;
// what waits for the user (message boxes, file pickers, waits) suspends the core until answered.
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <ctime>

#include "platform/web/WebPrintSurface.h"
#include "io/PngFile.h"
#include "resources/Waves.h"

// clang-format off
EM_ASYNC_JS(int, GwShowMessage, (const char *text, const char *caption, const char *style), {
    return await Module.gwShell.showMessage(UTF8ToString(text), UTF8ToString(caption), UTF8ToString(style));
});
// Gives back a copy of the path made with _malloc in the program's own memory, which the caller
// must free, or null when the page answers null. The extra byte holds the terminating zero.
EM_ASYNC_JS(char *, GwAskPath, (int save, int kind, const char *proposed), {
    const path = await Module.gwShell.askPath(save !== 0, kind, UTF8ToString(proposed));
    if (path === null) return 0;
    const size = lengthBytesUTF8(path) + 1;
    const copy = _malloc(size);
    stringToUTF8(path, copy, size);
    return copy;
});
EM_ASYNC_JS(void, GwWait, (int milliseconds), {
    await Module.gwShell.wait(milliseconds);
});
// The pointer is a byte address while HEAPU32 counts in 4-byte steps, hence the shift: address
// 4096 is element 1024. The width is that of the whole surface, which the page needs to step from
// row to row within the area.
EM_JS(void, GwShowSurface, (const uint32_t *pixels, int width, int left, int top, int right, int bottom), {
    Module.gwShell.showSurface(HEAPU32, pixels >> 2, width, left, top, right, bottom);
});
EM_JS(void, GwSetTitle, (const char *text), { Module.gwShell.setTitle(UTF8ToString(text)); });
EM_JS(void, GwSetCursor, (int wait), { Module.gwShell.setCursor(wait !== 0); });
EM_JS(void, GwBeep, (), { Module.gwShell.beep(); });
EM_JS(void, GwClose, (), { Module.gwShell.closeWindow(); });
// The slice is a copy, so the page's bytes stay valid whatever later happens to the program's
// memory.
EM_JS(void, GwPlayWave, (int index, const unsigned char *bytes, int size), {
    Module.gwShell.playWave(index, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, GwClipboardPng, (const char *path), { Module.gwShell.copyPngFile(UTF8ToString(path)); });
// The page's answer may be any truthy or falsy value; it is turned into 1 or 0 for the C++ side.
EM_JS(int, GwShowGuide, (const char *page, const char *title, const char *contents, const char *contentsPage), {
    return Module.gwShell.showGuide(UTF8ToString(page), UTF8ToString(title), UTF8ToString(contents),
                                    UTF8ToString(contentsPage)) ? 1 : 0;
});
// clang-format on

namespace {

// Where the clipboard picture is written before the page hands it to the clipboard.
constexpr const char *ClipboardFile = "/tmp/gantrywork-clipboard.png";

}  // namespace

// The style goes by name, so the page cannot drift from the enum's order.
static const char *StyleName(MessageStyle style) {
    switch (style) {
    case MessageStyle::Ok: return "Ok";
    case MessageStyle::OkExclamation: return "OkExclamation";
    case MessageStyle::OkInformation: return "OkInformation";
    case MessageStyle::OkError: return "OkError";
    case MessageStyle::YesNoCancel: return "YesNoCancel";
    case MessageStyle::YesNo: return "YesNo";
    }
    // Reached only by a value outside the enum, which is then shown as a plain Ok box.
    return "Ok";
}

MessageAnswer WebPlatform::ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) {
    // The answer comes back as a number and is cast directly, so the page must use the values of
    // MessageAnswer; unlike the style, it is tied to the enum's numbering.
    return static_cast<MessageAnswer>(GwShowMessage(text.c_str(), caption.c_str(), StyleName(style)));
}

std::optional<std::string> WebPlatform::AskOpenPath(FileKind kind, const std::string &proposed) {
    // The kind also crosses as a number, so reordering FileKind means changing the page's script
    // with it. The leading 0 asks for opening, and AskSavePath passes 1.
    char *path = GwAskPath(0, static_cast<int>(kind), proposed.c_str());
    if (path == nullptr) return std::nullopt;
    std::string chosen(path);
    // The string above holds its own copy by now, so the buffer allocated by the script can go.
    std::free(path);
    return chosen;
}

std::optional<std::string> WebPlatform::AskSavePath(FileKind kind, const std::string &proposed) {
    char *path = GwAskPath(1, static_cast<int>(kind), proposed.c_str());
    // Null means that no path was chosen, and there is nothing to free.
    if (path == nullptr) return std::nullopt;
    std::string chosen(path);
    std::free(path);
    return chosen;
}

void WebPlatform::Beep() { GwBeep(); }

void WebPlatform::CopyToWindow(const Image &windowSurface, Rect area) {
    // The page gets the address of the image's own pixels, not a copy. The call is synchronous, so
    // the image has to stay unchanged only until it returns.
    GwShowSurface(windowSurface.Pixels().data(), windowSurface.Width(), area.left, area.top, area.right, area.bottom);
}

void WebPlatform::SetTitle(const std::string &text) { GwSetTitle(text.c_str()); }

void WebPlatform::SetCursor(CursorKind kind) { GwSetCursor(kind == CursorKind::Wait ? 1 : 0); }

void WebPlatform::CloseWindow() { GwClose(); }

// The browser's clock gives milliseconds with a fraction, which the cast drops.
uint32_t WebPlatform::TickCount() { return static_cast<uint32_t>(emscripten_get_now()); }

void WebPlatform::Wait(uint32_t milliseconds) { GwWait(static_cast<int>(milliseconds)); }

std::tm WebPlatform::LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The random value lies between 0 and 1 and is stretched over the 32-bit range: 0.5 gives
// 2147483647 once the fraction is dropped.
uint32_t WebPlatform::RandomSeed() { return static_cast<uint32_t>(emscripten_random() * 4294967295.0); }

void WebPlatform::PlayWave(Wave wave) {
    auto bytes = WaveResource(wave);
    // The bytes go along at every call, so the page needs no earlier load; the index tells it
    // which wave they are.
    GwPlayWave(static_cast<int>(wave), bytes.data(), static_cast<int>(bytes.size()));
}

std::unique_ptr<PrintSurface> WebPlatform::AskPrinter() {
    // The browser's print dialog comes once the pages are drawn; it has no printer to choose here.
    return std::make_unique<WebPrintSurface>();
}

void WebPlatform::PutImageOnClipboard(const Image &image) {
    // WritePng reports success as 0; after a failure the page is not called, so it is never sent
    // to a missing or partial picture. Only the file's path crosses to the page.
    if (WritePng(image, ClipboardFile) == 0) GwClipboardPng(ClipboardFile);
}

bool WebPlatform::ShowGuide(const GuideRequest &request) {
    return GwShowGuide(request.page.c_str(), request.title.c_str(), request.contents.c_str(),
                       request.contentsPage.c_str()) != 0;
}
