// Open, Save, Save As and the DXF export with their dialogs, messages and the window title.
#pragma once

#include <cstdint>
#include <string>

struct App;

// Each returns 0 on success and 1 when cancelled or failed.
int16_t OpenStructureFile(App &app);
int16_t SaveStructureFile(App &app);
int16_t SaveStructureFileAs(App &app);
int16_t ExportDxf(App &app);

// The Save dialogs force the extension before anything else, so the question about replacing
// an existing file names the file that will really be written: true to go on.
bool ConfirmReplace(App &app, const std::string &path);
