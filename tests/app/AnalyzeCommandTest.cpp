// The Analyze command on the recording platform: frames, waits, sounds, messages, summary, menus.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/CrackSounds.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/DisplacedShape.h"
#include "render/Refresh.h"
#include "support/StructureBuilder.h"

namespace {

// Runs the animated analysis against a recorded window and clock, and checks pictures, load
// fractions, waits, sounds, cursors and menu state. A test builds a model and hands it to
// AnalyzeRun, which copies it into a new program, draws the window once, drops those pictures and
// runs the command. FramePlatform stamps the pictures that follow, and AreaFrames keeps those
// copied to exactly this rectangle, so load steps, collapse frames and the summary can be counted
// apart from full-window redraws. Later tests call the crack sounds, summary lines and
// applied-load text directly on hand-filled models.
constexpr Rect AreaRect{27, 10, 627, 410};

// Keeps every picture the window is given, with the clock and the load fraction at that moment.
class FramePlatform : public RecordingPlatform {
public:
    struct Frame {
        uint32_t time;
        float loadFraction;
        Rect area;
        Image picture;
    };
    std::vector<Frame> frames;
    // Must be called before the first picture arrives, because CopyToWindow reads the load
    // fraction through this pointer without a check. The model has to outlive the platform's use
    // of it.
    void Watch(const Model &model) { model_ = &model; }
    void CopyToWindow(const Image &surface, Rect area) override {
        // The base class goes first so that window already holds the new picture when it is
        // stored. Each frame is therefore a copy of the whole window, not just of the part that
        // was replaced.
        RecordingPlatform::CopyToWindow(surface, area);
        frames.push_back({clock, model_->LoadFraction, area, window});
    }
    // Picks by exact rectangle and keeps the order of arrival, so an index into the result is a
    // step number as long as nothing else is copied to the same area.
    std::vector<Frame> AreaFrames() const {
        std::vector<Frame> result;
        for (const Frame &frame : frames)
            if (frame.area == AreaRect) result.push_back(frame);
        return result;
    }

private:
    const Model *model_ = nullptr;
};

// A Warren truss of 11 balsa members, 12 inches long, on a hinge and a roller, with a
// downward load of `load` pounds at each of the two inner bottom joints.
Model WarrenTruss(float load) {
    // Larger y is lower in the picture, so the joints at 330 form the bottom chord and those at
    // 250 the top. Loads count upward as positive, which is why a downward load is put in as
    // -load.
    Model model = PlainLoadModel();
    const int16_t a = PutJoint(model, 107, 330, SupportHinge);
    const int16_t b = PutJoint(model, 227, 330);
    const int16_t c = PutJoint(model, 347, 330);
    const int16_t d = PutJoint(model, 467, 330, SupportHorizontalRoller);
    const int16_t e = PutJoint(model, 167, 250);
    const int16_t f = PutJoint(model, 287, 250);
    const int16_t g = PutJoint(model, 407, 250);
    // Three bottom members, two top ones and six diagonals. The first entry spells out std::pair
    // so that the list has a type and the others can be plain braces.
    for (auto [s, t] : {std::pair{a, b}, {b, c}, {c, d}, {e, f}, {f, g}, {a, e}, {e, b}, {b, f}, {f, c}, {c, g}, {g, d}})
        PutMember(model, s, t);
    PutLoad(model, b, 0, -load);
    PutLoad(model, c, 0, -load);
    return model;
}

// The command on a program just started; a mode item is checked before it runs.
struct AnalyzeRun {
    FramePlatform platform;
    // Has to stay between platform and the two references: members are initialised in declaration
    // order, App is built from platform, and model and drawing bind to the App this creates.
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    Model &model = app->model;
    Drawing &drawing = app->drawing;
    explicit AnalyzeRun(const Model &start) {
        // Replaces the program's whole model, settings included, so a test's choices must be made
        // on start beforehand. The assignment keeps the address, and Watch can hold on to it.
        model = start;
        platform.Watch(model);
    }
    // Sets a mode's check mark first, so that ModeMarkCleared afterwards shows something the
    // command did. The frames of the opening redraw are thrown away, which makes the first
    // recorded frame the command's own.
    void Analyze() {
        CheckMenuItem(app->menus, CmdAddJoint, true);
        FullRedraw(drawing, model, platform);
        platform.frames.clear();
        AnalyzeCommand(*app);
    }
    bool ModeMarkCleared() const { return !IsMenuItemChecked(app->menus, Language::English, CmdAddJoint); }
    bool ResultsAvailable() const { return IsMenuItemEnabled(app->menus, Language::English, CmdViewResults); }
};

// Adds 0.1f again and again instead of multiplying, so that the rounding builds up as in a stepped
// load and the tests can compare with exact equality. Ten values from 0.1f end slightly above 1,
// not at 1.
std::vector<float> TenthsFrom(float start, int count) {
    std::vector<float> values;
    for (float f = start; static_cast<int>(values.size()) < count; f += 0.1f) values.push_back(f);
    return values;
}

// Cuts the fraction off: a midpoint at 166.5 reads column 166.
Pixel PixelAt(const Image &image, float x, float y) { return image.At(static_cast<int>(x), static_cast<int>(y)); }

}  // namespace

TEST(AnalyzeCommand, HeldTrussShowsTenLoadStepsEachHeldItsDelay) {
    AnalyzeRun run(WarrenTruss(1.0f));
    run.Analyze();
    ASSERT_EQ(run.model.StructureFailed, 0);
    const auto frames = run.platform.AreaFrames();
    // The summary is copied to the same rectangle as the steps, so it counts as an area frame too.
    ASSERT_EQ(frames.size(), 11u);   // ten steps, then the summary
    const auto expected = TenthsFrom(0.1f, 10);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].loadFraction, expected[i]);
        // The first step has no earlier picture to measure from. From the second on, the clock
        // must have moved by more than 400 since the one before.
        if (i > 0) {
            EXPECT_GT(frames[i].time - frames[i - 1].time, 400u);
        }
    }
    EXPECT_GT(frames[9].loadFraction, 1.0f);   // the single-precision tenth step
    // 122 is the command's own number, left as the edit mode after a completed run; a refused run
    // ends with 119 instead.
    EXPECT_EQ(run.model.settings.EditMode, 122);
    EXPECT_EQ(run.platform.cursors, (std::vector<CursorKind>{CursorKind::Wait, CursorKind::Normal}));
    EXPECT_TRUE(run.ModeMarkCleared());
    EXPECT_FALSE(run.ResultsAvailable());   // a held structure leaves View Results to the tick
    EXPECT_EQ(run.model.settings.ResultsValid, 1);
    EXPECT_EQ(run.model.settings.DisplacementsValid, 1);
    EXPECT_TRUE(run.platform.waves.empty());   // sound is off at start
}

TEST(AnalyzeCommand, DelayZeroShowsOneFrameAtFullLoadWithoutWaiting) {
    Model start = WarrenTruss(1.0f);
    start.settings.AnimationDelay = 0;
    AnalyzeRun run(start);
    run.Analyze();
    const auto frames = run.platform.AreaFrames();
    ASSERT_EQ(frames.size(), 2u);
    // With no animation the fraction is exactly 1, not the slightly larger sum that ten additions
    // of 0.1f give.
    EXPECT_EQ(frames[0].loadFraction, 1.0f);
    EXPECT_TRUE(run.platform.waits.empty());
}

TEST(AnalyzeCommand, HeldTrussCheersOnlyWithSoundAndWithoutCalculateMaximum) {
    struct Case { int16_t sound, calculateMaximum; size_t cheers; };
    // The first case is the one that cheers, and each of the others changes one setting from it.
    // With Calculate Maximum on, the run ends at the breaking load, so the structure has not held.
    for (Case c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << " maximum " << c.calculateMaximum);
        Model start = WarrenTruss(1.0f);
        start.settings.SoundOn = c.sound;
        start.settings.CalculateMaximum = c.calculateMaximum;
        start.settings.ShowCollapse = 0;
        start.settings.AnimationDelay = 0;
        AnalyzeRun run(start);
        run.Analyze();
        EXPECT_EQ(std::count(run.platform.waves.begin(), run.platform.waves.end(), Wave::Cheers),
                  static_cast<long>(c.cheers));
    }
}

TEST(AnalyzeCommand, BrokenRedAndStressColoursOnlyInTheLastLoadStep) {
    struct Case { int16_t broken, stress, collapse; bool redAtEnd, stressAtEnd; };
    const Case cases[] = {
        {1, 0, 0, true, false},
        {0, 0, 0, false, false},
        {0, 1, 0, false, true},
        {0, 1, 1, false, false},   // no stress colours in the displaced picture with collapse on
        {1, 1, 1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "broken " << c.broken << " stress " << c.stress << " collapse " << c.collapse);
        // Forty pounds a joint overloads the truss without Calculate Maximum, so the failure comes
        // from the applied load itself; the ratio check below confirms a broken member.
        Model start = WarrenTruss(40.0f);
        start.settings.ShowBrokenMembers = c.broken;
        start.settings.ShowStressLevels = c.stress;
        start.settings.ShowCollapse = c.collapse;
        AnalyzeRun run(start);
        run.Analyze();
        ASSERT_EQ(run.model.StructureFailed, 1);
        const auto frames = run.platform.AreaFrames();
        // A lower bound, because the cases with collapse on add ten more frames after the load
        // steps.
        ASSERT_GE(frames.size(), 10u);
        // The most stressed member, and a pixel half-way along its last displayed chord.
        int16_t worst = 1;
        // Members are numbered from 1. The strict comparison keeps the lowest number when two
        // members are equally stressed, as can happen in this symmetric truss.
        for (int16_t m = 1; m <= run.model.MemberCount; ++m)
            if (run.model.MemberTable[m].ratio > run.model.MemberTable[worst].ratio) worst = m;
        const Member &member = run.model.MemberTable[worst];
        ASSERT_GT(member.ratio, 1.0f);
        // A pixel half-way along the member where each step displayed it.
        auto middle = [&](const FramePlatform::Frame &frame) {
            // Works on a copy because the displayed joints depend on the load fraction, which has
            // moved on since the frame was taken. Giving the copy the frame's own fraction puts
            // the joints back where that picture shows them.
            Model shown = run.model;
            shown.LoadFraction = frame.loadFraction;
            ComputeDisplayedJoints(shown);
            const Joint &s = shown.JointTable[member.startJoint], &e = shown.JointTable[member.endJoint];
            return PixelAt(frame.picture, (s.worldX + e.worldX) / 2, (s.worldY + e.worldY) / 2);
        };
        const Pixel section = ColourToPixel(member.colour), stress = ColourToPixel(member.stressColour);
        // If the two colours were equal, the pixel could not tell a stress picture from an
        // ordinary one and the checks below would prove nothing.
        ASSERT_NE(section, stress);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(middle(frames[i]), section) << "step " << i + 1;
        // Red is tested first, so it wins over the stress colour when a case asks for both. Frame
        // index 9 is the tenth and last load step.
        EXPECT_EQ(middle(frames[9]), c.redAtEnd ? MakePixel(255, 0, 0) : c.stressAtEnd ? stress : section);
    }
}

TEST(AnalyzeCommand, CollapseShowsTenFramesEachHeldTwiceTheDelay) {
    for (int16_t delay : {int16_t{400}, int16_t{2000}, int16_t{0}}) {
        SCOPED_TRACE(delay);
        Model start = WarrenTruss(1.0f);   // Calculate Maximum: the run ends at the breaking load
        start.settings.CalculateMaximum = 1;
        start.settings.AnimationDelay = delay;
        AnalyzeRun run(start);
        run.Analyze();
        ASSERT_EQ(run.model.StructureFailed, 1);
        const auto frames = run.platform.AreaFrames();
        // A delay of 0 shrinks the load steps to one picture but leaves the ten collapse frames,
        // giving 12 area frames instead of 21.
        const size_t steps = delay == 0 ? 1 : 10;
        ASSERT_EQ(frames.size(), steps + 10 + 1);   // load steps, collapse frames, summary
        // The collapse runs from 0.2 to about 1.1 in tenths, going past full load. It starts anew
        // and does not continue from the last load step.
        const auto expected = TenthsFrom(0.2f, 10);
        for (size_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const auto &frame = frames[steps + i];
            EXPECT_EQ(frame.loadFraction, expected[i]);
            // For the tenth collapse frame the next area picture is the summary, so that interval
            // also contains the pause after the collapse.
            const uint32_t shown = frames[steps + i + 1].time - frame.time;   // until the next picture
            // A wait is recorded as one more than asked for: a delay of 400 gives 2 x 400 + 1 =
            // 801, and 2000 gives 4001.
            EXPECT_GE(shown, delay > 0 ? 2u * delay + 1 : 0u);
        }
        // After the collapse: the 2-second pause, then the undisplaced structure again.
        const auto &lastCollapse = frames[steps + 9];
        // The redraw covers the full window, so AreaFrames leaves it out and it is fetched from
        // the unfiltered list. It is next to last, with one more picture after it.
        const auto &redraw = run.platform.frames[run.platform.frames.size() - 2];
        EXPECT_EQ(redraw.area, (Rect{0, 0, 634, 436}));
        // The last collapse frame's own hold comes before the pause. With a delay of 400 the
        // redraw must come more than 2800 after that frame.
        EXPECT_GT(redraw.time - lastCollapse.time, 2000u + 2u * delay);
        // The window shows the undisplaced structure again, so the displacements no longer count
        // as valid, while the results stay valid and can be viewed.
        EXPECT_EQ(run.model.settings.DisplacementsValid, 0);
        EXPECT_EQ(run.model.settings.ResultsValid, 1);
        EXPECT_TRUE(run.ResultsAvailable());
        // Compared with a tolerance because 1.1 is reached by repeated single-precision addition.
        EXPECT_NEAR(run.model.LoadFraction, 1.1f, 1e-6);
    }
}

TEST(AnalyzeCommand, WithoutCollapseAFailedRunStillPausesAndKeepsTheDisplacedPicture) {
    Model start = WarrenTruss(40.0f);
    start.settings.ShowCollapse = 0;
    start.settings.SoundOn = 1;
    AnalyzeRun run(start);
    run.Analyze();
    ASSERT_EQ(run.model.StructureFailed, 1);
    EXPECT_EQ(run.platform.AreaFrames().size(), 11u);   // load steps and summary; no collapse
    EXPECT_TRUE(run.platform.waves.empty());   // cracks only with the collapse display on
    // With no collapse there is no redraw of the undisplaced structure, so the displaced picture
    // and its flag both remain.
    EXPECT_EQ(run.model.settings.DisplacementsValid, 1);
    EXPECT_TRUE(run.ResultsAvailable());
    ASSERT_FALSE(run.platform.waits.empty());
    // The 2-second pause is the final wait of a failed run, recorded as 2000 + 1.
    EXPECT_EQ(run.platform.waits.back(), 2001u);
}

TEST(AnalyzeCommand, SoundOffPlaysNothingAndMakesNoCrackPauses) {
    for (int16_t sound : {int16_t{0}, int16_t{1}}) {
        SCOPED_TRACE(sound);
        Model start = WarrenTruss(40.0f);
        start.settings.SoundOn = sound;
        // Chosen so that the kinds of wait can be told apart by length: 200 + 1 for a load step
        // and 2 x 200 + 1 for a collapse frame. A delay of 100 would put load steps under the 201
        // limit used below.
        start.settings.AnimationDelay = 200;
        AnalyzeRun run(start);
        run.Analyze();
        ASSERT_EQ(run.model.StructureFailed, 1);
        // Load steps wait 201, collapse frames 401, the pause 2001; crack pauses are shorter.
        int cracks = 0, shortWaits = 0;
        // Adds the comparison itself, which counts 1 when true and 0 when false.
        for (Wave wave : run.platform.waves) cracks += wave == Wave::Crack;
        for (uint32_t wait : run.platform.waits) shortWaits += wait < 201;
        if (sound == 0) {
            EXPECT_TRUE(run.platform.waves.empty());
            EXPECT_EQ(shortWaits, 0);
        } else {
            int broken = 0;
            // Uses the same rule as the sounds: a ratio above 1 is broken, exactly 1 is not. The
            // truss has 11 members, well under the cap tested in the CrackSounds tests, so each
            // broken one should be heard.
            for (int16_t m = 1; m <= run.model.MemberCount; ++m) broken += run.model.MemberTable[m].ratio > 1.0f;
            EXPECT_EQ(cracks, broken);
            EXPECT_GT(broken, 0);
            EXPECT_EQ(std::count(run.platform.waves.begin(), run.platform.waves.end(), Wave::Cheers), 0);
        }
        // Ten with sound off and ten with sound on: the crack pauses come in addition to the
        // collapse holds and do not alter them.
        EXPECT_EQ(std::count(run.platform.waits.begin(), run.platform.waits.end(), 401u), 10);
        EXPECT_EQ(run.platform.waits.back(), 2001u);
    }
}

TEST(AnalyzeCommand, RefusalsAreWrittenIntoThePictureAndChangeNoResults) {
    struct Case { const char *message; int16_t support; bool loads; };
    // The second case lacks both supports and loads and still gets the supports message, which
    // fixes the order of the two checks.
    const Case cases[] = {
        {"There are no supports on the structure!", SupportNone, true},
        {"There are no supports on the structure!", SupportNone, false},
        {"INADEQUATE SUPPORT !", SupportHorizontalRoller, true},
        {"There are no load vectors on the structure!", SupportHinge, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Model start = PlainLoadModel();
        const int16_t a = PutJoint(start, 107, 330, c.support);
        // A hinge is paired with a roller to make a sound support, so that the missing loads are
        // the sole reason for refusal. In the other cases both joints get the same support.
        const int16_t b = PutJoint(start, 227, 330, c.support == SupportHinge ? int16_t{SupportHorizontalRoller} : c.support);
        const int16_t t = PutJoint(start, 167, 250);
        PutMember(start, a, b);
        PutMember(start, a, t);
        PutMember(start, t, b);
        if (c.loads) PutLoad(start, t, 0, -1);
        AnalyzeRun run(start);
        run.Analyze();
        // The message as the font writes it at (40, 20) on white.
        Drawing expected;
        // The expected text is drawn by the same font code on a fresh drawing, so the test checks
        // wording and position but not the letter shapes.
        Canvas canvas(expected.BackBuffer);
        DrawText(canvas, expected.DrawingFont, 40, 20, c.message);
        const int width = BitmapFont::CellWidth * static_cast<int>(std::string(c.message).size());
        // Stops at row 34, where the next text line starts, since a refusal may write its cause
        // there.
        for (int y = 20; y < 34; ++y)
            for (int x = 40; x < 40 + width; ++x)
                ASSERT_EQ(run.platform.window.At(x, y), expected.BackBuffer.At(x, y)) << x << "," << y;
        EXPECT_TRUE(run.platform.AreaFrames().empty());
        EXPECT_EQ(run.model.settings.ResultsValid, 0);
        EXPECT_EQ(run.model.settings.EditMode, 119);
        EXPECT_EQ(run.platform.cursors, (std::vector<CursorKind>{CursorKind::Wait, CursorKind::Normal}));
    }
}

TEST(AnalyzeCommand, AMessageNamesItsCauseOnTheLineBelowAndRingsTheJoints) {
    Model start = PlainLoadModel();
    PutLoadedTriangle(start);
    Joint &hinge = start.JointTable[1];   // made a roller like joint 2
    hinge.support = SupportHorizontalRoller;
    // The restraint is stored apart from the support kind, so both have to change for the joint to
    // slide like a roller.
    hinge.restrainX = 0;
    AnalyzeRun run(start);
    run.Analyze();
    const std::string detail = "Only rollers hold it (joints 1 and 2): it can slide horizontally.";
    Drawing expected;
    Canvas canvas(expected.BackBuffer);
    // One text line, 14 rows, below the message that starts at row 20.
    DrawText(canvas, expected.DrawingFont, 40, 34, detail);
    const int width = BitmapFont::CellWidth * static_cast<int>(detail.size());
    for (int y = 34; y < 48; ++y)
        for (int x = 40; x < 40 + width; ++x)
            ASSERT_EQ(run.platform.window.At(x, y), expected.BackBuffer.At(x, y)) << x << "," << y;
    // Both rollers ringed as a large displacement is: 3 pixels thick, 17 pixels out.
    const Pixel red = MakePixel(255, 0, 0);
    for (int x : {107, 307}) {
        SCOPED_TRACE(x);
        // The ring is one pixel shorter to the right: around joint 107 it covers columns 90 to 92
        // and 121 to 123. The next loop checks the pixels directly inside and outside those bands.
        for (int dx : {-17, -16, -15, 14, 15, 16}) EXPECT_EQ(run.platform.window.At(x + dx, 330), red) << dx;
        for (int dx : {-18, -14, 13, 17}) EXPECT_NE(run.platform.window.At(x + dx, 330), red) << dx;
    }
    // Sixteen rows above the apex is the middle of where the top of a ring would pass.
    EXPECT_NE(run.platform.window.At(207, 250 - 16), red);   // the apex is not named
}

TEST(AnalyzeCommand, LargeDisplacementRingsTheJointWhereItIsDrawn) {
    // A 10-inch balsa cantilever with 10 pounds at its tip bends far beyond 30 inches.
    Model start = PlainLoadModel();
    const int16_t root = PutJoint(start, 107, 200, SupportFixed);
    const int16_t tip = PutJoint(start, 507, 200);
    PutMember(start, root, tip);
    PutLoad(start, tip, 0, -10);
    AnalyzeRun run(start);
    run.Analyze();
    ASSERT_EQ(run.model.LargeDisplacementJoint, tip);
    const Image &window = run.platform.window;
    const Pixel red = MakePixel(255, 0, 0);
    // Along row 200 the ring is 3 pixels thick on each side of the joint at column 507.
    for (int x : {490, 491, 492, 521, 522, 523}) EXPECT_EQ(window.At(x, 200), red) << x;
    for (int x : {489, 493, 520, 524}) EXPECT_NE(window.At(x, 200), red) << x;
    for (int y : {183, 184, 185, 214, 215, 216}) EXPECT_EQ(window.At(507, y), red) << y;
    EXPECT_EQ(run.model.settings.ResultsValid, 0);
    EXPECT_TRUE(run.platform.AreaFrames().empty());
}

TEST(CrackSounds, FortyMembersWithThirtyAndThirtyFiveBrokenCrackOnce) {
    Model model;
    model.MemberCount = 40;
    model.settings.SoundOn = 1;
    model.settings.ShowCollapse = 1;
    // Members 30 and 35 lie on either side of the cap: 30 is the last one looked at and cracks, 35
    // is passed over.
    model.MemberTable[30].ratio = 1.5f;
    model.MemberTable[35].ratio = 1.5f;
    RecordingPlatform platform;
    PlayCrackSounds(model, platform);
    EXPECT_EQ(platform.waves, std::vector<Wave>{Wave::Crack});
    EXPECT_TRUE(platform.waits.empty());   // the last crack ends the loop without a pause

    model.MemberTable[10].ratio = 1.01f;   // one broken member before the cap: crack and pause
    model.MemberTable[20].ratio = 1.0f;    // at capacity is not broken
    RecordingPlatform second;
    PlayCrackSounds(model, second);
    EXPECT_EQ(second.waves, (std::vector<Wave>{Wave::Crack, Wave::Crack}));
    // Only the gap between the cracks of members 10 and 30 can hold a pause, so there is at most
    // one wait. Its length is drawn at random, hence a bound and not a value.
    ASSERT_LE(second.waits.size(), 1u);
    for (uint32_t wait : second.waits) EXPECT_LE(wait, 201u);
}

TEST(CrackSounds, NoneWithoutSoundOrWithoutCollapse) {
    for (auto [sound, collapse] : {std::pair<int16_t, int16_t>{0, 1}, {1, 0}}) {
        Model model;
        model.MemberCount = 3;
        model.settings.SoundOn = sound;
        model.settings.ShowCollapse = collapse;
        // Every member is well past its capacity, so the silence can come from nothing but the
        // switched-off setting.
        for (int m = 1; m <= 3; ++m) model.MemberTable[m].ratio = 2;
        RecordingPlatform platform;
        PlayCrackSounds(model, platform);
        EXPECT_TRUE(platform.waves.empty());
        EXPECT_TRUE(platform.waits.empty());
    }
}

TEST(CrackSounds, PausesLastZeroToTwoHundredMilliseconds) {
    CrackPauseGenerator generator(12345);
    // Both start outside the range 0 to 32767, so the first draw replaces them.
    int32_t lowest = 40000, highest = -1;
    uint32_t longest = 0;
    // About six draws for each of the 32768 possible values, enough to reach both ends. The fixed
    // seed makes the outcome the same in every run.
    for (int i = 0; i < 200000; ++i) {
        const int32_t r = generator.Next();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    for (int i = 0; i < 20000; ++i) longest = std::max(longest, generator.NextPause());
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
    EXPECT_EQ(longest, 200u);
    // Equal seeds must repeat the same sequence and a neighbouring seed must start differently.
    CrackPauseGenerator a(7), b(7), c(8);
    const int32_t first = a.Next();
    EXPECT_EQ(first, b.Next());
    EXPECT_NE(first, c.Next());
}

TEST(ResultsSummary, LinesInBothUnitSystemsWithAndWithoutCalculateMaximum) {
    struct Case { int16_t english, maximum, failed; std::vector<SummaryLine> lines; };
    const Pixel black = BlackPixel, red = MakePixel(255, 0, 0), green = MakePixel(0, 128, 0);
    const Case cases[] = {
        {1, 1, 1, {{15, " Breaking Load  = 5.000 lbs. ", black}, {29, " Structure Wt.  = 0.454 grams ", black}}},
        {0, 1, 1, {{15, " Breaking Load  = 22.241 N (5.000 lbs.)", black}, {29, " Structure Wt.  = 0.454 grams ", black}}},
        {1, 0, 0,
         {{15, " Structure held! ", green}, {29, " Total Horz. Load = 0.500 lbs. ", black},
          {43, " Total Vert. Load = 3.250 lbs. ", black}, {57, " Structure Weight = 0.454 grams ", black}}},
        {0, 0, 1,
         {{15, " Structure failed! ", red}, {29, " Total Horz. Load = 0.500 N. ", black},
          {43, " Total Vert. Load = 3.250 N. ", black}, {57, " Structure Weight = 0.454 grams ", black}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "english " << c.english << " maximum " << c.maximum);
        Model model;
        model.settings.EnglishUnits = c.english;
        model.settings.CalculateMaximum = c.maximum;
        model.StructureFailed = c.failed;
        // The breaking load is the factor times the number of load components: 2.5 x 2 = 5.000
        // pounds, or 22.241 newtons.
        model.LoadFactor = 2.5f;
        model.LoadComponentCount = 2;
        model.TotalWeight = 0.001f;   // pounds: 0.454 grams
        model.JointCount = 3;
        // Totals add magnitudes, so opposite loads do not cancel: 1.25 + 2.0 = 3.250 vertically,
        // where a signed sum would give 0.750.
        model.LoadTable[1].fy = -1.25f;
        model.LoadTable[2].fy = 2.0f;
        model.LoadTable[3].fx = -0.5f;
        const auto lines = ResultsSummaryLines(model);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].y, c.lines[i].y);
            EXPECT_EQ(lines[i].text, c.lines[i].text);
            EXPECT_EQ(lines[i].colour, c.lines[i].colour);
        }
    }
}

TEST(ResultsSummary, WithoutABreakingLoadShowsTheVerdictAndTotals) {
    // Calculate Maximum on, but no member was stressed: LoadFactor 0, nothing to break.
    Model model;
    model.settings.CalculateMaximum = 1;
    model.StructureFailed = 0;
    // A factor of 0 brings back the four-line form although Calculate Maximum is on, so no
    // breaking load of zero is printed.
    model.LoadFactor = 0.0f;
    model.LoadComponentCount = 1;
    model.TotalWeight = 0.001f;
    model.JointCount = 1;
    model.LoadTable[1].fy = -2.0f;
    const auto lines = ResultsSummaryLines(model);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, " Structure held! ");
    EXPECT_EQ(lines[1].text, " Total Horz. Load = 0.000 lbs. ");
    EXPECT_EQ(lines[2].text, " Total Vert. Load = 2.000 lbs. ");
    EXPECT_EQ(lines[3].text, " Structure Weight = 0.454 grams ");
}

TEST(ResultsSummary, NamesTheFirstToFailBelowTheOtherLines) {
    Model model = WithRatedMembers({{-0.2f, 0.2f, 0, 1, 3, 1}, {-2.0f, 0.9f, 0, 1, 6, 2}});
    model.settings.CalculateMaximum = 1;
    model.LoadFactor = 1.1f;
    model.LoadComponentCount = 2;
    model.TotalWeight = 0.001f;
    auto lines = ResultsSummaryLines(model);
    ASSERT_EQ(lines.size(), 3u);
    // The line follows whatever stands above it, 14 rows further down: 29 + 14 = 43 here, and 57 +
    // 14 = 71 after the four-line form below.
    EXPECT_EQ(lines[2].y, 43);
    EXPECT_EQ(lines[2].text, " First to fail: member 2, buckling ");

    model.settings.CalculateMaximum = 0;
    model.StructureFailed = 0;
    model.JointCount = 1;
    lines = ResultsSummaryLines(model);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].y, 71);
    EXPECT_EQ(lines[4].text, " First to fail: member 2, buckling ");
}

TEST(AnalyzeCommand, NoAppliedLoadReadOutWithoutABreakingLoad) {
    // Loads on fixed joints only: the load steps look the same with Calculate Maximum on as off.
    auto pictures = [](int16_t calculateMaximum) {
        Model start = PlainLoadModel();
        start.settings.CalculateMaximum = calculateMaximum;
        PutJoint(start, 107, 330, SupportFixed);
        PutJoint(start, 227, 330, SupportFixed);
        PutMember(start, 1, 2);
        // The load sits on a fixed joint and goes straight into the support, so no member is
        // stressed and the load factor stays 0.
        PutLoad(start, 2, 0, -1.0f);
        AnalyzeRun run(start);
        run.Analyze();
        EXPECT_EQ(run.model.LoadFactor, 0.0f);
        return run.platform.AreaFrames();
    };
    const auto off = pictures(0), on = pictures(1);
    ASSERT_EQ(on.size(), off.size());
    for (size_t i = 0; i < on.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(on[i].picture == off[i].picture);
    }
}

TEST(AppliedLoad, ReadOutInPoundsOrNewtonsAndPounds) {
    Model model;
    model.LoadFactor = 2.5f;
    model.LoadComponentCount = 2;
    // 2.5 x 2 components x 0.5 of the load = 2.500 pounds, which is 11.121 newtons.
    model.LoadFraction = 0.5f;
    EXPECT_EQ(AppliedLoadText(model), " Applied Load = 2.500 lbs. ");
    model.settings.EnglishUnits = 0;
    EXPECT_EQ(AppliedLoadText(model), " Applied Load = 11.121 N (2.500 lbs.)");
}

// Menu command 122: the animated analysis with the menus' part in it.
TEST(AnalyzeMenuCommand, ClearsTheModeMarksAndOffersTheResultsOfAFailedRun) {
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    Model &model = app->model;
    PutLoadedTriangle(model);
    RunCommand(*app, 290);   // a mode with its check mark
    ASSERT_TRUE(IsMenuItemChecked(app->menus, app->menus.attached, 290));
    // Blanks and disables View Results first, so the caption and enabled state checked later must
    // have been set by the command.
    SetMenuItemCaption(app->menus, 230, "");
    EnableMenuItem(app->menus, 230, false);

    RunCommand(*app, 122);   // Calculate Maximum is on: the run ends failed at the breaking load
    ASSERT_EQ(model.StructureFailed, 1);
    EXPECT_FALSE(IsMenuItemChecked(app->menus, app->menus.attached, 290));
    EXPECT_TRUE(IsMenuItemEnabled(app->menus, app->menus.attached, 230));
    EXPECT_EQ(app->menus.Attached().items[230].caption, "View Results");
    EXPECT_EQ(model.settings.EditMode, 122);
    EXPECT_EQ(model.settings.ResultsValid, 1);
    EXPECT_EQ(platform.cursors.back(), CursorKind::Normal);
}
