// Values derived from the tables: member capacities, drawn-end order, section and load totals.
#pragma once

#include <cstdint>

#include "model/Model.h"

// SectionLength (inches of stick per section, legend order), TotalWeight (pounds) and each
// joint's attachedCount: what the data report reads beyond the tables.
void ComputeMaterialTotals(Model &model);
// Each joint's attachedCount: the members that start or end at it.
void CountAttachedMembers(Model &model);
// Tu, Cu and Mu of one member from its section and effectiveLength.
void ComputeCapacities(Model &model, int16_t member);
// Puts the left drawn end first (of a vertical member the lower one on screen).
void OrderDrawEnds(Model &model, int16_t member);
// TotalVerticalLoad and TotalHorizontalLoad in the load unit.
void ComputeLoadTotals(Model &model);
