// Rating the members against their capacities, the load factor, the breaking load and the
// stress-level colours.
#pragma once

#include <cstdint>

#include "model/Model.h"

// axialForce, maxMoment, axialRatio and ratio of every member; StructureFailed.
void EvaluateStrength(Model &model);
// LoadFactor = 1 / the largest ratio. Returns 1 when that is a finite number; when no
// member is stressed (largest ratio 0) or the ratio is not finite, LoadFactor becomes 0
// and it returns 0: there is no breaking load to scale to.
int16_t ComputeLoadFactor(Model &model);
// Scales end forces and displacements to LoadFactor x 1.01 and evaluates again.
void ScaleToBreakingLoad(Model &model);
// stressColour of every member, graded in fifths of its group's largest ratio.
void ComputeStressColours(Model &model);
