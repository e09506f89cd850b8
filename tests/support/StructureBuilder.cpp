// Test structures through the table fields and the model's own derivation.
#include "support/StructureBuilder.h"

#include "model/Editing.h"
#include "model/MemberGeometry.h"

int16_t PutJoint(Model &model, int x, int y, int16_t support) {
    // Numbers start at 1 because the count is raised first, so entry 0 stays unused. The entry is
    // then reset, which clears whatever it held before.
    const int16_t n = ++model.JointCount;
    Joint &joint = model.JointTable[n];
    joint = Joint{};
    joint.x = static_cast<int16_t>(x);
    joint.y = static_cast<int16_t>(y);
    PlaceSupport(model, n, support);
    return n;
}

// Both joints must already exist. Nothing looks for a member between the same pair, so duplicates
// are allowed. DeriveMember comes last because it works from the fields set here.
int16_t PutMember(Model &model, int16_t start, int16_t end, MemberSpec spec) {
    const int16_t n = ++model.MemberCount;
    Member &member = model.MemberTable[n];
    member = Member{};
    member.startJoint = start;
    member.endJoint = end;
    member.materialId = spec.materialId;
    member.fixity = spec.fixity;
    member.isDouble = spec.isDouble;
    DeriveMember(model, n);
    return n;
}

// Adds two new joints each time, even where one already stands at that point. Members that should
// share a joint need PutMember.
int16_t PutMemberBetween(Model &model, int x1, int y1, int x2, int y2, MemberSpec spec) {
    const int16_t start = PutJoint(model, x1, y1);
    const int16_t end = PutJoint(model, x2, y2);
    return PutMember(model, start, end, spec);
}

void PutLoad(Model &model, int16_t joint, float fx, float fy) {
    model.LoadTable[joint].fx = fx;
    model.LoadTable[joint].fy = fy;
}

// Takes the editor's two-step path, unlike PutMember, which writes the table directly.
int16_t DrawMember(Model &model, EditorHost &host, int16_t from, int16_t to, int16_t removeDuplicates) {
    StartMember(model, from);
    return FinishMember(model, host, to, removeDuplicates);
}

Model PlainLoadModel() {
    Model model;
    model.settings.CalculateMaximum = 0;
    model.settings.IncludeMemberWeight = 0;
    return model;
}

// Joint j stands at 30 + spacing * (j - 1): three joints at spacing 40 give x = 30, 70 and 110,
// two members, and the load on joint 3.
Model Cantilever(int16_t joints, int spacing, float fy) {
    Model model = PlainLoadModel();
    PutJoint(model, 30, 200, SupportFixed);
    for (int16_t j = 2; j <= joints; ++j) {
        PutJoint(model, 30 + spacing * (j - 1), 200);
        PutMember(model, static_cast<int16_t>(j - 1), j);
    }
    PutLoad(model, joints, 0, fy);
    return model;
}

void PutLoadedTriangle(Model &model) {
    const int16_t a = PutJoint(model, 107, 330, SupportHinge);
    const int16_t b = PutJoint(model, 307, 330, SupportHorizontalRoller);
    const int16_t top = PutJoint(model, 207, 250);
    PutMember(model, a, b);
    PutMember(model, a, top);
    PutMember(model, top, b);
    // Uses the returned number, so the triangle can be added to a model that already holds joints.
    PutLoad(model, top, 0, -1);
}

Model WithRatedMembers(const std::vector<MemberRating> &ratings) {
    Model model;
    for (const MemberRating &r : ratings) {
        Member &member = model.MemberTable[++model.MemberCount];
        member.axialForce = r.axialForce;
        member.axialRatio = r.axialRatio;
        member.maxMoment = r.maxMoment;
        member.Mu = r.Mu;
        member.effectiveLength = r.effectiveLength;
        member.crushLength = r.crushLength;
        // Axial share plus bending share: 0.4 with moment 3 and Mu 10 gives 0.7. A Mu of zero
        // drops the bending share instead of dividing by it.
        member.ratio = r.axialRatio + (r.Mu > 0 ? r.maxMoment / r.Mu : 0);
    }
    return model;
}
