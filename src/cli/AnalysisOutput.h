// What gantrywork-cli analyze prints for one analysed file, as JSON or as a CSV row.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/AnalysisRun.h"
#include "model/Model.h"

// The model after RunAnalysis and the analysis lengths, with the checked structure's totals.
nlohmann::ordered_json AnalysisJson(const std::string &file, const Model &model, const AnalysisResult &result);

std::string AnalysisCsvHeader();
std::string AnalysisCsvRow(const std::string &file, const Model &model, const AnalysisResult &result);

// "analysed", "refused", "unstable" or "large-displacement".
const char *OutcomeName(AnalysisOutcome outcome);
