// The solver and the whole headless analysis on the largest structure the model allows.
#include <benchmark/benchmark.h>

#include "analysis/AnalysisPreparation.h"
#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "model/MemberGeometry.h"
#include "model/Model.h"
#include "LargestTruss.h"

namespace {

// Times the solver by itself on a truss prepared once before the loop, then the whole analysis
// with its checks and rating inside the loop. Each benchmark keeps one model and one workspace for
// all its iterations.
void BM_RunFrameAnalysis(benchmark::State &state) {
    Model model = LongBracedTruss();
    CheckStructure(model);
    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    SolverWorkspace workspace;
    for (auto _ : state) benchmark::DoNotOptimize(RunFrameAnalysis(model, workspace));
    // The solver clears both flags as it starts, so this judges the last iteration.
    if (model.Unstable != 0 || model.LargeDisplacementJoint != 0) state.SkipWithError("truss not solved");
}
BENCHMARK(BM_RunFrameAnalysis)->Unit(benchmark::kMillisecond);

void BM_RunAnalysis(benchmark::State &state) {
    Model model = LongBracedTruss();
    AnalysisOutcome outcome = AnalysisOutcome::Analysed;
    SolverWorkspace workspace;
    // No fresh model is needed, as each run clears the old results first.
    for (auto _ : state) outcome = RunAnalysis(model, workspace).outcome;
    if (outcome != AnalysisOutcome::Analysed) state.SkipWithError("truss not analysed");
}
BENCHMARK(BM_RunAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
