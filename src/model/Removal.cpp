// RemoveJoint and RemoveMember. OpenMember follows its member when it is renumbered and
// becomes 0 when it is removed.
#include "model/Removal.h"

// Both removals close the gap, so joints and members stay numbered from 1 to their count without
// holes, and the vacated last entries are emptied. RemoveJoint first packs the members that stay,
// then corrects their joint numbers; RemoveMember only shifts.
void RemoveJoint(Model &model, int16_t joint) {
    if (joint < 1 || joint > model.JointCount) return;
    for (int n = joint; n < model.JointCount; ++n) {
        model.JointTable[n] = model.JointTable[n + 1];
        model.LoadTable[n] = model.LoadTable[n + 1];
    }
    model.JointTable[model.JointCount] = Joint{};
    model.LoadTable[model.JointCount] = JointLoad{};
    --model.JointCount;
    ++model.MemberRenumberings;

    int16_t kept = 0;
    int16_t openMember = 0;
    for (int16_t n = 1; n <= model.MemberCount; ++n) {
        const Member &m = model.MemberTable[n];
        if (m.startJoint == joint || m.endJoint == joint) continue;
        ++kept;
        if (n == model.OpenMember) openMember = kept;
        // kept never passes n, so only entries already examined are overwritten.
        if (kept != n) model.MemberTable[kept] = m;
    }
    for (int n = kept + 1; n <= model.MemberCount; ++n) model.MemberTable[n] = Member{};
    model.MemberCount = kept;
    model.OpenMember = openMember;

    // Must follow the packing: with joint 2 removed, a member end at 3 becomes 2, which the test
    // above would take for attached.
    for (int16_t n = 1; n <= model.MemberCount; ++n) {
        Member &m = model.MemberTable[n];
        if (m.startJoint > joint) --m.startJoint;
        if (m.endJoint > joint) --m.endJoint;
    }
}

void RemoveMember(Model &model, int16_t member) {
    if (member < 1 || member > model.MemberCount) return;
    --model.MemberCount;
    ++model.MemberRenumberings;
    // The count is already lowered, so n + 1 stops at the old last member.
    for (int n = member; n <= model.MemberCount; ++n) model.MemberTable[n] = model.MemberTable[n + 1];
    model.MemberTable[model.MemberCount + 1] = Member{};

    if (model.OpenMember == member) {
        model.OpenMember = 0;
    } else if (model.OpenMember > member) {
        --model.OpenMember;
    }
}
