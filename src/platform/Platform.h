// What the program asks of the desktop; the Qt layer implements it, the headless one records.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/PrintSurface.h"
#include "render/Image.h"
#include "resources/Waves.h"

enum class MessageStyle {
    Ok,               // an OK button
    OkExclamation,    // an OK button with the warning sign
    OkInformation,    // an OK button with the information sign
    OkError,          // an OK button with the error sign
    YesNoCancel,
    YesNo,
};

enum class MessageAnswer : int16_t { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class FileKind { Data, Dxf, Jpg, Bmp, Rules, Csv };

enum class CursorKind { Normal, Wait };

// A page of the user guide for the help window: files below the guide's folder ("en/index.html",
// with forward slashes) and the window's texts in the language of the page.
struct GuideRequest {
    std::string page;
    std::string contentsPage;   // where the window's Contents button goes
    std::string title, back, forward, contents;
};

// Every operation added later gets a default body here, so that each implementation still
// builds; the headless platform overrides all of them to record what was asked.
class Platform {
public:
    virtual ~Platform() = default;

    // Messages and file dialogs. A path dialog returns nothing when cancelled.
    virtual MessageAnswer ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) = 0;
    virtual std::optional<std::string> AskOpenPath(FileKind kind, const std::string &proposed) = 0;
    virtual std::optional<std::string> AskSavePath(FileKind kind, const std::string &proposed) = 0;
    virtual void Beep() {}

    // The window: the given area of the window surface has changed and is to be shown.
    virtual void CopyToWindow(const Image &windowSurface, Rect area) = 0;
    virtual void SetTitle(const std::string &) {}
    virtual void SetCursor(CursorKind) {}
    virtual void RepositionWindow() {}   // to the top left of the screen at its fixed size
    virtual void CloseWindow() {}        // the close sequence has run: the program ends

    // Time: milliseconds from a monotonic clock; Wait keeps the window painting, takes no input.
    virtual uint32_t TickCount() = 0;
    virtual void Wait(uint32_t milliseconds) = 0;
    virtual std::tm LocalTime() = 0;
    virtual uint32_t RandomSeed() { return 1; }

    // Sound: a new wave cuts off the one playing; silent where there is no audio device.
    virtual void PlayWave(Wave) {}

    // The print dialog: the device the user chose, or nothing when cancelled.
    virtual std::unique_ptr<PrintSurface> AskPrinter() { return nullptr; }
    // The same dialog opening with this paper chosen; the user may choose another.
    virtual std::unique_ptr<PrintSurface> AskPrinterWithPaper(PaperSize) { return AskPrinter(); }
    // The clipboard, emptied first: the picture as an image.
    virtual void PutImageOnClipboard(const Image &) {}

    // The guide's page in the help window, opened or brought forward; false when the guide's
    // files are not there.
    virtual bool ShowGuide(const GuideRequest &) { return false; }
    // The clipboard, emptied first: the text, which a spreadsheet pastes as cells when tabbed.
    virtual void PutTextOnClipboard(const std::string &) {}
};
