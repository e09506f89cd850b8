#include "analysis/Governing.h"

#include "analysis/StrengthEvaluation.h"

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
