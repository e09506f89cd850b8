// Before a solve: material totals, member capacities, the structure checks, analysis
// coordinates, rigid-end flags, drawn-end order and load totals.
#pragma once

#include <cstdint>

#include "model/Model.h"

// SectionLength (inches of stick per section, legend order) and TotalWeight (pounds).
void ComputeMaterialTotals(Model &model);
// Tu, Cu and Mu of one member from its section and effectiveLength.
void ComputeCapacities(Model &model, int16_t member);
// Removes joints without members, glues one member end at every joint where only pinned
// ends meet, and sets Unstable (an isolated member), InadequateSupport, LoadComponentCount
// and RestraintCount.
void CheckStructure(Model &model);
// worldX and worldY of every joint in inches, the solver's counts and the load entries' joints.
void ComputeWorldCoordinates(Model &model);
// startRigid and endRigid: a glued end that meets another glued end or a fixed support.
void SetRigidEndFlags(Model &model);
// Puts the left drawn end first (of a vertical member the lower one on screen).
void OrderDrawEnds(Model &model, int16_t member);
// TotalVerticalLoad and TotalHorizontalLoad in the load unit.
void ComputeLoadTotals(Model &model);
