// Member capacities, drawn-end order and the totals the reports and summaries show.
#include "model/Totals.h"

#include <cmath>
#include <utility>

#include "model/Materials.h"

// Derives values from the joint, member and load tables and stores them in the model itself. The
// sums are cleared before they are added up, so a repeated call does not accumulate. The material
// totals end by recounting the attached members, so their caller need not do that separately.
// Capacities and drawn ends are handled for one member at a time, whose number indexes the table
// unchecked and must be valid. The capacities read the member's section values, crushLength and
// effectiveLength, which therefore have to be set first.
void ComputeMaterialTotals(Model &model) {
    model.SectionLength.fill(0.0f);
    model.TotalWeight = 0.0f;
    const float factor = model.settings.DrawingSizeFactor;
    for (int m = 1; m <= model.MemberCount; ++m) {
        // With 400 pixels and a factor of 2, a member adds 400 / 40 * 2 = 20 inches to its
        // section, or 40 when isDouble is 1. legendNumber counts from 1, the array from 0.
        const Member &member = model.MemberTable[m];
        // 40 pixels to the inch in both unit systems; the data report converts for SI.
        if (const MaterialSpec *section = FindMaterial(member.materialId))
            model.SectionLength[static_cast<size_t>(section->legendNumber - 1)] +=
                static_cast<float>(member.pixelLength) / 40 * factor * (member.isDouble == 1 ? 2 : 1);
        // The stored weight is added even when the material is not found and no length was
        // counted.
        model.TotalWeight += member.weight;
    }
    CountAttachedMembers(model);
}

void CountAttachedMembers(Model &model) {
    for (int j = 1; j <= model.JointCount; ++j) model.JointTable[j].attachedCount = 0;
    // Joint numbers outside the table are skipped, so an unset end does not write past the joints
    // in use.
    const auto count = [&model](int16_t j) {
        if (j >= 1 && j <= model.JointCount) ++model.JointTable[j].attachedCount;
    };
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        count(member.startJoint);
        // A member with both ends at one joint counts once there.
        if (member.endJoint != member.startJoint) count(member.endJoint);
    }
}

void ComputeCapacities(Model &model, int16_t memberNumber) {
    Member &m = model.MemberTable[memberNumber];
    const long double pi = 3.14159f;
    const long double area = m.area, halfDepth = m.halfDepth, length = m.effectiveLength;
    m.Tu = static_cast<float>(static_cast<long double>(m.tensileStrength) * area);
    // Up to and including crushLength the strength of the material limits the member; beyond it
    // buckling does, and Cu falls with the square of the length, to a quarter when the length
    // doubles.
    if (m.crushLength >= m.effectiveLength) {
        m.Cu = static_cast<float>(static_cast<long double>(m.compressiveStrength) * area);
    } else {
        // Euler load of the square section: area x d^2 / 12 is its moment of inertia.
        const long double d = 2 * halfDepth;
        const long double denominator = length * 12 * length;
        const long double euler = area * pi * pi * static_cast<long double>(m.modulus) * d * d / denominator;
        // The division above has already run: in floating point a zero length gives an infinity or
        // NaN, which becomes a capacity of 0 here.
        m.Cu = denominator != 0 && std::isfinite(euler) ? static_cast<float>(euler) : 0.0f;
    }
    m.Mu = halfDepth != 0 ? static_cast<float>(static_cast<long double>(m.bendingStrength) * m.inertia / halfDepth)
                          : 0.0f;
}

void OrderDrawEnds(Model &model, int16_t memberNumber) {
    Member &m = model.MemberTable[memberNumber];
    const Joint &first = model.JointTable[m.drawStart];
    const Joint &second = model.JointTable[m.drawEnd];
    // At equal worldX the larger worldY goes first: of ends at 50 and 80, the one at 80 becomes
    // drawStart. Coinciding ends keep their order.
    if (second.worldX < first.worldX || (second.worldX == first.worldX && second.worldY > first.worldY))
        std::swap(m.drawStart, m.drawEnd);
}

void ComputeLoadTotals(Model &model) {
    model.TotalVerticalLoad = 0.0f;
    model.TotalHorizontalLoad = 0.0f;
    for (int j = 1; j <= model.JointCount; ++j) {
        // Magnitudes are summed so that opposite loads do not cancel: 500 and -300 give 800.
        model.TotalVerticalLoad += std::fabs(model.LoadTable[j].fy);
        model.TotalHorizontalLoad += std::fabs(model.LoadTable[j].fx);
    }
}
