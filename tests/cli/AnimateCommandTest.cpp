// gantrywork-cli animate on real files: the pictures it writes, their hold times, and that they
// are the pictures the window is given.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "io/StructureFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "io/PngFile.h"
#include "render/Refresh.h"
#include "support/TestSupport.h"

namespace {

// Runs gantrywork-cli animate on an example with the extra arguments; its exit status.
int Animate(const std::string &file, const std::filesystem::path &out, const std::string &extra = "") {
    // The single quotes keep a path with spaces in one piece, so the paths themselves may contain
    // no single quote. The extra text stays unquoted so that the shell splits "--delay 0" into two
    // arguments.
    const std::string command = BinaryPath("bin/gantrywork-cli").string() + " animate '" + file + "' -o '" +
                                out.string() + "' " + extra + " >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code must be extracted. A run that
    // did not exit normally gives -1, which no test expects.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The hold is kept as text because the last picture has the word "stays" where others have a
// number.
struct IndexLine {
    std::string name, hold;
};

std::vector<IndexLine> ReadIndex(const std::filesystem::path &dir) {
    std::istringstream text(ReadFileBytes(dir / "index.txt"));
    std::vector<IndexLine> lines;
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        IndexLine entry;
        words >> entry.name >> entry.hold;
        lines.push_back(entry);
    }
    return lines;
}

std::string Example(const std::string &name) { return SourcePath("examples/" + name).string(); }

}  // namespace

TEST(AnimateCommand, FailedTrussGivesLoadStepsCollapseAndSummaryWithTheirHolds) {
    ScratchDir dir;
    ASSERT_EQ(Animate(Example("warren-truss.gwd"), dir / "frames"), 0);
    const auto index = ReadIndex(dir / "frames");
    // The structure, ten load steps, ten collapse frames, the undisplaced structure, the summary.
    ASSERT_EQ(index.size(), 23u);
    // Index 0 is the structure, 1 to 10 the load steps, 11 to 20 the collapse, 21 the undisplaced
    // structure and 22 the summary: 1 + 10 + 10 + 1 + 1 = 23.
    for (size_t i = 1; i <= 9; ++i) EXPECT_EQ(index[i].hold, "401") << i;
    EXPECT_EQ(index[10].hold, "401");
    for (size_t i = 11; i <= 19; ++i) EXPECT_EQ(index[i].hold, "801") << i;
    EXPECT_EQ(index[20].hold, "2802");   // the last collapse frame, then the 2-second pause
    EXPECT_EQ(index[22].hold, "stays");
    for (const IndexLine &line : index) {
        const Image picture = ReadPng((dir / "frames" / line.name).string());
        EXPECT_EQ(picture.Width(), 634) << line.name;
        EXPECT_EQ(picture.Height(), 436) << line.name;
    }
}

TEST(AnimateCommand, OptionsChangeTheSequence) {
    struct Case { const char *extra; size_t frames; };
    // The sums vary the full sequence of 23. Without a delay one picture replaces the ten load
    // steps, giving 14. Without the collapse its ten frames and the undisplaced structure go,
    // leaving 12. The last row keeps all 23.
    for (Case c : {Case{"--delay 0", 1 + 1 + 10 + 2}, Case{"--no-collapse", 1 + 10 + 1},
                   Case{"--no-maximum --no-self-weight", 1 + 10 + 1}, Case{"--straight --delay 2000", 23}}) {
        SCOPED_TRACE(c.extra);
        ScratchDir dir;
        ASSERT_EQ(Animate(Example("warren-truss.gwd"), dir / "frames", c.extra), 0);
        EXPECT_EQ(ReadIndex(dir / "frames").size(), c.frames);
    }
    // A delay that is not on offer is refused with status 2, apart from the 1 that an unreadable
    // file gives.
    ScratchDir dir;
    EXPECT_EQ(Animate(Example("warren-truss.gwd"), dir / "frames", "--delay 300"), 2);   // not a menu speed
}

TEST(AnimateCommand, PicturesAreWhatTheWindowIsGiven) {
    for (const char *name : {"warren-truss.gwd", "glued-frame.gwd", "si-bridge.gwd"}) {
        SCOPED_TRACE(name);
        ScratchDir dir;
        ASSERT_EQ(Animate(Example(name), dir / "frames", "--no-maximum"), 0);
        const auto index = ReadIndex(dir / "frames");
        ASSERT_FALSE(index.empty());
        // The same run in this process: the window's last picture.
        RecordingPlatform platform;
        auto app = std::make_unique<App>(platform);
        std::string reason;
        ASSERT_EQ(ReadStructureFile(app->model, Example(name), &reason), 0) << reason;
        // Matches --no-maximum above; if the two differed, the pictures would come from different
        // analyses.
        app->model.settings.CalculateMaximum = 0;
        FullRedraw(app->drawing, app->model, platform);
        AnalyzeCommand(*app);
        EXPECT_TRUE(ReadPng((dir / "frames" / index.back().name).string()) == platform.window);
    }
}

TEST(AnimateCommand, RefusalIsOnePictureWithItsMessage) {
    ScratchDir dir;
    // Two joints and a member, no supports.
    WriteFileBytes(dir / "loose.gwd", "GANTRYWORK DATA FILE\r\n1 2 1 1 117\r\n1 107 300 0 0 0\r\n2 307 300 0 0 0\r\n"
                                      "1 1 2 0 0.015625 5.000000 260\r\n3 1 0 0 0\r\n3 2 0 -1 0\r\n");
    // A structure that cannot be analyzed is no failure of the command: it exits with 0 and the
    // message becomes the only picture.
    ASSERT_EQ(Animate((dir / "loose.gwd").string(), dir / "frames"), 0);
    const auto index = ReadIndex(dir / "frames");
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].hold, "stays");
    const Image picture = ReadPng((dir / "frames" / index[0].name).string());
    int dark = 0;   // "There are no supports on the structure!" at (40, 20)
    // The message has 39 characters at 8 pixels each, so the strip runs from x = 40 to 351 and
    // stays well above the member at y = 300. Each black pixel adds one.
    for (int y = 20; y < 34; ++y)
        for (int x = 40; x < 40 + 8 * 39; ++x) dark += picture.At(x, y) == BlackPixel;
    EXPECT_GT(dark, 200);
}

TEST(AnimateCommand, UnreadableFileFailsWithStatusOne) {
    ScratchDir dir;
    EXPECT_EQ(Animate((dir / "missing.gwd").string(), dir / "frames"), 1);
}
