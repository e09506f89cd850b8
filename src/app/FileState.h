// The structure's file name and the title that follows it.
#pragma once

#include <cstdint>
#include <string>

#include "model/ProgramTitle.h"

struct FileState {
    std::string CurrentFilePath;   // proposed by the file dialogs; empty at start
    int16_t HasFileName = 0;       // 1 once read from or written to a file since start or New
    std::string DxfFilePath;       // the last DXF export, proposed by its dialog
};
