// JPEG encoding in memory by libjpeg, the file written whole by the atomic writer.
#include "io/JpegFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <jpeglib.h>

namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, and
// JumpOnJpegError casts that pointer to the whole struct to reach the jump buffer.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process, and a replacement must not return to the library, so
// this one jumps back into EncodeJpeg.
void JumpOnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure *>(info->err)->jump, 1); }
void IgnoreJpegMessage(j_common_ptr) {}

// Only plain C objects live here: libjpeg reports errors by a long jump out of its calls.
// On success *bytes holds the file (malloc'd, the caller frees it).
bool EncodeJpeg(const uint8_t *rgb, int width, int height, int quality, unsigned char **bytes, unsigned long *size) {
    jpeg_compress_struct info;
    JpegFailure failure;
    // jpeg_std_error fills in every handler, so the two replacements have to be set after it.
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JumpOnJpegError;
    failure.manager.output_message = IgnoreJpegMessage;
    *bytes = nullptr;
    *size = 0;
    // setjmp returns 0 when first called; a later libjpeg error arrives here with 1. It must be
    // set before the first library call that can fail.
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&info);
        std::free(*bytes);
        *bytes = nullptr;
        return false;
    }
    jpeg_create_compress(&info);
    // Given a null buffer and size 0, libjpeg allocates the memory itself and enlarges it as
    // needed. The final pointer and size are in place only after jpeg_finish_compress.
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first. They would also overwrite the
    // quality and sampling factors, so those come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full colour resolution: the drawing's one-pixel coloured lines would smear at half.
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are packed without padding: at width 100, row 2 starts at byte 2 * 100 * 3 = 600.
        // libjpeg advances next_scanline itself, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::string JpegBytes(const Image &image, int quality, std::string *error) {
    auto refuse = [error](const char *reason) {
        if (error) *error = reason;
        return std::string();
    };
    if (image.Width() <= 0 || image.Height() <= 0) return refuse("no picture");
    std::string file;
    try {
        const std::vector<uint8_t> rgb = RgbSamples(image);
        unsigned char *bytes = nullptr;
        unsigned long size = 0;
        if (!EncodeJpeg(rgb.data(), image.Width(), image.Height(), quality, &bytes, &size))
            return refuse("cannot encode the picture");
        // Takes ownership before the copy, so the buffer is freed even if assign runs out of
        // memory and throws.
        std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
        file.assign(reinterpret_cast<const char *>(bytes), size);
    } catch (const std::bad_alloc &) {
        return refuse("not enough memory");
    }
    return file;
}

// The picture is encoded completely before the path is touched, so an encoding failure leaves an
// existing file as it was.
bool WriteJpeg(const std::string &path, const Image &image, int quality, FileCalls &calls, std::string *error) {
    const std::string file = JpegBytes(image, quality, error);
    return !file.empty() && WriteFileAtomically(path, file, error, calls) == 0;
}
