// From the checks to the verdict: everything the Analyze command does before it draws.
#include "analysis/AnalysisRun.h"

#include <cmath>
#include <utility>

#include "analysis/AnalysisPreparation.h"
#include "analysis/FrameSolver.h"
#include "analysis/MessageDetails.h"
#include "analysis/StrengthEvaluation.h"
#include "model/ModelReset.h"
#include "model/Totals.h"

namespace {

// A stopped run's message, with its cause when one is named and the left-out joints otherwise.
AnalysisResult Stopped(AnalysisOutcome outcome, const char *message, MessageDetail cause, const std::string &leftOut) {
    AnalysisResult result{outcome, message, std::move(cause.text), std::move(cause.joints)};
    if (result.detail.empty()) result.detail = leftOut;
    return result;
}

// The first defect found by the checks, in the order the user is told of them, or nullptr.
const char *RefusalMessage(const Model &model) {
    if (model.RestraintCount == 0) return "There are no supports on the structure!";
    if (model.InadequateSupport == 1) return "INADEQUATE SUPPORT !";
    if (model.Unstable == 1) return "ELEMENT OR STRUCTURE UNSTABLE !";
    if (model.LoadComponentCount == 0) return "There are no load vectors on the structure!";
    return nullptr;
}

float LargestDisplacement(const Model &model) {
    float largest = 0;   // rotations are not considered
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        if (std::fabs(joint.dispX) > largest) largest = std::fabs(joint.dispX);
        if (std::fabs(joint.dispY) > largest) largest = std::fabs(joint.dispY);
    }
    return largest;
}

}  // namespace

AnalysisResult RunAnalysis(Model &model, SolverWorkspace &workspace) {
    ClearResults(model);
    model.BreakingLoadFound = 0;
    ComputeMaterialTotals(model);
    for (int16_t m = 1; m <= model.MemberCount; ++m) ComputeCapacities(model, m);
    const std::string leftOut = LeftOutDetail(CheckStructure(model));
    if (const char *message = RefusalMessage(model))
        return Stopped(AnalysisOutcome::Refused, message, RefusalDetail(model), leftOut);

    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    RunFrameAnalysis(model, workspace);
    if (model.Unstable == 1)
        return Stopped(AnalysisOutcome::Unstable, "UNSTABLE STRUCTURE OR ELEMENT !", SolverDetail(model, workspace),
                       leftOut);
    if (model.LargeDisplacementJoint != 0)
        return Stopped(AnalysisOutcome::LargeDisplacement, "LARGE DISPLACEMENTS - UNSTABLE!",
                       SolverDetail(model, workspace), leftOut);

    EvaluateStrength(model);
    model.settings.ResultsValid = 1;
    model.settings.DisplacementsValid = 1;
    model.CollapseScale = 1.0f;
    ComputeStressColours(model);   // from the unscaled ratios
    const int16_t loadFactorFound = ComputeLoadFactor(model);
    // No member stressed at all: nothing to scale, and the structure held.
    if (model.settings.CalculateMaximum == 1 && loadFactorFound == 1) {
        ScaleToBreakingLoad(model);
        model.BreakingLoadFound = 1;
    }

    model.MaxDisplacement = LargestDisplacement(model);
    const float scale = model.MaxDisplacement > 0 ? 10 / model.MaxDisplacement : 0.0f;
    // Joints that did not move stay put in the collapse; the pieces only swing.
    model.CollapseScale = std::isfinite(scale) ? scale : 0.0f;
    return {AnalysisOutcome::Analysed, "", leftOut, {}};
}
