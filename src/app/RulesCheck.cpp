// The rules of an assignment applied to one design, in the order the rules file lists them.
#include "app/RulesCheck.h"

#include <algorithm>
#include <cstring>

#include "io/TextFormat.h"
#include "model/UnitFactors.h"

namespace {

// Compares one design with the limits of an assignment and gives a line of text for each breach
// found. CheckRules leaves the model unchanged and tests a limit only when the rules set it, so an
// empty result means that no set rule is broken. Lengths are measured between joints in pixels,
// turned into inches by Inches and compared in inches; centimetres appear only in the messages.
// JoinViolations then makes a single line of the list.
std::string Fixed(double value) {
    return FormatFixed(value, 0, 2);
}

// A drawing length in inches: 40 pixels an inch in English sizes, 16 a centimetre in SI ones.
float Inches(const Model &model, int pixels) {
    // 40.64 is 16 pixels a centimetre times 2.54, so both cases give inches. With a size factor of
    // 1, 400 pixels are 10 inches in English sizes, and 1016 pixels are 25 inches (63.5 cm) in SI
    // ones.
    const float perInch = model.settings.EnglishUnits == 1 ? 40.0f : 40.64f;
    return static_cast<float>(pixels) * static_cast<float>(model.settings.DrawingSizeFactor) / perInch;
}

const char *SizeName(int code) {
    switch (code) {
    case 117: return "15x10";
    case 118: return "30x20";
    case 156: return "35x25";
    case 157: return "70x50";
    }
    return "unknown";
}

}  // namespace

std::vector<std::string> CheckRules(const Model &model, const AssignmentRules &rules) {
    std::vector<std::string> broken;
    // The unit follows the rules, not the model's own setting: 10 inches reads "25.40 cm" under
    // metric rules.
    const auto length = [&](float inches, int decimals = 2) {
        return rules.metric ? FormatFixed(inches * 2.54, 0, decimals) + " cm" : FormatFixed(inches, 0, decimals) + " in";
    };
    // A length equal to the limit passes.
    const auto over = [&](const std::string &what, float found, float limit) {
        if (found > limit) broken.push_back(what + " " + length(found) + " over " + length(limit));
    };
    if (rules.maxWeightGrams) {
        // TotalWeight is read as it stands, so the totals must be up to date before the check.
        const double grams = model.TotalWeight * GramsPerPound;
        if (grams > *rules.maxWeightGrams) {
            broken.push_back("weight " + Fixed(grams) + " g over " + Fixed(*rules.maxWeightGrams) + " g");
        }
    }
    // The test is whether a limit is set, not its value, so a limit of 0 still applies.
    if (rules.maxJoints && model.JointCount > *rules.maxJoints) {
        broken.push_back("joints " + std::to_string(model.JointCount) + " over " + std::to_string(*rules.maxJoints));
    }
    if (rules.maxMembers && model.MemberCount > *rules.maxMembers) {
        broken.push_back("members " + std::to_string(model.MemberCount) + " over " + std::to_string(*rules.maxMembers));
    }
    // Member and joint tables count from 1. One member can add two lines, for its section and for
    // being double.
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // strnlen stops at the end of the array, so a name that fills it without a terminator is
        // not read past.
        const std::string name(member.materialName, strnlen(member.materialName, sizeof member.materialName));
        // Names must match exactly; a list that is set but empty bars every section.
        if (rules.sections && std::find(rules.sections->begin(), rules.sections->end(), name) == rules.sections->end()) {
            broken.push_back("member " + std::to_string(m) + ": section " + name + " not allowed");
        }
        if (rules.allowDouble == false && member.isDouble == 1) {
            broken.push_back("member " + std::to_string(m) + ": double member not allowed");
        }
    }
    if (model.JointCount > 0 && (rules.maxWidthIn || rules.maxHeightIn)) {
        // Joint 1 seeds the box, which is why JointCount must be above 0. Only joint positions
        // count, not the thickness of members.
        int left = model.JointTable[1].x, right = left, top = model.JointTable[1].y, bottom = top;
        for (int j = 2; j <= model.JointCount; ++j) {
            left = std::min<int>(left, model.JointTable[j].x);
            right = std::max<int>(right, model.JointTable[j].x);
            top = std::min<int>(top, model.JointTable[j].y);
            bottom = std::max<int>(bottom, model.JointTable[j].y);
        }
        if (rules.maxWidthIn) over("width", Inches(model, right - left), *rules.maxWidthIn);
        if (rules.maxHeightIn) over("height", Inches(model, bottom - top), *rules.maxHeightIn);
    }
    if (rules.spanIn) {
        int supports = 0, left = 0, right = 0;
        for (int j = 1; j <= model.JointCount; ++j) {
            const Joint &joint = model.JointTable[j];
            // Both 0 and SupportNone stand for a joint without support.
            if (joint.support == 0 || joint.support == SupportNone) continue;
            // The first support sets both ends; starting from 0 instead would stretch the span to
            // the drawing's edge.
            left = supports == 0 ? joint.x : std::min<int>(left, joint.x);
            right = supports == 0 ? joint.x : std::max<int>(right, joint.x);
            ++supports;
        }
        // Only the horizontal distance between the outermost supports counts. With fewer than two
        // supports the value is not used.
        const float span = Inches(model, right - left);
        if (supports < 2) {
            broken.push_back("span: " + std::to_string(supports) + " support(s), two needed for a span of " +
                             length(*rules.spanIn));
        } else if (std::abs(span - *rules.spanIn) > rules.spanToleranceIn + 1e-4f) {
            // The small slack in the comparison keeps float rounding from failing a span exactly
            // at the tolerance.
            broken.push_back("span " + length(span) + " not " + length(*rules.spanIn) + " within " +
                             length(rules.spanToleranceIn, 3));
        }
    }
    if (rules.drawingSizeCode && model.settings.DrawingSizeCode != *rules.drawingSizeCode) {
        broken.push_back(std::string("drawing size ") + SizeName(model.settings.DrawingSizeCode) + " not " +
                         SizeName(*rules.drawingSizeCode));
    }
    return broken;
}

// An empty list gives an empty string; two entries read "a; b".
std::string JoinViolations(const std::vector<std::string> &violations) {
    std::string joined;
    for (const std::string &violation : violations) joined += (joined.empty() ? "" : "; ") + violation;
    return joined;
}
