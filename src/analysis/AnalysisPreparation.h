// Before a solve: the structure checks, analysis coordinates and rigid-end flags; the totals
// and member capacities it also needs are the model's.
#pragma once

#include <cstdint>

#include "model/Model.h"

// Removes joints without members, glues one member end at every joint where only pinned
// ends meet, and sets Unstable (an isolated member), InadequateSupport, LoadComponentCount
// and RestraintCount.
void CheckStructure(Model &model);
// worldX and worldY of every joint in inches, the solver's counts and the load entries' joints.
void ComputeWorldCoordinates(Model &model);
// startRigid and endRigid: a glued end that meets another glued end or a fixed support.
void SetRigidEndFlags(Model &model);
