// The values the results report reads, computed again from the members as they stand.
#include "analysis/ReportValues.h"

#include <memory>

#include "analysis/AnalysisPreparation.h"
#include "analysis/FrameSolver.h"
#include "analysis/StrengthEvaluation.h"
#include "model/Totals.h"

void ComputeReportValues(Model &model) {
    // Capacities come first because EvaluateStrength divides the stored end forces by each
    // member's Tu, Cu and Mu.
    for (int16_t m = 1; m <= model.MemberCount; ++m) ComputeCapacities(model, m);
    EvaluateStrength(model);

    auto scratch = std::make_unique<Model>(model);
    ComputeWorldCoordinates(*scratch);
    ComputeMemberAxes(*scratch);
    for (int16_t m = 1; m <= scratch->SolverMemberCount; ++m) {
        // Only these three values come back from the copy; the loop leaves members numbered above
        // SolverMemberCount as they were.
        Member &member = model.MemberTable[m];
        const Member &computed = scratch->MemberTable[m];
        member.length = computed.length;
        member.cosine = computed.cosine;
        member.sine = computed.sine;
    }
    ComputeMaterialTotals(model);
}
