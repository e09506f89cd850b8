// BMP headers checked by hand; pixels decoded by stb_image, or by gdk-pixbuf's BMP loader for
// the run-length encoded rows that stb_image does not read (not in the browser edition).
#include "io/BmpFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <gdk-pixbuf/gdk-pixbuf.h>
#endif

#include "io/StbDecoder.h"

namespace {

uint32_t Read16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8;
}

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

constexpr uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3;

// Everything the decoder relies on, taken from the headers and checked once.
struct BmpLayout {
    BmpHeader header;
    uint32_t headerSize = 0;     // of the info header: 12 (OS/2) or 40, 56, 108, 124 (Windows)
    uint32_t compression = BiRgb;
    uint64_t pixelOffset = 0;    // where the rows begin
    uint64_t rowStride = 0;      // bytes per stored row, padded to 4 (uncompressed files)
    uint64_t pixelEnd = 0;       // the end of the last row's pixels (compressed: the file's end)
    uint64_t tableEnd = 0;       // the end of the palette the headers give (or of the headers)
};

ImageStatus ParseBmpLayout(std::span<const uint8_t> bytes, uint64_t fileSize, BmpLayout &layout) {
    constexpr size_t FileHeaderSize = 14;
    if (bytes.size() > fileSize || bytes.size() < FileHeaderSize + 4) return ImageStatus::Unreadable;
    if (bytes[0] != 'B' || bytes[1] != 'M') return ImageStatus::Unreadable;
    BmpLayout parsed;
    parsed.pixelOffset = Read32(bytes, 10);
    parsed.headerSize = Read32(bytes, 14);
    uint32_t size = parsed.headerSize;
    if (size != 12 && size != 40 && size != 56 && size != 108 && size != 124) return ImageStatus::Unreadable;
    if (bytes.size() < FileHeaderSize + size) return ImageStatus::Unreadable;

    int64_t width = 0, height = 0;
    uint32_t planes = 0, bits = 0, coloursUsed = 0;
    if (size == 12) {
        width = Read16(bytes, 18);
        height = Read16(bytes, 20);
        planes = Read16(bytes, 22);
        bits = Read16(bytes, 24);
    } else {
        width = static_cast<int32_t>(Read32(bytes, 18));
        height = static_cast<int32_t>(Read32(bytes, 22));   // negative: stored top row first
        planes = Read16(bytes, 26);
        bits = Read16(bytes, 28);
        parsed.compression = Read32(bytes, 30);
        coloursUsed = Read32(bytes, 46);
    }
    if (height < 0) height = -height;
    if (width < 1 || height < 1 || width > std::numeric_limits<int32_t>::max() ||
        height > std::numeric_limits<int32_t>::max() || planes != 1)
        return ImageStatus::Unreadable;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return ImageStatus::Unreadable;

    uint32_t c = parsed.compression;
    bool compressionFits = c == BiRgb || (c == BiRle8 && bits == 8) || (c == BiRle4 && bits == 4) ||
                           (c == BiBitfields && (bits == 16 || bits == 32));
    if (!compressionFits) return ImageStatus::Unreadable;

    // The colour masks of a bit-field file and the palette lie between the headers and the rows.
    uint64_t tableStart = FileHeaderSize + size + (size == 40 && c == BiBitfields ? 12 : 0);
    if (bits <= 8) {
        uint64_t entrySize = size == 12 ? 3 : 4;
        if (coloursUsed > (1u << bits)) return ImageStatus::Unreadable;
        parsed.tableEnd = tableStart + entrySize * (coloursUsed == 0 ? (1u << bits) : coloursUsed);
        tableStart += entrySize;   // at least one palette entry
    } else {
        parsed.tableEnd = tableStart;
    }
    if (parsed.pixelOffset < tableStart || parsed.pixelOffset >= fileSize) return ImageStatus::Unreadable;

    if (c == BiRgb || c == BiBitfields) {
        uint64_t rowBits = static_cast<uint64_t>(width) * bits;
        parsed.rowStride = (rowBits + 31) / 32 * 4;
        // The last row may lack its padding; every pixel must be there.
        parsed.pixelEnd = parsed.pixelOffset + parsed.rowStride * static_cast<uint64_t>(height - 1) + (rowBits + 7) / 8;
        if (parsed.pixelEnd > fileSize) return ImageStatus::Unreadable;
    } else {
        parsed.pixelEnd = fileSize;
    }
    parsed.header.width = static_cast<int32_t>(width);
    parsed.header.height = static_cast<int32_t>(height);
    parsed.header.bitsPerPixel = static_cast<int16_t>(bits);
    layout = parsed;
    return ImageStatus::Ok;
}

// The palette entries the decoder reads for an 8-bit file: as many as fit before the rows.
uint64_t DecoderPaletteSize(const BmpLayout &layout) {
    if (layout.headerSize == 12) return layout.pixelOffset < 38 ? 0 : (layout.pixelOffset - 38) / 3;
    return (layout.pixelOffset - 14 - layout.headerSize) / 4;
}

// An index past the palette would pick a colour the file never gave.
bool IndicesWithinPalette(std::span<const uint8_t> file, const BmpLayout &layout) {
    uint64_t entries = DecoderPaletteSize(layout);
    if (entries >= 256) return true;
    for (int32_t row = 0; row < layout.header.height; ++row) {
        const uint8_t *pixel = file.data() + layout.pixelOffset + layout.rowStride * static_cast<uint64_t>(row);
        for (int32_t column = 0; column < layout.header.width; ++column)
            if (pixel[column] >= entries) return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// The browser has no gdk-pixbuf: run-length encoded rows are refused there, as stb_image
// refuses them.
ImageStatus DecodeWithPixbuf(std::span<const uint8_t>, const BmpHeader &, Image &) { return ImageStatus::Unreadable; }
#else
// gdk-pixbuf's BMP loader on the file's bytes, for run-length encoded rows. The picture must
// have the size the headers give.
ImageStatus DecodeWithPixbuf(std::span<const uint8_t> file, const BmpHeader &header, Image &image) {
    GError *error = nullptr;
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_type("bmp", &error);
    if (loader == nullptr) {
        g_clear_error(&error);
        return ImageStatus::Unreadable;
    }
    bool loaded = gdk_pixbuf_loader_write(loader, file.data(), file.size(), &error);
    loaded = gdk_pixbuf_loader_close(loader, loaded ? &error : nullptr) && loaded;
    const bool memory = error != nullptr && error->domain == GDK_PIXBUF_ERROR &&
                        error->code == GDK_PIXBUF_ERROR_INSUFFICIENT_MEMORY;
    g_clear_error(&error);
    ImageStatus status = memory ? ImageStatus::OutOfMemory : ImageStatus::Unreadable;
    GdkPixbuf *pixbuf = loaded ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf != nullptr && gdk_pixbuf_get_width(pixbuf) == header.width &&
        gdk_pixbuf_get_height(pixbuf) == header.height && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 &&
        gdk_pixbuf_get_colorspace(pixbuf) == GDK_COLORSPACE_RGB &&
        (gdk_pixbuf_get_n_channels(pixbuf) == 3 || gdk_pixbuf_get_n_channels(pixbuf) == 4)) {
        try {
            image = ImageFromSamples(gdk_pixbuf_read_pixels(pixbuf), header.width, header.height,
                                     gdk_pixbuf_get_n_channels(pixbuf),
                                     static_cast<size_t>(gdk_pixbuf_get_rowstride(pixbuf)));
            status = ImageStatus::Ok;
        } catch (const std::bad_alloc &) {
            status = ImageStatus::OutOfMemory;
        }
    }
    g_object_unref(loader);
    return status;
}
#endif

// The same file with the rows moved up to the end of its palette, where the decoders look for
// them: a move of bytes, with the headers saying the new place.
std::vector<uint8_t> WithoutGap(std::span<const uint8_t> file, const BmpLayout &layout) {
    std::vector<uint8_t> moved(file.begin(), file.begin() + static_cast<ptrdiff_t>(layout.tableEnd));
    moved.insert(moved.end(), file.begin() + static_cast<ptrdiff_t>(layout.pixelOffset), file.end());
    auto put32 = [&](size_t at, uint64_t value) {
        for (int i = 0; i < 4; ++i) moved[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put32(2, moved.size());
    put32(10, layout.tableEnd);
    return moved;
}


}  // namespace

ImageStatus ParseBmpHeader(std::span<const uint8_t> start, uint64_t fileSize, BmpHeader &header) {
    BmpLayout layout;
    ImageStatus status = ParseBmpLayout(start, fileSize, layout);
    if (status == ImageStatus::Ok) header = layout.header;
    return status;
}

namespace {

// The file's length and its first bytes, enough for every header kind.
struct BmpFileStart {
    uint64_t fileSize = 0;
    uint8_t bytes[14 + 124] = {};
    size_t length = 0;
};

bool ReadFileStart(std::ifstream &in, const std::string &path, BmpFileStart &start) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    start.fileSize = std::filesystem::file_size(path, error);
    if (error) return false;
    in.open(path, std::ios::binary);
    if (!in) return false;
    in.read(reinterpret_cast<char *>(start.bytes), sizeof start.bytes);
    if (in.bad()) return false;
    start.length = static_cast<size_t>(in.gcount());
    in.clear();
    return start.length <= start.fileSize;
}

}  // namespace

ImageStatus ReadBmpHeader(const std::string &path, BmpHeader &header) {
    std::ifstream in;
    BmpFileStart start;
    if (!ReadFileStart(in, path, start)) return ImageStatus::Unreadable;
    return ParseBmpHeader(std::span<const uint8_t>(start.bytes, start.length), start.fileSize, header);
}

ImageStatus DecodeBmpFile(const std::string &path, Image &image) {
    std::ifstream in;
    BmpFileStart start;
    BmpLayout layout;
    if (!ReadFileStart(in, path, start) ||
        ParseBmpLayout(std::span<const uint8_t>(start.bytes, start.length), start.fileSize, layout) != ImageStatus::Ok)
        return ImageStatus::Unreadable;
    if (static_cast<int64_t>(layout.header.width) * layout.header.height > MaxBmpPixels) return ImageStatus::OutOfMemory;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(std::min<uint64_t>(start.fileSize, layout.pixelEnd + 3)));
    } catch (const std::bad_alloc &) {
        return ImageStatus::OutOfMemory;
    }
    in.seekg(0);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<size_t>(in.gcount()) != bytes.size()) return ImageStatus::Unreadable;
    return DecodeBmp(bytes, image);
}

ImageStatus DecodeBmp(std::span<const uint8_t> file, Image &image) {
    BmpLayout layout;
    if (ParseBmpLayout(file, file.size(), layout) != ImageStatus::Ok) return ImageStatus::Unreadable;
    if (layout.pixelOffset > layout.tableEnd) {
        std::vector<uint8_t> moved;
        try {
            moved = WithoutGap(file, layout);
        } catch (const std::bad_alloc &) {
            return ImageStatus::OutOfMemory;
        }
        return DecodeBmp(moved, image);
    }
    const BmpHeader &header = layout.header;
    const bool rle8 = layout.compression == BiRle8;
    if ((header.bitsPerPixel != 8 && header.bitsPerPixel != 24) || (layout.compression != BiRgb && !rle8))
        return ImageStatus::Unreadable;
    if (static_cast<int64_t>(header.width) * header.height > MaxBmpPixels) return ImageStatus::OutOfMemory;
    if (rle8) return DecodeWithPixbuf(file, header, image);
    if (header.bitsPerPixel == 8 && !IndicesWithinPalette(file, layout)) return ImageStatus::Unreadable;

    // Nothing past the last row's padding matters.
    const uint64_t length = std::min<uint64_t>(file.size(), layout.pixelEnd + 3);
    Image decoded;
    const ImageStatus status = DecodeWithStb(file.first(static_cast<size_t>(length)), decoded);
    if (status != ImageStatus::Ok) return status;
    if (decoded.Width() != header.width || decoded.Height() != header.height) return ImageStatus::Unreadable;
    image = std::move(decoded);
    return ImageStatus::Ok;
}
