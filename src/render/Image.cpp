// Pictures to and from rows of 8-bit samples.
#include "render/Image.h"

// Converts between packed pixels and byte samples, one way in each function; alpha is dropped on
// the way in and never written on the way out.
std::vector<uint8_t> RgbSamples(const Image &image) {
    std::vector<uint8_t> samples(image.Pixels().size() * 3);
    uint8_t *out = samples.data();
    for (Pixel pixel : image.Pixels()) {
        *out++ = static_cast<uint8_t>(pixel >> 16);
        *out++ = static_cast<uint8_t>(pixel >> 8);
        *out++ = static_cast<uint8_t>(pixel);
    }
    return samples;
}

Image ImageFromSamples(const uint8_t *samples, int width, int height, int channels, size_t rowBytes) {
    Require(channels == 1 || channels == 3 || channels == 4, "sample channels");
    if (rowBytes == 0) rowBytes = static_cast<size_t>(width) * channels;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Stepping by rowBytes skips row padding: 5 pixels of 3 channels use 15 bytes, so with
        // rowBytes 16 one byte is passed over.
        const uint8_t *sample = samples + rowBytes * static_cast<size_t>(y);
        Pixel *row = image.Row(y);
        for (int x = 0; x < width; ++x, sample += channels)
            row[x] = channels == 1 ? MakePixel(sample[0], sample[0], sample[0]) : MakePixel(sample[0], sample[1], sample[2]);
    }
    return image;
}
