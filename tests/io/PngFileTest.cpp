// PNG files through libpng: round trip, and what ImageMagick reads from them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/TestSupport.h"
#include "io/PngFile.h"

// Pixels are written with WritePng and read back through two independent ways, ReadPng and
// ImageMagick, so a mistake shared by writer and reader still shows. WritePng reports by its
// return value, 0 for success, and ReadPng by an image of width 0.
TEST(PngFile, RoundTripKeepsEveryPixel) {
    ScratchDir dir;
    Image image(7, 3);
    // The channels stay within 0..255 (x * 36 reaches 216, y * 100 reaches 200, 255 - x * 30 falls
    // to 75) and no two pixels are alike, so swapped rows or columns show.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) image.Set(x, y, MakePixel(x * 36, y * 100, 255 - x * 30));
    const std::string path = (dir / "picture.png").string();
    ASSERT_EQ(WritePng(image, path), 0);
    EXPECT_EQ(ReadPng(path), image);
}

TEST(PngFile, ImageMagickReadsTheSamePixels) {
    ScratchDir dir;
    Image image(2, 1);
    image.Set(0, 0, MakePixel(255, 255, 204));
    image.Set(1, 0, MakePixel(0, 0, 224));
    const std::string path = (dir / "two.png").string();
    ASSERT_EQ(WritePng(image, path), 0);
    const std::string text = (dir / "two.txt").string();
    ASSERT_EQ(std::system(("convert " + path + " -depth 8 txt:" + text).c_str()), 0);
    const std::string listing = ReadFileBytes(text);
    EXPECT_NE(listing.find("0,0: (255,255,204)"), std::string::npos) << listing;
    EXPECT_NE(listing.find("1,0: (0,0,224)"), std::string::npos) << listing;
}

TEST(PngFile, FailuresAreReportedNotThrown) {
    ScratchDir dir;
    EXPECT_EQ(WritePng(Image(2, 2), (dir / "missing" / "x.png").string()), 1);
    EXPECT_EQ(ReadPng((dir / "none.png").string()).Width(), 0);
    WriteFileBytes(dir / "bad.png", "not a png at all");
    EXPECT_EQ(ReadPng((dir / "bad.png").string()).Width(), 0);
}
