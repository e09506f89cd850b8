// DXF export: the member outlines as LINE entities on layer MODEL, in inches or centimetres.
#pragma once

#include <cstdint>
#include <string>

#include "io/AtomicFile.h"
#include "model/Model.h"

// The DXF file's bytes, CR LF after every line.
std::string DxfText(const Model &model);

// Writes the DXF file atomically. Returns 0 after writing; 1 when it could not be written,
// with no half-written file left, the old file untouched and the reason in *error
// (the shell shows "Error: Cannot write to file").
int16_t WriteDxfFile(const Model &model, const std::string &path, std::string *error,
                     FileCalls &calls = SystemFileCalls());
