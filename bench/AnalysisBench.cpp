// The solver and the whole headless analysis on the largest structure the model allows.
#include <benchmark/benchmark.h>

#include "analysis/AnalysisPreparation.h"
#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "model/MemberGeometry.h"
#include "model/Model.h"

namespace {

// A braced truss of 99 joints and 195 glued members across the drawing: 50 bottom and 49 top
// joints numbered in turn, chords, posts and diagonals, a hinge and a roller, a load at every
// bottom joint. All 297 freedoms but the supports' three are equations.
Model LongBracedTruss() {
    Model model;
    auto joint = [&](int x, int y, int16_t support) {
        Joint &j = model.JointTable[++model.JointCount];
        j.x = static_cast<int16_t>(x);
        j.y = static_cast<int16_t>(y);
        j.support = support;
        j.restrainX = support == SupportHinge;
        j.restrainY = support == SupportHinge || support == SupportHorizontalRoller;
        return model.JointCount;
    };
    auto member = [&](int16_t s, int16_t e) {
        Member &m = model.MemberTable[++model.MemberCount];
        m.startJoint = s;
        m.endJoint = e;
        m.materialId = 260;
        m.fixity = FixityFF;
        DeriveMember(model, model.MemberCount);
    };
    int16_t bottom[50], top[49];
    for (int i = 0; i < 50; ++i) {
        bottom[i] = joint(30 + 12 * i, 300, i == 0 ? SupportHinge : i == 49 ? SupportHorizontalRoller : SupportNone);
        if (i < 49) top[i] = joint(30 + 12 * i, 276, SupportNone);
    }
    for (int i = 0; i < 49; ++i) {
        member(bottom[i], bottom[i + 1]);
        if (i < 48) member(top[i], top[i + 1]);
        member(bottom[i], top[i]);
        member(top[i], bottom[i + 1]);
    }
    for (int i = 0; i < 50; ++i) model.LoadTable[bottom[i]].fy = -1.0f;
    return model;
}

void BM_RunFrameAnalysis(benchmark::State &state) {
    Model model = LongBracedTruss();
    CheckStructure(model);
    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    SolverWorkspace workspace;
    for (auto _ : state) benchmark::DoNotOptimize(RunFrameAnalysis(model, workspace));
    if (model.Unstable != 0 || model.LargeDisplacementJoint != 0) state.SkipWithError("truss not solved");
}
BENCHMARK(BM_RunFrameAnalysis)->Unit(benchmark::kMillisecond);

void BM_RunAnalysis(benchmark::State &state) {
    Model model = LongBracedTruss();
    AnalysisOutcome outcome = AnalysisOutcome::Analysed;
    SolverWorkspace workspace;
    for (auto _ : state) outcome = RunAnalysis(model, workspace).outcome;
    if (outcome != AnalysisOutcome::Analysed) state.SkipWithError("truss not analysed");
}
BENCHMARK(BM_RunAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
