// The ranking figures of one analysis: breaking load, efficiency, the governing member and,
// with a required load, whether the design passes.
#include "analysis/ResultFigures.h"
#include "app/RulesCheck.h"
#include "cli/AnalysisOutput.h"

AnalysisFigures ComputeFigures(const Model &model, const AnalysisResult &result, const Grading &grading) {
    AnalysisFigures figures;
    const bool analysed = result.outcome == AnalysisOutcome::Analysed;
    const ResultFigures shown = ComputeResultFigures(model, result);
    figures.breakingLoadLbs = shown.breakingLoadLbs;
    figures.efficiency = shown.efficiency;
    figures.governingMember = shown.governingMember;
    figures.governingMode = shown.governingMode;
    if (grading.requiredLoadLbs) {
        const float required = *grading.requiredLoadLbs;
        // A stopped analysis carries nothing, so it does not pass.
        if (!analysed) {
            figures.passes = false;
        } else if (model.settings.CalculateMaximum == 1) {
            figures.passes = figures.breakingLoadLbs && *figures.breakingLoadLbs >= required;
        } else {
            figures.passes = model.StructureFailed == 0;
        }
        if (figures.breakingLoadLbs) figures.margin = *figures.breakingLoadLbs / required;
    }
    if (grading.rules != nullptr) figures.violations = CheckRules(model, *grading.rules);
    return figures;
}
