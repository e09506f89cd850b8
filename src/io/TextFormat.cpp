// Locale-free number formatting: std::to_chars behaves as printf does in the "C" locale.
#include "io/TextFormat.h"

#include <charconv>
#include <vector>

// The decimals are passed on as a precision, so trailing zeros stay: 2.5 with 2 decimals gives
// "2.50".
std::string FormatFixed(double value, int decimals) {
    // Large values need more room than the usual few characters; grow until they fit.
    std::vector<char> buffer(64);
    // Each failed try is repeated from scratch in a buffer four times as large. 1e300 with 2
    // decimals takes 304 characters, so it fails at 64 and 256 and fits at 1024.
    for (;;) {
        auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
        if (error == std::errc()) return std::string(buffer.data(), end);
        buffer.resize(buffer.size() * 4);
    }
}

std::string FormatFixed(double value, int width, int decimals) {
    return RightAligned(FormatFixed(value, decimals), static_cast<size_t>(width));
}

std::string FormatInteger(long value, int digits) {
    // Widening before the negation gives the lowest value of a 32-bit long a positive magnitude.
    std::string magnitude = value < 0 ? std::to_string(-static_cast<long long>(value)) : std::to_string(value);
    // The zeros go in before the sign is added, so -5 with 3 digits becomes "-005".
    if (magnitude.size() < static_cast<size_t>(digits)) magnitude.insert(0, static_cast<size_t>(digits) - magnitude.size(), '0');
    return value < 0 ? "-" + magnitude : magnitude;
}

std::string RightAligned(std::string_view text, size_t width) {
    std::string aligned;
    // Without this test the unsigned subtraction would wrap to a huge count for a text longer than
    // the width.
    if (text.size() < width) aligned.assign(width - text.size(), ' ');
    aligned.append(text);
    return aligned;
}

std::string ShortestFloat(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void AppendLine(std::string &text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

void AppendBlankLine(std::string &text) { AppendLine(text, " "); }
