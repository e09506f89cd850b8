// Rating the members against their capacities, the load factor, the breaking load and the
// stress-level colours.
#pragma once

#include <cstdint>

#include "model/Model.h"

// |force / capacity|, the share of a capacity that a force takes. A capacity of zero or not a
// number (a member without section values, an Euler load lost to rounding) holds no force:
// any force needing it gives an infinite share, a member broken at any load.
float CapacityShare(float force, float capacity);

// axialForce, maxMoment, axialRatio and ratio of every member; StructureFailed.
void EvaluateStrength(Model &model);
// LoadFactor = 1 / the largest ratio. Returns 1 when that is a finite number; when no
// member is stressed (largest ratio 0) or the ratio is not finite, LoadFactor becomes 0
// and it returns 0: there is no breaking load to scale to.
int16_t ComputeLoadFactor(Model &model);
// Whether the results describe a breaking load: Calculate Maximum on and a load factor found.
// Without one (no member stressed) the summary, the reports and the load steps show the
// verdict and load totals as with Calculate Maximum off.
bool ShowsBreakingLoad(const Model &model);
// Scales end forces and displacements to LoadFactor x 1.01 and evaluates again.
void ScaleToBreakingLoad(Model &model);
// stressColour of every member, graded in fifths of its group's largest ratio.
void ComputeStressColours(Model &model);
// The colour of stress level 0 (lightest, least stressed) to 4 in the compression (blue) or
// tension (green) scale.
Colour StressLevelColour(int level, bool compression);
