// Emptying the structure, clearing before a file is read, and clearing analysis results.
#pragma once

#include "model/Model.h"

// Empties every table over its whole room, sets EditMode to ModeAdd and both counts to 0.
void ClearStructure(Model &model);
// Clears joints and member results before a data file is read; the reader fills the rest.
void ClearTablesForRead(Model &model);
// Clears the end forces, the members' and joints' results, Unstable and LargeDisplacementJoint.
void ClearResults(Model &model);
