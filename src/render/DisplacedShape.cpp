// Displayed joints, chords, bend angles and member outlines of the displaced structure.
#include "render/DisplacedShape.h"

#include <algorithm>
#include <cmath>

namespace {

// Bends drawn exaggerated stop at this many radians, so a bar keeps the shape of a bar.
constexpr float LargestExaggeratedBend = 0.35f;

}  // namespace

// Turns the exaggeration setting into a multiplier. Zero means Auto, and a nonzero setting is used
// as it stands. In Auto a MaxDisplacement of 0.25 is 40 * 0.25 = 10 pixels, so the factor is 20 /
// 10 = 2. A largest displacement that is zero, infinite or not a number gives 1, so the division
// never spoils the joint positions.
float DeflectionFactor(const Model &model) {
    const int16_t exaggeration = model.settings.DeflectionExaggeration;
    if (exaggeration != 0) return static_cast<float>(exaggeration);
    const float largest = DisplayScale * model.MaxDisplacement;
    return largest > 0 && std::isfinite(largest) ? AutoDeflectionPixels / largest : 1.0f;
}

// Must run before ComputeChord, which reads the positions written here. dispY is subtracted
// because screen rows grow downwards. With x = 100, dispX = 0.1, LoadFraction 0.5, k = 1.25 and e
// = 1, worldX is 100 + 40 * 0.1 * 0.5 * 1.25 = 102.5.
void ComputeDisplayedJoints(Model &model) {
    const float k = model.settings.ShowCollapse == 1 ? CollapseExaggeration : 1.0f;
    const float fraction = model.LoadFraction;
    const float e = DeflectionFactor(model);   // x1 multiplies exactly: the drawn shape is unchanged
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        joint.worldX = static_cast<float>(joint.x) + DisplayScale * joint.dispX * fraction * k * e;
        joint.worldY = static_cast<float>(joint.y) - DisplayScale * joint.dispY * fraction * k * e;
    }
}

Chord ComputeChord(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Joint &a = model.JointTable[m.drawStart];
    const Joint &b = model.JointTable[m.drawEnd];
    Chord chord;
    chord.XA = a.worldX;
    chord.YA = a.worldY;
    const float dX = b.worldX - a.worldX;
    // Negated so that dY is positive when B stands above A on the screen.
    const float dY = -(b.worldY - a.worldY);
    chord.L = std::sqrt(dX * dX + dY * dY);
    // Coinciding ends have dX and dY both 0 and fall to the second test, so the divisions by
    // chord.L below never see a zero length.
    if (dX == 0 && dY != 0) {
        chord.theta = VerticalChordAngle;
    } else if (dY == 0) {
        chord.theta = 0;   // a horizontal chord, or no chord at all
    } else if (std::fabs(dX) <= std::fabs(dY)) {
        chord.theta = static_cast<float>(std::asin(static_cast<double>(dY / chord.L)));
    } else {
        chord.theta = static_cast<float>(std::acos(static_cast<double>(dX / chord.L)));
        // acos gives no sign, so a falling chord gets it here: dX = 4, dY = -3 has L = 5,
        // acos(0.8) = 0.64, and theta becomes -0.64.
        if (dY < 0) chord.theta = -chord.theta;
    }
    return chord;
}

// Rotates (u, w) by theta and subtracts the upward part from YA, as rows grow downwards. With A at
// (100, 200) and theta 0, u = 10 and w = 3 give 110.5 and 197.5, hence pixel (110, 197).
PixelPoint PlaceOnChord(const Chord &chord, double u, double w) {
    const double c = std::cos(static_cast<double>(chord.theta));
    const double s = std::sin(static_cast<double>(chord.theta));
    const double x = chord.XA + u * c - w * s;
    const double y = chord.YA - (u * s + w * c);
    return {TruncToInt16(x + 0.5), TruncToInt16(y + 0.5)};
}

// The order of the tests is the priority: red for a broken member wins over its stress colour. A
// ratio of exactly 1.0 is not red, and below full load neither applies.
Colour DisplayedMemberColour(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Settings &settings = model.settings;
    const bool fullLoad = model.LoadFraction >= 1.0f;
    if (m.ratio > 1.0f && fullLoad && settings.ShowBrokenMembers == 1 && settings.ResultsValid == 1)
        return PlainRgb(255, 0, 0);
    if (settings.ShowStressLevels == 1 && fullLoad && settings.ShowCollapse != 1) return m.stressColour;
    return m.colour;
}

void ComputeBendAngles(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    const EndForces &forces = model.EndForceTable[member];
    const float L = static_cast<float>(m.length);
    const float stiffness = 3 * m.modulus * m.inertia;
    // Both angles are positive when the member bows to the positive w side: the curve leaves the
    // start with slope startBend and reaches the end with slope -endBend.
    float startBend = L * forces.M1 / stiffness;
    float endBend = -forces.M2 * L / stiffness;
    // An end that is not rigid carries no moment of its own and turns half as far as the rigid
    // end, in the same bow. With both ends free the member stays straight.
    if (m.startRigid == 0 && m.endRigid == 1) {
        startBend = endBend / 2;
    } else if (m.startRigid == 1 && m.endRigid == 0) {
        endBend = startBend / 2;
    } else if (m.startRigid == 0 && m.endRigid == 0) {
        startBend = 0;
        endBend = 0;
    }
    if (!std::isfinite(startBend) || !std::isfinite(endBend)) {
        startBend = 0;   // a section without stiffness: draw it straight
        endBend = 0;
    }
    // The drawn direction is reversed here, so the ends trade places and the bow changes side:
    // bends of 0.10 and 0.04 become -0.04 and -0.10.
    if (m.startJoint != m.drawStart) {
        const float oldStart = startBend;
        startBend = -endBend;
        endBend = -oldStart;
    }
    m.startBend = startBend * model.LoadFraction;
    m.endBend = endBend * model.LoadFraction;
    // Only scaled bends are clamped; at factor 1 they pass unchanged. A bend of 0.05 at factor 10
    // would be 0.5 and is held to 0.35.
    if (const float e = DeflectionFactor(model); e != 1.0f) {
        m.startBend = std::clamp(m.startBend * e, -LargestExaggeratedBend, LargestExaggeratedBend);
        m.endBend = std::clamp(m.endBend * e, -LargestExaggeratedBend, LargestExaggeratedBend);
    }
}

namespace {

struct Bar {
    float D, h;   // extension beyond each joint and half width, pixels at this drawing size
};

Bar DisplayedBar(const Model &model, const Member &m) {
    const float factor = static_cast<float>(model.settings.DrawingSizeFactor);
    return {m.drawExtension / factor, m.drawWidth / 2 / factor};
}

}  // namespace

// The corners run round the outline: along the +h side from A to B, then back along the -h side.
std::array<PixelPoint, 4> DeformedMemberPolygon(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Bar bar = DisplayedBar(model, m);
    const Chord chord = ComputeChord(model, member);
    return {PlaceOnChord(chord, -bar.D, bar.h), PlaceOnChord(chord, chord.L + bar.D, bar.h),
            PlaceOnChord(chord, chord.L + bar.D, -bar.h), PlaceOnChord(chord, -bar.D, -bar.h)};
}

// Needs displayed joints and bend angles computed for the same LoadFraction. The 64 points are one
// cap point, 30 along the +h side, two cap points at B, 30 back along the -h side and a last cap
// point at A.
std::array<PixelPoint, 64> BentMemberPolygon(const Model &model, int16_t member) {
    const Member &m = model.MemberTable[member];
    const Chord chord = ComputeChord(model, member);
    std::array<PixelPoint, 64> points{};
    if (chord.L == 0) {
        const auto corners = DeformedMemberPolygon(model, member);
        // Each corner fills 16 consecutive points, which keeps the outline order without dividing
        // by the zero length.
        for (size_t i = 0; i < points.size(); ++i) points[i] = corners[i * 4 / points.size()];
        return points;
    }
    const Bar bar = DisplayedBar(model, m);
    const float D = bar.D, h = bar.h, L = chord.L;
    const float t1 = m.startBend, t2 = m.endBend;
    // A cubic that is 0 at both joints, so the bent bar still meets them. With t1 = t2 = 0.1 and L
    // = 100, the middle (u = 50) lies 1.25 + 1.25 = 2.5 pixels off the chord.
    auto deflection = [&](float u) {
        return t1 * (u - 2 * u * u / L + u * u * u / (L * L)) + t2 * (u * u / L - u * u * u / (L * L));
    };
    // The derivative of deflection: t1 at u = 0 and -t2 at u = L. The side points are set off at
    // right angles to it, so the bar keeps its width along the curve.
    auto slope = [&](float u) {
        return t1 * (1 - 4 * u / L + 3 * u * u / (L * L)) + t2 * (2 * u / L - 3 * u * u / (L * L));
    };
    const float s = L / 29;
    const double c1 = std::cos(t1), s1 = std::sin(t1), c2 = std::cos(t2), s2 = std::sin(t2);
    size_t n = 0;
    // The caps go straight on along the end tangents for D pixels instead of following the cubic
    // past the joints.
    points[n++] = PlaceOnChord(chord, -D * c1 - h * s1, -D * s1 + h * c1);
    for (int i = 0; i <= 29; ++i) {
        const float u = static_cast<float>(i) * s;
        const double phi = slope(u);
        points[n++] = PlaceOnChord(chord, u - h * std::sin(phi), deflection(u) + h * std::cos(phi));
    }
    points[n++] = PlaceOnChord(chord, L + D * c2 + h * s2, -D * s2 + h * c2);
    points[n++] = PlaceOnChord(chord, L + D * c2 - h * s2, -D * s2 - h * c2);
    // Runs backwards so that the outline closes without crossing itself.
    for (int i = 29; i >= 0; --i) {
        const float u = static_cast<float>(i) * s;
        const double phi = slope(u);
        points[n++] = PlaceOnChord(chord, u + h * std::sin(phi), deflection(u) - h * std::cos(phi));
    }
    points[n++] = PlaceOnChord(chord, -D * c1 + h * s1, -D * s1 - h * c1);
    return points;
}
