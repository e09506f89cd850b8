// Removing a joint or a member and renumbering the later ones; tables only, no redraw. Both
// count in MemberRenumberings.
#pragma once

#include <cstdint>

#include "model/Model.h"

// Removes the joint, its loads and every member attached to it; later joints move down one
// number with their loads, kept members are packed down in order. A number outside
// 1..JointCount changes nothing.
void RemoveJoint(Model &model, int16_t joint);
// Removes the member; later members move down one number. A number outside
// 1..MemberCount changes nothing.
void RemoveMember(Model &model, int16_t member);
