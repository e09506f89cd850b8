// Gantrywork: the desktop program.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <clocale>
#include <memory>

#include "app/App.h"
#include "app/FileCommands.h"
#include "app/Shell.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char **argv) {
    QApplication application(argc, argv);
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
    // Qt has taken its own options out; what is left is the file the desktop asks to open.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) OpenStartupFile(*app, QFile::encodeName(arguments.at(1)).toStdString());
    window.SyncFromCore();
    window.StartTimer();
    return application.exec();
}
