// One pointer move of a joint drag with Live Results on, at the largest structure: the move,
// the analysis of the copy, the redraw and the copy to the window.
#include <benchmark/benchmark.h>

#include <memory>

#include "LargestTruss.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/Mouse.h"
#include "platform/headless/RecordingPlatform.h"

namespace {

void LiveJointDragMove(benchmark::State &state) {
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    app->model = LongBracedTruss();
    RunCommand(*app, CmdLiveResults);
    RunCommand(*app, CmdMoveJoint);
    const int16_t dragged = 75;   // a top chord joint near the middle
    const Point joint{app->model.JointTable[dragged].x, app->model.JointTable[dragged].y};
    OnPointerMove(*app, joint);
    OnLeftButtonDown(*app, joint);
    int16_t offset = 0;
    for (auto _ : state) {
        offset = static_cast<int16_t>((offset + 1) % 6);
        OnPointerMove(*app, {static_cast<int16_t>(joint.x + offset), static_cast<int16_t>(joint.y - offset)});
        platform.copies.clear();
    }
    if (app->drawing.Live.memberFills.empty()) state.SkipWithError("the drag was not analysed");
    state.counters["joints"] = app->model.JointCount;
    state.counters["members"] = app->model.MemberCount;
}
BENCHMARK(LiveJointDragMove)->Unit(benchmark::kMillisecond);

}  // namespace
