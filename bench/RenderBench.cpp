// FullRedraw and AreaRedraw of the largest structure: 99 joints and 200 members, triangles on.
#include <benchmark/benchmark.h>

#include "model/MemberGeometry.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Refresh.h"

namespace {

// The window's own cost is the platform's; the bench measures the composing.
class NoWindowPlatform : public RecordingPlatform {
public:
    // Drops the copy instead of recording it, so nothing accumulates in the timed loops.
    void CopyToWindow(const Image &, Rect) override {}
};

// An 11 x 9 lattice 56 by 44 pixels apart: 90 horizontal, 88 vertical and 22 diagonal members.
Model LargestStructure() {
    Model model;
    model.settings.ShowTriangles = 1;
    // Joints are numbered from 1, row by row, so the loops below must add them in that order.
    // Column 10 of row 8 is 8 * 11 + 10 + 1 = 99.
    auto joint = [](int column, int row) { return static_cast<int16_t>(row * 11 + column + 1); };
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 11; ++column) {
            Joint &j = model.JointTable[++model.JointCount];
            j.x = static_cast<int16_t>(47 + 56 * column);
            // Pixel y grows downwards, so row 0 at 390 is the bottom of the lattice and row 8 at
            // 38 the top.
            j.y = static_cast<int16_t>(390 - 44 * row);
            j.support = row == 0 && (column == 0 || column == 10) ? SupportHinge : SupportNone;
        }
    auto member = [&](int16_t a, int16_t b) {
        Member &m = model.MemberTable[++model.MemberCount];
        m.startJoint = a;
        m.endJoint = b;
        m.materialId = 260;
        // Called last, once the joints and the material of the member are in the table.
        DeriveMember(model, model.MemberCount);
    };
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 10; ++column) member(joint(column, row), joint(column + 1, row));
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 11; ++column) member(joint(column, row), joint(column, row + 1));
    // The diagonals start in rows 0, 3 and 6, ten to a row until 22 are placed. The last, d = 21,
    // runs from column 1 of row 6 to column 2 of row 7, joints 68 and 80.
    for (int d = 0; d < 22; ++d) member(joint(d % 10, d / 10 * 3), joint(d % 10 + 1, d / 10 * 3 + 1));
    for (int column = 1; column < 10; ++column) model.LoadTable[joint(column, 0)].fy = -1.0f;
    return model;
}

void BM_FullRedraw(benchmark::State &state) {
    const Model model = LargestStructure();
    // Kept outside the loop, so the passes reuse one drawing and its setup is not timed.
    Drawing drawing;
    NoWindowPlatform platform;
    for (auto _ : state) {
        FullRedraw(drawing, model, platform);
        benchmark::DoNotOptimize(drawing.BackBuffer.Pixels().data());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

// Uses the same structure and platform as BM_FullRedraw, so the two times can be compared
// directly.
void BM_AreaRedraw(benchmark::State &state) {
    const Model model = LargestStructure();
    Drawing drawing;
    NoWindowPlatform platform;
    for (auto _ : state) {
        AreaRedraw(drawing, model, platform);
        benchmark::DoNotOptimize(drawing.BackBuffer.Pixels().data());
    }
}
BENCHMARK(BM_AreaRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
