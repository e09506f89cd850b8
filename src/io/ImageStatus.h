// How reading a picture file ended, and the largest picture any reader takes.
#pragma once

#include <cstdint>

enum class ImageStatus { Ok, Unreadable, OutOfMemory };

// The largest picture a file may hold (pixels); larger ones are refused before anything is
// allocated. A 24-bit BMP this size takes 150 MB on disk.
constexpr int64_t MaxBmpPixels = 50'000'000;
