// BMP headers and pixels against ImageMagick's files and damaged files.
#include "io/BmpFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <random>

#include "support/ImageMagick.h"
#include "support/TestSupport.h"

namespace {

// Checks the BMP reader in two directions: sound files must give the same size, depth and pixels
// as ImageMagick, and damaged or unsupported ones must be refused without touching the caller's
// image. Sound files come from MakePicture or, where exact bytes matter, from EightBitFile. Damage
// is made by patching header fields with Put16 and Put32, by cutting the file short or by random
// bytes. Decoding is tried from disk and from memory, and the header parser is also tested alone.
std::vector<uint8_t> FileBytes(const std::filesystem::path &path) {
    std::string bytes = ReadFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Writes the low byte first, as BMP stores its numbers: 9000 is 0x2328 and becomes 28 23 00 00.
// The four bytes must already exist, since nothing is appended.
void Put32(std::vector<uint8_t> &bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Put16(std::vector<uint8_t> &bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// A hand-made 8-bit file, 40-byte header, with the given palette (R, G, B) and rows (top first).
std::vector<uint8_t> EightBitFile(const std::vector<Pixel> &palette, const std::vector<std::vector<uint8_t>> &rows) {
    // There must be at least one row, and all rows must be as long as the first, whose length
    // becomes the width.
    int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    // Rows are padded to a multiple of four bytes: width 3 gives 6 / 4 * 4 = 4, and width 4 stays
    // 4.
    size_t stride = (width + 3) / 4 * 4;
    // File header, information header and four bytes per colour: with two colours the rows start
    // at 14 + 40 + 8 = 62.
    size_t offset = 14 + 40 + 4 * palette.size();
    // The zero fill matters: it leaves the compression field at 0, meaning uncompressed, and
    // supplies the row padding and the fourth byte of each palette entry.
    std::vector<uint8_t> bytes(offset + stride * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<uint32_t>(width));
    Put32(bytes, 22, static_cast<uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 8);
    Put32(bytes, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        // The file wants blue, green, red, and a Pixel has blue in its low byte, so the bytes go
        // out from low to high.
        bytes[54 + 4 * i] = static_cast<uint8_t>(palette[i]);
        bytes[54 + 4 * i + 1] = static_cast<uint8_t>(palette[i] >> 8);
        bytes[54 + 4 * i + 2] = static_cast<uint8_t>(palette[i] >> 16);
    }
    for (int y = 0; y < height; ++y)   // stored bottom row first
        std::memcpy(&bytes[offset + stride * (height - 1 - y)], rows[y].data(), width);
    return bytes;
}

// The fixed seed gives the same picture on each run. At 37 pixels a 24-bit row has 111 bytes and
// needs one of padding, so a wrong row length would show.
const char *Photo = "-seed 7 -size 37x23 plasma:fractal";

}  // namespace

TEST(BmpHeader, GivesSizeAndDepthOfEveryKindImageMagickWrites) {
    struct Case {
        const char *what, *arguments, *format;
        int16_t bits;
    };
    // The header reader is tried on more depths than the decoder is expected to show, so a good
    // header does not promise that the pixels can be decoded.
    const Case cases[] = {
        {"24-bit, version 5 header", "-type TrueColor", "BMP", 24},
        {"24-bit, version 3 header", "-type TrueColor", "BMP3", 24},
        {"24-bit, OS/2 header", "-type TrueColor", "BMP2", 24},
        {"8-bit", "-type Palette -colors 200 -compress None", "BMP3", 8},
        {"8-bit run-length", "-type Palette -colors 200", "BMP", 8},
        {"4-bit", "-type Palette -colors 12", "BMP3", 4},
        {"1-bit", "-type Bilevel", "BMP3", 1},
        {"16-bit", "-define bmp:subtype=RGB565", "BMP", 16},
        {"32-bit", "-type TrueColorAlpha", "BMP", 32},
    };
    ScratchDir dir;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto path = MakePicture(dir / (std::to_string(++n) + ".bmp"), std::string(Photo) + " " + c.arguments, c.format);
        BmpHeader header;
        ASSERT_EQ(ReadBmpHeader(path.string(), header), ImageStatus::Ok);
        EXPECT_EQ(header.width, 37);
        EXPECT_EQ(header.height, 23);
        EXPECT_EQ(header.bitsPerPixel, c.bits);
    }
}

TEST(BmpDecode, GivesThePixelsImageMagickReads) {
    struct Case {
        const char *what, *arguments, *format;
    };
    // Each width here leaves padding in the rows: 101 pixels of 24 bits take 303 bytes stored as
    // 304, and 53 pixels of 8 bits are stored as 56. A decoder that skipped the padding wrongly
    // would shear the picture.
    const Case cases[] = {
        {"24-bit photo, version 5 header", "-seed 3 -size 101x67 plasma:fractal -type TrueColor", "BMP"},
        {"24-bit photo, version 3 header", "-seed 4 -size 37x23 plasma:fractal -type TrueColor", "BMP3"},
        {"24-bit, one pixel", "-size 1x1 xc:#123456 -type TrueColor", "BMP3"},
        {"24-bit, one row", "-seed 5 -size 613x1 plasma:fractal -type TrueColor", "BMP3"},
        {"24-bit, OS/2 header", "-seed 6 -size 45x31 plasma:fractal -type TrueColor", "BMP2"},
        {"8-bit photo, version 5 header", "-seed 8 -size 53x29 plasma:fractal -type Palette -colors 222 -compress None", "BMP"},
        {"8-bit photo, version 3 header", "-seed 9 -size 38x17 plasma:fractal -type Palette -colors 60 -compress None", "BMP3"},
        {"8-bit grey", "-size 19x300 gradient:black-white -colors 256 -type Palette -compress None", "BMP3"},
    };
    ScratchDir dir;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto path = MakePicture(dir / (std::to_string(++n) + ".bmp"), c.arguments, c.format);
        Image expected = ReadPictureWithImageMagick(path);
        Image decoded;
        ASSERT_EQ(DecodeBmpFile(path.string(), decoded), ImageStatus::Ok);
        EXPECT_TRUE(decoded == expected);
        Image fromMemory;
        // The same file also goes through the in-memory entry, which must agree with the one that
        // reads from disk.
        ASSERT_EQ(DecodeBmp(FileBytes(path), fromMemory), ImageStatus::Ok);
        EXPECT_TRUE(fromMemory == expected);
    }
}

TEST(BmpDecode, TopDownRowsComeOutTheRightWayUp) {
    Pixel red = MakePixel(255, 0, 0), blue = MakePixel(0, 0, 255);
    std::vector<uint8_t> file = EightBitFile({red, blue}, {{0, 0, 0}, {1, 1, 1}});   // red row above blue
    Image image;
    ASSERT_EQ(DecodeBmp(file, image), ImageStatus::Ok);
    EXPECT_EQ(image.At(1, 0), red);
    EXPECT_EQ(image.At(1, 1), blue);
    // A negative height says the first stored row is the top one.
    Put32(file, 22, static_cast<uint32_t>(-2));
    ASSERT_EQ(DecodeBmp(file, image), ImageStatus::Ok);
    // The bytes of the rows have not moved, just the sign of the height. Blue was stored first as
    // the bottom row and is now the top one.
    EXPECT_EQ(image.At(1, 0), blue);
    EXPECT_EQ(image.At(1, 1), red);
}

TEST(BmpDecode, RefusesEveryTruncation) {
    ScratchDir dir;
    // Rows of 36 pixels need no padding, so every byte of the file is needed.
    for (const char *type : {"-type TrueColor", "-type Palette -colors 100 -compress None"}) {
        SCOPED_TRACE(type);
        auto path = MakePicture(dir / "whole.bmp", std::string("-seed 2 -size 36x9 plasma:fractal ") + type, "BMP3");
        std::vector<uint8_t> file = FileBytes(path);
        // The image starts with contents of its own, so the comparison after the loop can show
        // that none of the refused decodes changed it.
        Image image(3, 3, MakePixel(1, 2, 3));
        const Image before = image;
        // Starts at length 0, so the empty input and cuts inside the headers are covered as well
        // as cuts in the rows.
        for (size_t length = 0; length < file.size(); ++length) {
            std::span<const uint8_t> prefix(file.data(), length);
            ASSERT_EQ(DecodeBmp(prefix, image), ImageStatus::Unreadable) << length;
            BmpHeader header;
            // The parser gets the cut length as the file size. Even when the headers are whole, it
            // must see that the rows no longer fit.
            ASSERT_EQ(ParseBmpHeader(prefix, length, header), ImageStatus::Unreadable) << length;
        }
        EXPECT_TRUE(image == before);
        // On disk too: the header alone shows the file is short.
        WriteFileBytes(dir / "short.bmp", std::string(file.begin(), file.end() - 1));
        BmpHeader header;
        EXPECT_EQ(ReadBmpHeader((dir / "short.bmp").string(), header), ImageStatus::Unreadable);
        EXPECT_EQ(DecodeBmpFile((dir / "short.bmp").string(), image), ImageStatus::Unreadable);
    }
}

TEST(BmpDecode, RefusesHeadersThatLie) {
    ScratchDir dir;
    auto path = MakePicture(dir / "good.bmp", "-seed 2 -size 20x10 plasma:fractal -type TrueColor", "BMP3");
    const std::vector<uint8_t> good = FileBytes(path);
    struct Case {
        const char *what;
        size_t at;
        int width;   // 2 or 4 bytes
        uint32_t value;
    };
    // Each entry spoils one field of a sound 20 x 10 file, whose rows take 60 bytes each. A width
    // of 60000 would need 180000 bytes a row, far more than the file has. The height 0x80000000
    // has no positive counterpart in 32 bits, so negating it to get a row count would overflow.
    const Case cases[] = {
        {"not BM", 1, 2, 'X'},
        {"unknown header size", 14, 4, 99},
        {"header larger than the file", 14, 4, 124},
        {"no columns", 18, 4, 0},
        {"negative columns", 18, 4, static_cast<uint32_t>(-20)},
        {"no rows", 22, 4, 0},
        {"most negative rows", 22, 4, 0x80000000u},
        {"huge picture in a small file", 18, 4, 60000},
        {"huge rows in a small file", 22, 4, 60000},
        {"two planes", 26, 2, 2},
        {"7 bits per pixel", 28, 2, 7},
        {"0 bits per pixel", 28, 2, 0},
        {"unknown compression", 30, 4, 9},
        {"bit fields with 24 bits", 30, 4, 3},
        {"run-length with 24 bits", 30, 4, 1},
        {"rows beyond the file", 10, 4, 0x7FFFFFFF},
        {"rows inside the header", 10, 4, 20},
        {"rows start at the file's end", 10, 4, static_cast<uint32_t>(good.size())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so a refusal can be put down to the one field that
        // was changed.
        std::vector<uint8_t> file = good;
        if (c.width == 2)
            Put16(file, c.at, static_cast<uint16_t>(c.value));
        else if (c.at == 1)
            file[1] = 'X';
        else
            Put32(file, c.at, c.value);
        Image image;
        EXPECT_EQ(DecodeBmp(file, image), ImageStatus::Unreadable);
        BmpHeader header;
        EXPECT_EQ(ParseBmpHeader(file, file.size(), header), ImageStatus::Unreadable);
        // Refused input must leave the new image without pixels, not with a half-filled buffer.
        EXPECT_TRUE(image.Pixels().empty());
    }
}

TEST(BmpDecode, RefusesPaletteIndicesBeyondThePalette) {
    const Pixel red = MakePixel(255, 0, 0), green = MakePixel(0, 255, 0);
    Image image;
    ASSERT_EQ(DecodeBmp(EightBitFile({red, green}, {{0, 1, 1}, {1, 0, 0}}), image), ImageStatus::Ok);
    EXPECT_EQ(image.At(0, 0), red);
    EXPECT_EQ(image.At(2, 0), green);
    EXPECT_EQ(image.At(0, 1), green);
    Image untouched;
    // Index 2 is the first one past a palette of two colours. A single such pixel must refuse the
    // whole file, where the same rows with indices 0 and 1 were accepted above.
    EXPECT_EQ(DecodeBmp(EightBitFile({red, green}, {{0, 1, 2}, {1, 0, 0}}), untouched), ImageStatus::Unreadable);
    std::vector<uint8_t> tooManyColours = EightBitFile({red, green}, {{0, 1, 1}});
    // An 8-bit index can name 256 colours, so a count of 257 is the smallest that is too large.
    Put32(tooManyColours, 46, 257);
    EXPECT_EQ(DecodeBmp(tooManyColours, untouched), ImageStatus::Unreadable);
    EXPECT_TRUE(untouched.Pixels().empty());
}

TEST(BmpDecode, RefusesDepthsAndCompressionItCannotShow) {
    ScratchDir dir;
    for (const BmpKind &kind : UnshownDepths) {
        SCOPED_TRACE(kind.what);
        auto path = MakePicture(dir / "refused.bmp", kind.arguments, kind.format);
        Image image;
        // ImageMagick wrote these files, so they are not damaged; they get the same status as
        // broken ones because the decoder does not handle their kind.
        EXPECT_EQ(DecodeBmpFile(path.string(), image), ImageStatus::Unreadable);
        EXPECT_TRUE(image.Pixels().empty());
    }
}

TEST(BmpDecode, SurvivesRandomDamage) {
    ScratchDir dir;
    auto path8 = MakePicture(dir / "8.bmp", "-seed 1 -size 13x7 plasma:fractal -type Palette -colors 30 -compress None", "BMP3");
    auto path24 = MakePicture(dir / "24.bmp", "-seed 1 -size 13x7 plasma:fractal -type TrueColor", "BMP");
    // A fixed seed makes the damage the same on each run, so a failing trial can be repeated.
    std::mt19937 random(99);
    for (const auto &path : {path8, path24}) {
        const std::vector<uint8_t> good = FileBytes(path);
        for (int trial = 0; trial < 3000; ++trial) {
            std::vector<uint8_t> file = good;
            int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i) {
                // Odd trials hit the first 60 bytes and even ones the whole file. Both test files
                // are longer than 60 bytes, so the index stays in range.
                size_t at = random() % (trial % 2 ? 60 : file.size());   // half of them in the headers
                file[at] = static_cast<uint8_t>(random());
            }
            Image image;
            ImageStatus status = DecodeBmp(file, image);
            // No particular status is demanded, as a changed pixel byte can still leave a valid
            // picture. What must hold is that the decoder returns and that an accepted picture has
            // exactly width times height pixels.
            if (status == ImageStatus::Ok) {
                EXPECT_GT(image.Width(), 0);
                EXPECT_EQ(image.Pixels().size(), static_cast<size_t>(image.Width()) * image.Height());
            }
        }
    }
}

TEST(BmpDecode, RefusesAHugePictureBeforeReadingIt) {
    // A real 9000 x 9000 8-bit file (sparse on disk): the header is sound, the size is over the limit.
    ScratchDir dir;
    std::vector<Pixel> palette(256, WhitePixel);
    // A full palette puts the rows at 14 + 40 + 1024 = 1078. The single short row just satisfies
    // the helper and is cut off again when the file is written.
    std::vector<uint8_t> start = EightBitFile(palette, {{0, 0, 0, 0}});
    Put32(start, 18, 9000);
    Put32(start, 22, 9000);
    auto path = dir / "huge.bmp";
    WriteFileBytes(path, std::string(start.begin(), start.begin() + 14 + 40 + 1024));
    // Extending the file supplies the rows as zeros. 9000 is a multiple of four, so no padding is
    // needed and the length is 1078 + 81000000 bytes.
    std::filesystem::resize_file(path, 14 + 40 + 1024 + 9000ull * 9000);
    BmpHeader header;
    // The size field inside the file still holds the small helper file's length, so the header
    // check must go by the real length on disk.
    ASSERT_EQ(ReadBmpHeader(path.string(), header), ImageStatus::Ok);
    EXPECT_EQ(header.width, 9000);
    EXPECT_EQ(header.bitsPerPixel, 8);
    Image image;
    // Too large is a status apart from Unreadable, so a caller can tell a sound but oversized
    // picture from a damaged one.
    EXPECT_EQ(DecodeBmpFile(path.string(), image), ImageStatus::OutOfMemory);
    EXPECT_TRUE(image.Pixels().empty());
}

TEST(BmpHeader, RefusesWhatIsNotAFile) {
    ScratchDir dir;
    BmpHeader header;
    EXPECT_EQ(ReadBmpHeader((dir / "missing.bmp").string(), header), ImageStatus::Unreadable);
    // A folder's path must be refused like a missing file, although some systems let a folder be
    // opened and fail only at the read.
    EXPECT_EQ(ReadBmpHeader(dir.Path().string(), header), ImageStatus::Unreadable);
    WriteFileBytes(dir / "empty.bmp", "");
    EXPECT_EQ(ReadBmpHeader((dir / "empty.bmp").string(), header), ImageStatus::Unreadable);
}

namespace {

// The file with `gap` bytes more between its headers (and palette) and its rows.
std::vector<uint8_t> WithGap(std::vector<uint8_t> file, uint32_t gap) {
    // The offset is put together from its four bytes, low byte first. The top one is cast before
    // the shift because a value of 128 or more would not fit a signed int.
    const uint32_t offset = file[10] | file[11] << 8 | file[12] << 16 | static_cast<uint32_t>(file[13]) << 24;
    // The filler is not zero, so a decoder that looked for the rows straight after the headers
    // would get visibly wrong pixels.
    file.insert(file.begin() + offset, gap, 0xA5);
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    // Size and row offset must both follow the insertion: rows at 54 with a gap of 1000 now start
    // at 1054.
    Put32(file, 10, offset + gap);
    return file;
}

}  // namespace

TEST(BmpDecode, RunLengthRowsAndRowsFarFromTheHeadersGiveThePixelsImageMagickReads) {
    ScratchDir dir;
    // ImageMagick's own 8-bit BMP is run-length encoded.
    const auto rle = MakePicture(dir / "rle.bmp", "-seed 3 -size 41x29 plasma:fractal -type Palette -colors 200", "BMP");
    BmpHeader header;
    ASSERT_EQ(ReadBmpHeader(rle.string(), header), ImageStatus::Ok);
    ASSERT_EQ(header.bitsPerPixel, 8);
    // Makes sure the file really is run-length encoded. If ImageMagick wrote plain rows, the
    // comparison below would pass without testing that path.
    ASSERT_EQ(FileBytes(rle)[30], 1);   // BI_RLE8
    Image decoded;
    ASSERT_EQ(DecodeBmpFile(rle.string(), decoded), ImageStatus::Ok);
    EXPECT_EQ(MeanChannelDifference(decoded, ReadPictureWithImageMagick(rle)), 0.0);

    for (const char *type : {"TrueColor", "Palette -compress None"}) {
        SCOPED_TRACE(type);
        const auto plain = MakePicture(dir / "plain.bmp", std::string(Photo) + " -type " + type, "BMP3");
        // The reference is this decoder's own result for the file without a gap, so the loop tests
        // the position of the rows and nothing else.
        Image expected;
        ASSERT_EQ(DecodeBmpFile(plain.string(), expected), ImageStatus::Ok);
        // For the 24-bit file, whose rows start at 54, these gaps move them to 1054, 1154 and
        // 5054.
        for (uint32_t gap : {1000u, 1100u, 5000u}) {
            SCOPED_TRACE(gap);
            Image image;
            ASSERT_EQ(DecodeBmp(WithGap(FileBytes(plain), gap), image), ImageStatus::Ok);
            EXPECT_TRUE(image == expected);
        }
    }
}
