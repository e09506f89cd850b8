// Resampling by stb_image_resize, on the four bytes of each pixel.
#include "render/Resample.h"

#include <new>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

Image ResampleImage(const Image &source, int width, int height) {
    Require(source.Width() > 0 && source.Height() > 0 && width > 0 && height > 0, "resample sizes");
    if (source.Width() == width && source.Height() == height) return source;
    Image result(width, height, BlackPixel);
    // Each Pixel is four bytes, one per channel; the spare top byte stays 0.
    int done = stbir_resize_uint8(reinterpret_cast<const unsigned char *>(source.Pixels().data()), source.Width(),
                                  source.Height(), source.Width() * 4,
                                  reinterpret_cast<unsigned char *>(result.Pixels().data()), width, height, width * 4,
                                  4);
    if (!done) throw std::bad_alloc();
    return result;
}
