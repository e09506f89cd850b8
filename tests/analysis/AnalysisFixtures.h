// Small structures for the analysis tests: joints with their supports, members derived from
// the catalogue, loads, and the preparation a solve needs.
#pragma once

#include <cstdint>
#include <utility>

#include "analysis/AnalysisPreparation.h"
#include "analysis/FrameSolver.h"
#include "model/MemberGeometry.h"
#include "model/Model.h"

// Internal linkage: the model tests have fixtures of the same names with other parameter orders,
// and both sets are linked into the app tests.
namespace {

// A model whose loads are analysed as drawn, without self-weight.
inline Model PlainLoadModel() {
    Model model;
    model.settings.CalculateMaximum = 0;
    model.settings.IncludeMemberWeight = 0;
    return model;
}

// A joint at client pixel (x, y) with a support kind and its restraint flags.
inline int16_t PutJoint(Model &model, int x, int y, int16_t support = SupportNone) {
    const int16_t n = ++model.JointCount;
    Joint &joint = model.JointTable[n];
    joint = Joint{};
    joint.x = static_cast<int16_t>(x);
    joint.y = static_cast<int16_t>(y);
    joint.support = support;
    joint.restrainX = support == SupportHinge || support == SupportVerticalRoller || support == SupportFixed;
    joint.restrainY = support == SupportHinge || support == SupportHorizontalRoller || support == SupportFixed;
    joint.restrainRot = support == SupportFixed;
    return n;
}

inline int16_t PutMember(Model &model, int16_t start, int16_t end, int16_t fixity = FixityFF,
                         int16_t materialId = 260, int16_t isDouble = 0) {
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

inline void PutLoad(Model &model, int16_t joint, float fx, float fy) {
    model.LoadTable[joint].fx = fx;
    model.LoadTable[joint].fy = fy;
}

// A triangle on a hinge and a roller, 200 pixels (5 inches) wide, loaded 1 down at its top.
inline void PutLoadedTriangle(Model &model) {
    const int16_t a = PutJoint(model, 107, 330, SupportHinge);
    const int16_t b = PutJoint(model, 307, 330, SupportHorizontalRoller);
    const int16_t top = PutJoint(model, 207, 250);
    PutMember(model, a, b);
    PutMember(model, a, top);
    PutMember(model, top, b);
    PutLoad(model, top, 0, -1);
}

// The checks, analysis coordinates and rigid ends, then the solver; its result.
inline int16_t Solve(Model &model, SolverWorkspace &workspace) {
    CheckStructure(model);
    ComputeWorldCoordinates(model);
    SetRigidEndFlags(model);
    return RunFrameAnalysis(model, workspace);
}

inline int16_t Solve(Model &model) {
    SolverWorkspace workspace;
    return Solve(model, workspace);
}

// The unbraced pinned square, 3 inches a side, on a hinge (joint 1) and a roller (joint 2),
// members in the order that has the all-pinned rule glue the posts at the top; a load at the
// top corner over the hinge (joint 3).
inline Model UnbracedSquare(float fx, float fy) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutJoint(model, 100, 180);
    PutJoint(model, 220, 180);
    for (auto [s, e] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}})
        PutMember(model, static_cast<int16_t>(s), static_cast<int16_t>(e), FixityPP);
    PutLoad(model, 3, fx, fy);
    return model;
}

// A glued cantilever fixed at joint 1 with a vertical load at its last joint: `joints` joints
// in a row, `spacing` pixels apart.
inline Model Cantilever(int16_t joints, int spacing, float fy) {
    Model model = PlainLoadModel();
    PutJoint(model, 30, 200, SupportFixed);
    for (int16_t j = 2; j <= joints; ++j) {
        PutJoint(model, 30 + spacing * (j - 1), 200);
        PutMember(model, static_cast<int16_t>(j - 1), j);
    }
    PutLoad(model, joints, 0, fy);
    return model;
}

}  // namespace
