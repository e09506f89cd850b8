// The solve of the analysis tests (the preparation a solve needs, then the frame solver) and
// the structures only they use.
#pragma once

#include <cstdint>
#include <utility>

#include "analysis/AnalysisPreparation.h"
#include "analysis/FrameSolver.h"
#include "model/Model.h"
#include "support/StructureBuilder.h"

// The checks, analysis coordinates and rigid ends, then the solver; its result.
inline int16_t Solve(Model &model, SolverWorkspace &workspace) {
    CheckStructure(model);
    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    return RunFrameAnalysis(model, workspace);
}

inline int16_t Solve(Model &model) {
    SolverWorkspace workspace;
    return Solve(model, workspace);
}

// The unbraced pinned square, 3 inches a side, on a hinge (joint 1) and a roller (joint 2),
// members in the order that has the all-pinned rule glue the posts at the top; a load at the
// top corner over the hinge (joint 3).
inline Model UnbracedSquare(float fx, float fy) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutJoint(model, 100, 180);
    PutJoint(model, 220, 180);
    for (auto [s, e] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}})
        PutMember(model, static_cast<int16_t>(s), static_cast<int16_t>(e), {.fixity = FixityPP});
    PutLoad(model, 3, fx, fy);
    return model;
}
