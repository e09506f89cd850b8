// Core images as Qt images: 0x00RRGGBB pixels become opaque QImage::Format_RGB32 ones.
#include "platform/qt/SurfaceImage.h"

QImage SurfaceImage(const Image &image) {
    QImage picture(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y) {
        const Pixel *source = image.Row(y);
        auto *target = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < image.Width(); ++x) target[x] = 0xFF000000u | source[x];
    }
    return picture;
}
