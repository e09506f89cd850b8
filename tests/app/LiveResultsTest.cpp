// Live Results: the menu item, a redraw per drag move, the numbers of Analyze bit for bit, the
// overlays the edits draw, and nothing of what Analyze keeps touched.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/LiveAnalysis.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Mouse.h"
#include "app/Redraw.h"
#include "app/UndoHistory.h"
#include "io/StructureFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/LiveReadout.h"
#include "render/StructureDrawing.h"
#include "support/TestSupport.h"

namespace {

// Checks that the live analysis, which works on a copy of the structure held in app->live, gives
// the figures of Analyze and leaves the model's own results alone. A test opens an example,
// switches CmdLiveResults on and then drives commands or the mouse; the redraw leaves its text in
// app->drawing.Live.readout. That text is compared with one from a separate, newly made analysis,
// so figures left over from an earlier state are noticed. Whole window images are compared where
// the drawing itself matters.
class LiveResultsTest : public testing::Test {
protected:
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    Model &model = app->model;

    // Returns void because ASSERT_GT needs it. The member count proves that the example was really
    // read before a test goes on.
    void Open(const char *example) {
        platform.paths = {SourcePath(std::string("examples/") + example).string()};
        RunCommand(*app, CmdOpen);
        ASSERT_GT(model.MemberCount, 0);
    }
    const std::string &Readout() const { return app->drawing.Live.readout; }
    // The read-out of a fresh analysis of the structure as it stands.
    std::string ReadoutOfStructure() const {
        // A new object at each call, so nothing kept from an earlier analysis can reach the
        // expected text. It has to live until the text is made, since its result is read there.
        LiveAnalysis fresh;
        const Model &analysed = AnalyseCopy(fresh, model);
        return LiveReadoutText(analysed, fresh.result);
    }
    // Returns a copy, so a start point taken before a drag stays put while the joint moves.
    Point Joint(int16_t j) const { return {model.JointTable[j].x, model.JointTable[j].y}; }
    // The highest joint: a top chord joint of the trusses.
    int16_t TopJoint() const {
        // Tables are numbered from 1 and y grows downwards, so the smallest y is the highest
        // joint. The strict comparison keeps the lowest number among joints of equal height.
        int16_t top = 1;
        for (int16_t j = 2; j <= model.JointCount; ++j)
            if (model.JointTable[j].y < model.JointTable[top].y) top = j;
        return top;
    }
    bool ShownOnBothBars() const {
        return IsMenuItemChecked(app->menus, Language::English, CmdLiveResults) &&
               IsMenuItemChecked(app->menus, Language::Spanish, CmdLiveResults);
    }
};

// Everything of one analysed structure a redraw or a report can show.
void ExpectSameResults(const Model &a, const Model &b) {
    // Exact comparison of floating-point values is intended: both sides must come from the same
    // calculation, so no tolerance is given.
    EXPECT_EQ(a.LoadFactor, b.LoadFactor);
    EXPECT_EQ(a.StructureFailed, b.StructureFailed);
    EXPECT_EQ(a.BreakingLoadFound, b.BreakingLoadFound);
    EXPECT_EQ(a.TotalWeight, b.TotalWeight);
    // Must stop on a difference, because the loop uses a's count to index b's table.
    ASSERT_EQ(a.MemberCount, b.MemberCount);
    for (int16_t m = 1; m <= a.MemberCount; ++m) {
        SCOPED_TRACE(m);
        const Member &x = a.MemberTable[m], &y = b.MemberTable[m];
        EXPECT_EQ(x.ratio, y.ratio);
        EXPECT_EQ(x.axialForce, y.axialForce);
        EXPECT_EQ(x.maxMoment, y.maxMoment);
        EXPECT_EQ(x.stressColour, y.stressColour);
    }
    for (int16_t j = 1; j <= a.JointCount; ++j) {
        EXPECT_EQ(a.JointTable[j].dispX, b.JointTable[j].dispX);
        EXPECT_EQ(a.JointTable[j].dispY, b.JointTable[j].dispY);
    }
}

}  // namespace

TEST_F(LiveResultsTest, OffAtTheStartCheckedOnBothBarsWithItsKey) {
    EXPECT_EQ(model.settings.LiveResults, 0);
    EXPECT_FALSE(IsMenuItemChecked(app->menus, Language::English, CmdLiveResults));
    EXPECT_FALSE(IsMenuItemChecked(app->menus, Language::Spanish, CmdLiveResults));
    for (Language language : {Language::English, Language::Spanish}) {
        const MenuNode *item = FindMenuItem(MenuBar(language), CmdLiveResults);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcuts, std::vector<std::string>{"Ctrl+L"});
    }
    EXPECT_EQ(FindMenuItem(MenuBar(Language::English), CmdLiveResults)->caption, "&Live Results");
    EXPECT_EQ(FindMenuItem(MenuBar(Language::Spanish), CmdLiveResults)->caption, "Resultados en &Vivo");

    Open("pratt-truss.gwd");
    // An image of the window without live results, which switching off must restore pixel for
    // pixel.
    const Image plain = platform.window;
    RunCommand(*app, CmdSpanish);   // chosen on the other bar, marked on both
    RunCommand(*app, CmdLiveResults);
    EXPECT_TRUE(ShownOnBothBars());
    // The figures hang together: 13.14 lb is about 5960 g, and 5960 / 16.27 g gives the 366 g/g.
    EXPECT_EQ(Readout(), "Breaking load 13.14 lbs   16.27 g   366 g/g   member 16 buckling");
    EXPECT_NE(platform.window, plain);
    RunCommand(*app, CmdLiveResults);
    EXPECT_FALSE(IsMenuItemChecked(app->menus, Language::English, CmdLiveResults));
    EXPECT_FALSE(IsMenuItemChecked(app->menus, Language::Spanish, CmdLiveResults));
    EXPECT_EQ(app->drawing.Live.shown, 0);
    EXPECT_EQ(platform.window, plain);
}

TEST_F(LiveResultsTest, AJointDragRedrawsOncePerMoveAndTheDropReadsAsAnalyze) {
    Open("pratt-truss.gwd");
    RunCommand(*app, CmdLiveResults);
    RunCommand(*app, CmdMoveJoint);
    const int16_t joint = TopJoint();
    const Point start = Joint(joint);
    OnPointerMove(*app, start);
    OnLeftButtonDown(*app, start);
    // Starts with the text from before the drag, so the first step too must show a change.
    std::vector<std::string> readouts = {Readout()};
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        // Cleared at each step, so the count below belongs to one move: a second redraw would make
        // it 2.
        platform.copies.clear();
        // Step 1 is 7 right and 5 up, step 6 is 42 right and 30 up. The joint is expected exactly
        // under the pointer.
        const Point to{static_cast<int16_t>(start.x + 7 * step), static_cast<int16_t>(start.y - 5 * step)};
        OnPointerMove(*app, to);
        EXPECT_EQ(platform.copies.size(), 1u);
        EXPECT_EQ(Joint(joint), to);
        EXPECT_EQ(Readout(), ReadoutOfStructure());
        EXPECT_NE(Readout(), readouts.back());   // the numbers follow every move
        readouts.push_back(Readout());
    }
    // One pixel further each way than step 6, so figures kept from the last step would not match.
    const Point drop{static_cast<int16_t>(start.x + 43), static_cast<int16_t>(start.y - 31)};
    OnPointerMove(*app, drop);
    OnLeftButtonUp(*app, drop);
    const std::string dropped = Readout();
    // Copied by value before Analyze runs, because a later redraw may use the live copy again.
    const Model analysedLive = *app->live.copy;
    RunCommand(*app, CmdAnalyze);
    ASSERT_EQ(model.settings.ResultsValid, 1);
    ExpectSameResults(analysedLive, model);
    EXPECT_EQ(dropped.rfind("Breaking load ", 0), 0u);
}

TEST_F(LiveResultsTest, AStructureDragShowsTheResultsOfEachPlaceOnce) {
    Open("warren-truss.gwd");
    RunCommand(*app, CmdLiveResults);
    const std::string before = Readout();
    RunCommand(*app, CmdMoveStructure);
    OnLeftButtonDown(*app, {200, 200});
    for (int step = 1; step <= 3; ++step) {
        platform.copies.clear();
        // The moves are measured from the press at (200,200): step 1 is at (210,190) and step 3 at
        // (230,170).
        OnPointerMove(*app, {static_cast<int16_t>(200 + 10 * step), static_cast<int16_t>(200 - 10 * step)});
        // The preview's copy of the drawing area, and the pointer read-out's only with the rulers off.
        EXPECT_EQ(platform.copies.front(), DrawingArea);
        // During the drag the model's joints stay where they were and only the live copy is
        // shifted, by the whole distance from the press: 30 at step 3.
        EXPECT_EQ(app->live.copy->JointTable[1].x, model.JointTable[1].x + 10 * step);
    }
    // The release moves the model itself, so from here the read-out must match the structure
    // directly.
    OnLeftButtonUp(*app, {230, 170});
    EXPECT_EQ(Readout(), ReadoutOfStructure());
    // Moving the whole structure does not change its strength. With a figure such as "13.14 lbs",
    // the 24 characters cover "Breaking load ", the load and its unit.
    EXPECT_EQ(Readout().substr(0, 24), before.substr(0, 24));
}

TEST_F(LiveResultsTest, LeavesEverythingAnalyzeKeeps) {
    Open("pratt-truss.gwd");
    const std::string fileText = StructureFileText(model, true);
    RunCommand(*app, CmdLiveResults);
    EXPECT_EQ(model.settings.SavedFlag, 1);
    EXPECT_EQ(model.settings.ResultsValid, 0);
    EXPECT_FALSE(IsMenuItemEnabled(app->menus, Language::English, CmdViewResults));
    // Member 16 is the one the live read-out names for this example, so its zero ratio here shows
    // that the results stayed in the copy.
    EXPECT_EQ(model.MemberTable[16].ratio, 0.0f);
    EXPECT_EQ(StructureFileText(model, true), fileText);
    EXPECT_FALSE(CanUndo(*app));

    // Off again before Analyze, so the results kept for comparison are made without live results.
    RunCommand(*app, CmdLiveResults);
    RunCommand(*app, CmdAnalyze);
    const Model analysed = model;
    const std::string report = app->reports.validResultsText;
    // The text alone would not reveal a report written again with the same words; the revision
    // does.
    const uint32_t reports = app->reports.revision;
    RunCommand(*app, CmdLiveResults);
    RunCommand(*app, CmdShowGrid);   // a redraw with live results on
    ExpectSameResults(model, analysed);
    EXPECT_EQ(model.settings.ResultsValid, 1);
    EXPECT_TRUE(IsMenuItemEnabled(app->menus, Language::English, CmdViewResults));
    EXPECT_EQ(app->reports.validResultsText, report);
    EXPECT_EQ(app->reports.revision, reports);
    EXPECT_EQ(model.settings.SavedFlag, 1);
}

TEST_F(LiveResultsTest, AnalyzeRunsAsWithoutThem) {
    struct Run {
        Image window;
        std::vector<Wave> waves;
        size_t copies, waits;
    };
    // Builds its own platform and App, hiding those of the fixture, so both runs start from the
    // same state and differ only in the live switch.
    auto analyse = [](bool live) {
        RecordingPlatform platform;
        auto app = std::make_unique<App>(platform);
        // With the sound on there are waves to compare.
        app->model.settings.SoundOn = 1;
        platform.paths = {SourcePath("examples/warren-truss.gwd").string()};
        RunCommand(*app, CmdOpen);
        if (live) RunCommand(*app, CmdLiveResults);
        // Drops the copies made by opening and by the live switch, which differ between the runs;
        // only those of Analyze are compared.
        platform.copies.clear();
        RunCommand(*app, CmdAnalyze);
        // The platform ends with the lambda, so the image and waves are handed out as copies.
        return Run{platform.window, platform.waves, platform.copies.size(), platform.waits.size()};
    };
    const Run plain = analyse(false), live = analyse(true);
    EXPECT_EQ(live.window, plain.window);
    EXPECT_EQ(live.waves, plain.waves);
    EXPECT_EQ(live.copies, plain.copies);
    EXPECT_EQ(live.waits, plain.waits);
}

TEST_F(LiveResultsTest, EditsThatDrawAnOverlayKeepItOverTheLiveDrawing) {
    Open("pratt-truss.gwd");
    RunCommand(*app, CmdCalculateMaximum);   // off: a placed load shows the magnitudes
    RunCommand(*app, CmdLiveResults);
    EXPECT_EQ(Readout().rfind("Held   ", 0), 0u);
    struct Case {
        const char *what;
        int16_t mode;
        void (*overlay)(Drawing &, const Model &, Platform &);
    } cases[] = {
        {"a load", CmdLoadDown, DrawLoadMagnitudes},
        {"a pinned end", CmdPinMemberEnd, DrawFixityMarks},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RunCommand(*app, c.mode);
        const std::string before = Readout(), text = StructureFileText(model, true);
        const int16_t joint = TopJoint();
        // the joint itself for the load; beside it on the glued top chord for the pin
        const Point at = c.mode == CmdLoadDown ? Joint(joint) : Point{static_cast<int16_t>(Joint(joint).x + 12), Joint(joint).y};
        OnPointerMove(*app, at);
        OnLeftButtonDown(*app, at);
        OnLeftButtonUp(*app, at);
        // Makes sure the click really edited something; without that, the window comparison below
        // would prove nothing.
        EXPECT_NE(StructureFileText(model, true), text);
        EXPECT_EQ(Readout(), ReadoutOfStructure());
        // Only the load case is held to a changed read-out; for the pin it is enough that the text
        // matches the structure.
        if (c.mode == CmdLoadDown) {
            EXPECT_NE(Readout(), before);
        }
        const Image shown = platform.window;
        // Builds the expected window by hand: the live drawing first, then the overlay on top. In
        // the other order the redraw would cover the overlay.
        AreaRedraw(*app);
        c.overlay(app->drawing, model, platform);
        EXPECT_EQ(platform.window, shown);
    }
    RunCommand(*app, CmdCalculateMaximum);   // the read-out follows the option at once
    EXPECT_EQ(Readout().rfind("Breaking load ", 0), 0u);
    EXPECT_EQ(Readout(), ReadoutOfStructure());
}

TEST_F(LiveResultsTest, UndoAndRedoShowTheResultsOfTheirState) {
    Open("warren-truss.gwd");
    RunCommand(*app, CmdLiveResults);
    const std::string opened = Readout();
    RunCommand(*app, CmdDeleteMember);
    // Refers to slot 3 of the table, which may hold another member after the deletion, so the
    // middle is worked out before the click.
    const Member &m = model.MemberTable[3];
    const Point middle{static_cast<int16_t>((Joint(m.startJoint).x + Joint(m.endJoint).x) / 2),
                       static_cast<int16_t>((Joint(m.startJoint).y + Joint(m.endJoint).y) / 2)};
    OnLeftButtonDown(*app, middle);
    OnLeftButtonUp(*app, middle);
    const std::string deleted = Readout();
    EXPECT_NE(deleted, opened);
    EXPECT_EQ(deleted, ReadoutOfStructure());
    RunCommand(*app, CmdUndo);
    // The text must return exactly, so Undo has to show the figures of the restored structure, not
    // those of the deletion.
    EXPECT_EQ(Readout(), opened);
    RunCommand(*app, CmdRedo);
    EXPECT_EQ(Readout(), deleted);
}
