// The headless platform: answers from scripts, records every call, and runs a fake clock.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/RecordingPrintSurface.h"

class RecordingPlatform : public Platform {
public:
    struct Message {
        std::string text, caption;
        MessageStyle style;
    };

    // Scripted answers, taken in order; with none left a message answers Ok (Yes for a
    // question) and a path dialog is cancelled.
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<std::string>> paths;
    // The print dialog: each entry is the call the chosen device fails at (PrintCall::Text
    // fails nothing), or nothing for a cancelled dialog; with none left it prints.
    std::deque<std::optional<PrintCall::Kind>> printers;

    std::vector<Message> messages;
    std::vector<std::string> proposedPaths;   // the name each path dialog opened with
    std::vector<Wave> waves;
    std::vector<uint32_t> waits;
    std::vector<Rect> copies;
    std::vector<CursorKind> cursors;
    std::deque<PrintRecord> printed;    // one record per device handed out
    int printDialogs = 0;
    std::vector<PaperSize> dialogPapers;   // the paper each dialog opened with; Letter by default
    std::vector<Image> clipboard;       // the images placed, one per copy
    std::vector<GuideRequest> guides;   // the guide's pages asked for
    bool guideInstalled = true;         // false: the guide's files are missing
    std::vector<std::string> clipboardTexts;   // the texts placed, one per copy
    std::string title;
    Image window;        // what the window shows: the copies applied one after another
    int beeps = 0;
    int repositions = 0;
    bool closed = false;
    uint32_t clock = 0;  // milliseconds
    uint32_t tickStep = 0;   // added to the clock at every TickCount call
    std::tm localTime{};     // 1 January 2000, 12:00:00 unless a test sets it
    uint32_t seed = 12345;

    RecordingPlatform();

    MessageAnswer ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) override;
    std::optional<std::string> AskOpenPath(FileKind kind, const std::string &proposed) override;
    std::optional<std::string> AskSavePath(FileKind kind, const std::string &proposed) override;
    void Beep() override { ++beeps; }
    void CopyToWindow(const Image &windowSurface, Rect area) override;
    void SetTitle(const std::string &text) override { title = text; }
    void SetCursor(CursorKind kind) override { cursors.push_back(kind); }
    void RepositionWindow() override { ++repositions; }
    void CloseWindow() override { closed = true; }
    uint32_t TickCount() override;
    void Wait(uint32_t milliseconds) override;
    std::tm LocalTime() override { return localTime; }
    uint32_t RandomSeed() override { return seed; }
    void PlayWave(Wave wave) override { waves.push_back(wave); }
    std::unique_ptr<PrintSurface> AskPrinter() override { return AskPrinterWithPaper(PaperSize::Letter); }
    // The device's sheet is the paper's, printable to its edges.
    std::unique_ptr<PrintSurface> AskPrinterWithPaper(PaperSize paper) override;
    void PutImageOnClipboard(const Image &image) override { clipboard.push_back(image); }
    bool ShowGuide(const GuideRequest &request) override {
        guides.push_back(request);
        return guideInstalled;
    }
    void PutTextOnClipboard(const std::string &text) override { clipboardTexts.push_back(text); }
};
