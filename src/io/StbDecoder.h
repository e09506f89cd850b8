// Decoding BMP, JPEG and PNG files held in memory with stb_image.
#pragma once

#include <cstdint>
#include <span>

#include "io/ImageStatus.h"
#include "render/Image.h"

// The picture in `file` (left as it was on failure). Pictures over MaxBmpPixels are
// OutOfMemory before their pixels are decoded.
ImageStatus DecodeWithStb(std::span<const uint8_t> file, Image &image);
