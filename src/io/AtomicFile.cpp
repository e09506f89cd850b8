// Temporary file, fsync, rename: the target is either the old file or the complete new one.
#include "io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int16_t Fail(std::string *error, const std::string &what, int code) {
    if (error) *error = what + ": " + std::strerror(code);
    return 1;
}

std::string FolderOf(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file keeps the mode an ordinary create would give it; a replaced file keeps its own.
mode_t ModeFor(const std::string &path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a write replaces: a link is followed to the file it names. Empty when the target is
// something other than a regular file (a folder, a device), which is never replaced.
std::string ReplacedFile(const std::string &path) {
    std::error_code error;
    std::filesystem::path target = path;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
        target = std::filesystem::weakly_canonical(target, error);
        if (error) return "";
    }
    const auto status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "";
    return target.string();
}

}  // namespace

int FileCalls::MakeTemporary(char *pattern) { return mkstemp(pattern); }
ssize_t FileCalls::Write(int fd, const void *data, size_t size) { return write(fd, data, size); }
int FileCalls::Flush(int fd) { return fsync(fd); }
int FileCalls::Close(int fd) { return close(fd); }
int FileCalls::Rename(const char *from, const char *to) { return rename(from, to); }

FileCalls &SystemFileCalls() {
    static FileCalls system;
    return system;
}

int16_t WriteFileAtomically(const std::string &named, const std::string &bytes, std::string *error, FileCalls &calls) {
    const std::string path = ReplacedFile(named);
    if (path.empty()) return Fail(error, "cannot replace " + named, EISDIR);
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = calls.MakeTemporary(name.data());
    if (fd < 0) return Fail(error, "cannot create a file in " + FolderOf(path), errno);
    const std::string temporary(name.data());

    auto abandon = [&](const std::string &what, int code) {
        close(fd);
        unlink(temporary.c_str());
        return Fail(error, what, code);
    };

    if (fchmod(fd, ModeFor(path)) != 0) return abandon("cannot set the file mode", errno);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = calls.Write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write", errno);
        }
        if (count == 0) return abandon("cannot write", ENOSPC);   // no progress: a full device
        written += static_cast<size_t>(count);
    }
    if (calls.Flush(fd) != 0) return abandon("cannot flush to disk", errno);
    if (calls.Close(fd) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        return Fail(error, "cannot close", code);
    }
    if (calls.Rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        return Fail(error, "cannot replace " + path, code);
    }
    // The rename itself reaches the disk with the folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return 0;
}
