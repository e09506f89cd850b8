// printf formatting into a string, for the short texts drawn into the picture.
#pragma once

#include <cstdio>
#include <string>

// The text as printf writes it, cut at 199 characters (a drawn line holds fewer than 80).
template <typename... Values>
std::string PrintfText(const char *format, Values... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
