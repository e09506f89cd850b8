// Reset operations of the structure tables; each clears the whole room of a table, so no
// stale entry survives above the counts.
#include "model/ModelReset.h"

// Three depths of reset: ClearResults drops only what an analysis left behind, and the other two
// end by calling it. Joint pixels, supports, loads and the counts survive ClearResults.
// ClearStructure also empties the records and counts, while ClearTablesForRead leaves the counts,
// loads and member ends standing.
void ClearResults(Model &model) {
    model.Unstable = 0;
    model.LargeDisplacementJoint = 0;
    for (EndForces &forces : model.EndForceTable.entries) forces = EndForces{};
    for (int n = 1; n < MemberSlots; ++n) {
        Member &m = model.MemberTable[n];
        m.drawStart = 0;
        m.drawEnd = 0;
        m.axialForce = 0;
        m.maxMoment = 0;
        m.axialRatio = 0;
        m.ratio = 0;
    }
    for (int n = 1; n < JointSlots; ++n) {
        Joint &j = model.JointTable[n];
        j.worldX = 0;   // dispRot keeps its value
        j.worldY = 0;
        j.dispX = 0;
        j.dispY = 0;
    }
}

void ClearStructure(Model &model) {
    for (Joint &joint : model.JointTable.entries) joint = Joint{};
    for (JointLoad &load : model.LoadTable.entries) load = JointLoad{};
    for (EndForces &forces : model.EndForceTable.entries) forces = EndForces{};
    for (Member &member : model.MemberTable.entries) member = Member{};
    model.settings.EditMode = ModeAdd;
    model.JointCount = 0;
    model.MemberCount = 0;
    model.OpenMember = 0;
    // Raised, not zeroed: a member number noted before the clearing must not pass as current
    // afterwards.
    ++model.MemberRenumberings;
    ClearResults(model);
}

void ClearTablesForRead(Model &model) {
    ++model.MemberRenumberings;
    for (int n = 1; n < JointSlots; ++n) {
        Joint &j = model.JointTable[n];
        j.number = 0;
        j.x = 0;
        j.worldX = 0;
        j.worldY = 0;
        j.dispX = 0;
        j.dispY = 0;
        j.support = 0;
        j.restrainRot = 0;
        j.restrainY = 0;
        j.restrainX = 0;
    }
    for (int n = 1; n < MemberSlots; ++n) {
        Member &m = model.MemberTable[n];
        m.ratio = 0;
        // With 0 here ComputeMemberGeometry works out a length even while KeepFileEffectiveLengths
        // is set, so no length of the previous structure carries over.
        m.effectiveLength = 0;
    }
    ClearResults(model);
}
