// Replacing a file so that a failure never leaves a half-written file in place of a good one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/types.h>

// The system calls of an atomic write, one virtual each so that a test can make any of them
// fail (or stop the process) at a chosen point; the base class makes the real calls.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int MakeTemporary(char *pattern);   // mkstemp: the open of the new file
    virtual ssize_t Write(int fd, const void *data, size_t size);
    virtual int Flush(int fd);                  // fsync
    virtual int Close(int fd);
    virtual int Rename(const char *from, const char *to);
};

// The real calls; holds no state.
FileCalls &SystemFileCalls();

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and
// renames it over the target. Returns 0 on success; 1 on any failure, with the target
// untouched, no temporary file left behind and the reason in *error (when given).
int16_t WriteFileAtomically(const std::string &path, const std::string &bytes, std::string *error,
                            FileCalls &calls = SystemFileCalls());
