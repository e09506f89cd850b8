// The plane-frame stiffness solver: member axes, assembly, inversion, displacements and
// member end forces.
#pragma once

#include <cstdint>
#include <memory>

#include "model/Model.h"

enum class JointFreedom : int16_t { Horizontal, Vertical, Rotation };

struct SolverStorage;   // matrices and vectors for the largest structure, about 2.6 MB

// The solver's working storage. Its owner makes it once and passes it to every run, so
// nothing is allocated per analysis and runs on separate workspaces may go side by side.
struct SolverWorkspace {
    SolverWorkspace();
    ~SolverWorkspace();
    SolverWorkspace(SolverWorkspace &&) noexcept;
    SolverWorkspace &operator=(SolverWorkspace &&) noexcept;

    std::unique_ptr<SolverStorage> storage;   // overwritten by every run
    // The last run's smallest pivot magnitude over the largest diagonal entry of its reduced
    // matrix: 0 when a pivot column had no non-zero entry, infinite without equations.
    double smallestPivotRatio = 0;
    // The degree of freedom of that pivot (the empty column's, when there was one): its joint,
    // 0 before any pivot, and which way it moves.
    int16_t weakestPivotJoint = 0;
    JointFreedom weakestPivotFreedom = JointFreedom::Horizontal;
};

// length, cosine and sine of members 1..SolverMemberCount from worldX and worldY.
void ComputeMemberAxes(Model &model);

// Solves joints 1..SolverJointCount and members 1..SolverMemberCount. Writes every joint's
// dispX, dispY, dispRot and every member's EndForces, length, cosine and sine; sets
// LargeDisplacementJoint to the first joint moved beyond the limits. Returns 1 when the end
// forces were computed, 0 (with Unstable = 1) when a member has no length or the structure is
// a mechanism: a pivot column without a non-zero entry, or, when no joint moved too far, a
// pivot of at most 1e-9 of the reduced matrix's largest diagonal entry.
int16_t RunFrameAnalysis(Model &model, SolverWorkspace &workspace);
