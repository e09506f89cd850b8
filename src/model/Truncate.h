// Conversion of computed coordinates to stored pixels: toward zero, never from a non-finite value.
#pragma once

#include <cmath>
#include <cstdint>

// NaN and infinities become 0 and values beyond the int16 range are held at its ends, so a
// degenerate member or a bad file value never turns into an undefined conversion.
inline int16_t TruncToInt16(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 32767.0) return INT16_MAX;
    if (value <= -32768.0) return INT16_MIN;
    return static_cast<int16_t>(std::trunc(value));
}
