// What gantrywork-cli analyze prints for one analysed file, as JSON or as a CSV row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/AnalysisRun.h"
#include "model/AssignmentRules.h"
#include "model/Model.h"

// The assignment a batch is graded against; unset, its columns stay empty.
struct Grading {
    std::optional<float> requiredLoadLbs;
    const AssignmentRules *rules = nullptr;
    std::vector<std::string> sameAs;   // per input: the other inputs of the batch that look alike
};

// The figures a contest ranks by, worked out once for both formats.
struct AnalysisFigures {
    std::optional<float> breakingLoadLbs;   // Calculate Maximum on and a breaking load found
    std::optional<float> efficiency;        // grams-force carried per gram of structure
    int governingMember = 0;                // 0 without a result or without members
    const char *governingMode = "";
    std::optional<bool> passes;             // only with a required load
    std::optional<float> margin;            // breaking load / required load
    std::optional<std::vector<std::string>> violations;   // only with rules
};

AnalysisFigures ComputeFigures(const Model &model, const AnalysisResult &result, const Grading &grading);

// The model after RunAnalysis and the analysis lengths, with the checked structure's totals.
nlohmann::ordered_json AnalysisJson(const std::string &file, const Model &model, const AnalysisResult &result,
                                    const Grading &grading);
// A file that could not be read: its name, outcome unreadable and the reason.
nlohmann::ordered_json UnreadableJson(const std::string &file, const std::string &reason, const Grading &grading);

// The CSV columns' names, and one input's fields in their order.
std::vector<std::string> AnalysisCsvColumns();
std::vector<std::string> AnalysisCsvFields(const std::string &file, const Model &model, const AnalysisResult &result,
                                           const Grading &grading);
std::vector<std::string> UnreadableCsvFields(const std::string &file, const std::string &reason,
                                             const Grading &grading);

std::string AnalysisCsvHeader();
std::string AnalysisCsvRow(const std::string &file, const Model &model, const AnalysisResult &result,
                           const Grading &grading);
std::string UnreadableCsvRow(const std::string &file, const std::string &reason, const Grading &grading);

// "analysed", "refused", "unstable" or "large-displacement".
const char *OutcomeName(AnalysisOutcome outcome);
