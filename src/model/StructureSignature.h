// A text that two structures share when one is the other renumbered, moved or mirrored.
#pragma once

#include <string>

#include "model/Model.h"

// The joints (position relative to the leftmost and topmost joint, support, loads) and the
// members (end positions, section, doubling, fixity) sorted, so joint and member numbers do
// not count; of the drawing and its left-right mirror image the smaller text. Two structures
// of the same drawing size with the same signature are look-alikes.
std::string StructureSignature(const Model &model);
