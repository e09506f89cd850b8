// Undo on the largest structure: recording a step after a change, and an undo with its redo.
#include <benchmark/benchmark.h>

#include "LargestTruss.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/UndoHistory.h"
#include "platform/headless/RecordingPlatform.h"

namespace {

void BM_RecordStep(benchmark::State &state) {
    RecordingPlatform platform;
    App app(platform);
    app.model = LongBracedTruss();
    StartHistory(app);
    int16_t y = 276;
    for (auto _ : state) {
        app.model.JointTable[2].y = y = static_cast<int16_t>(y == 276 ? 270 : 276);   // a joint moved
        RecordStructureChange(app, StepKind::MoveJoint);
    }
}
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedo(benchmark::State &state) {
    RecordingPlatform platform;
    App app(platform);
    app.model = LongBracedTruss();
    StartHistory(app);
    app.model.JointTable[2].y = 270;
    RecordStructureChange(app, StepKind::MoveJoint);
    for (auto _ : state) {
        UndoStep(app);
        RedoStep(app);
    }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

}  // namespace
