// Floating-point numbers to and from text in the "C" locale, with the C library alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// printf's "%.Nf" in the "C" locale: a point as decimal separator, whatever the locale.
std::string FormatFixed(double value, int decimals);

// The shortest decimal text that reads back as the same float, in fixed or scientific
// notation, whichever is shorter (fixed on a tie): "0.1", "123456", "1e+05", "1e+30".
std::string ShortestFloat(float value);

struct DecimalText {
    double value = 0;        // 0 when nothing was read; +-HUGE_VAL beyond a double
    size_t length = 0;       // characters read; 0 when the text does not start with a number
    bool outOfRange = false; // beyond a double, too large or too small
};

// strtod's reading of the start of `text` in the "C" locale (no leading white space).
DecimalText ReadDecimal(std::string_view text);
