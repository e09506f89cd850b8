// File, Open on a file the reader refuses: the structure, settings, title, file name and the
// picture on screen stay as they were, and the user is told which file could not be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "io/StructureFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/TestSupport.h"

namespace {

// Everything of the program a rejected open must not touch.
struct Snapshot {
    std::string structure, title, path;
    int16_t hasFileName, sizeCode, factor, english, snap, editMode, saved;
    Image screen;

    explicit Snapshot(const App &app, const RecordingPlatform &platform)
        : structure(StructureFileText(app.model, true)), title(platform.title), path(app.file.CurrentFilePath),
          hasFileName(app.file.HasFileName), sizeCode(app.model.settings.DrawingSizeCode),
          factor(app.model.settings.DrawingSizeFactor), english(app.model.settings.EnglishUnits),
          snap(app.model.settings.SnapSpacing), editMode(app.model.settings.EditMode),
          saved(app.model.settings.SavedFlag), screen(platform.window) {}
    bool operator==(const Snapshot &) const = default;
};

}  // namespace

TEST(OpenRejection, EveryRefusedFileLeavesTheProgramAsItWas) {
    ScratchDir scratch;
    const std::string example = ReadFileBytes(SourcePath("examples/si-bridge.gwd"));
    // Bad files: every cut of a good file short of its last load, and a few of other kinds.
    std::vector<std::pair<std::string, std::string>> files;
    for (size_t at = 0; at < example.size(); ++at) {
        if (at == 0 || (example[at] == ' ' && example[at - 1] != ' ')) files.push_back({"cut", example.substr(0, at)});
    }
    files.push_back({"binary", std::string("\x7f" "ELF\0\1\2", 7)});
    files.push_back({"lower case header", "gantrywork data file 0 0 1 1 117 4"});
    files.push_back({"joint 0", "GANTRYWORK DATA FILE 1 2 1 1 118 1 60 60 0 1 1 2 90 60 0 1 0 1 0 2 3 0.1 1 260 3 1 0 0 0 3 2 0 0 0 4"});
    files.push_back({"section", "GANTRYWORK DATA FILE 1 2 1 1 118 1 60 60 0 1 1 2 90 60 0 1 0 1 1 2 3 0.1 1 999 3 1 0 0 0 3 2 0 0 0 4"});

    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    StartProgram(*app);
    const std::string good = (scratch / "good.gwd").string();
    WriteFileBytes(good, ReadFileBytes(SourcePath("examples/pratt-truss.gwd")));
    platform.paths = {good};
    RunCommand(*app, CmdOpen);
    ASSERT_EQ(app->model.JointCount, 16);
    RunCommand(*app, CmdShowGrid);   // the grid off: a setting on screen that a reset would lose

    size_t refused = 0;
    for (const auto &[kind, text] : files) {
        const std::filesystem::path bad = scratch / "bad.gwd";
        WriteFileBytes(bad, text);
        std::string reason;
        auto probe = std::make_unique<Model>();
        if (ReadStructureText(*probe, text, &reason) == 0) continue;   // a cut that still reads
        SCOPED_TRACE(kind + ": " + reason);
        ++refused;
        const Snapshot before(*app, platform);
        platform.messages.clear();
        platform.paths = {bad.string()};
        RunCommand(*app, CmdOpen);
        const Snapshot after(*app, platform);
        EXPECT_EQ(after.structure, before.structure);
        EXPECT_EQ(after.title, before.title);
        EXPECT_EQ(after.path, before.path);

        EXPECT_TRUE(after == before);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Error: Cannot read file " + bad.string() + "\n" + reason);
        EXPECT_EQ(platform.messages[0].style, MessageStyle::OkError);
    }
    EXPECT_GT(refused, 100u);

    // A missing file, a folder and a named pipe (which nobody writes) are refused the same way.
    const std::filesystem::path fifo = scratch / "pipe.gwd";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path &path : {scratch / "missing.gwd", scratch.Path(), fifo}) {
        const Snapshot before(*app, platform);
        platform.messages.clear();
        platform.paths = {path.string()};
        RunCommand(*app, CmdOpen);
        EXPECT_TRUE(Snapshot(*app, platform) == before) << path;
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].style, MessageStyle::OkError);
    }
    EXPECT_EQ(platform.messages[0].text, "Error: Cannot read file " + fifo.string() + "\ncannot open: it is not a regular file");
}
