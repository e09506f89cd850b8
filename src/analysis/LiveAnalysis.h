// The analysis of a copy of the structure: what live results show while the structure itself,
// its results and everything Analyze keeps stay as they were.
#pragma once

#include <memory>

#include "analysis/AnalysisRun.h"
#include "analysis/FrameSolver.h"
#include "model/Model.h"

// Working storage of its own, so it never shares the Analyze command's.
struct LiveAnalysis {
    LiveAnalysis();
    std::unique_ptr<Model> copy;   // the structure last analysed, with its results
    SolverWorkspace workspace;
    AnalysisResult result;
};

// Copies the structure moved by (dx, dy) pixels (a structure drag not yet dropped) and runs
// RunAnalysis on the copy with the structure's own settings; returns the analysed copy.
const Model &AnalyseCopy(LiveAnalysis &live, const Model &model, int dx = 0, int dy = 0);
