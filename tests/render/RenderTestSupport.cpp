// Test structures and golden comparison.
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "io/PngFile.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

// Codes 117 and 118 give English units, 118 and 157 the double size. So 118 gives factor 2 with
// snap 10, and 156 gives factor 1 with snap 8. Any other code ends up like 156, with its own code
// kept.
Settings SizeSettings(int16_t code) {
    Settings settings;
    settings.DrawingSizeCode = code;
    settings.EnglishUnits = code == 117 || code == 118;
    settings.DrawingSizeFactor = code == 118 || code == 157 ? 2 : 1;
    // Reads the units set above, so it has to come after them.
    settings.SnapSpacing = settings.EnglishUnits ? 10 : 8;
    return settings;
}

// The bottom joints run from x = 107 to 527, the top ones from 177 to 457, 140 pixels higher.
// Tests pick members and joints by number, so changing the order of these calls changes what they
// pick as well as the goldens.
Model PrattTruss() {
    Model model;
    int16_t bottom[7], top[7];
    for (int i = 0; i < 7; ++i) bottom[i] = PutJoint(model, 107 + 70 * i, 330, i == 0 ? SupportHinge : i == 6 ? SupportHorizontalRoller : SupportNone);
    // Slots 0 and 6 of top are not filled; the loops below stay within 1 to 5.
    for (int i = 1; i < 6; ++i) top[i] = PutJoint(model, 107 + 70 * i, 190);
    for (int i = 0; i < 6; ++i) PutMember(model, bottom[i], bottom[i + 1], {.materialId = 265});
    for (int i = 1; i < 5; ++i) PutMember(model, top[i], top[i + 1], {.materialId = 296});
    PutMember(model, bottom[0], top[1], {.materialId = 296});
    PutMember(model, top[5], bottom[6], {.materialId = 296});
    for (int i = 1; i < 6; ++i) PutMember(model, bottom[i], top[i], {.materialId = 262, .fixity = FixityPP});
    for (int i = 1; i < 3; ++i) PutMember(model, top[i], bottom[i + 1], {.materialId = 260, .fixity = FixityPF, .isDouble = 1});
    // The right half mirrors the left about bottom[3], but these diagonals start at their bottom
    // joint, and FixityFP replaces FixityPF.
    for (int i = 3; i < 5; ++i) PutMember(model, bottom[i], top[i + 1], {.materialId = 260, .fixity = FixityFP, .isDouble = 1});
    model.LoadTable[bottom[2]].fy = -2.5f;
    model.LoadTable[bottom[4]].fy = -2.5f;
    model.LoadTable[top[1]].fx = 1.0f;
    model.LoadTable[top[5]].fy = 0.5f;
    return model;
}

// Right and bottom are exclusive: left 10 and right 12 count columns 10 and 11. An empty area
// gives 0.
int CountPixels(const Image &image, Rect area, Pixel colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += image.At(x, y) == colour;
    return n;
}

void ExpectMatchesGolden(const Image &image, const std::string &name) {
    const std::filesystem::path golden = SourcePath("tests/render/golden/" + name + ".png");
    const Image expected = ReadPng(golden.string());
    if (expected == image) return;
    const std::filesystem::path outDir = BinaryPath("render-golden");
    std::filesystem::create_directories(outDir);
    const std::string out = (outDir / (name + ".out.png")).string();
    WritePng(image, out);
    // Stays -1 when the sizes differ, which the message tells apart from a pixel count; no diff
    // picture is written then.
    int differing = -1;
    if (expected.Width() == image.Width() && expected.Height() == image.Height()) {
        // Differing pixels red over a pale copy of the expected picture.
        Image diff(image.Width(), image.Height());
        differing = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const Pixel e = expected.At(x, y);
                if (e != image.At(x, y)) {
                    diff.Set(x, y, MakePixel(255, 0, 0));
                    ++differing;
                } else {
                    // Black becomes 192 and white 192 + 765 / 12 = 255, so the picture stays pale
                    // and the red pixels stand out.
                    const int grey = 192 + ((e >> 16 & 0xFF) + (e >> 8 & 0xFF) + (e & 0xFF)) / 12;
                    diff.Set(x, y, MakePixel(grey, grey, grey));
                }
            }
        WritePng(diff, (outDir / (name + ".diff.png")).string());
    }
    // A non-fatal failure: the calling test goes on, so a loop over several pictures reports and
    // writes each one that differs.
    ADD_FAILURE() << "picture differs from golden " << golden << " ("
                  << (differing < 0 ? std::string("no golden of that size") : std::to_string(differing) + " pixels")
                  << "); actual written to " << out << "; bless with tests/bless-goldens.sh after looking at it";
}
