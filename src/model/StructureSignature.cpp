// Look-alike signatures: the structure with its numbering and position taken out.
#include "model/StructureSignature.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

// Equal floats give equal words and different ones different words: the bits say it exactly.
std::string Number(float value) {
    // -0.0f compares equal to 0, so both zeros leave here as +0 and print as "0". The bits of -0
    // would print as 2147483648, and an unloaded joint would then differ from its mirror image.
    if (value == 0) value = 0;   // a mirrored 0 is -0
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::to_string(bits);
}

// The structure's text with x multiplied by `sign` (-1 mirrors it).
std::string Signature(const Model &model, int sign) {
    // The minimum is taken after the sign is applied, so the mirror image also starts at 0. Joints
    // at x 100 and 300 become -100 and -300 with sign -1, left is -300, and the positions are 200
    // and 0.
    int left = 0, top = 0;
    for (int j = 1; j <= model.JointCount; ++j) {
        const int x = sign * model.JointTable[j].x, y = model.JointTable[j].y;
        left = j == 1 ? x : std::min(left, x);
        top = j == 1 ? y : std::min(top, y);
    }
    const auto at = [&](int j) {
        return std::pair<int, int>(sign * model.JointTable[j].x - left, model.JointTable[j].y - top);
    };
    std::vector<std::string> joints, members;
    for (int j = 1; j <= model.JointCount; ++j) {
        const auto [x, y] = at(j);
        const JointLoad &load = model.LoadTable[j];
        // A left-right mirror reverses the horizontal load and the moment but not the vertical
        // load, so only fx and moment take the sign.
        joints.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(model.JointTable[j].support) +
                         "," + Number(static_cast<float>(sign) * load.fx) + "," + Number(load.fy) + "," +
                         Number(static_cast<float>(sign) * load.moment));
    }
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        auto start = at(member.startJoint), end = at(member.endJoint);
        bool startPinned = (member.fixity & 1) != 0, endPinned = (member.fixity & 2) != 0;
        // The end with the smaller position goes first, so the direction a member was drawn in
        // does not count. The pins must move with their ends: a member from 200,0 to 0,0 pinned at
        // its start reads "0,0-200,0" and "FP".
        if (end < start) {
            std::swap(start, end);
            std::swap(startPinned, endPinned);
        }
        // The bounded length keeps the read inside materialName when the name fills the array
        // without a terminating zero.
        members.push_back(std::to_string(start.first) + "," + std::to_string(start.second) + "-" +
                          std::to_string(end.first) + "," + std::to_string(end.second) + "," +
                          std::string(member.materialName, strnlen(member.materialName, sizeof member.materialName)) +
                          "," + std::to_string(member.isDouble) + "," + (startPinned ? "P" : "F") + (endPinned ? "P" : "F"));
    }
    // The order is that of text, not of numbers ("10,0" comes before "2,0"); it only has to be the
    // same for every numbering.
    std::sort(joints.begin(), joints.end());
    std::sort(members.begin(), members.end());
    std::string text = std::to_string(model.settings.DrawingSizeCode);
    for (const std::string &joint : joints) text += ";" + joint;
    text += "|";
    for (const std::string &member : members) text += ";" + member;
    return text;
}

}  // namespace

// A structure and its mirror image yield the same two texts in swapped order, so the smaller one
// is common to both.
std::string StructureSignature(const Model &model) {
    return std::min(Signature(model, 1), Signature(model, -1));
}
