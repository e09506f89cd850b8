// The preparation steps of an analysis: the structure checks, coordinates and rigid ends.
#include "analysis/AnalysisPreparation.h"

#include "model/Materials.h"
#include "model/Removal.h"

namespace {

bool IsSupportKind(int16_t support) {
    return support == SupportNone || support == SupportHinge || support == SupportHorizontalRoller ||
           support == SupportVerticalRoller || support == SupportFixed;
}

bool IsRoller(int16_t support) {
    return support == SupportHorizontalRoller || support == SupportVerticalRoller;
}

bool StartGlued(int16_t fixity) { return fixity == FixityFF || fixity == FixityFP; }
bool EndGlued(int16_t fixity) { return fixity == FixityFF || fixity == FixityPF; }

bool HasMember(const Model &model, int16_t joint) {
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint == joint || member.endJoint == joint) return true;
    }
    return false;
}

// Glued member ends at the joint, over all members.
int GluedEnds(const Model &model, int16_t joint) {
    int count = 0;
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint == joint && StartGlued(member.fixity)) ++count;
        if (member.endJoint == joint && EndGlued(member.fixity)) ++count;
    }
    return count;
}

// A joint where only pinned ends meet would have a rotation nothing resists: glue the
// lowest-numbered member's end there. One glued end does not restrain the others. A joint
// whose rotation the support already holds needs no glue, and glue there would clamp the member.
void GlueAllPinnedJoints(Model &model) {
    for (int16_t i = 1; i <= model.JointCount; ++i) {
        const Joint &joint = model.JointTable[i];
        if (!IsSupportKind(joint.support) || joint.restrainRot != 0) continue;
        if (GluedEnds(model, i) > 0) continue;
        for (int m = 1; m <= model.MemberCount; ++m) {
            Member &member = model.MemberTable[m];
            if (member.startJoint == i) {
                if (member.fixity == FixityPF) member.fixity = FixityFF;
                else if (member.fixity == FixityPP) member.fixity = FixityFP;
                break;
            }
            if (member.endJoint == i) {
                if (member.fixity == FixityFP) member.fixity = FixityFF;
                else if (member.fixity == FixityPP) member.fixity = FixityPF;
                break;
            }
        }
    }
}

// Members meeting at `joint`, plus one for a fixed support there, plus one for a hinge
// there when the member's other end is a roller.
int EndSupportCount(const Model &model, int16_t joint, int16_t otherJoint) {
    int count = 0;
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint == joint || member.endJoint == joint) ++count;
    }
    const int16_t support = model.JointTable[joint].support;
    if (support == SupportFixed) ++count;
    if (support == SupportHinge && IsRoller(model.JointTable[otherJoint].support)) ++count;
    return count;
}

bool HasLoad(const JointLoad &load) { return load.fx != 0 || load.fy != 0 || load.moment != 0; }

}  // namespace

std::vector<int16_t> IsolatedMembers(const Model &model) {
    std::vector<int16_t> isolated;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const int a = EndSupportCount(model, member.startJoint, member.endJoint);
        const int b = EndSupportCount(model, member.endJoint, member.startJoint);
        if (a <= 1 && b <= 1) isolated.push_back(m);
    }
    return isolated;
}

std::vector<int16_t> CheckStructure(Model &model) {
    std::vector<int16_t> removedLoadedJoints;
    // A removal renumbers the later joints, so the same number is looked at again.
    int16_t removed = 0;
    for (int16_t j = 1; j <= model.JointCount;) {
        if (HasMember(model, j)) {
            ++j;
            continue;
        }
        if (HasLoad(model.LoadTable[j])) removedLoadedJoints.push_back(static_cast<int16_t>(j + removed));
        RemoveJoint(model, j);
        ++removed;
    }
    GlueAllPinnedJoints(model);
    if (!IsolatedMembers(model).empty()) model.Unstable = 1;

    model.InadequateSupport = 1;
    model.LoadComponentCount = 0;
    model.RestraintCount = 0;
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        if (joint.restrainX == 1 && joint.restrainY == 1) model.InadequateSupport = 0;
        const JointLoad &load = model.LoadTable[j];
        model.LoadComponentCount += (load.fy != 0) + (load.fx != 0);
        model.RestraintCount += (joint.restrainY != 0) + (joint.restrainX != 0) + (joint.restrainRot != 0);
    }
    return removedLoadedJoints;
}

void ComputeWorldCoordinates(Model &model) {
    const float scale = WorldScale(model.settings);
    model.SolverMemberCount = model.MemberCount;
    model.SolverJointCount = model.JointCount;
    for (int j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        // worldY counts up from pixel row 400; only differences reach the solver.
        joint.worldX = joint.x * scale;
        joint.worldY = static_cast<float>(400 - joint.y) * scale;
        model.LoadTable[j].joint = static_cast<int16_t>(j);
    }
}

void SetRigidEndFlags(Model &model) {
    for (int m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        member.startRigid = StartGlued(member.fixity) ? 1 : 0;
        member.endRigid = EndGlued(member.fixity) ? 1 : 0;
        // Rigid in the bent display only when another glued end or a fixed support meets it.
        auto heldEnds = [&](int16_t joint) {
            int n = GluedEnds(model, joint);
            if (model.JointTable[joint].support == SupportFixed) n += model.MemberCount;
            return n;
        };
        if (member.startRigid == 1 && heldEnds(member.startJoint) < 2) member.startRigid = 0;
        if (member.endRigid == 1 && heldEnds(member.endJoint) < 2) member.endRigid = 0;
    }
}
