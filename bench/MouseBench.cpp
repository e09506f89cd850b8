// One pointer move of a joint drag on the largest structure: MoveJointTo, AreaRedraw, the copy.
#include <benchmark/benchmark.h>

#include "app/App.h"
#include "app/AppEditorHost.h"
#include "app/CommandIds.h"
#include "app/Mouse.h"
#include "model/Editing.h"
#include "platform/headless/RecordingPlatform.h"

namespace {

// A braced truss of 99 joints and 200 members across the DrawingArea.
void BuildLargestTruss(App &app) {
    Model &model = app.model;
    AppEditorHost host(app);
    // StartMember opens a member at a and FinishMember closes it at b, so the two calls must stay
    // paired and in this order.
    auto member = [&](int16_t a, int16_t b) {
        StartMember(model, a);
        FinishMember(model, host, b, 0);
    };
    // The member loops below rely on the order of these two loops: the bottom joints become 1 to
    // 50 and the top ones 51 to 99.
    for (int i = 0; i < 50; ++i) AddJoint(model, {static_cast<int16_t>(30 + 12 * i), 380}, SupportNone);
    for (int i = 0; i < 49; ++i) AddJoint(model, {static_cast<int16_t>(36 + 12 * i), 300}, SupportNone);
    for (int16_t i = 1; i < 50; ++i) member(i, static_cast<int16_t>(i + 1));            // bottom chord
    for (int16_t i = 51; i < 99; ++i) member(i, static_cast<int16_t>(i + 1));           // top chord
    // Top joint i + 50 lies 6 pixels right of bottom joint i, halfway to i + 1, so each pass draws
    // both sides of one triangle.
    for (int16_t i = 1; i < 50; ++i) {
        member(i, static_cast<int16_t>(i + 50));                                          // diagonals
        member(static_cast<int16_t>(i + 50), static_cast<int16_t>(i + 1));
    }
    // The loops above ask for 49 + 48 + 98 = 195 members; starting at joints 51, 61, 71, 81 and 91
    // brings the count to 200.
    for (int16_t i = 51; model.MemberCount < 200; i += 10) member(i, static_cast<int16_t>(i - 50));
    model.JointTable[1].support = SupportHinge;
    model.JointTable[50].support = SupportHorizontalRoller;
    for (int16_t j = 51; j <= 99; j += 4) model.LoadTable[j].fy = -1.0f;
}

void JointDragPointerMove(benchmark::State &state) {
    RecordingPlatform platform;
    App app(platform);
    BuildLargestTruss(app);
    app.model.settings.EditMode = CmdMoveJoint;
    // A copy of the starting place, (324, 300) for joint 75. Offsets are taken from it, so the
    // joint cannot drift as the passes add up.
    const Point joint{app.model.JointTable[75].x, app.model.JointTable[75].y};
    OnLeftButtonDown(app, joint);
    int16_t offset = 0;
    for (auto _ : state) {
        // Runs 1 to 19, then 0, so successive moves always go to a different point.
        offset = static_cast<int16_t>((offset + 1) % 20);
        OnPointerMove(app, {static_cast<int16_t>(joint.x + offset), static_cast<int16_t>(joint.y - offset)});
        // Without this the recorded copies would pile up over the passes.
        platform.copies.clear();
    }
    state.counters["members"] = app.model.MemberCount;
}
BENCHMARK(JointDragPointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
