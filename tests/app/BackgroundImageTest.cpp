// The background picture from BMP files ImageMagick makes, damaged files, Fade, Clear and capture.
#include "app/ImageCommands.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "io/BackgroundImage.h"
#include "io/BmpFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Refresh.h"
#include "render/Resample.h"
#include "support/ImageMagick.h"
#include "support/RecordedMessages.h"
#include "support/TestSupport.h"

namespace {

// Loads pictures through the scripted Open dialog and checks the 600 x 400 bitmap the app keeps,
// the messages shown and the redrawn BackBuffer. ImageMagick makes the sound files; the damaged
// ones are made by cutting or patching the bytes of a sound file. Tests of refused files first
// load a good picture where they need to prove that the old one survives. The fade, clear and
// capture tests work on the resulting images directly. Drawing-area pixel (0, 0) lies at (27, 10)
// in the BackBuffer, which explains the offsets used throughout.
const Pixel Red = MakePixel(255, 0, 0), Blue = MakePixel(0, 0, 255);
const Pixel Sand = MakePixel(227, 199, 168), Green = MakePixel(0, 160, 0), Sea = MakePixel(51, 102, 204);

struct BackgroundFixture : ::testing::Test {
    ScratchDir dir;
    RecordingPlatform platform;
    App app{platform};

    // Loads the file through the Open dialog; returns LoadBackgroundImage's result.
    int16_t Load(const std::filesystem::path &path) {
        // The dialog uses up the path, so a later call without a new one is a cancel. This calls
        // the loader directly and not through the command table, so the tests set ShowGrid
        // themselves where it matters.
        platform.paths.push_back(path.string());
        return LoadBackgroundImage(app);
    }

    // Left part red, the rest blue: a picture whose stretch is easy to predict.
    std::filesystem::path RedBlue(const std::string &name, int width, int height, const std::string &extra = "") {
        // Blue starts at column width / 2, rounded down: a width of 37 gives red in columns 0 to
        // 17 and blue in 18 to 36. The rectangle's far corner lies one past the edge, which does
        // no harm as drawing is clipped to the image.
        return MakePicture(dir / name,
                           "-size " + std::to_string(width) + "x" + std::to_string(height) + " xc:red -fill blue -draw 'rectangle " +
                               std::to_string(width / 2) + ",0 " + std::to_string(width) + "," + std::to_string(height) + "' " +
                               extra,
                           "BMP3");
    }

    // An 8-bit file: a gradient has enough colours that ImageMagick keeps 8 bits per pixel.
    std::filesystem::path EightBit(const std::string &name, int width, int height) {
        auto path = MakePicture(dir / name,
                                "-size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " gradient:red-blue -type Palette -compress None",
                                "BMP3");
        BmpHeader header;
        // These are EXPECT checks because gtest's ASSERT macros cannot be used in a function that
        // returns a value. They matter: tests that patch or cut the file rely on its being an
        // 8-bit BMP.
        EXPECT_EQ(ReadBmpHeader(path.string(), header), ImageStatus::Ok);
        EXPECT_EQ(header.bitsPerPixel, 8);
        return path;
    }
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(BackgroundFixture, TwentyFourBitPhotosOfAnySizeFillTheDrawingArea) {
    // BMP rows are padded to a multiple of 4 bytes. Widths 37, 1001 and 601 take 111, 3003 and
    // 1803 bytes and need one byte of padding, while width 4 takes 12 and needs none. The sizes
    // also make the stretch both enlarge and shrink, in either direction.
    for (auto [width, height] : {std::pair{37, 23}, std::pair{1001, 9}, std::pair{601, 401}, std::pair{4, 777}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto path = RedBlue("photo.bmp", width, height, "-type TrueColor");
        ASSERT_EQ(Load(path), 0);
        EXPECT_EQ(MessageTexts(platform), Texts{});
        EXPECT_EQ(app.model.settings.BackgroundShown, 1);
        const Image &bitmap = app.drawing.BackgroundBitmap;
        ASSERT_EQ(bitmap.Width(), 600);
        ASSERT_EQ(bitmap.Height(), 400);
        for (int y : {0, 201, 399}) {
            // Columns 5 and 594 lie far from the colour change near the middle, where the stretch
            // may blend red and blue. Rows 0, 201 and 399 would reveal a picture that is cut short
            // or slanted by wrong padding.
            EXPECT_EQ(bitmap.At(5, y), Red);
            EXPECT_EQ(bitmap.At(594, y), Blue);
        }
        // Redrawn at once: the picture lies behind the grid in the BackBuffer and the window.
        EXPECT_EQ(app.drawing.BackBuffer.At(27 + 105, 10 + 205), Red);
        EXPECT_EQ(app.drawing.BackBuffer.At(27 + 505, 10 + 205), Blue);
        EXPECT_EQ(platform.window.At(27 + 505, 10 + 205), Blue);
    }
}

TEST_F(BackgroundFixture, EightBitPaletteImagesFillTheDrawingArea) {
    // Quadrants of the drawing's own colours, 38 x 21 pixels each, and 20 shades of grey in the
    // bottom row so that ImageMagick keeps 8 bits per pixel.
    std::string quadrants = "-size 76x42 xc:'#E3C7A8' -fill '#00A000' -draw 'rectangle 38,0 75,20' "
                            "-fill '#3366CC' -draw 'rectangle 0,21 37,41' -fill red -draw 'rectangle 38,21 75,41' ";
    // Twenty greys and four quadrant colours make 24, more than the 16 that fit in 4 bits per
    // pixel. The points lie in the bottom row, well away from the pixels sampled below.
    for (int shade = 0; shade < 20; ++shade)
        quadrants += "-fill 'rgb(" + std::to_string(shade) + "," + std::to_string(shade) + "," + std::to_string(shade) +
                     ")' -draw 'point " + std::to_string(shade) + ",41' ";
    quadrants += "-type Palette -compress None";
    // The two names make ImageMagick write different BMP header versions, so the palette must be
    // found after either header.
    for (const char *format : {"BMP3", "BMP"}) {
        SCOPED_TRACE(format);
        auto path = MakePicture(dir / "quadrants.bmp", quadrants, format);
        BmpHeader header;
        ASSERT_EQ(ReadBmpHeader(path.string(), header), ImageStatus::Ok);
        ASSERT_EQ(header.bitsPerPixel, 8);
        ASSERT_EQ(Load(path), 0);
        const Image &bitmap = app.drawing.BackgroundBitmap;
        ASSERT_EQ(bitmap.Width(), 600);
        // Samples the quadrant centres: column 150 of 600 is source column 19 of 76, and row 100
        // of 400 is source row 10.5 of 42. No neighbouring colour can blend in there, so exact
        // colours are expected.
        EXPECT_EQ(bitmap.At(150, 100), Sand);
        EXPECT_EQ(bitmap.At(450, 100), Green);
        EXPECT_EQ(bitmap.At(150, 300), Sea);
        EXPECT_EQ(bitmap.At(450, 300), Red);
    }
    auto grey = MakePicture(dir / "grey.bmp", "-size 10x300 gradient:white-black -colors 256 -type Palette -compress None", "BMP3");
    ASSERT_EQ(Load(grey), 0);
    EXPECT_EQ(app.drawing.BackgroundBitmap.At(300, 0), WhitePixel);
    EXPECT_LT(app.drawing.BackgroundBitmap.At(300, 399), MakePixel(8, 8, 8));   // the stretch blends the last rows
}

TEST_F(BackgroundFixture, OtherDepthsAreRefusedAndTheOldBackgroundStays) {
    ASSERT_EQ(Load(RedBlue("first.bmp", 30, 20, "-type TrueColor")), 0);
    // Set by hand so that a refused load which reset the fade would be noticed.
    app.model.settings.BackgroundFaded = 1;
    const Image first = app.drawing.BackgroundBitmap;
    for (const BmpKind &kind : UnshownDepths) {
        SCOPED_TRACE(kind.what);
        // Messages pile up in the platform; without clearing, the comparison with a single text
        // would fail from the second kind on.
        platform.messages.clear();
        auto path = MakePicture(dir / "refused.bmp", kind.arguments, kind.format);
        EXPECT_EQ(Load(path), 1);
        EXPECT_EQ(MessageTexts(platform), Texts{"Color Depth not supported."});
        EXPECT_EQ(platform.messages[0].caption, "");
        EXPECT_EQ(platform.messages[0].style, MessageStyle::Ok);
        EXPECT_TRUE(app.drawing.BackgroundBitmap == first);
        EXPECT_EQ(app.model.settings.BackgroundShown, 1);
        EXPECT_EQ(app.model.settings.BackgroundFaded, 1);
    }
}

TEST_F(BackgroundFixture, DamagedFilesAreRefusedAndTheOldBackgroundStays) {
    ASSERT_EQ(Load(RedBlue("first.bmp", 30, 20, "-type TrueColor")), 0);
    const Image first = app.drawing.BackgroundBitmap;
    // 30 pixels take 90 bytes, padded to 92; 20 rows make 1840, after 54 bytes of headers. Cutting
    // 10 bytes therefore damages just the row stored last.
    std::string good = ReadFileBytes(RedBlue("good.bmp", 30, 20, "-type TrueColor"));
    std::string goodEight = ReadFileBytes(EightBit("eight.bmp", 30, 20));
    // Takes the bytes by value, so the sound original stays intact for the next case. The values
    // are written in file order, which in a BMP is lowest byte first: 60000 is 0xEA60 and goes in
    // as 0x60, 0xEA, 0, 0.
    auto patched = [](std::string bytes, size_t at, std::initializer_list<uint8_t> values) {
        for (uint8_t value : values) bytes[at++] = static_cast<char>(value);
        return bytes;
    };
    struct Case {
        const char *what;
        std::string bytes;
    };
    // The patches hit the data offset at byte 10, the header size at 14, the width at 18, the
    // height at 22 and the bit depth at 28. The file claiming 60000 x 60000 must give the read
    // error and not the memory message, because its rows are not there.
    const Case cases[] = {
        {"empty", ""},
        {"headers only", good.substr(0, 54)},
        {"last row cut short", good.substr(0, good.size() - 10)},
        {"8-bit cut in its palette", goodEight.substr(0, 300)},
        {"not a BMP", std::string("\x89PNG\r\n\x1a\n", 8) + good.substr(8)},
        {"7 bits per pixel", patched(good, 28, {7, 0})},
        {"claims 60000 x 60000", patched(good, 18, {0x60, 0xEA, 0, 0, 0x60, 0xEA, 0, 0})},
        {"claims 2^31 - 1 columns", patched(good, 18, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"rows start beyond the end", patched(good, 10, {0xFF, 0xFF, 0, 0})},
        {"unknown header", patched(good, 14, {77, 0, 0, 0})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        WriteFileBytes(dir / "damaged.bmp", c.bytes);
        EXPECT_EQ(Load(dir / "damaged.bmp"), 1);
        EXPECT_EQ(MessageTexts(platform), Texts{"Error in reading file"});
        EXPECT_TRUE(app.drawing.BackgroundBitmap == first);
        EXPECT_EQ(app.model.settings.BackgroundShown, 1);
    }
    platform.messages.clear();
    EXPECT_EQ(Load(dir / "no-such-file.bmp"), 1);
    EXPECT_EQ(MessageTexts(platform), Texts{"Error in reading file"});
    // A photograph's signature on bytes that are no photograph.
    for (const std::string &start : {std::string("\xFF\xD8\xFF\xE0", 4), std::string("\x89PNG\r\n\x1a\n", 8)}) {
        platform.messages.clear();
        WriteFileBytes(dir / "damaged.jpg", start + good.substr(0, 500));
        EXPECT_EQ(Load(dir / "damaged.jpg"), 1);
        EXPECT_EQ(MessageTexts(platform), Texts{"Error in reading file"});
    }
    EXPECT_TRUE(app.drawing.BackgroundBitmap == first);
}

TEST_F(BackgroundFixture, TheFilesStudentsHaveFillTheDrawingArea) {
    // ImageMagick's default 8-bit BMP (run-length encoded), a JPEG and a PNG photograph.
    struct Case {
        const char *name, *arguments, *format;
        double tolerance;   // the JPEG's own loss; the 16-bit PNG rounded to 8 bits another way
    };
    // Run-length coding loses nothing, hence tolerance 0.0, and hence the check below must be
    // "less or equal", since no difference is below zero.
    for (const Case &c : {Case{"rle.bmp", "-type Palette -colors 200", "BMP", 0.0},
                          Case{"photo.jpg", "-quality 95", "JPEG", 4.0}, Case{"photo.png", "", "PNG", 1.0}}) {
        SCOPED_TRACE(c.name);
        const auto path =
            MakePicture(dir / c.name, std::string("-seed 5 -size 300x200 plasma:fractal ") + c.arguments, c.format);
        platform.messages.clear();
        ASSERT_EQ(Load(path), 0);
        EXPECT_EQ(MessageTexts(platform), Texts{});
        // ImageMagick decodes the file independently, but the stretch is the program's own, so a
        // difference points to the decoding and not to the resampling.
        const Image expected = ResampleImage(ReadPictureWithImageMagick(path), 600, 400);
        EXPECT_LE(MeanChannelDifference(app.drawing.BackgroundBitmap, expected), c.tolerance);
    }
    // The size cap holds for photographs too: 7100 x 7100 is over 50 million pixels.
    const auto huge = MakePicture(dir / "huge.png", "-size 7100x7100 xc:white", "PNG");
    platform.messages.clear();
    EXPECT_EQ(Load(huge), 1);
    EXPECT_EQ(MessageTexts(platform), Texts{"Not enough memory to load file"});
}

TEST_F(BackgroundFixture, AHugePictureIsRefusedForMemory) {
    // 9000 x 9000 at 8 bits: a sound header, the rows present (sparse on disk), over the limit.
    std::string start = ReadFileBytes(EightBit("eight.bmp", 30, 20));
    ASSERT_EQ(static_cast<uint8_t>(start[28]), 8);
    // Bytes 10 and 11 give the start of the rows, low byte first; the two higher bytes are left
    // out because headers and palette end far below 65536.
    uint32_t offset = static_cast<uint8_t>(start[10]) | static_cast<uint8_t>(start[11]) << 8;
    for (size_t at : {18, 22}) {
        // 9000 is 0x2328, stored as 0x28 then 0x23. The upper two bytes of width and height are
        // already zero, as the original measures 30 x 20.
        start[at] = static_cast<char>(9000 & 0xFF);
        start[at + 1] = static_cast<char>(9000 >> 8);
    }
    WriteFileBytes(dir / "huge.bmp", start.substr(0, offset));
    // Each row is 9000 bytes, a multiple of 4, so there is no padding and 81,000,000 bytes
    // complete the file. With them present the size limit is what refuses it; a shorter file would
    // count as damaged.
    std::filesystem::resize_file(dir / "huge.bmp", offset + 9000ull * 9000);
    EXPECT_EQ(Load(dir / "huge.bmp"), 1);
    EXPECT_EQ(MessageTexts(platform), Texts{"Not enough memory to load file"});
    EXPECT_TRUE(app.drawing.BackgroundBitmap.Pixels().empty());
    EXPECT_EQ(app.model.settings.BackgroundShown, 0);
}

TEST_F(BackgroundFixture, CancellingChangesNothing) {
    ASSERT_EQ(Load(RedBlue("first.bmp", 30, 20, "-type TrueColor")), 0);
    const Image first = app.drawing.BackgroundBitmap;
    // Counts the copies to the window so far; an equal count afterwards shows that cancelling does
    // not even redraw.
    size_t copies = platform.copies.size();
    EXPECT_EQ(LoadBackgroundImage(app), 1);   // no path scripted: the dialog is cancelled
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(app.drawing.BackgroundBitmap == first);
    EXPECT_EQ(platform.copies.size(), copies);
}

TEST_F(BackgroundFixture, AnotherBackgroundReplacesTheFirst) {
    ASSERT_EQ(Load(MakePicture(dir / "red.bmp", "-size 50x50 xc:red -type TrueColor", "BMP3")), 0);
    EXPECT_EQ(app.drawing.BackgroundBitmap.At(300, 200), Red);
    ASSERT_EQ(Load(EightBit("gradient.bmp", 20, 70)), 0);
    EXPECT_EQ(app.drawing.BackgroundBitmap.At(300, 0), Red);
    EXPECT_EQ(app.drawing.BackgroundBitmap.At(300, 399), Blue);
    // Row 11 is the picture's row 1. Each of the 70 source rows covers about 5.7 rows, so this is
    // still the pure red of the first.
    EXPECT_EQ(app.drawing.BackBuffer.At(300, 11), Red);
}

TEST_F(BackgroundFixture, FadeLeavesExactlyTheOddColumnsOfOddRows) {
    // A noisy picture, so that a fade reading from a shifted position would be caught; a plain one
    // would hide the shift.
    ASSERT_EQ(Load(MakePicture(dir / "photo.bmp", "-seed 11 -size 97x61 plasma:fractal -type TrueColor", "BMP")), 0);
    app.model.settings.ShowGrid = 0;
    app.model.settings.BackgroundFaded = 1;
    // The flags were changed directly, not by a command, so nothing has been redrawn yet.
    FullRedraw(app.drawing, app.model, app.platform);
    const Pixel grey = MakePixel(192, 192, 192);
    const Image &bitmap = app.drawing.BackgroundBitmap;
    int kept = 0;
    for (int y = 11; y < 410; ++y)
        for (int x = 28; x < 627; ++x) {
            // Odd and even are judged in BackBuffer coordinates, not in the picture's. The first
            // kept pixel, (29, 11), shows picture pixel (2, 1), so even picture columns of odd
            // picture rows survive.
            Pixel expected = (x % 2 == 1 && y % 2 == 1) ? bitmap.At(x - 27, y - 10) : grey;
            ASSERT_EQ(app.drawing.BackBuffer.At(x, y), expected) << x << ", " << y;
            kept += x % 2 == 1 && y % 2 == 1;
        }
    EXPECT_EQ(kept, 299 * 200);   // odd columns 29..625 of odd rows 11..409
}

TEST_F(BackgroundFixture, ClearForgetsThePicture) {
    ASSERT_EQ(Load(RedBlue("first.bmp", 30, 20, "-type TrueColor")), 0);
    ClearBackgroundImage(app);
    EXPECT_TRUE(app.drawing.BackgroundBitmap.Pixels().empty());
    ClearBackgroundImage(app);   // twice is harmless
    EXPECT_TRUE(app.drawing.BackgroundBitmap.Pixels().empty());
}

TEST(CaptureBackBuffer, CopiesTheWholePicture) {
    Image backBuffer(634, 436, MakePixel(1, 2, 3));
    // Marks the last pixel, so a copy that misses the final column or row cannot pass.
    backBuffer.Set(633, 435, Red);
    Image captured;
    EXPECT_EQ(CaptureBackBuffer(backBuffer, captured), 0);
    EXPECT_TRUE(captured == backBuffer);
    // An empty picture has nothing to capture and is answered with -27, where success gives 0.
    EXPECT_EQ(CaptureBackBuffer(Image(), captured), -27);
}
