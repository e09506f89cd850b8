// The structure data file (.gwd): writing in both header forms and the word-based reader.
#pragma once

#include <cstdint>
#include <string>

#include "io/AtomicFile.h"
#include "model/Model.h"

// The file's bytes: the Save header "Gantrywork v1.77 - DATA FILE", or with saveAsHeader
// "GANTRYWORK DATA FILE"; CR LF after every line but the end tag "4".
std::string StructureFileText(const Model &model, bool saveAsHeader);

// Writes the file atomically (temporary file, flush, rename) and sets SavedFlag to 1.
// Returns 0 on success; 1 on failure, the old file untouched and the reason in *error.
int16_t WriteStructureFile(Model &model, const std::string &path, bool saveAsHeader, std::string *error,
                           FileCalls &calls = SystemFileCalls());

// Reads a data file's text into a separate model and replaces the structure of `model`
// with it only when the whole text is accepted: 0 when read, 1 when rejected, with the
// reason (line, word, what was wrong) in *reason and `model` left as it was.
int16_t ReadStructureText(Model &model, const std::string &text, std::string *reason);

// ReadStructureText on the contents of the regular file at `path`; a folder, pipe, device or
// socket is refused at once, without waiting for it.
int16_t ReadStructureFile(Model &model, const std::string &path, std::string *reason);

// ReadStructureText on everything an open descriptor gives until its end (standard input).
int16_t ReadStructureInput(Model &model, int descriptor, std::string *reason);
