// stb_image on bytes the program has read itself, within the file's length.
#include "io/StbDecoder.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// Decodes a BMP, JPEG or PNG held in memory into an RGB Image, with stb_image compiled privately
// into this unit. DecodeWithStb reads the header first, checks the dimensions, and only then
// decodes the pixels. StbFree releases stb's buffer on every way out.
#define STBI_MAX_DIMENSIONS 65535
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

struct StbFree {
    void operator()(stbi_uc *pixels) const { stbi_image_free(pixels); }
};

}  // namespace

ImageStatus DecodeWithStb(std::span<const uint8_t> file, Image &image) {
    // stb_image takes the length as an int.
    if (file.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return ImageStatus::OutOfMemory;
    const int length = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(file.data(), length, &width, &height, &channels)) return ImageStatus::Unreadable;
    height = std::abs(height);   // a BMP stored top row first gives its height negative here
    if (width < 1 || height < 1) return ImageStatus::Unreadable;
    // Widened to 64 bits because 65535 x 65535 does not fit an int.
    if (static_cast<int64_t>(width) * height > MaxBmpPixels) return ImageStatus::OutOfMemory;
    // The final 3 asks for RGB whatever the file holds; channels receives the file's own count.
    std::unique_ptr<stbi_uc, StbFree> rgb(stbi_load_from_memory(file.data(), length, &width, &height, &channels, 3));
    if (!rgb) {
        const char *reason = stbi_failure_reason();
        bool memory = reason && std::strcmp(reason, "outofmem") == 0;
        return memory ? ImageStatus::OutOfMemory : ImageStatus::Unreadable;
    }
    try {
        image = ImageFromSamples(rgb.get(), width, height, 3);
    } catch (const std::bad_alloc &) {
        return ImageStatus::OutOfMemory;
    }
    return ImageStatus::Ok;
}
