// Number and column formatting for files and reports, independent of the user's locale.
#pragma once

#include <string>
#include <string_view>

#include "io/NumberText.h"

// "%W.Nf": FormatFixed padded with spaces in front to at least `width` characters.
std::string FormatFixed(double value, int width, int decimals);
// printf's "%N.Nd": at least `digits` digits with leading zeros ("%d" for digits 1).
std::string FormatInteger(long value, int digits = 1);
// The text with spaces in front to fill `width`; a longer text gets none.
std::string RightAligned(std::string_view text, size_t width);
// A CSV field: with a comma, a quote or a line end it is quoted, its quotes doubled.
std::string CsvField(const std::string &value);
// Appends the line and CR LF.
void AppendLine(std::string &text, std::string_view line);
// Appends a report's blank line: one space and CR LF.
void AppendBlankLine(std::string &text);
