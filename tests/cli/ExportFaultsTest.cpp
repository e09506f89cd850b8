// The batch exports when the disk fills up in the middle of a file: the command fails with a
// message, the file it was to replace keeps its old bytes and nothing half-written is left.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRun.h"
#include "support/TestSupport.h"

TEST(ExportFaults, AFullDiskLeavesTheOldFileAndNoPartOfTheNewOne) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", ReadFileBytes(SourcePath("examples/pratt-truss.gwd")));
    struct Case {
        std::vector<std::string> arguments;
        const char *output;
    };
    for (const Case &c : {Case{{"print", "--what", "drawing", "-o", "out.pdf", "bridge.gwd"}, "out.pdf"},
                          Case{{"print", "--what", "results", "-o", "out.pdf", "bridge.gwd"}, "out.pdf"},
                          Case{{"dxf", "-o", "out.dxf", "bridge.gwd"}, "out.dxf"}}) {
        SCOPED_TRACE(c.arguments[0] + " " + c.output);
        const CliRun whole = Cli(dir, c.arguments);
        ASSERT_EQ(whole.status, 0) << whole.err;
        const uintmax_t size = std::filesystem::file_size(dir / c.output);
        ASSERT_GT(size, 4096u);
        WriteFileBytes(dir / c.output, "the old file");
        const auto before = FolderEntries(dir.Path());
        // Writes past half the file fail with EFBIG (the signal that would stop the program is ignored).
        const std::string limit = "trap '' XFSZ; ulimit -f " + std::to_string(size / 2048) + "; ";
        const CliRun cut = Cli(dir, c.arguments, limit);
        EXPECT_EQ(cut.status, 1);
        EXPECT_EQ(cut.err.rfind(std::string("gantrywork-cli: ") + c.output + ": ", 0), 0u) << cut.err;
        EXPECT_EQ(ReadFileBytes(dir / c.output), "the old file");
        EXPECT_EQ(FolderEntries(dir.Path()), before);
    }
}
