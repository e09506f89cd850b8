// The one QApplication of the Qt tests and a window on the recording platform.
#include "QtTestSupport.h"

#include <QApplication>

#include "app/Startup.h"

void EnsureQtApplication() {
    static int argc = 1;
    static char name[] = "test_platform";
    static char *argv[] = {name, nullptr};
    static QApplication *application = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)application;
}

WindowFixture::WindowFixture() {
    EnsureQtApplication();
    app = std::make_unique<App>(platform);
    window = std::make_unique<MainWindow>(*app);
    window->show();
    StartProgram(*app);
    window->SyncFromCore();
}

WindowFixture::~WindowFixture() = default;
