// The one QApplication of the Qt tests and a window on the recording platform.
#pragma once

#include <memory>

#include "app/App.h"
#include "platform/headless/RecordingPlatform.h"
#include "platform/qt/MainWindow.h"

// Made on first use, on the platform the test runner chose (offscreen under CTest).
void EnsureQtApplication();

// A main window over an App on the recording platform, started as the program starts.
struct WindowFixture {
    WindowFixture();
    ~WindowFixture();
    RecordingPlatform platform;
    std::unique_ptr<App> app;
    std::unique_ptr<MainWindow> window;
};
