// Builds the results report text from the last analysis held in the model.
#include "io/ResultsReport.h"

#include <cmath>

#include "analysis/StrengthEvaluation.h"
#include "io/ReportTime.h"
#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/Totals.h"
#include "model/UnitFactors.h"

namespace {

// Builds the results report as one string, from the verdict down to the date. BuildResultsReport
// refreshes the load totals in the model and then reads the other results as they stand, so the
// analysis has to come first. MemberLine turns one member into a table row whose widths must agree
// with the heading strings. ReportedRatio supplies the ratio that row shows.
constexpr float LargestShownRatio = 999.99f;   // "<NG>999.99" fills the column of 10

const char *const HeadingLine = "Memb.  Matl.       L          Actual Force               Ultimate Force           Eff.";
const char *const EnglishUnitsLine =
    " no.    id        (in)      F(#)      M(in-#)      Tu(#)     Cu(#)    Mu(in-#)   ratio";
const char *const SiUnitsLine =
    " no.    id        (cm)      F(N)      M(N-cm)      Tu(N)     Cu(N)    Mu(N-cm)   ratio";

}  // namespace

// Only an infinite ratio is replaced; a finite one is returned unchanged.
float ReportedRatio(const Member &member) { return std::isinf(member.ratio) ? LargestShownRatio : member.ratio; }

namespace {

// Lengths, forces and moments are held in inches, pounds and inch-pounds, so the factors are 1 for
// an English report. The column widths add up to 86 in both unit systems, the length of the hyphen
// rule: Tu, Cu and Mu take 11 + 10 + 11 in English and 12 + 10 + 10 in SI.
std::string MemberLine(const Member &member, int number, bool english) {
    const double lengthFactor = english ? 1.0 : CentimetresPerInch;
    const double forceFactor = english ? 1.0 : NewtonsPerPound;
    const double momentFactor = english ? 1.0 : NewtonCentimetresPerInchPound;
    // The ratio is flagged when the member is broken; "<NG>" keeps the pad of "%5.2f". A member
    // broken at any load (a capacity it needs is missing) shows the most the column holds.
    const float shown = ReportedRatio(member);
    // The test uses the unrounded ratio: 1.004 is flagged although it prints as 1.00, while
    // exactly 1 is not.
    const std::string ratio = (shown > 1.0f ? "<NG>" : "") + FormatFixed(shown, 5, 2);
    return RightAligned(FormatInteger(number, 3), 4) + RightAligned(ReportedSectionName(member), 9) +
           RightAligned(FormatFixed(member.length * lengthFactor, 5, 2), 9) +
           RightAligned(FormatFixed(member.axialForce * forceFactor, 5, 2), 11) +
           RightAligned(FormatFixed(member.maxMoment * momentFactor, 5, 2), 11) +
           RightAligned(FormatFixed(member.Tu * forceFactor, 5, 1), english ? 11 : 12) +
           RightAligned(FormatFixed(member.Cu * forceFactor, 5, 1), 10) +
           RightAligned(FormatFixed(member.Mu * momentFactor, 5, 1), english ? 11 : 10) + RightAligned(ratio, 10);
}

}  // namespace

std::string BuildResultsReport(Model &model, const std::tm &localTime) {
    // Has to run before the totals are printed below; it is also why the model is not const.
    ComputeLoadTotals(model);
    const Settings &settings = model.settings;
    const bool english = settings.EnglishUnits == 1;

    std::string text;
    AppendLine(text, "Gantrywork - Numerical Results");
    AppendBlankLine(text);
    AppendLine(text, model.StructureFailed == 1 ? "*** Structure Failed ***" : "*** Structure Held ***");
    AppendBlankLine(text);
    if (ShowsBreakingLoad(model)) {
        // The load factor counts once for each load component: a factor of 12.5 with 4 components
        // gives 50.
        const float breakingLoad = model.LoadFactor * static_cast<float>(model.LoadComponentCount);
        if (english) {
            AppendLine(text, "Breaking Load = " + FormatFixed(breakingLoad, 5, 2) + " lbs.");
        } else {
            AppendLine(text, "Breaking Load = " + FormatFixed(breakingLoad * NewtonsPerPound, 5, 2) + " N");
        }
    } else {
        // Load totals are in the unit the loads were entered in.
        const char *unit = english ? " lbs." : " N.";
        AppendLine(text, "Total Horz. Load = " + FormatFixed(model.TotalHorizontalLoad, 5, 2) + unit);
        AppendLine(text, "Total Vert. Load = " + FormatFixed(model.TotalVerticalLoad, 5, 2) + unit);
    }
    AppendBlankLine(text);

    const std::string hyphens(86, '-');
    const char *unitsLine = english ? EnglishUnitsLine : SiUnitsLine;
    AppendLine(text, HeadingLine);
    AppendLine(text, unitsLine);
    AppendLine(text, hyphens);
    // Members are numbered from 1, and the table index is the number printed.
    for (int m = 1; m <= model.MemberCount; ++m) {
        // The units heading comes again after every seven member lines.
        if (m > 1 && (m - 1) % 7 == 0) {
            // Reached before members 8, 15, 22 and so on, so a table of exactly seven members does
            // not end in a stray heading.
            AppendLine(text, hyphens);
            AppendLine(text, unitsLine);
            AppendLine(text, hyphens);
        }
        AppendLine(text, MemberLine(model.MemberTable[m], m, english));
    }
    AppendBlankLine(text);
    AppendBlankLine(text);
    // The weight is printed in grams in both unit systems.
    AppendLine(text, "Structure Weight = " + FormatFixed(model.TotalWeight * GramsPerPound, 5, 2) + " grams");
    AppendBlankLine(text);
    AppendLine(text, ReportTimeLine(localTime));
    AppendLine(text, ReportDateLine(localTime));
    AppendBlankLine(text);
    return text;
}
