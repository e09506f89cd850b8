// File, Open Recent: the list's order and bound, its items on both bars, a file gone, a drop.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/RecentFiles.h"
#include "app/Startup.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// Drives the list of recent files through the same commands the menus run, against a started
// program on the recording platform and copies of example files in a scratch folder. A test queues
// the paths and answers that the dialogs will give in platform.paths and platform.answers before
// it runs a command, then checks app->recent.paths, the menu items and the recorded messages. The
// list has the newest file at index 0, and the item CmdRecentFile1 + n stands for entry n. The App
// is built from the platform, so platform has to stay declared before app: members are destroyed
// in reverse order.
struct RecentFilesTest : ::testing::Test {
    ScratchDir scratch;
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);

    void SetUp() override { StartProgram(*app); }
    // A copy of an example under the name, in the scratch folder.
    std::string Example(const std::string &name, const char *example = "pratt-truss.gwd") {
        // copy_file throws when the target exists, so a test must use each name once.
        const std::filesystem::path path = scratch / name;
        std::filesystem::copy_file(SourcePath(std::string("examples/") + example), path);
        return path.string();
    }
    // The reference points into the menu itself, so read it before running a command that changes
    // the list. An id missing from the bar throws in at().
    const MenuItemState &Item(Language language, int16_t id) const { return app->menus.Bar(language).items.at(id); }
    // The path is queued first because the command asks for it while it runs. If the structure has
    // unsaved changes, queue an answer to the save prompt as well.
    void Open(const std::string &path) {
        platform.paths.push_back(path);
        RunCommand(*app, CmdOpen);
    }
};

TEST_F(RecentFilesTest, OpenedAndSavedFilesGoFirstOnceEachAndTheNinthDropsTheOldest) {
    std::vector<std::string> files;
    for (int i = 1; i <= 9; ++i) {
        std::string name = "f";   // by appends: GCC 12 at -O3 warns on "literal" + string
        name += std::to_string(i);
        name += ".gwd";
        files.push_back(Example(name));
    }
    Open(files[0]);
    Open(files[1]);
    Open(files[0]);   // again: moves to the head, not listed twice
    EXPECT_EQ(app->recent.paths, (std::vector<std::string>{files[0], files[1]}));
    // With files[2] to files[8] opened, nine different files have been used and eight fit. The
    // list is now files[8] down to files[2], then files[0]; files[1] is the one pushed out,
    // because files[0] was opened again after it.
    for (int i = 2; i < 9; ++i) Open(files[i]);
    ASSERT_EQ(app->recent.paths.size(), MaxRecentFiles);
    EXPECT_EQ(app->recent.paths.front(), files[8]);
    EXPECT_EQ(app->recent.paths.back(), files[0]);   // reopened after files[1], which went
    // Save As puts the new name first; Save keeps it there.
    const std::string saved = (scratch / "saved.gwd").string();
    platform.paths.push_back((scratch / "saved").string());   // the extension is forced
    RunCommand(*app, CmdSaveAs);
    EXPECT_EQ(app->recent.paths.front(), saved);
    Open(files[3]);
    // Save writes to the current file and asks for no path, so nothing is queued for it.
    RunCommand(*app, CmdSave);
    EXPECT_EQ(app->recent.paths[0], files[3]);
    EXPECT_EQ(app->recent.paths[1], saved);
    // A file that is not read is not listed.
    const std::string before = app->recent.paths.front();
    WriteFileBytes(scratch / "broken.gwd", "not a structure\r\n");
    Open((scratch / "broken.gwd").string());
    EXPECT_EQ(app->recent.paths.front(), before);
}

// A new program lists nothing, so the first item starts hidden and the clear command disabled.
// Both language bars are checked each time, as the user can switch between them without the list
// changing.
TEST_F(RecentFilesTest, ItemsShowTheFilesOnBothBarsAndHideTheRest) {
    const std::string first = Example("a&b.gwd");
    const std::string second = Example("second.gwd");
    for (Language language : {Language::English, Language::Spanish}) {
        EXPECT_FALSE(Item(language, CmdRecentFile1).visible);
        EXPECT_FALSE(Item(language, CmdClearRecent).enabled);
    }
    Open(first);
    Open(second);
    for (Language language : {Language::English, Language::Spanish}) {
        EXPECT_EQ(Item(language, CmdRecentFile1).caption, "&1 " + second);
        // A single & in a caption marks the shortcut letter, as in "&1 ", so one in a file name is
        // doubled to be shown as itself.
        const std::string doubled = (scratch / "a&&b.gwd").string();   // no mnemonic
        EXPECT_EQ(Item(language, CmdRecentFile1 + 1).caption, "&2 " + doubled);
        EXPECT_TRUE(Item(language, CmdRecentFile1 + 1).visible);
        EXPECT_FALSE(Item(language, CmdRecentFile1 + 2).visible);
        EXPECT_TRUE(Item(language, CmdClearRecent).enabled);
    }
    // A long name is shortened in the middle, its file name kept whole.
    const std::string deep = (scratch / std::string(80, 'x')).string() + ".gwd";
    // The file does not exist, which setting the list does not mind. Its name alone has 84
    // characters, more than the caption may hold, so the test looks at the dots and the tail.
    SetRecentFiles(*app, {deep});
    const std::string &shown = Item(Language::English, CmdRecentFile1).caption;
    EXPECT_LT(shown.size(), 72u);
    EXPECT_NE(shown.find("..."), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 8), "xxxx.gwd");
    const uint32_t revision = app->recent.revision;
    RunCommand(*app, CmdClearRecent);
    EXPECT_TRUE(app->recent.paths.empty());
    EXPECT_GT(app->recent.revision, revision);   // the desktop stores the empty list
    EXPECT_FALSE(Item(Language::Spanish, CmdRecentFile1).visible);
}

TEST_F(RecentFilesTest, ChoosingAFileOpensItAfterTheSavePromptAndAGoneFileIsRemovedWithAMessage) {
    const std::string pratt = Example("pratt.gwd");
    const std::string gone = Example("gone.gwd");
    SetRecentFiles(*app, {gone, pratt});
    std::filesystem::remove(gone);
    // The joint is put into the model directly, so the change has to be marked by hand; without
    // that no save prompt would appear below.
    PutJoint(app->model, 67, 370, SupportHinge);
    MarkStructureChanged(app->model.settings);
    RunCommand(*app, CmdRecentFile1);
    ASSERT_EQ(platform.messages.size(), 1u);   // no save prompt for a file that is not there
    EXPECT_EQ(platform.messages[0].text,
              "The file\n" + gone + "\nno longer exists. It has been removed from the list of recent files.");
    EXPECT_EQ(platform.messages[0].caption, "Open Recent");
    EXPECT_EQ(app->recent.paths, (std::vector<std::string>{pratt}));
    EXPECT_EQ(app->model.JointCount, 1);
    platform.answers.push_back(MessageAnswer::Cancel);
    // The same command now means the other file: with the missing one removed, pratt.gwd has moved
    // up to the first place.
    RunCommand(*app, CmdRecentFile1);
    EXPECT_EQ(app->model.JointCount, 1);   // the prompt's Cancel keeps the structure
    platform.answers.push_back(MessageAnswer::No);
    RunCommand(*app, CmdRecentFile1);
    EXPECT_GT(app->model.JointCount, 1);
    EXPECT_EQ(app->file.CurrentFilePath, pratt);
    EXPECT_EQ(app->model.settings.SavedFlag, 1);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + pratt);
    RunCommand(*app, CmdSpanish);
    std::filesystem::remove(pratt);
    RunCommand(*app, CmdRecentFile1);
    // Earlier messages are still in the record, so the newest is taken from the back. Its caption
    // follows the language just chosen.
    EXPECT_EQ(platform.messages.back().caption, "Abrir Reciente");
    EXPECT_TRUE(app->recent.paths.empty());
}

TEST_F(RecentFilesTest, AStoredListIsCleanedAndTheDropTakesDataFilesOnly) {
    // The list holds an empty entry, a repeated one and one with a zero byte inside, which the
    // explicit length 4 keeps in the string. Those three go and the first /a.gwd stays, so /a, /b
    // and /n0 to /n5 fill the eight places. None of these files exists, so existence is not a
    // condition here.
    std::vector<std::string> stored = {"", "/a.gwd", "/b.gwd", "/a.gwd", std::string("/c\0d", 4)};
    for (int i = 0; i < 10; ++i) {
        std::string name = "/n";
        name += std::to_string(i);
        name += ".gwd";
        stored.push_back(name);
    }
    SetRecentFiles(*app, stored);
    ASSERT_EQ(app->recent.paths.size(), MaxRecentFiles);
    EXPECT_EQ(app->recent.paths[0], "/a.gwd");
    EXPECT_EQ(app->recent.paths[1], "/b.gwd");
    EXPECT_EQ(app->recent.paths[2], "/n0.gwd");
    // Capitals in the extension are accepted, but it must be the last one and must follow a name:
    // .gwd alone does not count.
    for (const auto &[name, taken] : std::vector<std::pair<std::string, bool>>{
             {"/x/bridge.gwd", true}, {"/x/BRIDGE.GWD", true}, {"/x/bridge.gwd.txt", false},
             {"/x/bridge.dxf", false}, {"/x/.gwd", false}, {"/x/gwd", false}, {"", false}})
        EXPECT_EQ(IsStructureFileName(name), taken) << name;
    const std::string pratt = Example("dropped.gwd");
    const std::string text = (scratch / "notes.txt").string();
    WriteFileBytes(text, "hello\r\n");
    // A file of another kind is ignored without a message, and the structure stays empty.
    OpenDroppedFile(*app, text);
    EXPECT_EQ(app->model.JointCount, 0);
    EXPECT_TRUE(platform.messages.empty());
    PutJoint(app->model, 67, 370, SupportHinge);
    MarkStructureChanged(app->model.settings);
    platform.answers.push_back(MessageAnswer::Cancel);
    // A dropped data file goes through the same save prompt as a chosen one: Cancel keeps the one
    // joint, and No lets the file replace it and puts it first in the list.
    OpenDroppedFile(*app, pratt);
    EXPECT_EQ(app->model.JointCount, 1);
    ASSERT_EQ(platform.messages.size(), 1u);   // the save prompt
    platform.answers.push_back(MessageAnswer::No);
    OpenDroppedFile(*app, pratt);
    EXPECT_GT(app->model.JointCount, 1);
    EXPECT_EQ(app->recent.paths.front(), pratt);
    EXPECT_EQ(app->model.settings.EditMode, ModeAdd);
}

}  // namespace
