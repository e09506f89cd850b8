// The second line of each refusal and instability message: the cause named, its joints ringed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AnalysisFixtures.h"
#include "analysis/AnalysisRun.h"

namespace {

// Two supports 3 inches apart under a loaded apex, or a single bar between them.
Model OnTwoSupports(int16_t left, int16_t right, bool bar = false) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, left);
    PutJoint(model, 220, 300, right);
    if (bar) {
        PutMember(model, 1, 2);
        PutLoad(model, 2, 0, -1.0f);
        return model;
    }
    PutJoint(model, 160, 240);
    PutMember(model, 1, 3);
    PutMember(model, 3, 2);
    PutMember(model, 1, 2);
    PutLoad(model, 3, 0, -1.0f);
    return model;
}

// A 10-inch glued BAL4D1 cantilever, 10 pounds down at its tip: far past 30 inches.
Model LongCantilever(int16_t englishUnits) {
    Model model = PlainLoadModel();
    model.settings.EnglishUnits = englishUnits;
    PutJoint(model, 107, 200, SupportFixed);
    PutJoint(model, 507, 200);
    PutMember(model, 1, 2);
    PutLoad(model, 2, 0, englishUnits == 1 ? -10.0f : -44.48222f);
    return model;
}

}  // namespace

TEST(MessageDetails, EachMessageNamesItsCauseAndTheJointsToRing) {
    // Two bars side by side, each between two hinges and touching nothing else.
    Model twoBars = PlainLoadModel();
    for (int x : {100, 300}) {
        const int16_t a = PutJoint(twoBars, x, 300, SupportHinge);
        const int16_t b = PutJoint(twoBars, x + 120, 300, SupportHinge);
        PutMember(twoBars, a, b);
        PutLoad(twoBars, b, 0, -1.0f);
    }
    // Two joints in one place: a member without a length.
    Model coincident = OnTwoSupports(SupportHinge, SupportHorizontalRoller);
    const int16_t twin = PutJoint(coincident, 160, 240);
    PutMember(coincident, 3, twin);
    struct Case {
        const char *name;
        Model model;
        AnalysisOutcome outcome;
        std::string message, detail;
        std::vector<int16_t> joints;
    };
    Case cases[] = {
        {"horizontal rollers only", OnTwoSupports(SupportHorizontalRoller, SupportHorizontalRoller),
         AnalysisOutcome::Refused, "INADEQUATE SUPPORT !",
         "Only rollers hold it (joints 1 and 2): it can slide horizontally.", {1, 2}},
        {"vertical rollers only", OnTwoSupports(SupportVerticalRoller, SupportVerticalRoller),
         AnalysisOutcome::Refused, "INADEQUATE SUPPORT !",
         "Only rollers hold it (joints 1 and 2): it can slide vertically.", {1, 2}},
        {"a roller each way", OnTwoSupports(SupportHorizontalRoller, SupportVerticalRoller),
         AnalysisOutcome::Refused, "INADEQUATE SUPPORT !",
         "Only rollers hold it (joints 1 and 2): it can turn.", {1, 2}},
        {"one bar between hinges", OnTwoSupports(SupportHinge, SupportHinge, true), AnalysisOutcome::Refused,
         "ELEMENT OR STRUCTURE UNSTABLE !", "Member 1 is isolated: nothing else meets joints 1 and 2.", {1, 2}},
        {"two such bars", twoBars, AnalysisOutcome::Refused, "ELEMENT OR STRUCTURE UNSTABLE !",
         "Members 1 and 2 are isolated: nothing else meets their joints.", {1, 2, 3, 4}},
        {"a member without a length", coincident, AnalysisOutcome::Unstable, "UNSTABLE STRUCTURE OR ELEMENT !",
         "Member 4 has no length: joints 3 and 4 are at one place.", {3, 4}},
        // The pinned square sways; of the sway's freedoms (the top joints sideways, the glued
        // post's top turning) the elimination meets the last one, joint 4's rotation, empty.
        {"an unbraced square", UnbracedSquare(0, -1.0f), AnalysisOutcome::Unstable,
         "UNSTABLE STRUCTURE OR ELEMENT !", "Joint 4 can rotate with nothing to resist it.", {4}},
        // PL^3/3EI = 10 x 1000 / (3 x 400000 x 0.125^4/12) = 409.6 in. down, PL^2/2EI = 61.44 rad.
        {"a long cantilever", LongCantilever(1), AnalysisOutcome::LargeDisplacement,
         "LARGE DISPLACEMENTS - UNSTABLE!", "Joint 2 would move H = +0 in., V = -409.6 in., R = -61.44 rad.", {2}},
        // At 40.64 pixels per inch the bar is 9.8425 in.: 390.56 in. = 992.0 cm, 59.52 rad.
        {"the same in SI", LongCantilever(0), AnalysisOutcome::LargeDisplacement, "LARGE DISPLACEMENTS - UNSTABLE!",
         "Joint 2 would move H = +0 cm, V = -992 cm, R = -59.52 rad.", {2}},
    };
    SolverWorkspace workspace;
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AnalysisResult result = RunAnalysis(c.model, workspace);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.detail, c.detail);
        EXPECT_EQ(result.markedJoints, c.joints);
    }
}

TEST(MessageDetails, LoadedJointsWithoutMembersAreNamedByTheirNumbersAsDrawn) {
    SolverWorkspace workspace;
    // Joints 2 and 4 carry loads and no member; joint 3 has neither.
    Model drawn = PlainLoadModel();
    PutJoint(drawn, 100, 300, SupportHinge);
    PutJoint(drawn, 400, 100);
    PutJoint(drawn, 420, 100);
    PutJoint(drawn, 440, 100);
    PutJoint(drawn, 220, 300, SupportHorizontalRoller);
    PutJoint(drawn, 160, 240);
    PutMember(drawn, 1, 6);
    PutMember(drawn, 6, 5);
    PutMember(drawn, 1, 5);
    PutLoad(drawn, 2, 0, -1.0f);
    PutLoad(drawn, 4, 1.0f, 0);
    Model held = drawn;
    PutLoad(held, 6, 0, -1.0f);
    AnalysisResult result = RunAnalysis(held, workspace);
    EXPECT_EQ(result.outcome, AnalysisOutcome::Analysed);
    EXPECT_EQ(result.detail, "Joints 2 and 4 have a load but no member; they were left out.");
    EXPECT_TRUE(result.markedJoints.empty());   // they are gone from the drawing
    EXPECT_EQ(held.JointCount, 3);

    // Their loads were the only ones: the refusal has no cause of its own to name.
    result = RunAnalysis(drawn, workspace);
    EXPECT_EQ(result.message, "There are no load vectors on the structure!");
    EXPECT_EQ(result.detail, "Joints 2 and 4 have a load but no member; they were left out.");

    // Nothing left out, nothing said.
    Model model = OnTwoSupports(SupportHinge, SupportHorizontalRoller);
    result = RunAnalysis(model, workspace);
    EXPECT_EQ(result.outcome, AnalysisOutcome::Analysed);
    EXPECT_EQ(result.detail, "");
}
