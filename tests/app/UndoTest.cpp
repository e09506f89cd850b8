// Undo and redo through the mouse handlers, the editor dialogs and the commands: every step
// gives back the file text exactly, the saved point, the bound, and a gesture in progress,
// which Esc drops alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MouseTestSupport.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/EditorDialogs.h"
#include "app/MenuState.h"
#include "app/Startup.h"
#include "app/Mouse.h"
#include "app/UndoHistory.h"
#include "io/StructureFile.h"
#include "support/TestSupport.h"

namespace {

// Drives the editor through simulated mouse gestures, menu commands and dialog calls, and compares
// the structure's file text before and after undo, redo and Esc. The fixture starts the history
// only after the triangle is drawn, so the drawing is no step and each test begins with nothing to
// undo. Two parameterized suites build on it: one takes single changes through undo and redo, the
// other breaks off gestures with Esc. The remaining tests cover sequences, the saved mark,
// commands given during a drag, New and Open, and the bound on the history.
class UndoTest : public MouseTest {
public:
    // The steps of the table below act through these.
    using MouseTest::app;
    using MouseTest::Click;
    using MouseTest::Drag;

protected:
    void SetUp() override {
        StartProgram(app);
        DrawTriangle();
        StartHistory(app);
    }
    // Two equal texts stand for two equal structures. Whatever the file text leaves out needs a
    // check of its own.
    std::string Text() const { return StructureFileText(model, true); }
    // The caption names the step that Undo would take back, as in "&Undo Add Member"; with nothing
    // to undo it is the bare "&Undo".
    std::string UndoCaption(Language language = Language::English) const {
        return app.menus.Bar(language).items.at(CmdUndo).caption;
    }
};

// One change and the name Undo must give it. The step has to alter the file text, or its test
// stops early.
struct StepCase {
    const char *name;
    const char *caption;           // the Undo item after the step
    std::function<void(UndoTest &)> step;
    // Null where the drawn triangle is enough; the remove-support row uses it to place the hinge
    // that its step takes away.
    std::function<void(UndoTest &)> prepare = nullptr;   // before the history starts
};

// Every row gets a fresh fixture, so no step builds on another row's change.
class UndoEachStep : public UndoTest, public testing::WithParamInterface<StepCase> {};

// Goes through do, undo, redo and undo again. The second undo shows that redo put the step back
// into the history, not just the text back into the model.
TEST_P(UndoEachStep, UndoGivesBackTheFileTextAndRedoTheChange) {
    const StepCase &c = GetParam();
    // The preparation is itself a change and would leave Undo enabled. Restarting the history
    // makes the prepared structure the state that undo ends at.
    if (c.prepare) {
        c.prepare(*this);
        StartHistory(app);
    }
    const std::string before = Text();
    EXPECT_FALSE(IsMenuItemEnabled(app.menus, Language::English, CmdUndo));
    c.step(*this);
    const std::string after = Text();
    // A gesture that missed its target would leave both texts equal, and the comparisons after it
    // would say nothing about undo.
    ASSERT_NE(after, before) << "the step changed nothing";
    EXPECT_EQ(UndoCaption(), c.caption);
    EXPECT_TRUE(IsMenuItemEnabled(app.menus, Language::English, CmdUndo));
    RunCommand(app, CmdUndo);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(settings.ResultsValid, 0);
    // Redo is looked up on the Spanish bar and Undo on the English one, so both bars have to
    // follow the history.
    EXPECT_TRUE(IsMenuItemEnabled(app.menus, Language::Spanish, CmdRedo));
    RunCommand(app, CmdRedo);
    EXPECT_EQ(Text(), after);
    RunCommand(app, CmdUndo);
    EXPECT_EQ(Text(), before);
}

// The same gesture means different things in different modes, so the mode command runs first. The
// callback finishes before this returns, so it may capture the caller's variables by reference.
void InMode(UndoTest &t, int16_t mode, std::function<void()> act) {
    RunCommand(t.app, mode);
    act();
}

// The points refer to the drawn triangle: (97, 300) and (197, 200) hit joints, and (197, 300) hits
// the lower member halfway along. The split row starts its drag on that member. The merge row lets
// go at (99, 302), two pixels off the joint in each direction, so a near hit has to merge too.
INSTANTIATE_TEST_SUITE_P(
    Steps, UndoEachStep,
    testing::Values(
        StepCase{"member", "&Undo Add Member", [](UndoTest &t) { InMode(t, CmdAddMember, [&] { t.Drag(297, 300, 397, 200); }); }},
        StepCase{"joint", "&Undo Add Joint", [](UndoTest &t) { InMode(t, CmdAddMember, [&] { t.Click(497, 100); }); }},
        StepCase{"split", "&Undo Add Member", [](UndoTest &t) { InMode(t, CmdAddMember, [&] { t.Drag(197, 300, 197, 400); }); }},
        StepCase{"move joint", "&Undo Move Joint", [](UndoTest &t) { InMode(t, CmdMoveJoint, [&] { t.Drag(197, 200, 217, 150); }); }},
        StepCase{"merge", "&Undo Merge Joints", [](UndoTest &t) { InMode(t, CmdMoveJoint, [&] { t.Drag(197, 200, 99, 302); }); }},
        StepCase{"move structure", "&Undo Move Structure",
                 [](UndoTest &t) { InMode(t, CmdMoveStructure, [&] { t.Drag(100, 100, 140, 110); }); }},
        StepCase{"delete member", "&Undo Delete Member", [](UndoTest &t) { InMode(t, CmdDeleteMember, [&] { t.Click(197, 300); }); }},
        StepCase{"delete joint", "&Undo Delete Joint", [](UndoTest &t) { InMode(t, CmdDeleteJoint, [&] { t.Click(197, 200); }); }},
        StepCase{"support", "&Undo Support", [](UndoTest &t) { InMode(t, CmdAddHinge, [&] { t.Click(97, 300); }); }},
        StepCase{"remove support", "&Undo Support",
                 [](UndoTest &t) { InMode(t, CmdRemoveSupport, [&] { t.Click(97, 300); }); },
                 [](UndoTest &t) { InMode(t, CmdAddHinge, [&] { t.Click(97, 300); }); }},
        StepCase{"load", "&Undo Load", [](UndoTest &t) { InMode(t, CmdLoadDown, [&] { t.Click(197, 200); }); }},
        StepCase{"material", "&Undo Material Type",
                 [](UndoTest &t) {
                     // Picks the material that the click then applies. A member given the material
                     // it already has would leave the text unchanged and fail the row.
                     RunCommand(t.app, CmdBAL8D2);
                     InMode(t, CmdChangeMaterial, [&] { t.Click(197, 300); });
                 }},
        StepCase{"fixity", "&Undo Fixity",
                 [](UndoTest &t) {
                     // Like the material above, the default is set first so that the click has
                     // something to change.
                     RunCommand(t.app, CmdDefaultPinned);
                     InMode(t, CmdChangeFixity, [&] { t.Click(197, 300); });
                 }},
        StepCase{"member properties", "&Undo Member Properties",
                 [](UndoTest &t) {
                     // The right press picks the member under the pointer; calling the OK handler
                     // directly then stands for entering 7.5 and confirming.
                     OnRightButtonDown(t.app, At(197, 300));
                     MemberPropertiesDialogOk(t.app, "7.5");
                 }}),
    [](const testing::TestParamInfo<StepCase> &info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in these names, so "move joint"
        // becomes "move_joint".
        for (char &c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(UndoTest, ASequenceUndoneReturnsEveryEarlierTextAndRedoneEveryLaterOne) {
    // texts[i] is the structure after i steps, with texts[0] the untouched triangle.
    std::vector<std::string> texts{Text()};
    RunCommand(app, CmdAddMember);
    Drag(297, 300, 397, 200);
    texts.push_back(Text());
    RunCommand(app, CmdMoveJoint);
    // Moves the joint that the first drag created, so this step rests on the one before it and the
    // two can only be undone in reverse.
    Drag(397, 200, 417, 180);
    texts.push_back(Text());
    RunCommand(app, CmdAddHinge);
    Click(97, 300);
    texts.push_back(Text());
    // With four texts i runs 3, 2, 1, and the undo at i = 3 must give texts[2]. The loop ends
    // before 0, where the unsigned i - 1 would wrap round.
    for (size_t i = texts.size() - 1; i > 0; --i) {
        RunCommand(app, CmdUndo);
        EXPECT_EQ(Text(), texts[i - 1]) << i;
    }
    EXPECT_FALSE(IsMenuItemEnabled(app.menus, Language::English, CmdUndo));
    EXPECT_EQ(UndoCaption(), "&Undo");
    for (size_t i = 1; i < texts.size(); ++i) {
        RunCommand(app, CmdRedo);
        EXPECT_EQ(Text(), texts[i]) << i;
    }
    // Redone to the end, the hinge is the latest step again, and Undo names it on the Spanish bar
    // as well.
    EXPECT_EQ(UndoCaption(Language::Spanish), "&Deshacer Soporte");
}

TEST_F(UndoTest, ANewChangeAfterAnUndoClearsTheRedo) {
    RunCommand(app, CmdAddMember);
    Drag(297, 300, 397, 200);
    RunCommand(app, CmdUndo);
    EXPECT_TRUE(CanRedo(app));
    // No mode is chosen again: the drag relies on Add Member staying in force across the undo.
    Drag(97, 300, 97, 200);
    EXPECT_FALSE(CanRedo(app));
    EXPECT_FALSE(IsMenuItemEnabled(app.menus, Language::English, CmdRedo));
    EXPECT_EQ(app.menus.Bar(Language::English).items.at(CmdRedo).caption, "&Redo");
}

TEST_F(UndoTest, UndoingBackToTheSavedStateClearsTheUnsavedMark) {
    ScratchDir folder;
    // With a path and HasFileName set beforehand, CmdSave can write without asking for a name.
    app.file.CurrentFilePath = (folder / "bridge.gwd").string();
    app.file.HasFileName = 1;
    RunCommand(app, CmdSave);
    ASSERT_EQ(settings.SavedFlag, 1);
    RunCommand(app, CmdAddMember);
    Drag(297, 300, 397, 200);
    EXPECT_EQ(settings.SavedFlag, 0);
    RunCommand(app, CmdUndo);
    EXPECT_EQ(settings.SavedFlag, 1);   // no save prompt: this is the file on disk
    // Redo leaves the saved state again, so the flag must fall: it depends on which state is
    // reached, not on having used the history.
    RunCommand(app, CmdRedo);
    EXPECT_EQ(settings.SavedFlag, 0);
}

TEST_F(UndoTest, UndoDuringAGestureCancelsItFirst) {
    const std::string before = Text();
    RunCommand(app, CmdAddMember);
    Drag(297, 300, 397, 200);
    const std::string drawn = Text();
    // A press without a release keeps the gesture open, which Drag, a whole gesture, could not do.
    MoveTo(397, 200);
    Press(397, 200);
    MoveTo(450, 120);   // a member on its way
    ASSERT_EQ(settings.DrawingMember, 1);
    RunCommand(app, CmdUndo);
    EXPECT_EQ(settings.DrawingMember, 0);
    EXPECT_EQ(Text(), drawn);   // only the gesture went
    RunCommand(app, CmdUndo);
    EXPECT_EQ(Text(), before);
    // The history has no step left to undo here, so the next undo has only the open drag to
    // cancel.
    RunCommand(app, CmdMoveJoint);
    MoveTo(197, 200);
    Press(197, 200);
    MoveTo(250, 150);
    RunCommand(app, CmdUndo);   // the dragged joint goes back where it was
    EXPECT_EQ(settings.MovingJoint, 0);
    EXPECT_EQ(Text(), before);
}

TEST_F(UndoTest, ACommandDuringADragPutsItBackAndTheHistoryGoesOn) {
    const std::string before = Text();
    // Both modes start from the same press on a joint, and each pass must end with the first text,
    // so the second begins on an unchanged triangle.
    for (int16_t mode : {CmdMoveJoint, CmdMoveStructure}) {
        SCOPED_TRACE(mode);
        RunCommand(app, mode);
        MoveTo(197, 200);
        Press(197, 200);
        MoveTo(250, 150);
        RunCommand(app, CmdRemoveSupport);   // another mode while the button is still down
        EXPECT_EQ(settings.MovingJoint, 0);
        EXPECT_EQ(settings.MovingStructure, 0);
        EXPECT_EQ(Text(), before);
        // The button comes up after the drag was already put back. This late release must neither
        // move anything nor record a step.
        Release(260, 140);
        EXPECT_EQ(Text(), before);
        EXPECT_FALSE(CanUndo(app));
    }
    // The next change is a step of its own.
    RunCommand(app, CmdMoveJoint);
    Drag(197, 200, 217, 180);
    ASSERT_NE(Text(), before);
    RunCommand(app, CmdUndo);
    EXPECT_EQ(Text(), before);
}

TEST_F(UndoTest, NewAndOpenStartANewHistory) {
    RunCommand(app, CmdAddMember);
    Drag(297, 300, 397, 200);
    // The platform replies from queued answers, so the No has to be waiting before the command
    // brings up the prompt.
    platform.answers.push_back(MessageAnswer::No);   // do not save the changes
    RunCommand(app, CmdNewSmallEnglish);
    EXPECT_FALSE(CanUndo(app));
    EXPECT_FALSE(CanRedo(app));
    platform.paths.push_back(SourcePath("examples/pratt-truss.gwd").string());
    RunCommand(app, CmdOpen);
    // Had the open failed, the empty history left by New would let the last check pass for
    // nothing.
    ASSERT_EQ(app.file.HasFileName, 1);
    EXPECT_FALSE(CanUndo(app));
}

TEST_F(UndoTest, TheHistoryKeepsItsBoundAndDropsTheOldestSteps) {
    // The largest structure the tables hold: every step's text is as long as one can be.
    for (int16_t j = static_cast<int16_t>(model.JointCount + 1); j <= MaxJoints; ++j) {
        RunCommand(app, CmdAddMember);
        // Lays the joints out in rows of 90, 6 pixels apart, with 60 between rows: j = 95 is
        // column 5 of row 1, at x = 37 + 30 = 67 and y = 60 + 60 = 120.
        Click(37 + 6 * (j % 90), 60 + 60 * (j / 90));
    }
    StartHistory(app);
    const std::string first = Text();
    for (size_t i = 0; i < MaxUndoSteps + 20; ++i) {
        // x flips on each turn, so neighbouring states always differ: i = 0, 1, 2 give (x, y)
        // pairs of (100, 200), (101, 200) and (100, 201).
        model.JointTable[1].x = static_cast<int16_t>(100 + i % 2);   // each a change of the file
        model.JointTable[2].y = static_cast<int16_t>(200 + (i / 2) % 50);
        // Writing to the tables directly bypasses the mouse handlers, so the step has to be
        // recorded by hand.
        RecordStructureChange(app, StepKind::MoveJoint);
    }
    EXPECT_LE(app.history.steps.size(), MaxUndoSteps);
    EXPECT_LE(app.history.bytes, MaxUndoBytes);
    // A lower limit as well, or a history that threw away nearly everything would satisfy both
    // bounds.
    EXPECT_GE(app.history.steps.size(), 1000u);
    EXPECT_NE(app.history.states.front(), first);   // the oldest went
    size_t undone = 0;
    while (CanUndo(app)) {
        RunCommand(app, CmdUndo);
        ++undone;
    }
    // Undone steps stay in the list for redo, so its size still counts them all after the loop,
    // and each one kept must have been undoable.
    EXPECT_EQ(undone, app.history.steps.size());
}

// The name goes into the test name unchanged, so it can hold no spaces.
struct GestureCase {
    const char *name;
    int16_t mode;
    int x1, y1, x2, y2;   // the press and where the pointer is when Esc comes
};

class EscapeEachGesture : public UndoTest, public testing::WithParamInterface<GestureCase> {};

// Esc mid-gesture; the release that follows changes nothing and makes no undo step.
TEST_P(EscapeEachGesture, LeavesTheStructureAsBeforeThePress) {
    const GestureCase &c = GetParam();
    RunCommand(app, c.mode);
    const std::string before = Text();
    // Read before the press and not assumed, because Esc has to leave the flag at whatever value
    // it had.
    const int16_t savedFlag = settings.SavedFlag;
    MoveTo(c.x1, c.y1);
    Press(c.x1, c.y1);
    MoveTo(c.x2, c.y2);
    OnEscapeKey(app);
    EXPECT_TRUE(DrawingAreaShownAsDrawn());   // no rubber band, preview or line is left
    EXPECT_EQ(settings.DrawingMember, 0);
    EXPECT_EQ(settings.MovingJoint, 0);
    EXPECT_EQ(settings.MovingStructure, 0);
    EXPECT_EQ(settings.Measuring, 0);
    EXPECT_EQ(Text(), before);
    // The pointer is 10 pixels further on when the button comes up, so a handler that still took
    // the drag for open would change the structure here.
    MoveTo(c.x2 + 10, c.y2 + 10);
    Release(c.x2 + 10, c.y2 + 10);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(settings.SavedFlag, savedFlag);
    EXPECT_FALSE(CanUndo(app));
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, EscapeEachGesture,
    testing::Values(GestureCase{"MemberFromAFreePoint", CmdAddMember, 407, 300, 447, 200},   // its joint goes too
                    GestureCase{"MemberFromAJoint", CmdAddMember, 197, 200, 447, 120},
                    GestureCase{"JointDrag", CmdMoveJoint, 197, 200, 250, 150},
                    GestureCase{"JointDragOntoAnother", CmdMoveJoint, 197, 200, 297, 300},
                    GestureCase{"StructureDrag", CmdMoveStructure, 197, 250, 257, 200},
                    GestureCase{"Measurement", CmdMeasure, 97, 100, 307, 160}),
    [](const testing::TestParamInfo<GestureCase> &info) { return std::string(info.param.name); });

TEST_F(UndoTest, WithoutAGestureEscChangesNothing) {
    RunCommand(app, CmdAddMember);
    const std::string before = Text();
    OnEscapeKey(app);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(settings.EditMode, ModeAdd);
}

// Ctrl+N's item: the save prompt, then an empty structure of the drawing size in force.
TEST_F(UndoTest, NewOfTheSameSizeKeepsTheDrawingSize) {
    for (int16_t size : {CmdNewLargeSi, CmdNewLargeEnglish, CmdNewSmallSi}) {
        SCOPED_TRACE(size);
        // Queued only when the prompt will come; an answer nobody took would be waiting for the
        // next prompt and upset the Cancel below.
        if (settings.SavedFlag != 1) platform.answers.push_back(MessageAnswer::No);
        RunCommand(app, size);
        Click(97, 300);
        ASSERT_EQ(model.JointCount, 1);
        platform.answers.push_back(MessageAnswer::Cancel);   // the prompt's Cancel keeps the joint
        RunCommand(app, CmdNewSameSize);
        EXPECT_EQ(model.JointCount, 1);
        platform.answers.push_back(MessageAnswer::No);
        RunCommand(app, CmdNewSameSize);
        EXPECT_EQ(model.JointCount, 0);
        // The size code is the id of the command that chose the size, so the two compare directly.
        EXPECT_EQ(settings.DrawingSizeCode, size);
        EXPECT_EQ(settings.SavedFlag, 1);
        EXPECT_EQ(app.file.HasFileName, 0);
    }
    // A file's code naming no size: the size of its units and scale.
    settings.DrawingSizeCode = 999;
    settings.EnglishUnits = 0;
    settings.DrawingSizeFactor = 2;
    RunCommand(app, CmdNewSameSize);
    EXPECT_EQ(settings.DrawingSizeCode, CmdNewLargeSi);
}

}  // namespace
