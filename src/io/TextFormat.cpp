// Columns of numbers for files and reports: widths, leading zeros and line ends.
#include "io/TextFormat.h"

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

void AppendLine(std::string &text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

void AppendBlankLine(std::string &text) { AppendLine(text, " "); }

// A field with a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string &value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
