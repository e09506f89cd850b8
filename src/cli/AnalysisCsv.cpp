// One CSV row per input: the verdict, breaking load, weight, efficiency and the governing
// member, the figures a model-bridge contest ranks by, then the assignment's columns.
#include <iterator>
#include <vector>

#include "app/RulesCheck.h"
#include "cli/AnalysisOutput.h"
#include "io/TextFormat.h"
#include "model/UnitFactors.h"

namespace {

// An absent value becomes an empty field, which keeps it distinct from a real 0.
std::string Optional(const std::optional<float> &value) {
    return value ? ShortestFloat(*value) : std::string();
}

// Reads the first field unconditionally, so the list must not be empty. Every field passes through
// CsvField before the commas are added.
std::string CsvLine(const std::vector<std::string> &fields) {
    std::string row = CsvField(fields[0]);
    for (size_t i = 1; i < fields.size(); ++i) row.append(",").append(CsvField(fields[i]));
    return row;
}

// required_load_lbs, passes, margin, rules_ok, violations, same_as
void AppendGrading(std::vector<std::string> &fields, const AnalysisFigures &figures, const Grading &grading) {
    fields.push_back(Optional(grading.requiredLoadLbs));
    // Three states: 1 for a pass, 0 for a failure, and blank when there is no verdict.
    fields.push_back(figures.passes ? (*figures.passes ? "1" : "0") : "");
    fields.push_back(Optional(figures.margin));
    // An empty list means the rules were checked and kept, giving 1; an absent list leaves this
    // column and the next blank.
    fields.push_back(figures.violations ? (figures.violations->empty() ? "1" : "0") : "");
    fields.push_back(figures.violations ? JoinViolations(*figures.violations) : "");
    fields.push_back(JoinViolations(grading.sameAs));
}

}  // namespace

// The order here must match the field lists built below: ten analysis fields, six from
// AppendGrading, then the detail, 17 in all. A column added or moved here needs the same change in
// both AnalysisCsvFields and UnreadableCsvFields, or values land under the wrong heading.
std::vector<std::string> AnalysisCsvColumns() {
    return {"file",         "outcome",          "message",         "structure_failed", "breaking_load_lbs",
            "breaking_load_n", "total_weight_g", "efficiency",      "governing_member", "governing_mode",
            "required_load_lbs", "passes",        "margin",          "rules_ok",         "violations",
            "same_as",      "detail"};
}

std::string AnalysisCsvHeader() {
    std::string header;
    // Names are joined as they stand, without CsvField, so they must hold no commas or quotes.
    for (const std::string &column : AnalysisCsvColumns()) header.append(header.empty() ? "" : ",").append(column);
    return header;
}

std::vector<std::string> AnalysisCsvFields(const std::string &file, const Model &model, const AnalysisResult &result,
                                           const Grading &grading) {
    const bool analysed = result.outcome == AnalysisOutcome::Analysed;
    const AnalysisFigures figures = ComputeFigures(model, result, grading);
    std::string structureFailed, breakingNewtons;
    // Stays blank unless the analysis ran, so a 0 always means an analysed structure that did not
    // fail.
    if (analysed) structureFailed.push_back(model.StructureFailed == 1 ? '1' : '0');
    if (figures.breakingLoadLbs) {
        breakingNewtons = ShortestFloat(static_cast<float>(*figures.breakingLoadLbs * NewtonsPerPound));
    }
    std::vector<std::string> fields = {file, OutcomeName(result.outcome), result.message, structureFailed,
                                       Optional(figures.breakingLoadLbs), breakingNewtons,
                                       ShortestFloat(static_cast<float>(model.TotalWeight * GramsPerPound)),
                                       Optional(figures.efficiency),
                                       figures.governingMember != 0 ? std::to_string(figures.governingMember) : "",
                                       figures.governingMode};
    AppendGrading(fields, figures, grading);
    fields.push_back(result.detail);
    return fields;
}

std::vector<std::string> UnreadableCsvFields(const std::string &file, const std::string &reason,
                                             const Grading &grading) {
    AnalysisFigures figures;
    // A file that cannot be read counts as failing a required load; with no requirement, no
    // verdict is set here.
    if (grading.requiredLoadLbs) figures.passes = false;
    // Seven blanks stand in for the analysis figures, bringing the list to the ten fields that
    // AppendGrading expects before its own.
    std::vector<std::string> fields = {file, "unreadable", reason, "", "", "", "", "", "", ""};
    AppendGrading(fields, figures, grading);
    fields.push_back("");   // detail
    return fields;
}

// Returns the row without a line end, which is left to the caller, as in UnreadableCsvRow.
std::string AnalysisCsvRow(const std::string &file, const Model &model, const AnalysisResult &result,
                           const Grading &grading) {
    return CsvLine(AnalysisCsvFields(file, model, result, grading));
}

std::string UnreadableCsvRow(const std::string &file, const std::string &reason, const Grading &grading) {
    return CsvLine(UnreadableCsvFields(file, reason, grading));
}
