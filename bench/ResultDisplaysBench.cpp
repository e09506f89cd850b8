// One load step and one collapse frame of the largest structure, with a load on every joint:
// the supports and loads are drawn again after every member.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "model/MemberGeometry.h"
#include "render/CollapsePieces.h"
#include "render/ResultDisplays.h"

namespace {

// Two rows of 49 and 50 joints, 12 pixels apart, zig-zag braced: 99 joints and 196 members,
// each bottom joint a hinge or roller in turn, every top joint loaded down and sideways.
Model BracedStrip() {
    Model model;
    for (int16_t i = 0; i < 99; ++i) {
        Joint &joint = model.JointTable[++model.JointCount];
        joint.x = static_cast<int16_t>(30 + 6 * i);
        joint.y = static_cast<int16_t>(i % 2 == 0 ? 330 : 290);
        joint.support = i % 2 == 0 ? (i % 4 == 0 ? SupportHinge : SupportHorizontalRoller) : SupportNone;
        joint.dispX = 0.01f * static_cast<float>(i % 7);
        joint.dispY = -0.05f * std::sin(static_cast<float>(i) / 30.0f);
        model.LoadTable[model.JointCount].fy = i % 2 == 1 ? -1.0f : 0.0f;
        model.LoadTable[model.JointCount].fx = i % 2 == 1 ? 0.5f : 0.0f;
    }
    auto member = [&model](int a, int b) {
        Member &m = model.MemberTable[++model.MemberCount];
        m.startJoint = static_cast<int16_t>(a);
        m.endJoint = static_cast<int16_t>(b);
        m.materialId = 260;
        m.startRigid = m.endRigid = 1;
        DeriveMember(model, model.MemberCount);
        m.length = m.pixelLength / 40;
        model.EndForceTable[model.MemberCount].M1 = 0.01f;
        model.EndForceTable[model.MemberCount].M2 = -0.02f;
        m.ratio = a % 5 == 0 ? 1.5f : 0.5f;
        m.axialRatio = a % 10 == 0 ? 1.2f : 0.3f;
    };
    for (int i = 1; i + 1 <= 99; ++i) member(i, i + 1);
    for (int i = 1; i + 2 <= 99 && model.MemberCount < 196; ++i) member(i, i + 2);
    model.LoadFraction = 1.0f;
    return model;
}

void BM_DrawDisplacedStructure(benchmark::State &state) {
    Model model = BracedStrip();
    Drawing drawing;
    for (auto _ : state) {
        DrawDisplacedStructure(drawing, model);
        benchmark::DoNotOptimize(drawing.BackBuffer.Pixels().data());
    }
}
BENCHMARK(BM_DrawDisplacedStructure)->Unit(benchmark::kMillisecond);

void BM_CollapseFramePieces(benchmark::State &state) {
    Model model = BracedStrip();
    DrawDisplacedStructure(*std::make_unique<Drawing>(), model);
    CollapsePieceTable pieces;
    model.CollapseScale = 20;
    model.LoadFraction = 0.5f;
    for (auto _ : state) {
        AdvanceCollapse(model, pieces);
        for (int16_t m = 1; m <= model.MemberCount; ++m) {
            ComputeFirstPiece(model, pieces, m);
            if (IsBrokenInTwo(model.MemberTable[m])) ComputeSecondPiece(model, pieces, m);
        }
        benchmark::DoNotOptimize(pieces.entries.data());
    }
}
BENCHMARK(BM_CollapseFramePieces)->Unit(benchmark::kMicrosecond);

}  // namespace
