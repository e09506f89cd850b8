// Breaking load, weight, efficiency and the governing member of one analysis.
#include "analysis/ResultFigures.h"

#include "analysis/Governing.h"
#include "model/UnitFactors.h"

ResultFigures ComputeResultFigures(const Model &model, const AnalysisResult &result) {
    ResultFigures figures;
    figures.weightGrams = static_cast<float>(model.TotalWeight * GramsPerPound);
    // Without a completed analysis only the weight is filled in; both optionals stay empty.
    if (result.outcome != AnalysisOutcome::Analysed) return figures;
    if (model.settings.CalculateMaximum == 1 && model.BreakingLoadFound == 1) {
        // A load factor of 2.5 with 4 load components gives 10 pounds.
        const float pounds = model.LoadFactor * static_cast<float>(model.LoadComponentCount);
        figures.breakingLoadLbs = pounds;
        // Both sides are in grams, so 10 pounds carried by one pound of structure gives 10. A zero
        // weight leaves the efficiency empty.
        if (figures.weightGrams > 0) figures.efficiency = static_cast<float>(pounds * GramsPerPound / figures.weightGrams);
    }
    if (const int m = GoverningMember(model); m != 0) {
        figures.governingMember = m;
        figures.governingMode = GoverningMode(model.MemberTable[m]);
    }
    return figures;
}
