// Live analysis: RunAnalysis on a copy, so it gives the Analyze command's numbers bit for bit.
#include "analysis/LiveAnalysis.h"

#include "model/Editing.h"

LiveAnalysis::LiveAnalysis() : copy(std::make_unique<Model>()) {}

const Model &AnalyseCopy(LiveAnalysis &live, const Model &model, int dx, int dy) {
    Model &copy = *live.copy;
    copy = model;
    // Where the drop would put it: the same positions, outlines and lengths.
    if (dx != 0 || dy != 0) MoveStructure(copy, dx, dy);
    live.result = RunAnalysis(copy, live.workspace);
    return copy;
}
