// Structures for the tests, put straight into the tables and derived as the editor derives them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/EditorHost.h"
#include "model/Model.h"

// A member's section, end fixity and doubling: PutMember(model, 1, 2, {.fixity = FixityPP}).
struct MemberSpec {
    int16_t materialId = 260;   // 1/8 inch balsa D1, the program's start section
    int16_t fixity = FixityFF;
    int16_t isDouble = 0;
};

// A joint at client pixel (x, y) with a support kind and the restraints that support gives.
int16_t PutJoint(Model &model, int x, int y, int16_t support = SupportNone);
// A member between two joints with its derived values: geometry, section and capacities.
int16_t PutMember(Model &model, int16_t start, int16_t end, MemberSpec spec = {});
// A member from (x1, y1) to (x2, y2) on two new joints; the first point is its start.
int16_t PutMemberBetween(Model &model, int x1, int y1, int x2, int y2, MemberSpec spec = {});
// A joint load in the load unit: fx to the right, fy upwards.
void PutLoad(Model &model, int16_t joint, float fx, float fy);
// A member drawn with the mouse from one joint to another, with duplicate removal.
int16_t DrawMember(Model &model, EditorHost &host, int16_t from, int16_t to, int16_t removeDuplicates = 1);

// A model whose loads are analysed as drawn, without self-weight.
Model PlainLoadModel();
// A glued cantilever fixed at joint 1 with a vertical load at its last joint: `joints` joints
// in a row, `spacing` pixels apart, self-weight off.
Model Cantilever(int16_t joints, int spacing, float fy);
// A triangle on a hinge (joint 1) and a roller (joint 2), 200 pixels (5 inches) wide, with
// its top (joint 3) 80 pixels higher and loaded down by 1; members 1-2, 1-3, 3-2.
void PutLoadedTriangle(Model &model);

// A member's results as the strength evaluation leaves them (forces, ratios, capacity, lengths).
struct MemberRating {
    float axialForce, axialRatio, maxMoment, Mu, effectiveLength, crushLength;
};
// A model of members rated so, joined to no joints: their ratio is the axial ratio plus the
// moment over its capacity.
Model WithRatedMembers(const std::vector<MemberRating> &ratings);
