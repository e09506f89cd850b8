// The plane-frame stiffness solver: member axes, assembly, inversion, displacements and
// member end forces.
#pragma once

#include <cstdint>

#include "model/Model.h"

// length, cosine and sine of members 1..SolverMemberCount from worldX and worldY.
void ComputeMemberAxes(Model &model);

// Solves joints 1..SolverJointCount and members 1..SolverMemberCount. Writes every joint's
// dispX, dispY, dispRot and every member's EndForces, length, cosine and sine; sets
// LargeDisplacementJoint to the first joint moved beyond the limits. Returns 1 when the end
// forces were computed, 0 (with Unstable = 1) when the structure is a mechanism or a
// member has no length.
int16_t RunFrameAnalysis(Model &model);
