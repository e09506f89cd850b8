// Which member governs a rated structure and how it fails: the member that breaks first as the
// load rises, named on the drawing and in the batch output.
#pragma once

#include "model/Model.h"

// The member with the largest ratio, the lowest number on a tie; 0 when no member is stressed.
int GoverningMember(const Model &model);

// "tension", "crushing", "buckling" or "bending": the part of the rating that is largest.
const char *GoverningMode(const Member &member);
