// Where gantrywork-cli may write: never over its inputs, never into a folder's name, standard
// output checked for every failure, and an animation folder that never mixes two runs.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fcntl.h>

#include "CliRun.h"
#include "support/TestSupport.h"

// Runs the built command-line tool where its output could destroy a file or fail unnoticed, then
// checks the exit status, the error text and what the folder holds. Refused output names must give
// status 2, and failures while reading or writing status 1. Most runs go through Cli; Shell adds
// redirections, and one step spawns the tool directly with this environment so that it can hand
// over a prepared pipe. Each test works in its own scratch folder.
extern char **environ;

namespace {

// The same bytes serve as the input files and as the reference for showing later that those inputs
// were not changed.
const std::string Pratt = ReadFileBytes(SourcePath("examples/pratt-truss.gwd"));

// Runs the program in the folder under the shell with the redirections given: status and stderr.
CliRun Shell(const ScratchDir &dir, const std::string &command) {
    // The error redirection comes last, so it covers a whole parenthesised command as well as a
    // plain one, and "&&" keeps the command from running elsewhere if the cd fails.
    const std::string line = "cd " + Quoted(dir.Path().string()) + " && " + command + " 2>cli.err";
    const int raw = std::system(line.c_str());
    CliRun run;
    // system() returns a wait status, not an exit code. The -1 for a shell ended by a signal
    // matches none of the statuses the tests expect.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadFileBytes(dir / "cli.err");
    std::filesystem::remove(dir / "cli.err");
    return run;
}

const std::string Program = Quoted(BinaryPath("bin/gantrywork-cli").string());

}  // namespace

TEST(CliOutputs, AnOutputNamingAnInputIsRefusedAndTheInputKept) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", Pratt);
    WriteFileBytes(dir / "photo.jpg", Pratt);   // a data file under a picture's name
    std::filesystem::create_symlink("bridge.gwd", dir / "link.dxf");
    std::filesystem::create_directory(dir / "frames");
    WriteFileBytes(dir / "frames" / "frame-002.png", Pratt);
    // These name an input by its own name, by an extension added later, by another spelling of the
    // path, through a symbolic link, and as a frame inside the output folder. Comparing the
    // argument strings alone would miss most of them.
    const std::vector<std::vector<std::string>> cases = {
        {"render", "bridge.gwd", "-o", "bridge.gwd"},
        {"render", "--format", "jpg", "photo.jpg", "-o", "photo"},   // photo.jpg once the extension is forced
        {"render", "--background", "bridge.gwd", "photo.jpg", "-o", "./bridge.gwd"},
        {"dxf", "bridge.gwd", "-o", "link"},                          // link.dxf names bridge.gwd
        {"print", "bridge.gwd", "-o", "link.dxf"},
        {"animate", "frames/frame-002.png", "-o", "frames"},
    };
    for (const auto &arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments.back());
        const CliRun run = Cli(dir, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("is an input file of the command"), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFileBytes(dir / "bridge.gwd"), Pratt);
    EXPECT_EQ(ReadFileBytes(dir / "photo.jpg"), Pratt);
    EXPECT_EQ(ReadFileBytes(dir / "frames" / "frame-002.png"), Pratt);
    // The listing shows that the link is still there and that no "photo", "link" or temporary file
    // was left behind.
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"bridge.gwd", "frames", "link.dxf", "photo.jpg"}));
}

TEST(CliOutputs, AnEmptyNameOrAFolderIsNoOutputFile) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", Pratt);
    std::filesystem::create_directory(dir / "out");
    for (const char *command : {"render", "dxf", "print"}) {
        for (const char *name : {"", "out/", "out", "new/"}) {
            SCOPED_TRACE(std::string(command) + " -o '" + name + "'");
            const CliRun run = Cli(dir, {command, "bridge.gwd", "-o", name});
            EXPECT_EQ(run.status, 2);
            // The empty name has its own message. The other three count as folders: "out" because
            // it exists as one, "new/" by its trailing slash although nothing of that name exists.
            EXPECT_NE(run.err.find(*name ? "is a folder, not a file name" : "the output file name is empty"),
                      std::string::npos)
                << run.err;
        }
    }
    // For animate the output is a folder, so just the empty name is refused here.
    EXPECT_EQ(Cli(dir, {"animate", "bridge.gwd", "-o", ""}).status, 2);
    // Nothing was written: no hidden ".dxf" or ".jpg" in the folder either.
    EXPECT_EQ(FolderEntries(dir.Path()), (std::vector<std::string>{"bridge.gwd", "out"}));
    EXPECT_TRUE(FolderEntries(dir / "out").empty());
}

TEST(CliOutputs, AStandardOutputThatFailsIsAnError) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", Pratt);
    const std::vector<std::string> commands = {"analyze bridge.gwd", "analyze --format json bridge.gwd",
                                               "analyze --format csv bridge.gwd", "data bridge.gwd",
                                               "cutlist bridge.gwd"};
    for (const std::string &command : commands) {
        SCOPED_TRACE(command);
        // Closed, and a file that a size limit fills after one block.
        CliRun run = Shell(dir, Program + " " + command + " >&-");
        EXPECT_EQ(run.status, 1);
        // The shell's ">&-" starts the tool with descriptor 1 closed, so the reason is the
        // system's text for a bad descriptor.
        EXPECT_EQ(run.err, "gantrywork-cli: write error: Bad file descriptor\n");
        std::string many;   // a CSV line is short: enough files for a few kilobytes
        for (int copy = 0; copy < 60; ++copy) many += " bridge.gwd";
        // The parentheses keep the size limit in a subshell. The file is named 61 times, because
        // output that fits in one block would never reach the limit.
        run = Shell(dir, "(ulimit -f 1; " + Program + " " + command + many + " >big.txt)");
        if (command.rfind("analyze", 0) == 0) {   // the only command that takes several files
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "gantrywork-cli: write error: File too large\n");
        }
        std::filesystem::remove(dir / "big.txt");

        // A pipe whose reader has gone.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // The read end is closed before the child starts, so its first write is certain to meet a
        // pipe without a reader, with no race.
        close(ends[0]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir / "pipe.err").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, dir.Path().c_str());
        std::vector<std::string> words = {BinaryPath("bin/gantrywork-cli").string()};
        std::istringstream split(command);
        for (std::string word; split >> word;) words.push_back(word);
        std::vector<char *> argv;
        // argv points into the strings of words, so words must be complete before this loop and
        // must not change until the spawn.
        for (std::string &word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by SIGPIPE would not have exited normally, so WIFEXITED separates a
        // reported error from sudden death.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(ReadFileBytes(dir / "pipe.err"), "gantrywork-cli: write error: Broken pipe\n");
        std::filesystem::remove(dir / "pipe.err");
    }
}

TEST(CliOutputs, AnAnimationFolderHoldsOneWholeRunBesideTheUsersFiles) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", Pratt);
    // Two joints and a member, no supports: a run of one picture.
    WriteFileBytes(dir / "loose.gwd", "GANTRYWORK DATA FILE\r\n1 2 1 1 117\r\n1 107 300 0 0 0\r\n2 307 300 0 0 0\r\n"
                                      "1 1 2 0 0.015625 5.000000 260\r\n3 1 0 0 0\r\n3 2 0 -1 0\r\n");
    ASSERT_EQ(Cli(dir, {"animate", "bridge.gwd", "-o", "frames"}).status, 0);
    const std::vector<std::string> longRun = FolderEntries(dir / "frames");
    // The long run must have more pictures than the one-picture run below, or replacing it would
    // leave nothing to remove.
    ASSERT_GT(longRun.size(), 5u);
    WriteFileBytes(dir / "frames" / "notes.txt", "mine");
    WriteFileBytes(dir / "frames" / "frame-1.png", "mine too: not a frame name");

    // A failure half way (a size limit the first pictures fit) leaves the earlier run whole.
    const uintmax_t frameSize = std::filesystem::file_size(dir / "frames" / "frame-000.png");
    // A first picture of 10000 bytes gives 10000 / 1024 + 2 = 11 blocks: enough for pictures of
    // about that size, too little for a larger one later in the run.
    const CliRun cut = Cli(dir, {"animate", "--delay", "0", "bridge.gwd", "-o", "frames"},
                           "ulimit -f " + std::to_string(frameSize / 1024 + 2) + "; ");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.err.find("the folder keeps its earlier pictures"), std::string::npos) << cut.err;
    std::vector<std::string> expected = longRun;
    expected.insert(expected.end(), {"frame-1.png", "notes.txt"});
    // The two added names must be sorted in among the frames, because FolderEntries is compared in
    // order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir / "frames"), expected);

    // A shorter run replaces the longer one whole; the user's files stay.
    ASSERT_EQ(Cli(dir, {"animate", "loose.gwd", "-o", "frames"}).status, 0);
    // Just frame-000.png and the index belong to the new run. The later frames of the long run are
    // gone, while frame-1.png stays.
    EXPECT_EQ(FolderEntries(dir / "frames"),
              (std::vector<std::string>{"frame-000.png", "frame-1.png", "index.txt", "notes.txt"}));
    EXPECT_EQ(ReadFileBytes(dir / "frames" / "notes.txt"), "mine");
}

TEST(CliOutputs, FileNamesOnStandardErrorShowTheirControlCharactersEscaped) {
    ScratchDir dir;
    const std::string name = "gone\x1b[2J\n.gwd";
    CliRun run = Cli(dir, {"data", name});
    EXPECT_EQ(run.status, 1);
    // The escape character and the line feed appear as \x1B and \x0A, so the message stays on one
    // line and cannot control a terminal.
    EXPECT_EQ(run.err, "gantrywork-cli: gone\\x1B[2J\\x0A.gwd: cannot open: No such file or directory\n");
    WriteFileBytes(dir / name, Pratt);
    run = Cli(dir, {"analyze", name, name});
    EXPECT_EQ(run.status, 0);
    // With two files the output starts with a heading that carries the name, and standard output
    // must escape it in the same way.
    EXPECT_EQ(run.out.rfind("==> gone\\x1B[2J\\x0A.gwd <==\n", 0), 0u);
}
