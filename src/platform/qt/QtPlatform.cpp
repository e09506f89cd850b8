// The platform interface on Qt 6: messages, file dialogs, cursors, clock, waves, printing.
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <ctime>

#include "platform/qt/HelpWindow.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/PrinterPrintSurface.h"
#include "platform/qt/SurfaceImage.h"
#include "resources/Waves.h"

// Carries out the core's requests with Qt's own dialogs, clipboard, sound and clock. Dialogs are
// owned by the attached main window, and message boxes and path dialogs hand the keyboard back to
// it when they end. Drawing, title, reposition and close requests do nothing while no window is
// attached. The help window, the sound folder and the sound effects are made at first use and
// kept, while each print dialog gets a new printer. SetCursor and ShowMessage share one wait flag,
// which keeps Qt's stack of override cursors balanced.
QString FileFilter(FileKind kind) {
    // Linux names are case-sensitive: both cases of the pattern match.
    switch (kind) {
    case FileKind::Data: return QStringLiteral("Gantrywork Data (*.gwd *.GWD)");
    case FileKind::Dxf: return QStringLiteral("DXF (*.DXF *.dxf)");
    case FileKind::Jpg: return QStringLiteral("JPG files Data (*.jpg *.JPG)");
    case FileKind::Bmp: return QStringLiteral("Pictures: BMP, JPEG, PNG (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)");
    case FileKind::Rules: return QStringLiteral("Assignment Rules (*.toml *.TOML)");
    case FileKind::Csv: return QStringLiteral("CSV (*.csv *.CSV)");
    }
    // A value outside the listed kinds ends here with an empty filter, so the dialog restricts
    // nothing.
    return {};
}

// TickCount counts from this moment; an elapsed timer that was not started has no meaningful
// reading.
QtPlatform::QtPlatform() { clock_.start(); }

QtPlatform::~QtPlatform() {
    // The effects have no Qt parent, so they are deleted here; a slot that was not played is null,
    // which delete ignores. The temporary folder is a member and goes only after this body, so the
    // files outlast the effects that read them.
    for (QSoundEffect *wave : waves_) delete wave;
}

MessageAnswer QtPlatform::ShowMessage(const std::string &text, const std::string &caption, MessageStyle style) {
    QMessageBox box(window_);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);
    switch (style) {
    case MessageStyle::Ok:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::OkExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::OkInformation:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::OkError:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::YesNoCancel:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and closing the box both count as Cancel, never as one of the two decisions.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageStyle::YesNo:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers No here, whereas it answers Yes in the box that also offers Cancel.
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    // The wait cursor of a running command must not hide the buttons' pointer.
    if (waitCursorShown_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Without a window manager nothing gives a new window the keyboard: the box takes it, and
    // the main window takes it back afterwards.
    box.show();
    box.activateWindow();
    int result = box.exec();
    ReturnFocus();
    // Pops only the arrow pushed above, which brings the wait cursor beneath it back.
    if (waitCursorShown_) QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // The one-button styles end here with Ok, since their result is none of the three cases above.
    default: return style == MessageStyle::YesNoCancel ? MessageAnswer::Cancel : MessageAnswer::Ok;
    }
}

std::optional<std::string> QtPlatform::AskOpenPath(FileKind kind, const std::string &proposed) {
    QString path = QFileDialog::getOpenFileName(window_, QString(), QString::fromStdString(proposed), FileFilter(kind));
    ReturnFocus();
    // Qt reports a cancelled dialog as an empty path; callers get no value instead of an empty
    // string.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> QtPlatform::AskSavePath(FileKind kind, const std::string &proposed) {
    // The program asks about replacing a file itself, once the extension is forced.
    QString path = QFileDialog::getSaveFileName(window_, QString(), QString::fromStdString(proposed), FileFilter(kind),
                                                nullptr, QFileDialog::DontConfirmOverwrite);
    ReturnFocus();
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void QtPlatform::ReturnFocus() {
    if (window_ != nullptr) window_->activateWindow();
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::CopyToWindow(const Image &windowSurface, Rect area) {
    if (window_ != nullptr) window_->ShowSurface(windowSurface, area);
}

void QtPlatform::SetTitle(const std::string &text) {
    // "[*]" is where the desktop's unsaved mark goes; the window sets it from the core's flag.
    if (window_ != nullptr) window_->setWindowTitle(QString::fromStdString(text) + QStringLiteral("[*]"));
}

void QtPlatform::SetCursor(CursorKind kind) {
    bool wait = kind == CursorKind::Wait;
    // Qt stacks override cursors, so two Wait requests in a row would need two restores. Dropping
    // a repeated request keeps one push for each pop, and an ordinary cursor request without a
    // wait before it pops nothing.
    if (wait == waitCursorShown_) return;
    waitCursorShown_ = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::RepositionWindow() {
    if (window_ != nullptr) window_->Reposition();
}

void QtPlatform::CloseWindow() {
    if (window_ != nullptr) window_->CloseApproved();
}

// The 64-bit count of milliseconds is cut to 32 bits and starts again from 0 after 2^32 ms, about
// 49.7 days. Unsigned subtraction of two readings still gives the right distance across that
// point.
uint32_t QtPlatform::TickCount() { return static_cast<uint32_t>(clock_.elapsed()); }

void QtPlatform::Wait(uint32_t milliseconds) {
    // The window keeps painting; input waits until the command is over.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The rest is worked out anew from the timer in each round, so time spent painting counts
        // towards the wait. A wait of 0 leaves at once without handling events.
        qint64 left = static_cast<qint64>(milliseconds) - waited.elapsed();
        if (left <= 0) break;
        if (window_ != nullptr) window_->SyncFromCore();
        // One round handles events for at most 20 ms, or less near the end: with 50 ms left the
        // limit is 20, with 7 left it is 7.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, static_cast<int>(std::min<qint64>(left, 20)));
        // Event processing returns early when nothing is pending; this short sleep keeps the loop
        // from using a whole processor core meanwhile.
        if (waited.elapsed() < static_cast<qint64>(milliseconds))
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(1, milliseconds - waited.elapsed())));
    }
}

std::tm QtPlatform::LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills the caller's own struct instead of the static one that localtime shares
    // between callers.
    localtime_r(&now, &local);
    return local;
}

uint32_t QtPlatform::RandomSeed() { return QRandomGenerator::global()->generate(); }

void QtPlatform::PlayWave(Wave wave) {
    if (!audioChecked_) {
        // The outputs are looked up at the first wave only, and that answer holds for the life of
        // this object.
        audioChecked_ = true;
        audioAvailable_ = !QMediaDevices::audioOutputs().isEmpty();
    }
    if (!audioAvailable_) return;
    // The enum's value is the index into the three slots of waves_, so a new wave needs a larger
    // array too.
    size_t index = static_cast<size_t>(wave);
    if (waves_[index] == nullptr) {
        if (!waveFolder_) waveFolder_ = std::make_unique<QTemporaryDir>();
        // Leaving here, or when the file cannot be opened, keeps the slot null, so the next
        // request for this wave tries again.
        if (!waveFolder_->isValid()) return;
        auto bytes = WaveResource(wave);
        // QSoundEffect loads from a URL, so the built-in bytes go through a file named by the
        // index, such as "1.wav".
        QString path = waveFolder_->filePath(QString::number(index) + QStringLiteral(".wav"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
        // Closing flushes the bytes to disk before the effect is pointed at the file.
        file.close();
        waves_[index] = new QSoundEffect();
        waves_[index]->setSource(QUrl::fromLocalFile(path));
    }
    // A new wave cuts off the one playing.
    for (QSoundEffect *other : waves_)
        if (other != nullptr) other->stop();
    waves_[index]->play();
}

std::unique_ptr<PrintSurface> QtPlatform::AskPrinter() { return PrintDialog(nullptr); }

std::unique_ptr<PrintSurface> QtPlatform::AskPrinterWithPaper(PaperSize paper) {
    // Any paper other than A4 is taken as Letter. The local object may be passed by address
    // because PrintDialog uses it only during the call.
    const QPageSize size(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter);
    return PrintDialog(&size);
}

std::unique_ptr<PrintSurface> QtPlatform::PrintDialog(const QPageSize *paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The size is set before the dialog is built on this printer, so the dialog opens with it;
    // null leaves the printer's default.
    if (paper != nullptr) printer->setPageSize(*paper);
    QPrintDialog dialog(printer.get(), window_);   // owned by the main window, from a report window too
    // Neither a selection nor a page range is offered to the user.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // On cancel the printer is destroyed with its unique_ptr and the caller gets null; on
    // acceptance its ownership moves to the print surface.
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return PrinterPrintSurface::ForPrinter(std::move(printer));
}

void QtPlatform::PutImageOnClipboard(const Image &image) {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(SurfaceImage(image));
}

bool QtPlatform::ShowGuide(const GuideRequest &request) {
    const QString folder = GuideFolder();
    // False tells the caller that there is no guide folder, and no help window is made in that
    // case.
    if (folder.isEmpty()) return false;
    if (help_ == nullptr) help_ = new HelpWindow(window_);
    return help_->ShowPage(folder, request);
}

void QtPlatform::PutTextOnClipboard(const std::string &text) {
    // The length is passed along, so the text is not cut at an embedded zero byte.
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
