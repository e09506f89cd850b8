// A 24-bit pixel surface: the BackBuffer, the window surface and every picture the core makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Require.h"

// Pixels are 0x00RRGGBB, the layout of a 32-bit RGB image on the desktop.
using Pixel = uint32_t;
constexpr Pixel MakePixel(int r, int g, int b) {
    return static_cast<Pixel>(r) << 16 | static_cast<Pixel>(g) << 8 | static_cast<Pixel>(b);
}
constexpr Pixel WhitePixel = 0xFFFFFF;
constexpr Pixel BlackPixel = 0x000000;

// A rectangle of columns left..right-1 and rows top..bottom-1.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const Rect &, const Rect &) = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = WhitePixel)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel At(int x, int y) const {
        Require(x >= 0 && x < width_ && y >= 0 && y < height_, "image pixel");
        return pixels_[static_cast<size_t>(y) * width_ + x];
    }
    void Set(int x, int y, Pixel p) {
        Require(x >= 0 && x < width_ && y >= 0 && y < height_, "image pixel");
        pixels_[static_cast<size_t>(y) * width_ + x] = p;
    }
    const Pixel *Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    Pixel *Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const std::vector<Pixel> &Pixels() const { return pixels_; }
    std::vector<Pixel> &Pixels() { return pixels_; }
    friend bool operator==(const Image &, const Image &) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// The one conversion between pictures and the 8-bit samples the codecs take, rows top first.
// Three samples a pixel (red, green, blue), rows packed.
std::vector<uint8_t> RgbSamples(const Image &image);
// From 1 (grey), 3 (red, green, blue) or 4 (the same and an alpha, left out) samples a pixel;
// rowBytes is the distance between rows, 0 for packed rows.
Image ImageFromSamples(const uint8_t *samples, int width, int height, int channels, size_t rowBytes = 0);
