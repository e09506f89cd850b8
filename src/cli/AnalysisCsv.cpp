// One CSV row per analysed file: the verdict, breaking load, weight, efficiency and the
// governing member, the figures a model-bridge contest ranks by.
#include <iterator>

#include "analysis/StrengthEvaluation.h"
#include "cli/AnalysisOutput.h"
#include "io/TextFormat.h"
#include "model/UnitFactors.h"

namespace {

// A field with a comma, a quote or a line end is quoted, its quotes doubled.
std::string CsvField(const std::string &value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The member with the largest ratio, the lowest number on a tie; 0 when no member is stressed.
int GoverningMember(const Model &model) {
    int governing = 0;
    float largest = 0;
    for (int m = 1; m <= model.MemberCount; ++m) {
        if (model.MemberTable[m].ratio > largest) {
            governing = m;
            largest = model.MemberTable[m].ratio;
        }
    }
    return governing;
}

const char *GoverningMode(const Member &member) {
    // The bending part as the rating forms it, not ratio - axialRatio, whose rounding can tip a tie.
    const float bending = CapacityShare(member.maxMoment, member.Mu);
    if (bending > member.axialRatio) return "bending";
    if (member.axialForce > 0) return "tension";
    return member.effectiveLength <= member.crushLength ? "crushing" : "buckling";
}

}  // namespace

std::string AnalysisCsvHeader() {
    return "file,outcome,message,structure_failed,breaking_load_lbs,breaking_load_n,total_weight_g,efficiency,"
           "governing_member,governing_mode";
}

std::string AnalysisCsvRow(const std::string &file, const Model &model, const AnalysisResult &result) {
    const bool analysed = result.outcome == AnalysisOutcome::Analysed;
    const float weightGrams = static_cast<float>(model.TotalWeight * GramsPerPound);
    std::string structureFailed, breakingLbs, breakingNewtons, efficiency, governingMember, governingMode;
    if (analysed) {
        structureFailed.push_back(model.StructureFailed == 1 ? '1' : '0');
        if (model.settings.CalculateMaximum == 1 && model.BreakingLoadFound == 1) {
            const float pounds = model.LoadFactor * static_cast<float>(model.LoadComponentCount);
            breakingLbs = ShortestFloat(pounds);
            breakingNewtons = ShortestFloat(static_cast<float>(pounds * NewtonsPerPound));
            // Grams-force carried per gram of wood.
            if (weightGrams > 0) efficiency = ShortestFloat(static_cast<float>(pounds * GramsPerPound / weightGrams));
        }
        if (const int m = GoverningMember(model); m != 0) {
            governingMember = std::to_string(m);
            governingMode = GoverningMode(model.MemberTable[m]);
        }
    }
    const std::string fields[] = {file, OutcomeName(result.outcome), result.message, structureFailed, breakingLbs,
                                  breakingNewtons, ShortestFloat(weightGrams), efficiency, governingMember, governingMode};
    std::string row = CsvField(fields[0]);
    for (size_t i = 1; i < std::size(fields); ++i) row.append(",").append(CsvField(fields[i]));
    return row;
}
