// The figures a reader of one analysis looks at first: breaking load, weight, efficiency and
// the member that fails first, the same for the command line and the live read-out.
#pragma once

#include <optional>

#include "analysis/AnalysisRun.h"
#include "model/Model.h"

struct ResultFigures {
    std::optional<float> breakingLoadLbs;   // Calculate Maximum on and a breaking load found
    std::optional<float> efficiency;        // grams-force carried per gram of structure
    float weightGrams = 0;                  // the checked structure's weight
    int governingMember = 0;                // 0 without a result or without a stressed member
    const char *governingMode = "";
};

// From the model as RunAnalysis left it and what it returned.
ResultFigures ComputeResultFigures(const Model &model, const AnalysisResult &result);
