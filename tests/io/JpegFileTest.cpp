// JPEG files as ImageMagick reads them, replacing old files whole.
#include "io/JpegFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/ImageMagick.h"
#include "support/TestSupport.h"

namespace {

// A drawing-like picture: white, a grey grid, coloured blocks and one-pixel lines.
Image DrawingLikePicture() {
    Image picture(634, 436, WhitePixel);
    // The grid covers 600 by 400 pixels from (27, 10). The remainders 27 and 10 put the first
    // lines on its left and top edges.
    for (int y = 10; y < 410; ++y)
        for (int x = 27; x < 627; ++x) {
            if (x % 40 == 27 || y % 40 == 10) picture.Set(x, y, MakePixel(128, 128, 128));
            // The blocks are set after the grid line of the same pixel, so they cover the grid and
            // stay one flat colour, which the colour samples in the first test need.
            if (x >= 100 && x < 200 && y >= 100 && y < 180) picture.Set(x, y, MakePixel(255, 0, 0));
            if (x >= 300 && x < 420 && y >= 250 && y < 330) picture.Set(x, y, MakePixel(0, 0, 224));
        }
    // The line rises one pixel for every two columns, from y 409 at the left edge to 110 at the
    // right, and so stays inside the grid.
    for (int x = 27; x < 627; ++x) picture.Set(x, 409 - (x - 27) / 2, BlackPixel);
    return picture;
}

}  // namespace

TEST(JpegFile, IsTheWholePictureAtQuality90) {
    ScratchDir dir;
    Image picture = DrawingLikePicture();
    auto path = dir / "drawing.jpg";
    ASSERT_TRUE(WriteJpeg(path.string(), picture, 90));
    EXPECT_EQ(RunImageMagick("identify", "-format '%m %w %h %Q' '" + path.string() + "'"), "JPEG 634 436 90");
    Image back = ReadPictureWithImageMagick(path);
    // JPEG is lossy, so the picture read back is held to a small mean difference and not to
    // equality.
    EXPECT_LT(MeanChannelDifference(back, picture), 2.0);
    // The samples lie in the middle of the two blocks and in the white margin, away from edges,
    // where JPEG errors are largest.
    for (auto [x, y, colour] : {std::tuple{150, 140, MakePixel(255, 0, 0)}, std::tuple{360, 290, MakePixel(0, 0, 224)},
                                std::tuple{5, 5, WhitePixel}}) {
        SCOPED_TRACE(x);
        // Each colour channel is compared by itself, as a difference between packed pixels would
        // weigh the channels unequally.
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((back.At(x, y) >> shift) & 0xFF), static_cast<int>((colour >> shift) & 0xFF), 4);
    }
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);   // and its PPM copy
}

TEST(JpegFile, ReplacesAnOldFileWhole) {
    ScratchDir dir;
    auto path = dir / "old.jpg";
    // The old file is made longer than the new picture, so that old bytes left behind the new ones
    // would show in the size.
    WriteFileBytes(path, std::string(500000, 'x'));
    ASSERT_TRUE(WriteJpeg(path.string(), Image(634, 436, MakePixel(0, 160, 0)), 90));
    EXPECT_LT(std::filesystem::file_size(path), 500000u);
    EXPECT_EQ(RunImageMagick("identify", "-format '%w %h' '" + path.string() + "'"), "634 436");
    // One entry, since identify writes no PPM copy as reading the picture back does in the test
    // above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(JpegFile, FailsWithoutLeavingAFile) {
    ScratchDir dir;
    Image picture(634, 436);
    EXPECT_FALSE(WriteJpeg((dir / "no-such-folder" / "a.jpg").string(), picture, 90));
    std::filesystem::create_directory(dir / "taken.jpg");
    // A folder that already has the file's name makes the write fail and is left in place.
    EXPECT_FALSE(WriteJpeg((dir / "taken.jpg").string(), picture, 90));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.jpg"));
    // A default Image has no pixels to encode, so this must fail and leave no empty file.
    EXPECT_FALSE(WriteJpeg((dir / "empty.jpg").string(), Image(), 90));
    WriteFileBytes(dir / "kept.jpg", "old");
    // Renaming a new file over an old one needs write permission on the folder only, so mode 0444
    // would not by itself stop a replacement made that way. The write has to refuse, name the
    // reason and leave the old bytes.
    ASSERT_EQ(chmod((dir / "kept.jpg").c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(WriteJpeg((dir / "kept.jpg").string(), picture, 90, SystemFileCalls(), &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(dir / "kept.jpg"), "old");
    // The count also shows that none of the four failed writes left a partial or temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);   // taken.jpg, kept.jpg
}

TEST(JpegFile, WritesThroughALinkToAFile) {
    ScratchDir dir;
    WriteFileBytes(dir / "real.jpg", "old");
    std::filesystem::create_symlink(dir / "real.jpg", dir / "link.jpg");
    ASSERT_TRUE(WriteJpeg((dir / "link.jpg").string(), Image(634, 436), 90));
    // A new file put in place of the link would leave real.jpg with its old bytes; the link has to
    // survive and its target has to hold the JPEG.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.jpg"));
    EXPECT_EQ(RunImageMagick("identify", "-format '%m' '" + (dir / "real.jpg").string() + "'"), "JPEG");
}
