// What the refusal and instability messages name on their second line.
#include "analysis/MessageDetails.h"

#include <algorithm>
#include <cmath>

#include "analysis/AnalysisPreparation.h"
#include "model/PrintfText.h"

// Turns the flags and results that a refused or failed analysis leaves in the model into one
// sentence, paired in most cases with the numbers of the joints it concerns. RefusalDetail
// explains the support and isolation flags, SolverDetail reads the solver's results and its
// workspace, and LeftOutDetail words a list of joints handed to it. The wording comes from the
// table passed in, so a replacement table must keep the same printf conversions in the same order.
// An empty result means there is nothing to name.
const MessageDetailTexts EnglishMessageDetails = {
    .isolatedMember = "Member %d is isolated: nothing else meets joints %d and %d.",
    .isolatedMembers = "Members %s are isolated: nothing else meets their joints.",
    .rollersOnly = "Only rollers hold it (%s): it can %s.",
    .slideHorizontally = "slide horizontally",
    .slideVertically = "slide vertically",
    .turn = "turn",
    .zeroLength = "Member %d has no length: joints %d and %d are at one place.",
    .freeToMove = "Joint %d can %s with nothing to resist it.",
    .moveHorizontally = "move horizontally",
    .moveVertically = "move vertically",
    .rotate = "rotate",
    .largeDisplacement = "Joint %d would move H = %s, V = %s, R = %s.",
    .inches = "in.",
    .centimetres = "cm",
    .radians = "rad",
    .unbounded = "no limit",
    .leftOutOne = "Joint %s has a load but no member; it was left out.",
    .leftOutMany = "Joints %s have a load but no member; they were left out.",
    .jointWord = "joint",
    .jointsWord = "joints",
    .andWord = "and",
};

namespace {

constexpr double CentimetresPerInch = 2.54;

// The values must match the conversions of the format in number, order and type, which is why
// callers pass c_str() and not a std::string.
template <typename... Values>
std::string Format(const char *format, Values... values) { return PrintfText(format, values...); }

// "4", "4 and 7", "4, 7 and 9".
std::string NumberList(const std::vector<int16_t> &numbers, const MessageDetailTexts &texts) {
    std::string list;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The last number gets the word, earlier ones a comma: for 4, 7 and 9, i = 1 adds ", " and
        // i = 2 adds " and ". A single number gets no separator.
        if (i > 0) list += i + 1 == numbers.size() ? std::string(" ") + texts.andWord + " " : std::string(", ");
        list += std::to_string(numbers[i]);
    }
    return list;
}

MessageDetail IsolatedDetail(const Model &model, const MessageDetailTexts &texts) {
    MessageDetail detail;
    const std::vector<int16_t> isolated = IsolatedMembers(model);
    if (isolated.empty()) return detail;
    const Member &first = model.MemberTable[isolated[0]];
    detail.text = isolated.size() == 1
                      ? Format(texts.isolatedMember, isolated[0], first.startJoint, first.endJoint)
                      : Format(texts.isolatedMembers, NumberList(isolated, texts).c_str());
    // Joints are listed in order of first appearance, each once, even if members share one.
    for (int16_t m : isolated)
        for (int16_t joint : {model.MemberTable[m].startJoint, model.MemberTable[m].endJoint})
            if (std::find(detail.joints.begin(), detail.joints.end(), joint) == detail.joints.end())
                detail.joints.push_back(joint);
    return detail;
}

MessageDetail RollersDetail(const Model &model, const MessageDetailTexts &texts) {
    MessageDetail detail;
    bool holdsX = false, holdsY = false;
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        // A joint with any restraint counts as a support and is named, including one that holds
        // only rotation.
        if (joint.restrainX == 0 && joint.restrainY == 0 && joint.restrainRot == 0) continue;
        detail.joints.push_back(j);
        holdsX = holdsX || joint.restrainX == 1;
        holdsY = holdsY || joint.restrainY == 1;
    }
    if (detail.joints.empty()) return detail;
    // The free movement is the one no support resists. With two joints that have only restrainY
    // set, holdsX stays false and the structure can slide horizontally; with both directions held,
    // turning is left.
    const char *way = holdsX && holdsY ? texts.turn : holdsY ? texts.slideHorizontally : texts.slideVertically;
    const std::string joints =
        std::string(detail.joints.size() == 1 ? texts.jointWord : texts.jointsWord) + " " + NumberList(detail.joints, texts);
    detail.text = Format(texts.rollersOnly, joints.c_str(), way);
    return detail;
}

std::string Distance(float inches, bool english, const MessageDetailTexts &texts) {
    // An infinite or NaN displacement has no usable figure, so the words stand alone without a
    // unit.
    if (!std::isfinite(inches)) return texts.unbounded;
    // The input is in inches whatever the setting: 1.5 becomes 3.81 and prints as "+3.81 cm" in
    // metric units.
    const double value = english ? inches : inches * CentimetresPerInch;
    return Format("%+.4g ", value) + (english ? texts.inches : texts.centimetres);
}

}  // namespace

// Unstable is taken here to mean isolated members, while SolverDetail takes it to mean a zero
// length or a failed pivot, so the caller must choose by the stage that set the flag.
MessageDetail RefusalDetail(const Model &model, const MessageDetailTexts &texts) {
    if (model.RestraintCount == 0) return {};
    if (model.InadequateSupport == 1) return RollersDetail(model, texts);
    if (model.Unstable == 1) return IsolatedDetail(model, texts);
    return {};
}

// The workspace must be the one used for this model's last run, as the pivot joint is looked up
// there.
MessageDetail SolverDetail(const Model &model, const SolverWorkspace &workspace, const MessageDetailTexts &texts) {
    if (model.Unstable == 1) {
        for (int m = 1; m <= model.SolverMemberCount; ++m) {
            const Member &member = model.MemberTable[m];
            // The negated comparison also catches NaN, which a plain length <= 0 would let
            // through.
            if (!(member.length > 0) || !std::isfinite(member.length))
                return {Format(texts.zeroLength, m, member.startJoint, member.endJoint),
                        {member.startJoint, member.endJoint}};
        }
        // Joint 0 means no pivot was reached, so there is no joint to name.
        if (workspace.weakestPivotJoint == 0) return {};
        // Indexed by the value of JointFreedom, so the order must stay horizontal, vertical,
        // rotation.
        const char *freedoms[] = {texts.moveHorizontally, texts.moveVertically, texts.rotate};
        return {Format(texts.freeToMove, workspace.weakestPivotJoint,
                       freedoms[static_cast<int>(workspace.weakestPivotFreedom)]),
                {workspace.weakestPivotJoint}};
    }
    if (const int16_t j = model.LargeDisplacementJoint; j != 0) {
        const Joint &joint = model.JointTable[j];
        const bool english = model.settings.EnglishUnits == 1;
        // Rotation is in radians under both unit settings and needs no conversion.
        const std::string rotation =
            std::isfinite(joint.dispRot) ? Format("%+.4g ", static_cast<double>(joint.dispRot)) + texts.radians
                                         : std::string(texts.unbounded);
        return {Format(texts.largeDisplacement, j, Distance(joint.dispX, english, texts).c_str(),
                       Distance(joint.dispY, english, texts).c_str(), rotation.c_str()),
                {j}};
    }
    return {};
}

std::string LeftOutDetail(const std::vector<int16_t> &removedLoadedJoints, const MessageDetailTexts &texts) {
    if (removedLoadedJoints.empty()) return {};
    const std::string list = NumberList(removedLoadedJoints, texts);
    return Format(removedLoadedJoints.size() == 1 ? texts.leftOutOne : texts.leftOutMany, list.c_str());
}
