// The desktop side of the program on Qt 6: message boxes, file dialogs, cursors, clock, sound.
#pragma once

#include <QElapsedTimer>
#include <QPageSize>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "platform/Platform.h"

class HelpWindow;
class MainWindow;
class QSoundEffect;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // The window the platform shows things in and owns its dialogs by; set once it exists.
    void AttachWindow(MainWindow *window) { window_ = window; }

    MessageAnswer ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) override;
    std::optional<std::string> AskOpenPath(FileKind kind, const std::string &proposed) override;
    std::optional<std::string> AskSavePath(FileKind kind, const std::string &proposed) override;
    void Beep() override;
    void CopyToWindow(const Image &windowSurface, Rect area) override;
    void SetTitle(const std::string &text) override;
    void SetCursor(CursorKind kind) override;
    void RepositionWindow() override;
    void CloseWindow() override;
    uint32_t TickCount() override;
    void Wait(uint32_t milliseconds) override;
    std::tm LocalTime() override;
    uint32_t RandomSeed() override;
    void PlayWave(Wave wave) override;
    std::unique_ptr<PrintSurface> AskPrinter() override;
    std::unique_ptr<PrintSurface> AskPrinterWithPaper(PaperSize paper) override;
    void PutImageOnClipboard(const Image &image) override;
    bool ShowGuide(const GuideRequest &request) override;
    HelpWindow *Help() const { return help_; }
    void PutTextOnClipboard(const std::string &text) override;

private:
    void ReturnFocus();   // the main window takes the keyboard back after a modal window
    // The print dialog, opening with the paper when one is given.
    std::unique_ptr<PrintSurface> PrintDialog(const QPageSize *paper);
    MainWindow *window_ = nullptr;
    HelpWindow *help_ = nullptr;   // made at the first page, owned by the main window
    QElapsedTimer clock_;
    bool waitCursorShown_ = false;
    std::unique_ptr<QTemporaryDir> waveFolder_;
    std::array<QSoundEffect *, 3> waves_{};
    bool audioChecked_ = false;
    bool audioAvailable_ = false;
};

// The filter of a file dialog: "Gantrywork Data (*.gwd *.GWD)" and the like.
QString FileFilter(FileKind kind);
