// Escaping by UTF-8 sequence: a whole printable character is copied, anything else byte by byte.
#include "io/PrintableName.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(at + 1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;
    if (lead == 0xF4 && byte(at + 1) > 0x8F) return 0;
    return length;
}

}  // namespace

std::string PrintableName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    auto escape = [&](uint8_t byte) {
        char code[5];
        std::snprintf(code, sizeof code, "\\x%02X", byte);
        shown += code;
    };
    for (size_t at = 0; at < name.size();) {
        const size_t length = SequenceLength(name, at);
        const auto lead = static_cast<uint8_t>(name[at]);
        const bool control = lead < 0x20 || lead == 0x7F ||
                             (length == 2 && lead == 0xC2 && static_cast<uint8_t>(name[at + 1]) < 0xA0);
        if (length == 0 || control) {
            for (size_t i = 0; i < (length == 0 ? 1 : length); ++i) escape(static_cast<uint8_t>(name[at + i]));
            at += length == 0 ? 1 : length;
            continue;
        }
        shown.append(name.substr(at, length));
        at += length;
    }
    return shown;
}
