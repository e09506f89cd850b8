// The fixed-pitch bitmap font built into the program: 8 x 14 pixel cells, Latin-1.
#pragma once

#include <array>
#include <cstdint>

#include "render/Image.h"

class BitmapFont {
public:
    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 14;

    // A blank font (every cell empty); FromImage fills one from its picture.
    BitmapFont() = default;

    // The font picture: one row of 256 cells of 8 x 14 pixels, character 0 at the left,
    // dark pixels inked. A picture of another size gives a blank font.
    static BitmapFont FromImage(const Image &picture);

    // Bit 7 of row byte r is the leftmost pixel of that cell row.
    uint8_t Row(unsigned char character, int row) const { return rows_[character][static_cast<size_t>(row)]; }
    bool Inked(unsigned char character, int x, int y) const { return (Row(character, y) >> (7 - x) & 1) != 0; }

private:
    std::array<std::array<uint8_t, CellHeight>, 256> rows_{};
};

// The DrawingFont from the embedded resources.
BitmapFont LoadDrawingFont();
