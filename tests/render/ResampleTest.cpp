// Resampling: stretched and shrunk pictures keep their colours where they are.
#include "render/Resample.h"

#include <gtest/gtest.h>

#include <random>

TEST(Resample, StretchesToTheGivenSize) {
    const Pixel red = MakePixel(255, 0, 0), green = MakePixel(0, 255, 0), blue = MakePixel(0, 0, 255);
    // Quadrants of 60 x 20: shrunk and stretched, each quadrant's middle keeps its colour exactly.
    for (auto [width, height] : {std::pair{120, 40}, std::pair{1500, 1100}}) {
        SCOPED_TRACE(width);
        Image source(width, height, WhitePixel);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                source.Set(x, y, y < height / 2 ? (x < width / 2 ? red : green) : (x < width / 2 ? blue : WhitePixel));
        Image result = ResampleImage(source, 600, 400);
        // Fatal, because the pixels read below exist only if the size is right.
        ASSERT_EQ(result.Width(), 600);
        ASSERT_EQ(result.Height(), 400);
        // The middle of a 300 x 200 quadrant, far from the seams where neighbouring colours may
        // blend.
        EXPECT_EQ(result.At(150, 100), red);
        EXPECT_EQ(result.At(450, 100), green);
        EXPECT_EQ(result.At(150, 300), blue);
        EXPECT_EQ(result.At(450, 300), WhitePixel);
        EXPECT_EQ(result.At(0, 0), red);
        EXPECT_EQ(result.At(599, 399), WhitePixel);
    }
}

TEST(Resample, KeepsAPictureOfTheSameSizeExactly) {
    Image source(600, 400);
    std::mt19937 random(5);
    // Noise from a fixed seed: the same picture on each run, and one where smoothing or a shift by
    // one pixel would show.
    for (Pixel &pixel : source.Pixels()) pixel = random() & 0xFFFFFF;
    EXPECT_TRUE(ResampleImage(source, 600, 400) == source);
}
