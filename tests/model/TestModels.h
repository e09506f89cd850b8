// Small structures for the model tests, built through the table fields and the derive sequence.
#pragma once

#include <cstdint>

#include "model/Editing.h"
#include "model/MemberGeometry.h"
#include "model/Model.h"

inline int16_t PutJoint(Model &model, int x, int y, int16_t support = 119) {
    const int16_t n = ++model.JointCount;
    model.JointTable[n] = Joint{};
    model.JointTable[n].x = static_cast<int16_t>(x);
    model.JointTable[n].y = static_cast<int16_t>(y);
    model.JointTable[n].support = support;
    return n;
}

inline int16_t PutMember(Model &model, int16_t start, int16_t end, int16_t materialId = 260,
                         int16_t isDouble = 0, int16_t fixity = 0) {
    const int16_t n = ++model.MemberCount;
    Member &m = model.MemberTable[n];
    m = Member{};
    m.startJoint = start;
    m.endJoint = end;
    m.materialId = materialId;
    m.isDouble = isDouble;
    m.fixity = fixity;
    DeriveMember(model, n);
    return n;
}

// A member drawn from (x1, y1) to (x2, y2): the first point becomes joint 1 of the pair.
inline int16_t PutMemberBetween(Model &model, int x1, int y1, int x2, int y2, int16_t materialId = 260,
                                int16_t isDouble = 0) {
    const int16_t start = PutJoint(model, x1, y1);
    const int16_t end = PutJoint(model, x2, y2);
    return PutMember(model, start, end, materialId, isDouble);
}

// A member drawn with the mouse from one joint to another, with duplicate removal.
inline int16_t DrawMember(Model &model, EditorHost &host, int16_t from, int16_t to, int16_t removeDuplicates = 1) {
    StartMember(model, from);
    return FinishMember(model, host, to, removeDuplicates);
}
