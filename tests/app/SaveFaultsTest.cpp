// Saves and exports with a failure at every system call, or the process killed there: the old
// file stays byte for byte, the user is told, and no partial file is left in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "io/StructureFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/TestSupport.h"

namespace {

enum class Call { Open, Write, Flush, Close, Rename };
const char *const CallNames[] = {"open", "write", "flush", "close", "rename"};

// Writes at most `chunk` bytes a call, so that every file takes several writes; the `nth` call
// of kind `at` fails with an errno (or, with `kill`, the process dies just before making it).
class FaultyCalls : public FileCalls {
public:
    FaultyCalls(Call at, int nth, bool kill, size_t chunk = 97) : at_(at), nth_(nth), kill_(kill), chunk_(chunk) {}
    int counts[5] = {};

    int MakeTemporary(char *pattern) override {
        if (Hit(Call::Open)) return Refuse(EACCES);
        return FileCalls::MakeTemporary(pattern);
    }
    ssize_t Write(int fd, const void *data, size_t size) override {
        if (Hit(Call::Write)) return Refuse(ENOSPC);
        return FileCalls::Write(fd, data, std::min(size, chunk_));
    }
    int Flush(int fd) override {
        if (Hit(Call::Flush)) return Refuse(EIO);
        return FileCalls::Flush(fd);
    }
    int Close(int fd) override {
        if (Hit(Call::Close)) {
            FileCalls::Close(fd);   // closed all the same, as a failing close(2) does
            return Refuse(EIO);
        }
        return FileCalls::Close(fd);
    }
    int Rename(const char *from, const char *to) override {
        if (Hit(Call::Rename)) return Refuse(EXDEV);
        return FileCalls::Rename(from, to);
    }

private:
    bool Hit(Call call) {
        if (++counts[static_cast<int>(call)] != nth_ || call != at_) return false;
        if (kill_) raise(SIGKILL);
        return true;
    }
    static int Refuse(int code) {
        errno = code;
        return -1;
    }
    Call at_;
    int nth_;
    bool kill_;
    size_t chunk_;
};

std::string Bytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const std::filesystem::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Every failure point of one write: the open, each write, the flush, the close, the rename.
std::vector<std::pair<Call, int>> EveryPoint(int writes) {
    std::vector<std::pair<Call, int>> points{{Call::Open, 1}};
    for (int n = 1; n <= writes; ++n) points.push_back({Call::Write, n});
    for (Call call : {Call::Flush, Call::Close, Call::Rename}) points.push_back({call, 1});
    return points;
}

struct SaveFaults : ::testing::Test {
    ScratchDir scratch;
    std::filesystem::path target = scratch / "bridge.gwd";
    const std::string old = Bytes(SourcePath("examples/warren-truss.gwd"));
    size_t chunk = 97;   // about a dozen writes for the file of the command at hand

    // A program that has opened the Pratt truss from `target`'s folder and changed it.
    std::unique_ptr<App> Program(RecordingPlatform &platform) {
        auto app = std::make_unique<App>(platform);
        StartProgram(*app);
        std::string reason;
        EXPECT_EQ(ReadStructureFile(app->model, SourcePath("examples/pratt-truss.gwd").string(), &reason), 0) << reason;
        app->file.CurrentFilePath = target.string();
        app->file.HasFileName = 1;
        app->model.settings.SavedFlag = 0;
        return app;
    }

    // How many writes the command makes when nothing fails, a dozen or so chunks of its file.
    int WritesOf(int16_t command, const std::string &answer) {
        Put(target, old);
        RecordingPlatform platform;
        auto app = Program(platform);
        platform.paths = {answer};
        RunCommand(*app, command);
        EXPECT_TRUE(platform.messages.empty() || platform.messages.back().text != "Error: Cannot write to file");
        const size_t size = Bytes(answer).size();
        EXPECT_NE(Bytes(answer), old);
        chunk = size / 12 + 1;
        return static_cast<int>((size + chunk - 1) / chunk);
    }
};

TEST_F(SaveFaults, EveryFailingCallLeavesTheOldFileAndReportsIt) {
    // Save to the file's own name, Save As (confirmed over the old file), and both exports onto it.
    struct Case {
        int16_t command;
        const char *name;
    };
    for (Case c : {Case{CmdSave, "bridge.gwd"}, Case{CmdSaveAs, "bridge.gwd"}, Case{CmdExportDxf, "bridge.dxf"},
                   Case{CmdExportJpg, "bridge.jpg"}}) {
        target = scratch / c.name;
        const int writes = WritesOf(c.command, target.string());
        ASSERT_GT(writes, 3) << c.name;
        for (auto [call, nth] : EveryPoint(writes)) {
            SCOPED_TRACE(std::string(c.name) + ": " + CallNames[static_cast<int>(call)] + " " + std::to_string(nth));
            Put(target, old);
            const auto before = Entries(scratch.Path());
            RecordingPlatform platform;
            auto app = Program(platform);
            FaultyCalls faulty(call, nth, false, chunk);
            app->fileCalls = &faulty;
            platform.paths = {target.string()};
            platform.answers = {MessageAnswer::Yes};   // replace the existing file
            RunCommand(*app, c.command);
            EXPECT_EQ(Bytes(target), old);
            EXPECT_EQ(Entries(scratch.Path()), before);
            ASSERT_FALSE(platform.messages.empty());
            EXPECT_EQ(platform.messages.back().text, "Error: Cannot write to file");
            if (c.command == CmdSave || c.command == CmdSaveAs) {
                EXPECT_EQ(app->model.settings.SavedFlag, 0);
            }
        }
    }
}

TEST_F(SaveFaults, AFailedExportToANewNameLeavesNoFile) {
    for (int16_t command : {CmdExportDxf, CmdExportJpg, CmdSaveAs}) {
        SCOPED_TRACE(command);
        for (Call call : {Call::Write, Call::Rename}) {
            RecordingPlatform platform;
            auto app = Program(platform);
            FaultyCalls faulty(call, 1, false);
            app->fileCalls = &faulty;
            platform.paths = {(scratch / "fresh").string()};
            RunCommand(*app, command);
            EXPECT_EQ(platform.messages.back().text, "Error: Cannot write to file");
            EXPECT_TRUE(Entries(scratch.Path()).empty());
        }
    }
}

// A process killed before any one system call of a save leaves the old file or the whole new
// one under the name, never a part; only a temporary file beside it may remain.
TEST_F(SaveFaults, AKilledSaveNeverLeavesAHalfWrittenFile) {
    const int writes = WritesOf(CmdSave, target.string());
    const std::string saved = Bytes(target);
    for (auto [call, nth] : EveryPoint(writes)) {
        SCOPED_TRACE(std::string(CallNames[static_cast<int>(call)]) + " " + std::to_string(nth));
        for (const auto &entry : std::filesystem::directory_iterator(scratch.Path())) std::filesystem::remove(entry);
        Put(target, old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RecordingPlatform platform;
            auto app = Program(platform);
            FaultyCalls killing(call, nth, true, chunk);
            app->fileCalls = &killing;
            RunCommand(*app, CmdSave);
            _exit(0);   // not reached: the kill comes first
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const std::string now = Bytes(target);
        // Before the rename the name holds the old file; the rename is the one step that swaps.
        EXPECT_EQ(now, old);
        for (const std::string &name : Entries(scratch.Path()))
            EXPECT_TRUE(name == "bridge.gwd" || (name.rfind(".gw", 0) == 0 && name.size() == 9)) << name;
    }
    // And the save that is let through leaves exactly the new file.
    EXPECT_NE(saved, old);
    RecordingPlatform platform;
    EXPECT_EQ(saved, StructureFileText(Program(platform)->model, false));
}

}  // namespace
