// Gantrywork: the desktop program.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <QTextStream>
#include <clocale>
#include <memory>
#include <optional>

#include "app/App.h"
#include "app/FileCommands.h"
#include "app/LiveResults.h"
#include "app/RecentFiles.h"
#include "app/Startup.h"
#include "app/Zoom.h"
#include "platform/qt/CommandLine.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/UserSettings.h"

namespace {

int Answer(const CommandLine &line) {
    QTextStream(line.toError ? stderr : stdout) << line.message;
    return line.exitCode;
}

}  // namespace

int main(int argc, char **argv) {
    {
        // --help and --version answer before anything asks for a display.
        QCoreApplication probe(argc, argv);
        const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
        if (line.exitNow && line.exitCode == 0) return Answer(line);
    }
    // Pointer moves that come faster than a redraw with live results are merged, not queued.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents);
    QApplication application(argc, argv);
    // Qt has taken its own options (-platform, -display, ...) out of what is parsed here.
    const CommandLine line = ParseCommandLine(QApplication::arguments());
    if (line.exitNow) return Answer(line);
    // Qt takes the user's locale; numbers are written and read with a point all the same.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Gantrywork"));
    QApplication::setDesktopFileName(QStringLiteral("org.gantrywork.Gantrywork"));
    QApplication::setWindowIcon(ProgramIcon());

    QtPlatform platform;
    auto app = std::make_unique<App>(platform);
    MainWindow window(*app);
    platform.AttachWindow(&window);
    window.move(0, 0);
    window.show();
    StartProgram(*app);
    // The zoom and the recent files outlive the session; a first start (or a damaged value)
    // picks the zoom from the screen.
    UserSettings settings(UserSettings::DefaultPath());
    std::optional<int> zoom = settings.Zoom();
    if (!zoom) {
        const QScreen *screen = window.screen();
        const QRect area = screen->availableGeometry();
        const QSize size = window.frameGeometry().size();
        zoom = FirstStartZoom(area.width(), area.height(), screen->devicePixelRatio(), size.width(), size.height());
    }
    SetZoom(*app, static_cast<int16_t>(*zoom));
    SetRecentFiles(*app, settings.RecentFiles());
    QObject::connect(&window, &MainWindow::ZoomChanged, [&settings](int factor) { settings.SetZoom(factor); });
    QObject::connect(&window, &MainWindow::RecentFilesChanged,
                     [&settings, &app] { settings.SetRecentFiles(app->recent.paths); });
    // Live Results too: off at the first start, then as the user left them.
    if (settings.LiveResults()) SetLiveResults(*app, 1);
    QObject::connect(&window, &MainWindow::LiveResultsChanged, [&settings](bool on) { settings.SetLiveResults(on); });
    if (!line.file.isEmpty()) OpenStartupFile(*app, QFile::encodeName(line.file).toStdString());
    window.SyncFromCore();
    window.StartTimer();
    return application.exec();
}
