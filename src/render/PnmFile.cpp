// Reads the binary PGM and PPM pictures of the resources.
#include "render/PnmFile.h"

#include <cctype>
#include <cstddef>

namespace {

// The next header number, skipping blanks and # comments; -1 when there is none.
int ReadHeaderNumber(std::span<const unsigned char> bytes, size_t &at) {
    // Blanks and comments may alternate, so the skipping starts again after each comment; its
    // newline is then eaten as a blank.
    for (;;) {
        while (at < bytes.size() && std::isspace(bytes[at])) ++at;
        if (at < bytes.size() && bytes[at] == '#') {
            while (at < bytes.size() && bytes[at] != '\n') ++at;
            continue;
        }
        break;
    }
    if (at >= bytes.size() || !std::isdigit(bytes[at])) return -1;
    // Accumulation stops once the value reaches 100000, so a long run of digits cannot overflow:
    // 99999 is returned, 123456 gives -1.
    long value = 0;
    while (at < bytes.size() && std::isdigit(bytes[at]) && value < 100000) value = value * 10 + (bytes[at++] - '0');
    return value < 100000 ? static_cast<int>(value) : -1;
}

}  // namespace

Image ReadPnm(std::span<const unsigned char> bytes) {
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6')) return {};
    const int channels = bytes[1] == '6' ? 3 : 1;
    size_t at = 2;
    const int width = ReadHeaderNumber(bytes, at);
    const int height = ReadHeaderNumber(bytes, at);
    const int maxValue = ReadHeaderNumber(bytes, at);
    if (width <= 0 || height <= 0 || maxValue != 255 || at >= bytes.size()) return {};
    ++at;  // the one blank after the header
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * channels;
    if (bytes.size() - at < needed) return {};
    return ImageFromSamples(bytes.data() + at, width, height, channels);
}
