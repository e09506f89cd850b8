// The analysis of the structure from the checks to the verdict, without drawing anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/FrameSolver.h"
#include "model/Model.h"

enum class AnalysisOutcome {
    Analysed,            // members rated; ResultsValid and DisplacementsValid are 1
    Refused,             // a check before the solve failed; nothing was solved
    Unstable,            // the reduced stiffness matrix is singular
    LargeDisplacement,   // LargeDisplacementJoint moved too far; nothing was rated
};

struct AnalysisResult {
    AnalysisOutcome outcome = AnalysisOutcome::Analysed;
    std::string message;   // the text shown for a refusal or an instability; empty when analysed
    // The line below it naming the cause, or the loaded joints the checks left out; may be empty.
    // At most 73 characters fit the drawing from x = 40.
    std::string detail;
    std::vector<int16_t> markedJoints;   // the joints the detail names, ringed on the drawing
};

// Clears the old results, totals the material, computes the capacities, checks the
// structure, solves, rates the members, colours them by stress, finds the load factor,
// scales to the breaking load when Calculate Maximum is on (and a breaking load exists,
// BreakingLoadFound), and sets MaxDisplacement and CollapseScale. The checks' edits to
// the structure (removed joints, glued ends) stay whatever the outcome.
AnalysisResult RunAnalysis(Model &model, SolverWorkspace &workspace);
