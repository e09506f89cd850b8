// The program's state, handed to every command: the model, the platform, file and menu state.
#pragma once

#include <cstdint>

#include "analysis/FrameSolver.h"
#include "analysis/LiveAnalysis.h"
#include "app/AssignmentRulesCommand.h"
#include "app/EditorDialogs.h"
#include "app/FileState.h"
#include "app/MemberTableWindow.h"
#include "app/MenuState.h"
#include "app/RecentFiles.h"
#include "app/ReportWindows.h"
#include "app/UndoHistory.h"
#include "io/AtomicFile.h"
#include "model/Model.h"
#include "platform/Platform.h"
#include "render/Drawing.h"

struct App {
    explicit App(Platform &platform) : platform(platform) {}
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    Model model;
    SolverWorkspace solver;   // the analysis's matrices, made once
    LiveAnalysis live;        // live results: a copy of the structure and matrices of their own
    Drawing drawing;
    Platform &platform;
    FileState file;
    MenuState menus;
    EditorDialogs dialogs;
    ReportWindows reports;
    MemberTableWindow memberTable;
    UndoHistory history;
    LoadedRules rules;   // Analysis, Assignment Rules...
    FileCalls *fileCalls = &SystemFileCalls();   // what saves and exports write through

    // Above 0 while a command, the tick or a mouse handler runs: the window then takes no input,
    // no command and no tick (Qt timers and input also arrive inside message boxes and waits).
    int16_t busy = 0;

    RecentFiles recent;   // File, Open Recent
    int16_t zoom = 1;   // the window's whole-pixel scale (app/Zoom.h); the surface keeps its pixels
};

// Marks the program busy for the life of the object.
class BusyScope {
public:
    explicit BusyScope(App &app) : app_(app) { ++app_.busy; }
    ~BusyScope() { --app_.busy; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    App &app_;
};
