// Open, Save, Save As and the DXF export with their dialogs, messages and the window title.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"

struct App;

// Each returns 0 on success and 1 when cancelled or failed.
int16_t OpenStructureFile(App &app);
// Open without its dialog: reads the named file, or says why not and keeps the structure.
int16_t OpenStructureFileAt(App &app, const std::string &path);
// After File, Open's read, whether it read or not: the results go and the drawing is redrawn.
void FinishOpen(App &app);
// Open Recent and a dropped file: the save prompt, then the file read as File, Open reads it.
void OpenFileAsOpenWould(App &app, const std::string &path);
// The file named on the program's command line (the desktop's Open With), read after the
// start-up steps as File, Open reads it, then drawn.
void OpenStartupFile(App &app, const std::string &path);
int16_t SaveStructureFile(App &app);
int16_t SaveStructureFileAs(App &app);
int16_t ExportDxf(App &app);

// The Save dialogs force the extension before anything else, so the question about replacing
// an existing file names the file that will really be written: true to go on.
bool ConfirmReplace(App &app, const std::string &path);

// The Save dialog of that kind with the extension forced and the replace question asked: the
// name to write, or nothing when cancelled. "No" to replacing shows the dialog again.
std::optional<std::string> AskSaveName(App &app, FileKind kind, const std::string &proposed,
                                       const std::string &extension);

// "Error: Cannot write to file", empty caption, information icon.
void ShowWriteError(App &app);

// Sets the window title for the structure's file: "Gantrywork v1.77 - PATH" or "... - Untitled".
void ShowFileTitle(App &app);
