// The JSON document of one analysed file, in the model's units: inches, pounds, radians.
#include <cmath>
#include <limits>

#include "cli/AnalysisOutput.h"
#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/UnitFactors.h"

namespace {

// The shortest text that reads back as the same float, so 0.1f prints as 0.1.
nlohmann::ordered_json Number(float value) {
    // nlohmann keeps floating point numbers as double, so a float stored directly would be widened
    // and 0.1f would print as 0.10000000149011612. Going through the shortest text and reading
    // that back gives the number the dump prints as 0.1.
    return ReadDecimal(ShortestFloat(value)).value;
}

// A member broken at any load has an infinite ratio, which JSON cannot hold: the largest float.
nlohmann::ordered_json Ratio(float value) {
    // The dump writes a non-finite number as null, which would look like a ratio that was never
    // worked out. The largest float still ranks above every other finite ratio.
    return Number(std::isinf(value) ? std::numeric_limits<float>::max() : value);
}

nlohmann::ordered_json Optional(const std::optional<float> &value) {
    // A default-made ordered_json is null, so a missing figure keeps its key and shows null.
    return value ? Number(*value) : nlohmann::ordered_json();
}

// The ranking and assignment fields every element ends with, unreadable ones included.
void AppendFigures(nlohmann::ordered_json &document, const AnalysisFigures &figures, const Grading &grading) {
    document["efficiency"] = Optional(figures.efficiency);
    // Members are numbered from 1, so 0 is free to mean that no member governs and is written as
    // null.
    document["governingMember"] =
        figures.governingMember != 0 ? nlohmann::ordered_json(figures.governingMember) : nlohmann::ordered_json();
    // Tested by the member number as well, so that member and mode are either both given or both
    // null.
    document["governingMode"] =
        figures.governingMember != 0 ? nlohmann::ordered_json(figures.governingMode) : nlohmann::ordered_json();
    document["requiredLoadLbs"] = Optional(grading.requiredLoadLbs);
    // Three states: null when the design was not graded, otherwise true or false. Testing the
    // optional alone would only tell whether it was graded, hence the dereference.
    document["passes"] = figures.passes ? nlohmann::ordered_json(*figures.passes) : nlohmann::ordered_json();
    document["margin"] = Optional(figures.margin);
    // This and the next field come from the same optional: without rules both are null, with no
    // rule broken they are true and [], with two broken they are false and a list of two.
    document["rulesOk"] = figures.violations ? nlohmann::ordered_json(figures.violations->empty()) : nlohmann::ordered_json();
    document["violations"] = figures.violations ? nlohmann::ordered_json(*figures.violations) : nlohmann::ordered_json();
    // Always an array, empty when no other input looks alike, so a consumer need not test for
    // null.
    document["sameAs"] = grading.sameAs;
}

}  // namespace

const char *OutcomeName(AnalysisOutcome outcome) {
    switch (outcome) {
    case AnalysisOutcome::Analysed: return "analysed";
    case AnalysisOutcome::Refused: return "refused";
    case AnalysisOutcome::Unstable: return "unstable";
    case AnalysisOutcome::LargeDisplacement: return "large-displacement";
    }
    // Reached only by a value that has no case above, so a new outcome needs its own case here to
    // get a name in the output.
    return "";
}

// The ordered document keeps its keys in the order they are assigned, so the order of the
// statements here is the order in the output. Fields that depend on a finished analysis are left
// out altogether when it stopped, while a figure that merely does not apply is written as null.
// The totals are read from the model as they stand, so the caller must have computed them before.
nlohmann::ordered_json AnalysisJson(const std::string &file, const Model &model, const AnalysisResult &result,
                                    const Grading &grading) {
    const Settings &settings = model.settings;
    const bool analysed = result.outcome == AnalysisOutcome::Analysed;
    nlohmann::ordered_json document;
    document["file"] = file;
    document["drawingSizeCode"] = settings.DrawingSizeCode;
    document["englishUnits"] = settings.EnglishUnits == 1;
    document["calculateMaximum"] = settings.CalculateMaximum == 1;
    document["includeMemberWeight"] = settings.IncludeMemberWeight == 1;
    document["outcome"] = OutcomeName(result.outcome);
    document["message"] = result.message.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(result.message);
    document["detail"] = result.detail.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(result.detail);
    // Written for every outcome, not just a large displacement, so the key is present in each
    // document made here.
    document["largeDisplacementJoint"] = model.LargeDisplacementJoint;
    if (analysed) {
        document["structureFailed"] = model.StructureFailed == 1;
        document["loadFactor"] = Number(model.LoadFactor);
    }
    document["loadComponentCount"] = model.LoadComponentCount;
    if (analysed) {
        // Both tests are needed: with Calculate Maximum off the load factor belongs to the drawn
        // loads, and with it on the search may still end without a breaking load. In either case
        // the key stays, with null.
        const bool breaking = settings.CalculateMaximum == 1 && model.BreakingLoadFound == 1;
        // The breaking load is the factor times the number of load components: a factor of 2.5
        // with 4 components gives 10 pounds.
        document["breakingLoadLbs"] = breaking ? Number(model.LoadFactor * static_cast<float>(model.LoadComponentCount))
                                               : nlohmann::ordered_json();
    }
    document["totalHorizontalLoad"] = Number(model.TotalHorizontalLoad);
    document["totalVerticalLoad"] = Number(model.TotalVerticalLoad);
    // Converted to grams first and narrowed to float last, so that Number gets the float whose
    // shortest text is wanted.
    document["totalWeightGrams"] = Number(static_cast<float>(model.TotalWeight * GramsPerPound));

    nlohmann::ordered_json joints = nlohmann::ordered_json::array();
    // The tables are used from index 1 up to and including the count, so the index is also the
    // number printed and slot 0 is never read.
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        nlohmann::ordered_json entry;
        entry["number"] = j;
        entry["x"] = joint.x;
        entry["y"] = joint.y;
        entry["support"] = joint.support;
        if (analysed) {
            entry["dispX"] = Number(joint.dispX);
            entry["dispY"] = Number(joint.dispY);
            entry["dispRot"] = Number(joint.dispRot);
        }
        joints.push_back(std::move(entry));
    }
    document["joints"] = std::move(joints);

    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // The end forces lie in a table of their own, matched to the member by the same index.
        const EndForces &forces = model.EndForceTable[m];
        nlohmann::ordered_json entry;
        entry["number"] = m;
        entry["startJoint"] = member.startJoint;
        entry["endJoint"] = member.endJoint;
        entry["fixity"] = member.fixity;
        entry["section"] = MaterialName(member);
        entry["double"] = member.isDouble == 1;
        entry["length"] = member.length;
        entry["effectiveLength"] = Number(member.effectiveLength);
        entry["weight"] = Number(member.weight);
        if (analysed) {
            entry["A1"] = Number(forces.A1);
            entry["V1"] = Number(forces.V1);
            entry["M1"] = Number(forces.M1);
            entry["A2"] = Number(forces.A2);
            entry["V2"] = Number(forces.V2);
            entry["M2"] = Number(forces.M2);
        }
        // The strengths stand outside the analysed blocks and so appear for a stopped analysis
        // too; the forces and ratios around them do not.
        entry["Tu"] = Number(member.Tu);
        entry["Cu"] = Number(member.Cu);
        entry["Mu"] = Number(member.Mu);
        if (analysed) {
            entry["axialForce"] = Number(member.axialForce);
            entry["maxMoment"] = Number(member.maxMoment);
            // The two ratios go through Ratio instead of Number because they can be infinite.
            entry["axialRatio"] = Ratio(member.axialRatio);
            entry["ratio"] = Ratio(member.ratio);
        }
        members.push_back(std::move(entry));
    }
    document["members"] = std::move(members);
    // Called last so that these fields close the document, as they do in UnreadableJson.
    AppendFigures(document, ComputeFigures(model, result, grading), grading);
    return document;
}

// There is no model to describe, so the document goes straight from the message to the ranking
// fields. These come from default-made figures and are therefore null, except for what the grading
// itself supplies: the required load and sameAs.
nlohmann::ordered_json UnreadableJson(const std::string &file, const std::string &reason, const Grading &grading) {
    nlohmann::ordered_json document;
    document["file"] = file;
    document["outcome"] = "unreadable";
    document["message"] = reason;
    AnalysisFigures figures;
    // Against a required load an unreadable design counts as not passing. Without one, passes
    // stays null, as for any ungraded input.
    if (grading.requiredLoadLbs) figures.passes = false;
    AppendFigures(document, figures, grading);
    return document;
}
