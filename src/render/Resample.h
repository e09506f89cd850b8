// Stretching or shrinking a picture to another size.
#pragma once

#include "render/Image.h"

// The picture stretched or shrunk to width x height, whatever its proportions; the same
// picture when the size is its own. Throws std::bad_alloc when memory runs out.
Image ResampleImage(const Image &source, int width, int height);
