// Any bytes as a BMP file: the header check and the decoder must refuse or decode, never crash.
#include <cstddef>
#include <cstdint>

#include "io/BmpFile.h"
#include "render/Resample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::span<const uint8_t> file(data, size);
    BmpHeader header;
    ImageStatus headerStatus = ParseBmpHeader(file, size, header);
    Image image;
    ImageStatus status = DecodeBmp(file, image);
    // A decoded file has a sound header, and the picture has the size the header gives.
    Require(status != ImageStatus::Ok || headerStatus == ImageStatus::Ok, "decoded without a header");
    if (status == ImageStatus::Ok) {
        Require(image.Width() == header.width && image.Height() == header.height, "decoded size");
        Image small = ResampleImage(image, 7, 5);   // small, so that each run stays quick
        Require(small.Width() == 7 && small.Height() == 5, "resampled size");
    }
    return 0;
}
