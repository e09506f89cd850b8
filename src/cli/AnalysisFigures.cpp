// The ranking figures of one analysis: breaking load, efficiency, the governing member and,
// with a required load, whether the design passes.
#include "analysis/Governing.h"
#include "analysis/StrengthEvaluation.h"
#include "app/RulesCheck.h"
#include "cli/AnalysisOutput.h"
#include "model/UnitFactors.h"

AnalysisFigures ComputeFigures(const Model &model, const AnalysisResult &result, const Grading &grading) {
    AnalysisFigures figures;
    const bool analysed = result.outcome == AnalysisOutcome::Analysed;
    if (analysed) {
        if (model.settings.CalculateMaximum == 1 && model.BreakingLoadFound == 1) {
            const float pounds = model.LoadFactor * static_cast<float>(model.LoadComponentCount);
            figures.breakingLoadLbs = pounds;
            const float weightGrams = static_cast<float>(model.TotalWeight * GramsPerPound);
            if (weightGrams > 0) figures.efficiency = static_cast<float>(pounds * GramsPerPound / weightGrams);
        }
        if (const int m = GoverningMember(model); m != 0) {
            figures.governingMember = m;
            figures.governingMode = GoverningMode(model.MemberTable[m]);
        }
    }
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
