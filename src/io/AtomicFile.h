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

// The one way the program writes a file. A regular file (also at the end of a chain of links,
// which stay) is replaced atomically: the bytes go to a temporary file in its folder, reach the
// disk and are renamed over it, keeping its mode and, where the process may set it, its owner.
// A character device, pipe or socket is written in place. A read-only file, a folder and
// anything else are refused. An interrupt, termination or hang-up meanwhile removes the
// temporary file before the program stops; a file-size limit or a reader that left is an error.
// Returns 0 on success; 1 on any failure, with the target untouched, no temporary file left
// behind and the reason in *error (when given).
int16_t WriteFileAtomically(const std::string &path, const std::string &bytes, std::string *error,
                            FileCalls &calls = SystemFileCalls());
