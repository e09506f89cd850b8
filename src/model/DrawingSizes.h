// The four drawing sizes: their codes (the ids of the New commands), units, scale and snap.
#pragma once

#include <cstdint>

constexpr int16_t DrawingSmallEnglish = 117;   // 15" x 10"
constexpr int16_t DrawingLargeEnglish = 118;   // 30" x 20"
constexpr int16_t DrawingSmallSi = 156;        // 35 cm x 25 cm
constexpr int16_t DrawingLargeSi = 157;        // 70 cm x 50 cm

struct DrawingSize {
    int16_t code;
    int16_t englishUnits;   // 1: inches and pounds; 0: centimetres and newtons
    int16_t factor;         // DrawingSizeFactor: drawing units per 40 pixels, against the small size
    int16_t snap;           // SnapSpacing and the minor grid, pixels
    int16_t height;         // the drawing area's height in drawing units (inches or centimetres)
};

inline constexpr DrawingSize DrawingSizes[] = {
    {DrawingSmallEnglish, 1, 1, 10, 10},
    {DrawingLargeEnglish, 1, 2, 10, 20},
    {DrawingSmallSi, 0, 1, 8, 25},
    {DrawingLargeSi, 0, 2, 8, 50},
};

// The size with the code, or nullptr: a data file may hold a code that names no size.
constexpr const DrawingSize *FindDrawingSize(int16_t code) {
    for (const DrawingSize &size : DrawingSizes)
        if (size.code == code) return &size;
    return nullptr;
}

// The centimetre rulers belong to the two SI sizes only.
constexpr bool IsMetricSize(int16_t code) {
    const DrawingSize *size = FindDrawingSize(code);
    return size != nullptr && size->englishUnits == 0;
}
