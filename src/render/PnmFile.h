// Binary PGM (P5) and PPM (P6) pictures with 8-bit samples: the form the glyphs and font keep.
#pragma once

#include <span>

#include "render/Image.h"

// An empty image when the bytes are not such a picture.
Image ReadPnm(std::span<const unsigned char> bytes);
