// The solve of the analysis tests: the preparation a solve needs, then the frame solver.
#pragma once

#include <cstdint>

#include "analysis/AnalysisPreparation.h"
#include "analysis/FrameSolver.h"
#include "model/Model.h"
#include "support/StructureBuilder.h"

// The checks, analysis coordinates and rigid ends, then the solver; its result.
inline int16_t Solve(Model &model) {
    CheckStructure(model);
    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    return RunFrameAnalysis(model);
}
