// The largest structure the tables allow, for the benchmarks.
#pragma once

#include "model/MemberGeometry.h"
#include "model/Model.h"

// A braced truss of 99 joints and 195 glued members across the drawing: 50 bottom and 49 top
// joints numbered in turn, chords, posts and diagonals, a hinge and a roller, a load at every
// bottom joint. All 297 freedoms but the supports' three are equations.
inline Model LongBracedTruss() {
    Model model;
    auto joint = [&](int x, int y, int16_t support) {
        Joint &j = model.JointTable[++model.JointCount];
        j.x = static_cast<int16_t>(x);
        j.y = static_cast<int16_t>(y);
        j.support = support;
        j.restrainX = support == SupportHinge;
        j.restrainY = support == SupportHinge || support == SupportHorizontalRoller;
        return model.JointCount;
    };
    auto member = [&](int16_t s, int16_t e) {
        Member &m = model.MemberTable[++model.MemberCount];
        m.startJoint = s;
        m.endJoint = e;
        m.materialId = 260;
        m.fixity = FixityFF;
        DeriveMember(model, model.MemberCount);
    };
    int16_t bottom[50], top[49];
    for (int i = 0; i < 50; ++i) {
        bottom[i] = joint(30 + 12 * i, 300, i == 0 ? SupportHinge : i == 49 ? SupportHorizontalRoller : SupportNone);
        if (i < 49) top[i] = joint(30 + 12 * i, 276, SupportNone);
    }
    for (int i = 0; i < 49; ++i) {
        member(bottom[i], bottom[i + 1]);
        if (i < 48) member(top[i], top[i + 1]);
        member(bottom[i], top[i]);
        member(top[i], bottom[i + 1]);
    }
    for (int i = 0; i < 50; ++i) model.LoadTable[bottom[i]].fy = -1.0f;
    return model;
}

