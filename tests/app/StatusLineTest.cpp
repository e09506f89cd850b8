// The status line names the mode in force on either bar, says what a click does and whether
// the structure has unsaved changes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MouseTestSupport.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "app/StatusLine.h"

namespace {

// Drives a started program with commands, directly set modes and mouse gestures, then reads the
// mode, hint and saved texts back through StatusLine(app). The tests share this fixture's setup
// but not its state: each gets a new program. Within a test the language and mode carry over from
// step to step, so the loops choose the language by command before they check any words.
class StatusLineTest : public MouseTest {
protected:
    void SetUp() override { StartProgram(app); }
};

// Runs every marked mode item and the four load directions in each language, counting the modes
// and collecting their names. The set drops duplicates, so equal sizes at the end mean distinct
// names.
TEST_F(StatusLineTest, EveryModeItemOfEitherBarIsNamedInItsLanguage) {
    for (Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language command comes first because the status line is expected to speak the
        // language of the bar in force.
        RunCommand(app, language == Language::English ? CmdEnglish : CmdSpanish);
        std::set<std::string> names;
        size_t modes = 0;
        for (const MenuNode *item : MenuItems(MenuBar(language))) {
            if (item->group != MarkGroup::Mode) continue;
            SCOPED_TRACE(item->caption);
            RunCommand(app, item->id);
            const StatusLineText line = StatusLine(app);
            EXPECT_FALSE(line.mode.empty());
            EXPECT_FALSE(line.hint.empty());
            // Both Add items lead to the same mode and name. Leaving CmdAddJoint out of the count
            // lets CmdAddMember stand for the pair; counting both would put modes one above names.
            if (item->id != CmdAddJoint) ++modes, names.insert(line.mode);   // Add is one mode with two items
        }
        // The load directions are modes whose items carry no mark.
        for (int16_t load : {CmdLoadUp, CmdLoadDown, CmdLoadLeft, CmdLoadRight}) {
            RunCommand(app, load);
            EXPECT_FALSE(StatusLine(app).hint.empty());
            ++modes, names.insert(StatusLine(app).mode);
        }
        EXPECT_EQ(names.size(), modes) << "two modes share a name";
    }
}

TEST_F(StatusLineTest, TheUsersWordsForAddMoveAndTheResults) {
    const struct {
        Language language;
        int16_t command;
        int16_t mode;   // set as Analyze and About leave it
        const char *words;
    } cases[] = {
        {Language::English, CmdAddMember, 0, "Add joints and members"},
        {Language::English, CmdMoveJoint, 0, "Move joint"},
        {Language::English, 0, ModeResults, "Results shown \xE2\x80\x94 choose a mode to edit"},
        {Language::Spanish, CmdAddJoint, 0, "Añadir junturas y miembros"},
        {Language::Spanish, CmdMoveJoint, 0, "Mover juntura"},
        {Language::Spanish, 0, ModeResults, "Resultados mostrados \xE2\x80\x94 elija un modo para editar"},
        {Language::English, 0, ModeAbout, "About Gantrywork"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        RunCommand(app, c.language == Language::English ? CmdEnglish : CmdSpanish);
        if (c.command != 0) RunCommand(app, c.command);
        // A zero in either column means that step is skipped, so a row picks its mode by a command
        // or by writing EditMode directly.
        if (c.mode != 0) settings.EditMode = c.mode;
        EXPECT_EQ(StatusLine(app).mode, c.words);
    }
    // After Analyze the hint tells how to go back to editing.
    RunCommand(app, CmdEnglish);
    settings.EditMode = ModeResults;
    EXPECT_NE(StatusLine(app).hint.find("to edit again"), std::string::npos);
}

// Follows one drag from press to release and watches the hint and the saved text change, then
// discards the changes through a new structure.
TEST_F(StatusLineTest, TheUnsavedStateFollowsTheSavePromptsFlagAndAGestureTellsOfEsc) {
    EXPECT_EQ(StatusLine(app).saved, "");
    // Copied before the gesture, so the hint can be shown to return once the button is up.
    const std::string addHint = StatusLine(app).hint;
    MoveTo(97, 300);
    Press(97, 300);
    MoveTo(197, 300);
    EXPECT_EQ(StatusLine(app).hint, "Release the button to finish; Esc cancels.");
    Release(197, 300);
    EXPECT_EQ(StatusLine(app).hint, addHint);
    EXPECT_EQ(StatusLine(app).saved, "Unsaved changes");
    RunCommand(app, CmdSpanish);
    EXPECT_EQ(StatusLine(app).saved, "Cambios sin guardar");
    // The answer is queued before the command because the save prompt is raised while that command
    // runs. Answering No lets the new structure replace the changed one, and the unsaved text
    // clears.
    platform.answers.push_back(MessageAnswer::No);
    RunCommand(app, CmdNewSmallEnglish);
    EXPECT_EQ(StatusLine(app).saved, "");
}

}  // namespace
