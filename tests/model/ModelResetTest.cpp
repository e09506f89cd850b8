// Emptying the structure and clearing results over the whole room of every table.
#include <gtest/gtest.h>

#include "model/ModelReset.h"
#include "support/StructureBuilder.h"

namespace {

// A model with a structure, results and leftovers in the margin above the limits.
Model UsedModel() {
    Model model;
    // The joints get numbers 1 and 2 and lie 100 pixels apart, which gives member 1 an effective
    // length of 2.5 inches.
    const int16_t a = PutJoint(model, 100, 300, 159);
    const int16_t b = PutJoint(model, 200, 300, 160);
    PutMember(model, a, b);
    // The values from here on are nonzero, so that a field left out of a reset shows up in the
    // tests.
    model.LoadTable[b].fy = -1.0f;
    model.LoadTable[b].moment = 3.0f;
    model.JointTable[b].dispY = -0.5f;
    model.JointTable[b].dispRot = 0.25f;
    model.JointTable[b].worldX = 5.0f;
    model.MemberTable[1].ratio = 0.7f;
    model.MemberTable[1].axialForce = 2.0f;
    model.MemberTable[1].drawStart = 1;
    model.EndForceTable[1].A2 = 2.0f;
    model.Unstable = 1;
    model.LargeDisplacementJoint = 2;
    // Differs from 119, the mode ClearStructure must set, so the tests can tell a reset mode from
    // an untouched one.
    model.settings.EditMode = 121;
    // Stale entries above the counts, up to the last entry of each table
    model.JointTable[JointCapacity].x = 7;
    model.JointTable[JointCapacity].dispX = 1.0f;
    model.LoadTable[JointCapacity].fx = 4.0f;
    // MemberCapacity is itself a valid index because the numbering starts at 1. A reset that
    // stopped at MemberCount, which is 1 here, would miss this entry.
    model.MemberTable[MemberCapacity].startJoint = 3;
    model.MemberTable[MemberCapacity].ratio = 1.5f;
    model.MemberTable[MemberCapacity].effectiveLength = 9.0f;
    model.EndForceTable[MemberCapacity].M1 = 6.0f;
    return model;
}

TEST(ClearStructure, LeavesAnEmptyModelInMode119) {
    Model model = UsedModel();
    ClearStructure(model);
    EXPECT_EQ(model.JointCount, 0);
    EXPECT_EQ(model.MemberCount, 0);
    EXPECT_EQ(model.settings.EditMode, 119);
    EXPECT_EQ(model.Unstable, 0);
    EXPECT_EQ(model.LargeDisplacementJoint, 0);
    // Runs over the whole table, entry 0 included. The counts are already 0 here, so a loop up to
    // them would check nothing.
    for (int n = 0; n < JointSlots; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(model.LoadTable[n].fx, 0.0f);
        EXPECT_EQ(model.LoadTable[n].fy, 0.0f);
        EXPECT_EQ(model.LoadTable[n].moment, 0.0f);
        EXPECT_EQ(model.JointTable[n].x, 0);
        EXPECT_EQ(model.JointTable[n].support, 0);
        EXPECT_EQ(model.JointTable[n].dispRot, 0.0f);
    }
    // Member and end-force entries share their numbering, so one loop covers both tables.
    for (int n = 0; n < MemberSlots; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(model.MemberTable[n].startJoint, 0);
        EXPECT_EQ(model.MemberTable[n].effectiveLength, 0.0f);
        EXPECT_EQ(model.EndForceTable[n].A2, 0.0f);
        EXPECT_EQ(model.EndForceTable[n].M1, 0.0f);
    }
}

TEST(ClearResults, ClearsResultsButNotTheStructureOrTheRotations) {
    Model model = UsedModel();
    // Results exist per joint and per member, next to input data in the same entries. ClearResults
    // has to pick out single fields and cannot simply empty the entries.
    ClearResults(model);
    EXPECT_EQ(model.Unstable, 0);
    EXPECT_EQ(model.LargeDisplacementJoint, 0);
    EXPECT_EQ(model.JointTable[2].dispY, 0.0f);
    EXPECT_EQ(model.JointTable[2].worldX, 0.0f);
    // The rotation survives although the displacement in the same entry is cleared. Code that
    // reads dispRot after this call still sees the old value.
    EXPECT_EQ(model.JointTable[2].dispRot, 0.25f);
    // Joint results are cleared up to the last number, not just for the two joints in use.
    EXPECT_EQ(model.JointTable[JointCapacity].dispX, 0.0f);
    EXPECT_EQ(model.MemberTable[1].ratio, 0.0f);
    EXPECT_EQ(model.MemberTable[1].axialForce, 0.0f);
    EXPECT_EQ(model.MemberTable[1].drawStart, 0);
    EXPECT_EQ(model.MemberTable[MemberCapacity].ratio, 0.0f);
    EXPECT_EQ(model.EndForceTable[1].A2, 0.0f);
    EXPECT_EQ(model.EndForceTable[MemberCapacity].M1, 0.0f);
    // The structure stays
    EXPECT_EQ(model.JointCount, 2);
    EXPECT_EQ(model.MemberCount, 1);
    EXPECT_EQ(model.LoadTable[2].fy, -1.0f);
    // The effective length counts as part of the structure here: 100 pixels / 40 = 2.5 inches,
    // unchanged by the call.
    EXPECT_EQ(model.MemberTable[1].effectiveLength, 2.5f);
    EXPECT_EQ(model.settings.EditMode, 121);
}

TEST(ClearTablesForRead, ClearsJointsAndMemberResultsUpToTheLastEntry) {
    Model model = UsedModel();
    // This goes further than ClearResults: joint positions, supports and restraints are emptied,
    // and so are the effective lengths. Values from the old structure therefore cannot show
    // through in entries that are filled later.
    ClearTablesForRead(model);
    EXPECT_EQ(model.JointTable[1].x, 0);
    EXPECT_EQ(model.JointTable[1].support, 0);
    EXPECT_EQ(model.JointTable[1].restrainX, 0);
    EXPECT_EQ(model.JointTable[JointCapacity].x, 0);
    EXPECT_EQ(model.MemberTable[1].effectiveLength, 0.0f);
    // The last entry held 9, far above the single member in use, so the clearing does not depend
    // on MemberCount.
    EXPECT_EQ(model.MemberTable[MemberCapacity].effectiveLength, 0.0f);
    EXPECT_EQ(model.MemberTable[MemberCapacity].ratio, 0.0f);
    EXPECT_EQ(model.EndForceTable[MemberCapacity].M1, 0.0f);
    EXPECT_EQ(model.Unstable, 0);
}

}  // namespace
