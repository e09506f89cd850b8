// The bitmap font: decoding its picture and the built-in DrawingFont.
#include "render/BitmapFont.h"

#include "render/PnmFile.h"
#include "resources/EmbeddedResources.h"

BitmapFont BitmapFont::FromImage(const Image &picture) {
    BitmapFont font;
    // The size must be exactly 2048 x 14, which keeps each read below inside the picture.
    if (picture.Width() != 256 * CellWidth || picture.Height() != CellHeight) return font;
    for (int c = 0; c < 256; ++c)
        for (int y = 0; y < CellHeight; ++y) {
            uint8_t bits = 0;
            for (int x = 0; x < CellWidth; ++x) {
                const Pixel p = picture.At(c * CellWidth + x, y);
                // Only the lowest byte, blue, is tested: 127 inks, 128 does not. Column 0 sets
                // 0x80 and column 7 sets 0x01, the order Inked undoes with its shift by 7 - x.
                if ((p & 0xFF) < 128) bits = static_cast<uint8_t>(bits | 0x80 >> x);
            }
            font.rows_[static_cast<size_t>(c)][static_cast<size_t>(y)] = bits;
        }
    return font;
}

// Nothing is cached here: each call decodes the picture again.
BitmapFont LoadDrawingFont() {
    return BitmapFont::FromImage(ReadPnm(EmbeddedResource("font/DrawingFont.pgm")));
}
