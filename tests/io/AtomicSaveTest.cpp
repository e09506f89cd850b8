// Saving never leaves a half-written file in place of a good one.
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "IoTestSupport.h"
#include "io/DxfExport.h"
#include "io/StructureFile.h"
#include "support/TestSupport.h"

namespace {

// Each call parses the sample file into a fresh model owned by the caller, so a test can change
// its settings without touching another test.
std::unique_ptr<Model> Example() { return ModelFromText(ReadFileBytes(SourcePath("examples/pratt-truss.gwd"))); }

// Counts direct children and does not look inside subfolders. A temporary file left beside the
// target raises the count by one.
size_t EntriesIn(const std::filesystem::path &folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Writes past this many bytes fail with EFBIG for as long as the object lives.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit drops, because its default action ends the process,
    // whereas an ignored signal lets the write fail with EFBIG. Just the soft limit is lowered: an
    // unprivileged process may raise that again up to the hard limit, which the destructor depends
    // on.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse. The limit goes back up before the old handler returns, so
    // the low limit is not in force while the signal could end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

TEST(AtomicSave, ReplacesTheOldFileAndSetsSavedFlag) {
    ScratchDir dir;
    const auto path = dir / "bridge.gwd";
    WriteFileBytes(path, "old contents");
    auto model = Example();
    // Cleared first, so that the 1 expected below must come from the save itself.
    model->settings.SavedFlag = 0;
    std::string error;
    ASSERT_EQ(WriteStructureFile(*model, path.string(), false, &error), 0) << error;
    EXPECT_EQ(ReadFileBytes(path), StructureFileText(*model, false));
    EXPECT_EQ(model->settings.SavedFlag, 1);
    // One entry means that the target stands alone and the temporary file is gone.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicSave, AFailingWriteLeavesTheOldFileAndNoTemporaryFile) {
    ScratchDir dir;
    const auto path = dir / "bridge.gwd";
    const std::string old = ReadFileBytes(SourcePath("examples/warren-truss.gwd"));
    WriteFileBytes(path, old);
    auto model = Example();
    model->settings.SavedFlag = 0;
    // Guards the test's premise: a text of 600 bytes or less would fit under the limit below and
    // the save would succeed.
    ASSERT_GT(StructureFileText(*model, true).size(), 600u);
    std::string error;
    int16_t result = 0, dxfResult = 0;
    {
        // The limit covers the whole process, so the block ends before the checks, which may write
        // output of their own.
        FileSizeLimit limit(600);   // the disk fills up in the middle of the file
        result = WriteStructureFile(*model, path.string(), true, &error);
        // Both writers aim at the same path, so the single comparison with the old bytes further
        // down covers both failures.
        dxfResult = WriteDxfFile(*model, path.string(), nullptr);
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dxfResult, 1);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A failed save must not mark the model as saved, or unsaved work would look stored.
    EXPECT_EQ(model->settings.SavedFlag, 0);
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(AtomicSave, AFailingRenameOrMissingFolderReportsAndLeavesNothing) {
    ScratchDir dir;
    // A folder in the way of the target: the complete temporary file cannot replace it.
    std::filesystem::create_directory(dir / "taken.gwd");
    // The file inside gives the test content to compare afterwards, proving that the folder in the
    // way was left as it was.
    WriteFileBytes(dir / "taken.gwd" / "inside", "x");
    auto model = Example();
    std::string error;
    EXPECT_EQ(WriteStructureFile(*model, (dir / "taken.gwd").string(), true, &error), 1);
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    // The one entry is the folder taken.gwd itself; the finished temporary file that could not be
    // renamed has been removed.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    EXPECT_EQ(ReadFileBytes(dir / "taken.gwd" / "inside"), "x");

    EXPECT_EQ(WriteStructureFile(*model, (dir / "no-such-folder" / "a.gwd").string(), true, &error), 1);
    // The string still held the rename error before this call. Searching for different words shows
    // that the second failure set its own message.
    EXPECT_NE(error.find("cannot create a file in"), std::string::npos) << error;
}

TEST(AtomicSave, KeepsTheModeOfTheFileItReplaces) {
    ScratchDir dir;
    const auto path = dir / "bridge.gwd";
    WriteFileBytes(path, "old");
    // Mode 0640 differs from the 0644 or 0600 that a new file commonly gets, so it can hardly
    // appear unless the save copies it from the old file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    auto model = Example();
    ASSERT_EQ(WriteStructureFile(*model, path.string(), true, nullptr), 0);
    // The mask drops the set-id and sticky bits, leaving the nine read, write and execute bits to
    // compare.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST(AtomicSave, ReadOnlyFolderLeavesTheOldFile) {
    // Permission bits do not stop root, so the save would succeed there and the expectations would
    // fail.
    if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    ScratchDir dir;
    const auto path = dir / "bridge.gwd";
    WriteFileBytes(path, "old");
    // The file itself stays writable and just the folder refuses new entries. The save therefore
    // has to fail when it creates its temporary file; overwriting the old file in place would have
    // succeeded and lost its contents.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto model = Example();
    std::string error;
    EXPECT_EQ(WriteStructureFile(*model, path.string(), true, &error), 1);
    EXPECT_EQ(ReadFileBytes(path), "old");
}
