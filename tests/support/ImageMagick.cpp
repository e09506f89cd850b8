// Calls Debian's ImageMagick 6 by its own names: a `convert` earlier on the path may be another program.
#include "support/ImageMagick.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "render/PnmFile.h"
#include "support/TestSupport.h"

namespace {

// Single quotes keep a path with spaces together as one shell word.
std::string Quoted(const std::filesystem::path &path) { return std::string("'").append(path.string()).append("'"); }

}  // namespace

// The fixed seed makes the same plasma on each run, so only depth and format differ between the
// entries.
const BmpKind UnshownDepths[4] = {
    {"1-bit", "-seed 3 -size 41x29 plasma:fractal -type Bilevel", "BMP3"},
    {"4-bit", "-seed 3 -size 41x29 plasma:fractal -type Palette -colors 12", "BMP3"},
    {"16-bit", "-seed 3 -size 41x29 plasma:fractal -define bmp:subtype=RGB565", "BMP"},
    {"32-bit", "-seed 3 -size 41x29 plasma:fractal -type TrueColorAlpha", "BMP"},
};

std::string RunImageMagick(const std::string &tool, const std::string &arguments) {
    // Its output goes through a file, not a pipe: the browser build's node programs can run a
    // command but have no popen.
    const ScratchDir scratch;
    // The scratch folder lives until the function returns, so the output has to be read before
    // then.
    const auto output = scratch / "output";
    // Error output joins standard output in the same file, so a failure message shows what the
    // tool said. The returned text holds both as well.
    const std::string command = tool + "-im6.q16 " + arguments + " >" + Quoted(output) + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string text = ReadFileBytes(output);
    EXPECT_EQ(status, 0) << command << "\n" << text;
    return text;
}

std::filesystem::path MakePicture(const std::filesystem::path &output, const std::string &arguments,
                                  const std::string &format) {
    // A format becomes a prefix on the output name, as in BMP3:'name', and overrides the
    // extension; an empty one leaves the choice to the extension.
    RunImageMagick("convert", arguments + " " + (format.empty() ? "" : format + ":") + Quoted(output));
    EXPECT_TRUE(std::filesystem::exists(output)) << output;
    return output;
}

Image ReadPictureWithImageMagick(const std::filesystem::path &path) {
    // The suffix is appended, not swapped: a.bmp becomes a.bmp.ppm beside the source, so that
    // folder must be writable.
    std::filesystem::path ppm = path;
    ppm += ".ppm";
    RunImageMagick("convert", Quoted(path) + " -depth 8 -type TrueColor PPM:" + Quoted(ppm));
    std::string bytes = ReadFileBytes(ppm);
    Image image = ReadPnm(std::span(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size()));
    EXPECT_GT(image.Width(), 0) << path;
    return image;
}

double MeanChannelDifference(const Image &a, const Image &b) {
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    // The expectations above do not stop the function. 255 is the largest possible mean, so a
    // caller's limit fails too, and empty pictures never reach the division.
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Pixels().empty()) return 255;
    double total = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i)
        for (int shift : {0, 8, 16})
            total += std::abs(static_cast<int>((a.Pixels()[i] >> shift) & 0xFF) -
                              static_cast<int>((b.Pixels()[i] >> shift) & 0xFF));
    return total / (3.0 * static_cast<double>(a.Pixels().size()));
}
