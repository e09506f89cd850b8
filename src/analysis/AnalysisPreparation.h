// Before a solve: the structure checks, analysis coordinates and rigid-end flags; the totals
// and member capacities it also needs are the model's.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"

// Removes joints without members, glues one member end at every joint where only pinned
// ends meet, and sets Unstable (an isolated member), InadequateSupport, LoadComponentCount
// and RestraintCount. Returns the removed joints that carried a load, numbered as before.
std::vector<int16_t> CheckStructure(Model &model);
// Members joined to nothing at either end, a fixed support or a hinge facing a roller aside.
std::vector<int16_t> IsolatedMembers(const Model &model);
// worldX and worldY of every joint in inches, the solver's counts and the load entries' joints.
void ComputeWorldCoordinates(Model &model);
// startRigid and endRigid: a glued end that meets another glued end or a fixed support.
void SetRigidEndFlags(Model &model);
