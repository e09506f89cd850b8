// Bringing the rated values of the last analysis up to date before its report is shown.
#pragma once

#include "model/Model.h"

// Capacities of every member, the strength evaluation, the analysis lengths, cosines and
// sines from the joints' analysis coordinates, and the material totals. The coordinates
// are worked out on a copy: the joints' worldX and worldY stay as they are, since during a
// result display they hold the displayed positions the pointer picks joints by.
void ComputeReportValues(Model &model);
