// End order, length, angle, weight, effective length, pixel ends and outline of a member.
#include "model/MemberGeometry.h"

#include <cmath>
#include <utility>

#include "model/Materials.h"
#include "model/Truncate.h"

void CopyMemberPixelEnds(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    const Joint &s = model.JointTable[m.startJoint];
    const Joint &e = model.JointTable[m.endJoint];
    m.pixelStart = {s.x, s.y};
    m.pixelEnd = {e.x, e.y};
}

void OrderMemberEnds(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    const Joint &s = model.JointTable[m.startJoint];
    const Joint &e = model.JointTable[m.endJoint];
    if (s.x > e.x || (s.x == e.x && s.y < e.y)) std::swap(m.startJoint, m.endJoint);
}

void ComputeMemberGeometry(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    const Joint &s = model.JointTable[m.startJoint];
    const Joint &e = model.JointTable[m.endJoint];
    const Settings &settings = model.settings;

    const double dx = static_cast<double>(e.x - s.x);
    const double dy = static_cast<double>(s.y - e.y);   // upwards positive
    m.pixelLength = std::sqrt(dx * dx + dy * dy);

    if (m.pixelLength == 0.0) {
        m.angle = 0.0;   // both ends on one pixel: no direction, drawn by the vertical rule
    } else if (std::fabs(dy) <= std::fabs(dx)) {
        m.angle = std::asin(dy / m.pixelLength);
    } else {
        m.angle = std::acos(dx / m.pixelLength);
        if (dy < 0) m.angle = -m.angle;
    }

    // Single precision throughout; the weight divides by 40 in both unit systems.
    const float length = static_cast<float>(m.pixelLength);
    const float factor = static_cast<float>(settings.DrawingSizeFactor);
    m.weight = length / 40.0f * factor * m.area * m.density;
    // A member without a kept length of its own (one drawn after a file with kept lengths was
    // read) takes the default like any other, never 0, which would rate it as crushing only.
    if (model.KeepFileEffectiveLengths == 0 || m.effectiveLength <= 0.0f) {
        m.effectiveLength = settings.EnglishUnits == 1 ? length / 40.0f * factor : length / 40.64f * factor;
    }
}

void ComputeMemberOutline(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    const float factor = static_cast<float>(model.settings.DrawingSizeFactor);
    const int W = TruncToInt16(m.drawWidth / factor);
    const int D = TruncToInt16(m.drawExtension / factor);
    const int h = W / 2;
    const int x1 = m.pixelStart.x, y1 = m.pixelStart.y;
    const int x2 = m.pixelEnd.x, y2 = m.pixelEnd.y;

    const auto corner = [](double x, double y) { return PixelPoint{TruncToInt16(x), TruncToInt16(y)}; };
    if (x1 == x2) {
        // Vertical, and also a member of length 0: a small rectangle round its point.
        m.outline[0] = corner(x1 - h, y1 + D);
        m.outline[1] = corner(x1 + h, y1 + D);
        m.outline[2] = corner(x2 + h, y2 - D);
        m.outline[3] = corner(x2 - h, y2 - D);
    } else if (y1 == y2) {
        m.outline[0] = corner(x1 - D, y1 - h);
        m.outline[1] = corner(x1 - D, y1 + h);
        m.outline[2] = corner(x2 + D, y2 + h);
        m.outline[3] = corner(x2 + D, y2 - h);
    } else {
        // The sine comes from the cosine of 1.570796 - angle; the exact sine moves corners by a pixel.
        const double S = std::cos(1.570796 - m.angle);
        const double C = std::cos(m.angle);
        const double A = D * C, B = h * S, E = D * S, F = h * C;
        m.outline[0] = corner(x1 + (-B - A), y1 + (-F + E));
        m.outline[1] = corner(x1 + (B - A), y1 + (F + E));
        m.outline[2] = corner(x2 + (B + A), y2 + (F - E));
        m.outline[3] = corner(x2 + (-B + A), y2 + (-F - E));
    }
}

void DeriveMember(Model &model, int16_t member) {
    AssignMaterial(model, member, model.MemberTable[member].materialId);
    OrderMemberEnds(model, member);
    ComputeMemberGeometry(model, member);
    CopyMemberPixelEnds(model, member);
    ComputeMemberOutline(model, member);
}
