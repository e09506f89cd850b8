// What a click on a member shows after an analysis.
#include "render/MemberReadout.h"

#include <cmath>

#include "analysis/Governing.h"
#include "model/PrintfText.h"
#include "model/UnitFactors.h"

// Turns a member's stored results into five lines of text, with the wording held apart from the
// code. MemberReadoutLines passes its values to these formats by position, so another language's
// set must keep the number, type and order of the conversions in each.
const MemberReadoutTexts EnglishMemberReadout = {
    .number = "Memb.: %d",
    .force = "F = %.3f %s %s",
    .tension = "tension",
    .compression = "compression",
    .moment = "M = %.3f %s",
    .capacities = "Tu = %.2f, Cu = %.2f, Mu = %.2f",
    .ratio = "Ratio = %.3f",
    .pounds = "lbs.",
    .inchPounds = "in-lbs.",
    .newtons = "N",
    .newtonCentimetres = "N-cm",
};

std::vector<std::string> MemberReadoutLines(const Model &model, int16_t member, const MemberReadoutTexts &texts) {
    const Member &m = model.MemberTable[member];
    const bool english = model.settings.EnglishUnits == 1;
    // The stored results are in pounds and inch-pounds; English units leave them unscaled.
    const double force = english ? 1.0 : NewtonsPerPound;
    const double moment = english ? 1.0 : NewtonCentimetresPerInchPound;
    const char *forceUnit = english ? texts.pounds : texts.newtons;
    const char *momentUnit = english ? texts.inchPounds : texts.newtonCentimetres;
    // The sign of the axial force becomes this word, since the number is printed without it. Zero
    // force gets no word.
    const char *sense = m.axialForce > 0 ? texts.tension : m.axialForce < 0 ? texts.compression : "";
    std::string ratio = PrintfText(texts.ratio, static_cast<double>(m.ratio));
    // An unloaded member, with ratio 0, has no governing mode to name.
    if (m.ratio > 0) ratio.append(", ").append(GoverningMode(m));
    return {PrintfText(texts.number, member),
            PrintfText(texts.force, std::fabs(m.axialForce) * force, forceUnit, sense),
            PrintfText(texts.moment, m.maxMoment * moment, momentUnit),
            PrintfText(texts.capacities, m.Tu * force, m.Cu * force, m.Mu * moment), ratio};
}
