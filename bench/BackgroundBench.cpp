// Loading a camera-sized photograph as the background, and the JPG of the whole BackBuffer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "io/BmpFile.h"
#include "io/JpegFile.h"
#include "render/Resample.h"

namespace {

// An uncompressed 24-bit BMP file (40-byte header) of random pixels.
std::vector<uint8_t> PhotoFile(int width, int height) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> file(54 + stride * height);
    auto put32 = [&](size_t at, uint32_t value) {
        // Low byte first, the order BMP uses whatever the host's own.
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(file.size()));
    // Pixels start after the 14-byte file header and the 40-byte info header.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    // A positive height means the rows are stored bottom up.
    put32(22, static_cast<uint32_t>(height));
    // One plane and 24 bits per pixel; the high bytes of both fields are already zero.
    file[26] = 1;
    file[28] = 24;
    // A fixed seed gives the same picture in every run, so timings compare.
    std::mt19937 random(3);
    for (size_t i = 54; i < file.size(); ++i) file[i] = static_cast<uint8_t>(random());
    return file;
}

void BM_DecodeAndStretchPhoto(benchmark::State &state) {
    const std::vector<uint8_t> file = PhotoFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // Declared inside the loop so that each pass also pays for the picture's memory.
        Image photo;
        if (DecodeBmp(file, photo) != ImageStatus::Ok) state.SkipWithError("not decoded");
        Image background = ResampleImage(photo, 600, 400);
        benchmark::DoNotOptimize(background.Pixels().data());
    }
}
BENCHMARK(BM_DecodeAndStretchPhoto)->Args({4000, 3000})->Args({640, 480})->Unit(benchmark::kMillisecond);

void BM_WriteBackBufferJpg(benchmark::State &state) {
    Image picture(634, 436);
    std::mt19937 random(4);
    // Keeps the low 24 bits, eight for each colour channel.
    for (Pixel &pixel : picture.Pixels()) pixel = random() & 0xFFFFFF;
    const std::string path = (std::filesystem::temp_directory_path() / "gantrywork-bench.jpg").string();
    for (auto _ : state)
        if (!WriteJpeg(path, picture, 90)) state.SkipWithError("not written");
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteBackBufferJpg)->Unit(benchmark::kMillisecond);

}  // namespace
