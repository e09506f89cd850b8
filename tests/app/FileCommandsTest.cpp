// New, Open, Save, Save As and Exit: the save prompt, titles, file names, messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/SavePrompt.h"
#include "app/Startup.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/RecordedMessages.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// Runs New, Open, Save, Save As, Export DXF and Exit against a recording platform and a scratch
// folder on disk. Answers to message boxes and choices in file dialogs are queued in
// platform.answers and platform.paths before the command, because the command uses them while it
// runs. The tests then compare what was shown with the state that has to agree: SavedFlag, the
// pair HasFileName and CurrentFilePath, the window title and the files written.
const char *const SavePromptText = "The current structure has changes. \nDo you want to save?";

struct FileCommandTest : ::testing::Test {
    ScratchDir scratch;
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    Settings &settings = app->model.settings;

    // A joint and a member drawn since the last save.
    void EditStructure() {
        int16_t a = PutJoint(app->model, 67, 370, SupportHinge);
        int16_t b = PutJoint(app->model, 187, 370, SupportHorizontalRoller);
        PutMember(app->model, a, b);
        // Clears SavedFlag, which is what makes New, Open and Exit show the save prompt.
        MarkStructureChanged(settings);
    }
    std::string Path(const std::string &name) const { return (scratch / name).string(); }
    // Counts exact matches of the save prompt only, so a replace question, an error or the
    // disclaimer in the same recording does not disturb the number.
    size_t PromptsShown() const {
        const auto texts = MessageTexts(platform);
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), SavePromptText));
    }
};

TEST_F(FileCommandTest, NewInSiEmptiesTheStructureAndRetitles) {
    StartProgram(*app);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - Untitled");
    EditStructure();
    // No lets the command go on and drop the changes.
    platform.answers = {MessageAnswer::No};
    RunCommand(*app, CmdNewSmallSi);
    EXPECT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(platform.messages[0].caption, " ");
    EXPECT_EQ(platform.messages[0].style, MessageStyle::YesNoCancel);
    EXPECT_EQ(app->model.JointCount, 0);
    EXPECT_EQ(settings.EnglishUnits, 0);
    EXPECT_EQ(settings.DrawingSizeCode, 156);
    EXPECT_EQ(settings.DrawingSizeFactor, 1);
    EXPECT_EQ(settings.SnapSpacing, 8);
    // An empty new structure counts as saved; the second New below relies on this to run without a
    // prompt.
    EXPECT_EQ(settings.SavedFlag, 1);
    EXPECT_EQ(settings.EditMode, 119);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - Untitled");
    RunCommand(*app, CmdNewLargeEnglish);   // nothing unsaved: no prompt
    // Still the one prompt of the first New, since the recording is not cleared in between.
    EXPECT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(settings.DrawingSizeFactor, 2);
    EXPECT_EQ(settings.SnapSpacing, 10);
}

TEST_F(FileCommandTest, CancelInThePromptKeepsEverything) {
    EditStructure();
    platform.answers = {MessageAnswer::Cancel};
    RunCommand(*app, CmdNewLargeSi);
    EXPECT_EQ(app->model.JointCount, 2);
    // The size is unchanged too: New must have its answer before it touches either the structure
    // or the settings.
    EXPECT_EQ(settings.DrawingSizeCode, 117);
    EXPECT_EQ(settings.SavedFlag, 0);
}

TEST_F(FileCommandTest, YesWithoutASaveKeepsTheStructure) {
    EditStructure();
    platform.answers = {MessageAnswer::Yes};
    platform.paths = {std::nullopt};   // the Save dialog cancelled
    // Yes leads into Save, which has no name yet and so opens the file dialog. New may empty the
    // structure only once that save has succeeded, otherwise the drawing would be lost.
    RunCommand(*app, CmdNewSmallEnglish);
    EXPECT_EQ(app->model.JointCount, 2);
    EXPECT_EQ(settings.SavedFlag, 0);

    // A save that fails to write stops the New as well.
    platform.answers = {MessageAnswer::Yes};
    // The folder does not exist in the scratch directory, so the write fails after a name has been
    // chosen.
    platform.paths = {Path("no-such-folder/bridge")};
    RunCommand(*app, CmdNewSmallEnglish);
    EXPECT_EQ(app->model.JointCount, 2);
    // The recording still holds the messages of the first half, so the newest one is read.
    EXPECT_EQ(platform.messages.back().text, "Error: Cannot write to file");
    EXPECT_EQ(platform.messages.back().caption, "");
}

TEST_F(FileCommandTest, YesSavesThenGoesOn) {
    EditStructure();
    platform.answers = {MessageAnswer::Yes};
    platform.paths = {Path("bridge")};
    RunCommand(*app, CmdNewSmallEnglish);
    EXPECT_EQ(app->model.JointCount, 0);
    std::string text = ReadFileBytes(scratch / "bridge.gwd");
    // The 20 characters of the header plus CR and LF make 22. This is the header written when the
    // name comes from the file dialog; a Save to a known name writes another one.
    EXPECT_EQ(text.substr(0, 22), "GANTRYWORK DATA FILE\r\n");
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - Untitled");
    // With the flag at 0 the kept path is only a proposal: the title says Untitled and the next
    // Save asks for a name.
    EXPECT_EQ(app->file.HasFileName, 0);
    EXPECT_EQ(app->file.CurrentFilePath, Path("bridge.gwd"));   // New keeps it as the proposal
}

TEST_F(FileCommandTest, SaveAsForcesTheExtensionAndRetitles) {
    EditStructure();
    // An extension of three letters is replaced, as .abc is. The two letters of .ab count as part
    // of the name, so .gwd is added after them.
    const std::pair<const char *, const char *> cases[] = {
        {"model", "model.gwd"}, {"model.abc", "model.gwd"}, {"bridge.ab", "bridge.ab.gwd"}};
    for (auto [chosen, written] : cases) {
        SCOPED_TRACE(chosen);
        platform.paths = {Path(chosen)};
        RunCommand(*app, CmdSaveAs);
        EXPECT_TRUE(std::filesystem::exists(scratch / written));
        EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + Path(written));
        EXPECT_EQ(app->file.CurrentFilePath, Path(written));
        EXPECT_EQ(app->file.HasFileName, 1);
        EXPECT_EQ(settings.SavedFlag, 1);
    }
    // model.abc is written as model.gwd, which the first case made: the one question.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "model.gwd already exists.\nDo you want to replace it?");
}

TEST_F(FileCommandTest, ReplacingAFileAsksAboutTheNameWritten) {
    WriteFileBytes(scratch / "bridge.gwd", "old");
    EditStructure();
    // No file called "bridge" exists, only bridge.gwd. The check for an existing file must
    // therefore come after the extension is forced, or the old file would be overwritten without a
    // question.
    platform.paths = {Path("bridge")};
    // No leads back to the file dialog, where no further path is queued, so the command ends
    // without a save.
    platform.answers = {MessageAnswer::No};
    RunCommand(*app, CmdSaveAs);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "bridge.gwd already exists.\nDo you want to replace it?");
    EXPECT_EQ(ReadFileBytes(scratch / "bridge.gwd"), "old");
    EXPECT_EQ(app->file.HasFileName, 0);
    EXPECT_EQ(settings.SavedFlag, 0);

    // The .txt becomes .gwd, so this reaches the same existing file, and Yes now lets it be
    // written.
    platform.paths = {Path("bridge.txt")};
    platform.answers = {MessageAnswer::Yes};
    RunCommand(*app, CmdSaveAs);
    EXPECT_NE(ReadFileBytes(scratch / "bridge.gwd"), "old");
    EXPECT_EQ(app->file.HasFileName, 1);
}

TEST_F(FileCommandTest, NoToReplacingGoesBackToTheFileDialog) {
    WriteFileBytes(scratch / "bridge.gwd", "old");
    EditStructure();
    // The first path is refused at the replace question; the second answers the dialog when it
    // comes back.
    platform.paths = {Path("bridge"), Path("second")};
    platform.answers = {MessageAnswer::No};
    RunCommand(*app, CmdSaveAs);
    // The first dialog proposes nothing because no file has a name yet. The second proposes the
    // refused name with its extension already forced, so the user can edit it.
    EXPECT_EQ(platform.proposedPaths, (std::vector<std::string>{"", Path("bridge.gwd")}));
    EXPECT_EQ(ReadFileBytes(scratch / "bridge.gwd"), "old");
    EXPECT_TRUE(std::filesystem::exists(scratch / "second.gwd"));
    EXPECT_EQ(app->file.CurrentFilePath, Path("second.gwd"));
    EXPECT_EQ(settings.SavedFlag, 1);
}

TEST_F(FileCommandTest, AFailedSaveAsKeepsTheOldName) {
    EditStructure();
    platform.paths = {Path("first")};
    RunCommand(*app, CmdSaveAs);
    // The first save set SavedFlag to 1. Clearing it again gives the last check, after CmdSave,
    // something to prove.
    MarkStructureChanged(settings);
    platform.paths = {Path("missing/second")};
    RunCommand(*app, CmdSaveAs);
    EXPECT_EQ(platform.messages.back().text, "Error: Cannot write to file");
    // The new name may be taken over only after the write has succeeded; taking it earlier would
    // send the next Save to a file that was never written.
    EXPECT_EQ(app->file.CurrentFilePath, Path("first.gwd"));
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + Path("first.gwd"));
    // The next Save still goes to the file that was written, with the Save header.
    RunCommand(*app, CmdSave);
    // 28 characters plus CR and LF make 30. The Save As header would start with capitals, so this
    // also proves that Save rewrote the file.
    EXPECT_EQ(ReadFileBytes(scratch / "first.gwd").substr(0, 30), "Gantrywork v1.77 - DATA FILE\r\n");
    EXPECT_EQ(settings.SavedFlag, 1);
}

TEST_F(FileCommandTest, SaveWithoutANameAsksForOne) {
    EditStructure();
    platform.paths = {Path("asked")};
    // HasFileName is 0, so Save takes the way of Save As, with the file dialog and the forced
    // extension.
    RunCommand(*app, CmdSave);
    EXPECT_TRUE(std::filesystem::exists(scratch / "asked.gwd"));
    EXPECT_EQ(app->file.HasFileName, 1);
}

TEST_F(FileCommandTest, OpenReadsRetitlesAndCountsAsSaved) {
    WriteFileBytes(scratch / "two.gwd",
                   "GANTRYWORK DATA FILE\r\n1 2 1 1 156\r\n1 67 370 0 1 1\r\n2 187 370 0 1 0\r\n"
                   "1 1 2 3 0.015625 3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n"
                   "3 2 0.000000 -1.000000 0.000000\r\n4");
    // Set by hand so that the check below shows Open clearing it: results of the former structure
    // must not be offered for the new one.
    settings.ResultsValid = 1;
    // Leaves the starting mode, so the 119 expected below can only come from Open putting it back.
    RunCommand(*app, CmdMoveJoint);
    platform.paths = {Path("two.gwd")};
    RunCommand(*app, CmdOpen);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(app->model.JointCount, 2);
    EXPECT_EQ(app->model.MemberCount, 1);
    EXPECT_EQ(settings.EnglishUnits, 0);
    EXPECT_EQ(settings.SavedFlag, 1);
    EXPECT_EQ(settings.ResultsValid, 0);
    EXPECT_EQ(settings.EditMode, 119);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + Path("two.gwd"));
    EXPECT_EQ(app->file.HasFileName, 1);
    // Closing right away asks nothing: only the disclaimer.
    RunCommand(*app, CmdExit);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, DisclaimerText);
    EXPECT_EQ(platform.messages[0].caption, "Gantrywork v1.77");
    EXPECT_TRUE(platform.closed);
}

TEST_F(FileCommandTest, ARejectedFileIsNamedAndTheStructureStays) {
    WriteFileBytes(scratch / "bad.gwd", "gantrywork data file 0 0 1 1 117 4");
    EditStructure();
    platform.answers = {MessageAnswer::No};
    platform.paths = {Path("bad.gwd")};
    RunCommand(*app, CmdOpen);
    // Message 0 is the save prompt answered with No; message 1 is the error, which must name the
    // file.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_NE(platform.messages[1].text.find(Path("bad.gwd")), std::string::npos);
    // No to the prompt does not empty the structure by itself. It is replaced only after the file
    // has been read and accepted, and the same holds for the file name.
    EXPECT_EQ(app->model.JointCount, 2);
    EXPECT_EQ(app->file.HasFileName, 0);
    EXPECT_EQ(app->file.CurrentFilePath, "");
}

TEST_F(FileCommandTest, OpenCancelledKeepsTheStructureButNotItsResults) {
    EditStructure();
    settings.SavedFlag = 1;
    settings.ResultsValid = settings.DisplacementsValid = 1;
    platform.paths = {std::nullopt};
    // SavedFlag is 1, so the file dialog comes up without a prompt. The results are dropped even
    // though the dialog is cancelled, so they have to be analysed again.
    RunCommand(*app, CmdOpen);
    EXPECT_EQ(app->model.JointCount, 2);
    EXPECT_EQ(settings.SavedFlag, 1);
    EXPECT_EQ(settings.ResultsValid, 0);
    EXPECT_EQ(settings.DisplacementsValid, 0);
}

TEST_F(FileCommandTest, ClosingWithChanges) {
    EditStructure();
    platform.answers = {MessageAnswer::Cancel};
    // False tells the caller to stay open. Nothing was saved, so the second call below asks again.
    EXPECT_FALSE(CloseSequence(*app));
    EXPECT_EQ(platform.messages.size(), 1u);   // the prompt, no disclaimer
    platform.answers = {MessageAnswer::No};
    EXPECT_TRUE(CloseSequence(*app));
    EXPECT_EQ(platform.messages.back().text, DisclaimerText);
    EXPECT_EQ(platform.messages.back().style, MessageStyle::OkInformation);
}

TEST_F(FileCommandTest, ExportDxfForcesItsExtension) {
    EditStructure();
    platform.paths = {Path("frame.txt")};
    RunCommand(*app, CmdExportDxf);
    EXPECT_TRUE(std::filesystem::exists(scratch / "frame.dxf"));
    // An export is not a save: the .gwd file still lacks the changes, so closing must still
    // prompt.
    EXPECT_EQ(settings.SavedFlag, 0);
    // The first export left frame.dxf behind, so the forced name now meets an existing file.
    platform.paths = {Path("frame")};
    platform.answers = {MessageAnswer::No};
    RunCommand(*app, CmdExportDxf);
    EXPECT_EQ(platform.messages.back().text, "frame.dxf already exists.\nDo you want to replace it?");
}

}  // namespace

TEST_F(FileCommandTest, FileNamedAtStartOpensAsOpenDoesOrSaysWhyNot) {
    const std::string example = SourcePath("examples/warren-truss.gwd").string();
    StartProgram(*app);
    // Counted after StartProgram, so only copies made by opening the file can raise the number.
    const size_t copiesBefore = platform.copies.size();
    OpenStartupFile(*app, example);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_GT(app->model.JointCount, 0);
    EXPECT_EQ(settings.SavedFlag, 1);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + example);
    EXPECT_GT(platform.copies.size(), copiesBefore);   // drawn on the window
    ASSERT_FALSE(platform.cursors.empty());
    EXPECT_EQ(platform.cursors.back(), CursorKind::Normal);

    // A second App on the same platform. The first one showed no message, so the single message
    // expected below belongs to this one.
    auto fresh = std::make_unique<App>(platform);
    StartProgram(*fresh);
    const std::string missing = Path("missing.gwd");
    OpenStartupFile(*fresh, missing);
    ASSERT_EQ(platform.messages.size(), 1u);
    // rfind with position 0 looks only at the start, so a result of 0 means the text begins with
    // this. The reason after the line break is left open.
    EXPECT_EQ(platform.messages[0].text.rfind("Error: Cannot read file " + missing + "\n", 0), 0u);
    EXPECT_EQ(fresh->model.JointCount, 0);
    EXPECT_EQ(fresh->file.HasFileName, 0);
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - Untitled");
    // The cursor must return to normal on the failing path too.
    EXPECT_EQ(platform.cursors.back(), CursorKind::Normal);
}

TEST_F(FileCommandTest, FileNamesShowTheirControlCharactersEscaped) {
    // A real line feed and a real escape byte in the name; the \x1b ends at the bracket, which is
    // no hex digit.
    const std::string name = "new\nline\x1b[31m.gwd";
    WriteFileBytes(scratch / name, ReadFileBytes(SourcePath("examples/warren-truss.gwd")));
    StartProgram(*app);
    OpenStartupFile(*app, Path(name));
    // Only the shown text is escaped. The file was opened under its real name, so escaping must
    // not reach the path used on disk.
    EXPECT_EQ(platform.title, "Gantrywork v1.77 - " + Path("new\\x0Aline\\x1B[31m.gwd"));
    platform.paths = {Path(name)};
    platform.answers = {MessageAnswer::No};
    RunCommand(*app, CmdSaveAs);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, "new\\x0Aline\\x1B[31m.gwd already exists.\nDo you want to replace it?");
    // No such file exists, so this checks the escaping in the error message as well.
    OpenStartupFile(*app, Path("gone\r.gwd"));
    EXPECT_EQ(platform.messages.back().text.rfind("Error: Cannot read file " + Path("gone\\x0D.gwd") + "\n", 0), 0u);
}
