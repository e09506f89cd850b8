// A single displayed stick for the tests of the displaced shape and the collapse.
#pragma once

#include <cstdint>

#include "model/Model.h"

// Joints at the given pixels, displayed where they stand, and one 1/8 inch member between
// them drawn from joint 1.
inline Model TwoJointModel(int x1, int y1, int x2, int y2) {
    Model model;
    model.JointCount = 2;
    model.JointTable[1].x = static_cast<int16_t>(x1);
    model.JointTable[1].y = static_cast<int16_t>(y1);
    model.JointTable[2].x = static_cast<int16_t>(x2);
    model.JointTable[2].y = static_cast<int16_t>(y2);
    for (int j = 1; j <= 2; ++j) {
        model.JointTable[j].worldX = model.JointTable[j].x;
        model.JointTable[j].worldY = model.JointTable[j].y;
    }
    model.MemberCount = 1;
    Member &m = model.MemberTable[1];
    m.startJoint = m.drawStart = 1;
    m.endJoint = m.drawEnd = 2;
    m.drawWidth = 8;
    m.drawExtension = 4;
    return model;
}
