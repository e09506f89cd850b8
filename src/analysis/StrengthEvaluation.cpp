// Member ratios (axial force over capacity plus end moment over capacity), the verdict,
// the load factor, the scaling to the breaking load and the stress colours.
#include "analysis/StrengthEvaluation.h"

#include <cmath>
#include <limits>

float CapacityShare(float force, float capacity) {
    if (force == 0) return 0.0f;
    if (capacity == 0 || !std::isfinite(capacity)) return std::numeric_limits<float>::infinity();
    return std::fabs(force / capacity);
}

namespace {

Colour GradeColour(float r, float e, bool compression) {
    if (r <= 0.001) return PlainRgb(255, 255, 255);
    int level = 4;
    if (r < e + 0.001) level = 0;
    else if (r < 2 * e + 0.001) level = 1;
    else if (r < 3 * e + 0.001) level = 2;
    else if (r < 4 * e + 0.001) level = 3;
    return StressLevelColour(level, compression);
}

}  // namespace

Colour StressLevelColour(int level, bool compression) {
    static constexpr int Shades[5] = {255, 224, 192, 160, 128};
    const int shade = Shades[level];
    return compression ? PaletteRgb(0, 0, shade) : PaletteRgb(0, shade, 0);
}

void EvaluateStrength(Model &model) {
    model.StructureFailed = 0;
    for (int m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        const EndForces &forces = model.EndForceTable[m];
        const float F = forces.A2;
        const float M1 = std::fabs(forces.M1), M2 = std::fabs(forces.M2);
        const float Mmax = M1 > M2 ? M1 : M2;
        const float axialRatio = F > 0 ? CapacityShare(F, member.Tu) : CapacityShare(F, member.Cu);
        // Axial force and bending interact linearly; shear is not rated.
        member.ratio = axialRatio + CapacityShare(Mmax, member.Mu);
        member.axialForce = F;
        member.maxMoment = Mmax;
        member.axialRatio = axialRatio;
        if (member.ratio > 1.0) model.StructureFailed = 1;
    }
}

int16_t ComputeLoadFactor(Model &model) {
    float largest = 0;
    for (int m = 1; m <= model.MemberCount; ++m)
        if (model.MemberTable[m].ratio > largest) largest = model.MemberTable[m].ratio;
    const float factor = largest > 0 ? 1 / largest : 0.0f;
    // Scaling by a factor that overflows would put infinities into the results.
    if (!std::isfinite(largest) || !std::isfinite(factor * 1.01f) || factor == 0) {
        model.LoadFactor = 0.0f;
        return 0;
    }
    model.LoadFactor = factor;
    return 1;
}

bool ShowsBreakingLoad(const Model &model) { return model.settings.CalculateMaximum == 1 && model.LoadFactor != 0; }

void ScaleToBreakingLoad(Model &model) {
    // Just past the load at which the most stressed member reaches its capacity.
    const float s = static_cast<float>(model.LoadFactor * 1.01);
    for (int m = 1; m <= model.MemberCount; ++m) {
        EndForces &f = model.EndForceTable[m];
        f.A1 *= s;
        f.V1 *= s;
        f.M1 *= s;
        f.A2 *= s;
        f.V2 *= s;
        f.M2 *= s;
    }
    for (int j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        joint.dispX *= s;
        joint.dispY *= s;
        joint.dispRot *= s;
    }
    EvaluateStrength(model);
}

void ComputeStressColours(Model &model) {
    // Compression (A2 < 0) and tension (A2 >= 0) are graded separately.
    float compressionMax = -99, tensionMax = -99;
    for (int m = 1; m <= model.MemberCount; ++m) {
        const float r = model.MemberTable[m].ratio;
        float &groupMax = model.EndForceTable[m].A2 < 0 ? compressionMax : tensionMax;
        if (r > groupMax) groupMax = r;
    }
    const float compressionFifth = compressionMax / 5, tensionFifth = tensionMax / 5;
    for (int m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        const bool compression = model.EndForceTable[m].A2 < 0;
        member.stressColour = GradeColour(member.ratio, compression ? compressionFifth : tensionFifth, compression);
    }
}
