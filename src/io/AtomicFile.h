// Replacing a file so that a failure never leaves a half-written file in place of a good one.
#pragma once

#include <cstdint>
#include <string>

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target. Returns 0 on success; 1 on any failure, with the target
// untouched, no temporary file left behind and the reason in *error (when given).
int16_t WriteFileAtomically(const std::string &path, const std::string &bytes, std::string *error);
