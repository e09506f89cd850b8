// The Background Image commands and Export as JPG run through the command table on real files.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/ImageCommands.h"
#include "app/Redraw.h"
#include "app/TimerTick.h"
#include "io/BackgroundImage.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/ImageMagick.h"
#include "support/RecordedMessages.h"
#include "support/TestSupport.h"

namespace {

// Runs the background and JPG export commands against a recording platform and compares settings,
// menu state, pixels and files with the expected outcome. The fixture draws the app once before a
// test; the test then queues the path the file dialog is to return, plus an answer where a
// question is expected, and starts the command. Paths have to be queued first, because an empty
// queue counts as a cancelled dialog. Files go into the fixture's own scratch folder, so its
// contents show what an export left behind.
const Pixel Red = MakePixel(255, 0, 0), LightGrey = MakePixel(192, 192, 192);

struct BackgroundCommands : ::testing::Test {
    ScratchDir dir;
    // Must stay above app, which is built from it, just as settings must stay below app, into
    // which it refers: members are built in the order of their declaration.
    RecordingPlatform platform;
    App app{platform};
    Settings &settings = app.model.settings;

    void SetUp() override { FullRedraw(app); }

    bool Checked(int16_t id) const { return IsMenuItemChecked(app.menus, app.menus.attached, id); }
    // The tests call TimerTick before asking this, since the tick brings the enabled state up to
    // date; check marks are read straight after a command.
    bool Enabled(int16_t id) const { return IsMenuItemEnabled(app.menus, app.menus.attached, id); }

    void LoadCommand(const std::filesystem::path &path) {
        platform.paths.push_back(path.string());
        RunCommand(app, CmdLoadBackground);
    }

    // One plain colour, so the stretch from 61x43 to the drawing area cannot alter a pixel and the
    // tests can compare with Red exactly.
    std::filesystem::path RedPhoto() { return MakePicture(dir / "red.bmp", "-size 61x43 xc:red -type TrueColor", "BMP3"); }
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(BackgroundCommands, LoadSwitchesTheGridOffAndEnablesFadeAndClear) {
    TimerTick(app);
    EXPECT_FALSE(Enabled(CmdFadeBackground));
    EXPECT_FALSE(Enabled(CmdClearBackground));
    ASSERT_EQ(settings.ShowGrid, 1);
    EXPECT_EQ(app.drawing.BackBuffer.At(37, 215), LightGrey);   // a minor grid line

    LoadCommand(RedPhoto());
    EXPECT_EQ(settings.BackgroundShown, 1);
    EXPECT_EQ(settings.ShowGrid, 0);
    EXPECT_FALSE(Checked(CmdShowGrid));
    EXPECT_EQ(app.drawing.BackBuffer.At(37, 215), Red);          // no grid over the picture
    EXPECT_EQ(platform.window.At(37, 215), Red);
    TimerTick(app);
    EXPECT_TRUE(Enabled(CmdFadeBackground));
    EXPECT_TRUE(Enabled(CmdClearBackground));
}

TEST_F(BackgroundCommands, AFailedLoadLeavesTheGridAndFlags) {
    LoadCommand(MakePicture(dir / "four.bmp", UnshownDepths[1].arguments, UnshownDepths[1].format));
    EXPECT_EQ(MessageTexts(platform), Texts{"Color Depth not supported."});
    EXPECT_EQ(settings.ShowGrid, 1);
    EXPECT_TRUE(Checked(CmdShowGrid));
    EXPECT_EQ(settings.BackgroundShown, 0);
    RunCommand(app, CmdLoadBackground);   // cancelled
    EXPECT_EQ(settings.BackgroundShown, 0);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(BackgroundCommands, ClearAfterFadeLeavesNoBackgroundAndAnUnfadedState) {
    LoadCommand(RedPhoto());
    RunCommand(app, CmdFadeBackground);
    EXPECT_EQ(settings.BackgroundFaded, 1);
    EXPECT_TRUE(Checked(CmdFadeBackground));
    EXPECT_EQ(app.drawing.BackBuffer.At(101, 201), Red);         // odd column, odd row
    // Column 100 is even, so the fade paints it grey although its row is odd; a pixel keeps the
    // picture when both coordinates are odd.
    EXPECT_EQ(app.drawing.BackBuffer.At(100, 201), LightGrey);

    RunCommand(app, CmdClearBackground);
    EXPECT_TRUE(app.drawing.BackgroundBitmap.Pixels().empty());
    EXPECT_EQ(settings.BackgroundShown, 0);
    EXPECT_EQ(settings.BackgroundFaded, 0);
    EXPECT_FALSE(Checked(CmdFadeBackground));
    // One pixel that showed the picture and one that showed the fade's grey: both must turn white.
    EXPECT_EQ(app.drawing.BackBuffer.At(101, 201), WhitePixel);
    EXPECT_EQ(app.drawing.BackBuffer.At(100, 201), WhitePixel);
    TimerTick(app);
    EXPECT_FALSE(Enabled(CmdFadeBackground));

    // The next background shows unfaded.
    LoadCommand(RedPhoto());
    EXPECT_EQ(app.drawing.BackBuffer.At(100, 201), Red);
    EXPECT_EQ(app.drawing.BackBuffer.At(101, 201), Red);
}

TEST_F(BackgroundCommands, ExportWritesTheWholeBackBufferBesideTheChosenFile) {
    LoadCommand(MakePicture(dir / "report.bmp", "-seed 4 -size 80x50 plasma:fractal -type TrueColor", "BMP3"));
    // The dialog hands back the .bmp, yet the output is report.jpg: the extension is replaced. No
    // question appears because report.jpg does not exist yet.
    platform.paths.push_back((dir / "report.bmp").string());   // an existing file chosen in the dialog
    RunCommand(app, CmdExportJpg);
    EXPECT_EQ(MessageTexts(platform), Texts{});
    auto jpg = dir / "report.jpg";
    ASSERT_TRUE(std::filesystem::exists(jpg));
    // 634 x 436 is the BackBuffer with its margins, not the 600 x 400 drawing area; 90 is the JPEG
    // quality.
    EXPECT_EQ(RunImageMagick("identify", "-format '%m %w %h %Q' '" + jpg.string() + "'"), "JPEG 634 436 90");
    Image picture = ReadPictureWithImageMagick(jpg);
    EXPECT_LT(MeanChannelDifference(picture, app.drawing.BackBuffer), 3.0);
    // The rulers are in it: the strip below the DrawingArea, labels and ticks included.
    auto strip = [](const Image &image) {
        // The strip is measured by itself because it holds 13200 of 276424 pixels, about 5
        // percent: were it wrong by 50 levels throughout, the mean over the whole picture would
        // rise by just 2.4 and could pass.
        Image cut(600, 22);
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 600; ++x) cut.Set(x, y, image.At(27 + x, 410 + y));
        return cut;
    };
    EXPECT_LT(MeanChannelDifference(strip(picture), strip(app.drawing.BackBuffer)), 4.0);
}

TEST_F(BackgroundCommands, ExportTakesANewNameAndAsksBeforeReplacing) {
    platform.paths.push_back((dir / "plan").string());           // a new name, extension added
    EXPECT_EQ(ExportJpg(app), 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "plan.jpg"));
    EXPECT_TRUE(platform.messages.empty());
    // Kept to tell the two outcomes apart: after No the bytes must equal these, after Yes they
    // must differ, which works because the grid is toggled in between.
    const std::string first = ReadFileBytes(dir / "plan.jpg");

    // plan.txt becomes plan.jpg, which exists: the question names it; No keeps the file.
    RunCommand(app, CmdShowGrid);                                 // a different picture
    platform.paths.push_back((dir / "plan.txt").string());
    platform.answers.push_back(MessageAnswer::No);
    // Answering No returns 1, the same result as cancelling the dialog.
    EXPECT_EQ(ExportJpg(app), 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "plan.jpg already exists.\nDo you want to replace it?");
    EXPECT_EQ(platform.messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(ReadFileBytes(dir / "plan.jpg"), first);

    platform.paths.push_back((dir / "plan.txt").string());
    platform.answers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(ExportJpg(app), 0);
    EXPECT_NE(ReadFileBytes(dir / "plan.jpg"), first);
    EXPECT_FALSE(std::filesystem::exists(dir / "plan.txt"));
    // A single entry, plan.jpg, may remain, so a leftover temporary file would fail here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(BackgroundCommands, ExportReportsAFileItCannotWrite) {
    platform.paths.push_back((dir / "missing-folder" / "plan.jpg").string());
    // The result is 0 although nothing was written: a failed write is reported through the
    // message, while 1 means the user backed out.
    EXPECT_EQ(ExportJpg(app), 0);
    EXPECT_EQ(MessageTexts(platform), Texts{"Error: Cannot write to file"});
    EXPECT_EQ(platform.messages[0].caption, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

TEST_F(BackgroundCommands, CancelledExportWritesNothing) {
    EXPECT_EQ(ExportJpg(app), 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}
