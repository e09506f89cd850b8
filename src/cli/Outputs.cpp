// write(2) on descriptor 1 until the text is out or the system says why not; output names
// compared with the inputs by the file they reach.
#include "cli/Outputs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/CliCommands.h"
#include "io/AtomicFile.h"

// Sends finished output to descriptor 1 or to a file, and refuses output names that would hit a
// folder or an input. CheckOutputFile belongs before the work and WriteOutput after it. Failures
// are reported here on standard error, so callers only choose the exit status.
void StandardOutput::Write(std::string_view text) {
    while (!failed_ && !text.empty()) {
        const ssize_t count = write(STDOUT_FILENO, text.data(), text.size());
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A count of 0 sets no errno, so it is reported as a full device.
            const int code = count < 0 ? errno : ENOSPC;
            std::fprintf(stderr, "gantrywork-cli: write error: %s\n", std::strerror(code));
            failed_ = true;
            return;
        }
        // write may take only part: of 1000 bytes with 600 written, the last 400 go round again.
        text.remove_prefix(static_cast<size_t>(count));
    }
}

bool SameFile(const std::string &file, const std::string &other) {
    struct stat first {}, second {};
    // Device and inode together identify a file. An output that does not exist yet fails stat and
    // matches nothing, and devices such as /dev/null never match.
    return stat(file.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino && S_ISREG(first.st_mode);
}

bool WriteOutput(const std::string &out, const std::string &bytes) {
    if (IsStandardOutput(out)) {
        StandardOutput standard;
        standard.Write(bytes);
        return !standard.Failed();
    }
    std::string error;
    if (WriteFileAtomically(out, bytes, &error) == 0) return true;
    ReportFileError(out, error);
    return false;
}

bool CheckOutputFile(const std::string &out, const std::vector<std::string> &inputs) {
    if (IsStandardOutput(out)) return true;
    if (out.empty()) {
        std::fprintf(stderr, "gantrywork-cli: the output file name is empty\n");
        return false;
    }
    struct stat target {};
    if (out.back() == '/' || (stat(out.c_str(), &target) == 0 && S_ISDIR(target.st_mode))) {
        ReportFileError(out, "is a folder, not a file name");
        return false;
    }
    for (const std::string &input : inputs) {
        if (SameFile(out, input)) {
            ReportFileError(out, "is an input file of the command; it is left as it is");
            return false;
        }
    }
    return true;
}
