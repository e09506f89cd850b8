// What the one file writer does with each kind of target: files, links, pipes, read-only files,
// long names, a file-size limit and a signal in the middle of a write.
#include "io/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TestSupport.h"

namespace {

std::string Write(const std::filesystem::path &path, const std::string &bytes, int16_t expected = 0) {
    std::string error;
    EXPECT_EQ(WriteFileAtomically(path.string(), bytes, &error), expected) << error;
    return error;
}

// Reads everything a pipe carries until its writer closes it.
std::future<std::string> ReadPipe(const std::filesystem::path &pipe) {
    return std::async(std::launch::async, [pipe] {
        std::ifstream in(pipe, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
}

}  // namespace

TEST(FileWriter, WritesANamedPipeInPlace) {
    ScratchDir dir;
    const auto pipe = dir / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string bytes(300000, 'p');   // more than a pipe holds: the reader takes it as it comes
    std::future<std::string> read = ReadPipe(pipe);
    Write(pipe, bytes);
    EXPECT_EQ(read.get(), bytes);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"pipe.png"});
}

TEST(FileWriter, APipeWhoseReaderLeavesIsAnErrorNotTheEnd) {
    ScratchDir dir;
    const auto pipe = dir / "pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reader opens and goes at once: the write meets a broken pipe (SIGPIPE would stop the program).
    std::thread reader([&] { std::ifstream in(pipe); });
    const std::string error = Write(pipe, std::string(1 << 22, 'x'), 1);
    reader.join();
    EXPECT_NE(error.find("Broken pipe"), std::string::npos) << error;
}

TEST(FileWriter, SavesThroughLinksIntoTheFileTheyName) {
    ScratchDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteFileBytes(dir / "real" / "bridge.gwd", "old");
    // A relative link to a link, and a link whose file does not exist yet.
    std::filesystem::create_symlink("real/bridge.gwd", dir / "first.gwd");
    std::filesystem::create_symlink(dir / "first.gwd", dir / "second.gwd");
    std::filesystem::create_symlink("real/new.gwd", dir / "dangling.gwd");
    Write(dir / "second.gwd", "new");
    Write(dir / "dangling.gwd", "made");
    EXPECT_EQ(ReadFileBytes(dir / "real" / "bridge.gwd"), "new");
    EXPECT_EQ(ReadFileBytes(dir / "real" / "new.gwd"), "made");
    for (const char *link : {"first.gwd", "second.gwd", "dangling.gwd"}) EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
    EXPECT_EQ(FolderEntries(dir / "real"), (std::vector<std::string>{"bridge.gwd", "new.gwd"}));

    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    EXPECT_NE(Write(dir / "loop-a", "x", 1).find(std::strerror(ELOOP)), std::string::npos);
}

TEST(FileWriter, KeepsModeAndOwnerOfTheReplacedFile) {
    ScratchDir dir;
    const auto path = dir / "shared.dxf";
    WriteFileBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);   // another user's file, which root may save
    }
    Write(path, "new");
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, 4321u);
        EXPECT_EQ(after.st_gid, 4322u);
    }
    EXPECT_EQ(ReadFileBytes(path), "new");
}

TEST(FileWriter, RefusesAReadOnlyFileAndWhatIsNotAFile) {
    ScratchDir dir;
    const auto path = dir / "kept.gwd";
    WriteFileBytes(path, "old");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_NE(Write(path, "new", 1).find("read-only"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(path), "old");
    std::filesystem::create_directory(dir / "folder.png");
    EXPECT_NE(Write(dir / "folder.png", "new", 1).find("Is a directory"), std::string::npos);
    EXPECT_NE(Write("", "new", 1).find("no file name"), std::string::npos);
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"folder.png", "kept.gwd"}));
}

TEST(FileWriter, SavesANameAtTheFileSystemsLimit) {
    ScratchDir dir;
    const long limit = pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    const auto path = dir / (std::string(static_cast<size_t>(limit) - 4, 'n') + ".gwd");
    Write(path, "old");
    Write(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 1u);
}

TEST(FileWriter, AFileSizeLimitIsAnErrorNotTheEnd) {
    ScratchDir dir;
    const auto path = dir / "big.pdf";
    WriteFileBytes(path, "old");
    // In a child: the limit stays there, and SIGXFSZ keeps its default action, which would stop it.
    auto writeOverTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const int16_t result = WriteFileAtomically(path.string(), std::string(100000, 'b'), &error);
        std::exit(result == 1 && error.find("File too large") != std::string::npos ? 3 : 4);
    };
#if GTEST_HAS_DEATH_TEST
    EXPECT_EXIT(writeOverTheLimit(), testing::ExitedWithCode(3), "");
#else   // no child processes: the browser build leaves this test out by name
    (void)writeOverTheLimit;
    GTEST_FAIL() << "needs a child process";
#endif
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"big.pdf"});
}

namespace {

// Sends the process a signal in the middle of the temporary file, as an interrupt from the
// terminal or a shutdown would.
class SignalledCalls : public FileCalls {
public:
    explicit SignalledCalls(int signal) : signal_(signal) {}
    ssize_t Write(int fd, const void *data, size_t size) override {
        const ssize_t written = FileCalls::Write(fd, data, std::min<size_t>(size, 10));
        kill(getpid(), signal_);
        return written;
    }

private:
    int signal_;
};

}  // namespace

TEST(FileWriter, AStoppingSignalRemovesTheTemporaryFile) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        ScratchDir dir;
        const auto path = dir / "bridge.gwd";
        WriteFileBytes(path, "old");
        auto writeAndBeStopped = [&] {
            std::signal(signal, SIG_DFL);
            SignalledCalls calls(signal);
            WriteFileAtomically(path.string(), std::string(1000, 'n'), nullptr, calls);
            std::exit(0);   // not reached: the signal stops the program
        };
#if GTEST_HAS_DEATH_TEST
        EXPECT_EXIT(writeAndBeStopped(), testing::KilledBySignal(signal), "");
#else
        (void)writeAndBeStopped;
        GTEST_FAIL() << "needs a child process";
#endif
        EXPECT_EQ(ReadFileBytes(path), "old");
        EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"bridge.gwd"});
    }
}
