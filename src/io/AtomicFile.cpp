// Temporary file, fsync, rename: the target is either the old file or the complete new one.
// Devices, pipes and sockets are written in place, as a stream has no old contents to keep.
#include "io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int16_t Refuse(std::string *error, const std::string &reason) {
    if (error) *error = reason;
    return 1;
}

int16_t Fail(std::string *error, const std::string &what, int code) {
    return Refuse(error, what + ": " + std::strerror(code));
}

std::string FolderOf(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    // A bare name gives ".", "/a" gives "/" and "out/a" gives "out".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path a chain of symbolic links ends in, resolved by their texts; 0 or an errno.
int FinalTarget(const std::string &path, std::string &target) {
    target = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (lstat(target.c_str(), &link) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(link.st_mode)) return 0;
        std::vector<char> text(static_cast<size_t>(link.st_size > 0 ? link.st_size : 255) + 2);
        const ssize_t length = readlink(target.c_str(), text.data(), text.size());
        if (length < 0) return errno;
        if (static_cast<size_t>(length) >= text.size()) return ENAMETOOLONG;   // grew meanwhile
        const std::string next(text.data(), static_cast<size_t>(length));
        target = next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
    return ELOOP;
}

// A file-size limit and a vanished reader become errors of write(2) instead of stopping the
// program: both signals go to the writing thread, which holds them and drops the ones it raised.
class HeldWriteSignals {
public:
    HeldWriteSignals() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGXFSZ);
        sigaddset(&held, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &held, &saved_);
        sigpending(&before_);
    }
    ~HeldWriteSignals() {
        sigset_t raised;
        sigemptyset(&raised);
        for (int number : {SIGXFSZ, SIGPIPE})
            if (!sigismember(&before_, number)) sigaddset(&raised, number);
        const timespec now{0, 0};
        while (sigtimedwait(&raised, nullptr, &now) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
    HeldWriteSignals(const HeldWriteSignals &) = delete;
    HeldWriteSignals &operator=(const HeldWriteSignals &) = delete;

private:
    sigset_t saved_{}, before_{};
};

// The temporary file that an interrupt, a termination or a hang-up removes before the program
// stops. A signal handler reaches only static storage, hence the one slot here; a second write
// at the same time on another thread goes without it.
struct PendingTemporary {
    std::atomic<bool> taken{false};
    std::atomic<bool> named{false};
    char path[4096] = {};
};

PendingTemporary &Pending() {
    static PendingTemporary pending;
    return pending;
}

constexpr int StoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveTemporaryAndStop(int number) {
    PendingTemporary &pending = Pending();
    if (pending.named.load()) unlink(pending.path);
    ::signal(number, SIG_DFL);
    raise(number);   // delivered with its default action once this handler returns
}

class TemporaryGuard {
public:
    TemporaryGuard() : owner_(!Pending().taken.exchange(true)) {
        if (!owner_) return;
        struct sigaction remove {};
        remove.sa_handler = RemoveTemporaryAndStop;
        sigemptyset(&remove.sa_mask);
        for (size_t i = 0; i < std::size(StoppingSignals); ++i) {
            sigaction(StoppingSignals[i], nullptr, &saved_[i]);
            // A signal the program ignores (nohup) stays ignored.
            if (saved_[i].sa_handler != SIG_IGN) sigaction(StoppingSignals[i], &remove, nullptr);
        }
    }
    void Name(const std::string &path) {
        if (!owner_ || path.size() >= sizeof Pending().path) return;
        std::memcpy(Pending().path, path.c_str(), path.size() + 1);
        Pending().named.store(true);
    }
    void Forget() {
        if (owner_) Pending().named.store(false);
    }
    ~TemporaryGuard() {
        if (!owner_) return;
        Forget();
        for (size_t i = 0; i < std::size(StoppingSignals); ++i) sigaction(StoppingSignals[i], &saved_[i], nullptr);
        Pending().taken.store(false);
    }
    TemporaryGuard(const TemporaryGuard &) = delete;
    TemporaryGuard &operator=(const TemporaryGuard &) = delete;

private:
    bool owner_;
    struct sigaction saved_[std::size(StoppingSignals)] {};
};

// A new file gets the mode an ordinary create would give it.
mode_t CreateMode() {
#ifdef __EMSCRIPTEN__
    // emscripten's umask is its own, every bit set, not the host's: the usual 022 stands in.
    return 0644;
#else
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
#endif
}

// Whether this process may write the file by its permissions; root by any write bit, so that a
// file made read-only is not silently replaced.
bool MayWrite(const std::string &path, const struct stat &file) {
    if (geteuid() == 0) return (file.st_mode & 0222) != 0;
    return access(path.c_str(), W_OK) == 0;
}

int16_t WriteAll(int fd, const std::string &bytes, std::string *error, const std::string &what, FileCalls &calls,
                 int &code) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = calls.Write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            code = errno;
            return Fail(error, what, code);
        }
        if (count == 0) return Fail(error, what, code = ENOSPC);   // no progress: a full device
        written += static_cast<size_t>(count);
    }
    return 0;
}

// A Unix socket's name is connected to, not opened.
int OpenSocket(const std::string &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int code = errno;
        close(fd);
        errno = code;
        return -1;
    }
    return fd;
}

// A stream (character device, pipe, socket) written as it is: there is nothing to replace.
int16_t WriteInPlace(const std::string &path, bool socket, const std::string &bytes, std::string *error,
                     FileCalls &calls) {
    HeldWriteSignals held;
    int fd = socket ? OpenSocket(path) : open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    // /dev/stdout and /proc/self/fd/N name an open socket that open(2) cannot reach.
    if (fd < 0 && errno == ENXIO) {
        int number = -1;
        char rest = 0;
        if (std::sscanf(path.c_str(), "/proc/self/fd/%d%c", &number, &rest) == 1 ||
            std::sscanf(path.c_str(), "/dev/fd/%d%c", &number, &rest) == 1)
            fd = fcntl(number, F_DUPFD_CLOEXEC, 0);
        else
            errno = ENXIO;
    }
    if (fd < 0) return Fail(error, "cannot open", errno);
    int code = 0;
    if (WriteAll(fd, bytes, error, "cannot write", calls, code) != 0) {
        calls.Close(fd);
        return 1;
    }
    if (calls.Close(fd) != 0) return Fail(error, "cannot write", errno);
    return 0;
}

}  // namespace

int FileCalls::MakeTemporary(char *pattern) { return mkostemp(pattern, O_CLOEXEC); }
ssize_t FileCalls::Write(int fd, const void *data, size_t size) { return write(fd, data, size); }
int FileCalls::Flush(int fd) { return fsync(fd); }
int FileCalls::Close(int fd) { return close(fd); }
int FileCalls::Rename(const char *from, const char *to) { return rename(from, to); }

FileCalls &SystemFileCalls() {
    static FileCalls system;
    return system;
}

int16_t WriteFileAtomically(const std::string &named, const std::string &bytes, std::string *error, FileCalls &calls) {
    if (named.empty()) return Refuse(error, "no file name");
    // The kernel follows every link, also those of /proc that name a pipe or a socket.
    struct stat reached {};
    const bool exists = stat(named.c_str(), &reached) == 0;
    if (exists && (S_ISCHR(reached.st_mode) || S_ISFIFO(reached.st_mode) || S_ISSOCK(reached.st_mode)))
        return WriteInPlace(named, S_ISSOCK(reached.st_mode), bytes, error, calls);
    if (exists && S_ISDIR(reached.st_mode)) return Fail(error, "cannot replace " + named, EISDIR);
    if (exists && !S_ISREG(reached.st_mode)) return Refuse(error, "cannot replace " + named + ": not a file");
    if (exists && !MayWrite(named, reached)) return Refuse(error, named + " is read-only");

    // Saving through a link updates the file it names and keeps the link.
    std::string path;
    if (const int code = FinalTarget(named, path); code != 0) return Fail(error, "cannot follow " + named, code);

    HeldWriteSignals held;
    TemporaryGuard guard;
    // A short name, so that a target whose name nears the file system's limit still saves.
    std::string pattern = FolderOf(path) + "/.gwXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = calls.MakeTemporary(name.data());
    if (fd < 0) return Fail(error, "cannot create a file in " + FolderOf(path), errno);
    const std::string temporary(name.data());
    guard.Name(temporary);

    auto abandon = [&](const std::string &what, int code) {
        close(fd);
        unlink(temporary.c_str());
        guard.Forget();
        return Fail(error, what, code);
    };

    // The replaced file keeps its owner where this process may set it, and its mode (set after
    // the owner, which clears set-id bits).
    if (exists && fchown(fd, reached.st_uid, reached.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = fchown(fd, static_cast<uid_t>(-1), reached.st_gid);
    }
    if (fchmod(fd, exists ? reached.st_mode & 07777 : CreateMode()) != 0) return abandon("cannot set the file mode", errno);
    int code = 0;
    std::string ignored;
    if (WriteAll(fd, bytes, &ignored, "cannot write", calls, code) != 0) return abandon("cannot write", code);
    if (calls.Flush(fd) != 0) return abandon("cannot flush to disk", errno);
    if (calls.Close(fd) != 0) {
        code = errno;
        unlink(temporary.c_str());
        guard.Forget();
        return Fail(error, "cannot close", code);
    }
    const int renamed = calls.Rename(temporary.c_str(), path.c_str());
    code = errno;
    if (renamed != 0) unlink(temporary.c_str());
    guard.Forget();
    if (renamed != 0) return Fail(error, "cannot replace " + path, code);
    // The rename itself reaches the disk with the folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return 0;
}
