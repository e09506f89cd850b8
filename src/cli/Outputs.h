// Where the companion's outputs go: standard output with every write checked, and output names
// checked before anything is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class StandardOutput {
public:
    // Writes all of the text; after the first failure, which is reported on standard error as
    // "gantrywork-cli: write error: REASON", nothing more is written.
    void Write(std::string_view text);
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

// "-" as an output names standard output.
inline bool IsStandardOutput(const std::string &out) { return out == "-"; }

// An output's bytes, to standard output for "-", else to the file by the atomic writer. False,
// with the reason on standard error, when they could not all be written.
bool WriteOutput(const std::string &out, const std::string &bytes);

// Whether `out` may be written as an output file (standard output always may): a name (not empty), not a folder (nor ending
// in "/"), and none of the command's input files under any name. Reports why not.
bool CheckOutputFile(const std::string &out, const std::vector<std::string> &inputs);

// Whether `file`, an input, is the same file as `other`, under any name or link.
bool SameFile(const std::string &file, const std::string &other);
