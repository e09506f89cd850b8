// The headless analysis run: its outcomes, messages, verdicts and breaking loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "AnalysisFixtures.h"
#include "analysis/AnalysisRun.h"
#include "support/TestSupport.h"

namespace {

constexpr double E = 400000, Area = 0.015625, Tu = 15.625;

// A 3-inch BAL4D1 bar from a hinge to a horizontal roller pulled at the roller.
Model PulledBar(float pull) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutMember(model, 1, 2);
    PutLoad(model, 2, pull, 0);
    return model;
}

// Four square panels of 2 inches on a hinge and a roller, pinned, loaded at mid-span.
Model PrattTruss(int16_t materialId = 260) {
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    for (int x : {180, 260, 340}) PutJoint(model, x, 300);
    PutJoint(model, 420, 300, SupportHorizontalRoller);
    for (int x : {180, 260, 340}) PutJoint(model, x, 220);
    const int16_t bars[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {1, 6},
                               {8, 5}, {6, 3}, {8, 3}, {2, 6}, {3, 7}, {4, 8}};
    for (const auto &bar : bars) PutMember(model, bar[0], bar[1], {.materialId = materialId, .fixity = FixityPP});
    PutLoad(model, 3, 0, -1.0f);
    return model;
}

}  // namespace

TEST(RunAnalysis, RefusesWithTheFirstDefectFound) {
    SolverWorkspace workspace;
    const struct { int16_t left, right; bool loaded; bool isolated; const char *message; } cases[] = {
        {SupportNone, SupportNone, true, false, "There are no supports on the structure!"},
        {SupportNone, SupportNone, false, true, "There are no supports on the structure!"},
        {SupportHorizontalRoller, SupportHorizontalRoller, true, false, "INADEQUATE SUPPORT !"},
        {SupportHorizontalRoller, SupportVerticalRoller, false, true, "INADEQUATE SUPPORT !"},
        {SupportHinge, SupportHinge, false, true, "ELEMENT OR STRUCTURE UNSTABLE !"},
        {SupportHinge, SupportHorizontalRoller, false, false, "There are no load vectors on the structure!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        Model model = PlainLoadModel();
        PutJoint(model, 100, 300, c.left);
        PutJoint(model, 220, 300, c.right);
        if (c.isolated) {
            PutMember(model, 1, 2);
        } else {
            PutJoint(model, 160, 240);
            PutMember(model, 1, 3);
            PutMember(model, 3, 2);
        }
        if (c.loaded) PutLoad(model, 2, 0, -1.0f);
        const AnalysisResult result = RunAnalysis(model, workspace);
        EXPECT_EQ(result.outcome, AnalysisOutcome::Refused);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(model.settings.ResultsValid, 0);
        EXPECT_EQ(model.settings.DisplacementsValid, 0);
    }
}

TEST(RunAnalysis, ChecksEditTheStructureEvenWhenRefused) {
    SolverWorkspace workspace;
    Model model = PlainLoadModel();
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 300, 100);   // no member here
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutMember(model, 1, 3, {.fixity = FixityPP});
    EXPECT_EQ(RunAnalysis(model, workspace).message, "There are no load vectors on the structure!");
    EXPECT_EQ(model.JointCount, 2);
    EXPECT_EQ(model.MemberTable[1].fixity, FixityFF);   // glued at the hinge and at the roller
}

TEST(RunAnalysis, MechanismOutcomes) {
    SolverWorkspace workspace;
    // The sway frame whose top chord alone holds the top joints: exactly singular.
    Model frame = PlainLoadModel();
    PutJoint(frame, 100, 300, SupportHinge);
    PutJoint(frame, 220, 300, SupportHorizontalRoller);
    PutJoint(frame, 100, 200);
    PutJoint(frame, 220, 200);
    PutMember(frame, 1, 2, {.fixity = FixityPP});
    PutMember(frame, 3, 4, {.fixity = FixityPP});
    PutMember(frame, 1, 3, {.fixity = FixityPP});
    PutMember(frame, 2, 4, {.fixity = FixityPP});
    PutLoad(frame, 3, 0.1f, 0);
    const AnalysisResult unstable = RunAnalysis(frame, workspace);
    EXPECT_EQ(unstable.outcome, AnalysisOutcome::Unstable);
    EXPECT_EQ(unstable.message, "UNSTABLE STRUCTURE OR ELEMENT !");
    EXPECT_EQ(frame.settings.ResultsValid, 0);

    // A long, heavily loaded cantilever: the middle joint is the first to move too far.
    Model cantilever = Cantilever(3, 250, -5.0f);
    const AnalysisResult large = RunAnalysis(cantilever, workspace);
    EXPECT_EQ(large.outcome, AnalysisOutcome::LargeDisplacement);
    EXPECT_EQ(large.message, "LARGE DISPLACEMENTS - UNSTABLE!");
    EXPECT_EQ(cantilever.LargeDisplacementJoint, 2);
    EXPECT_EQ(cantilever.settings.ResultsValid, 0);
}

TEST(RunAnalysis, MechanismIsUnstableWhetherOrNotTheLoadMovesIt) {
    // The unbraced pinned square: straight down over the hinge, with or without the self-weight
    // that also hangs over the supports, the load leaves the sway alone (this once rated to a
    // breaking load); sideways it sways too far.
    const struct { float fx, fy; int16_t selfWeight; AnalysisOutcome outcome; const char *message; } cases[] = {
        {0, -1.0f, 0, AnalysisOutcome::Unstable, "UNSTABLE STRUCTURE OR ELEMENT !"},
        {0.1f, 0, 0, AnalysisOutcome::LargeDisplacement, "LARGE DISPLACEMENTS - UNSTABLE!"},
        {0, -1.0f, 1, AnalysisOutcome::Unstable, "UNSTABLE STRUCTURE OR ELEMENT !"},
    };
    SolverWorkspace workspace;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << " sideways, self-weight " << c.selfWeight);
        Model model = UnbracedSquare(c.fx, c.fy);
        model.settings.CalculateMaximum = 1;
        model.settings.IncludeMemberWeight = c.selfWeight;
        const AnalysisResult result = RunAnalysis(model, workspace);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(model.settings.ResultsValid, 0);
        EXPECT_EQ(model.BreakingLoadFound, 0);
    }
}

TEST(RunAnalysis, DisplacementThatIsNotANumberIsLarge) {
    SolverWorkspace workspace;
    Model model = PulledBar(std::numeric_limits<float>::quiet_NaN());
    const AnalysisResult result = RunAnalysis(model, workspace);
    EXPECT_EQ(result.outcome, AnalysisOutcome::LargeDisplacement);
    EXPECT_EQ(result.message, "LARGE DISPLACEMENTS - UNSTABLE!");
    EXPECT_NE(model.LargeDisplacementJoint, 0);
}

TEST(RunAnalysis, VerdictAndDisplacementsAsDrawn) {
    SolverWorkspace workspace;
    for (auto [pull, failed] : {std::pair{10.0f, 0}, std::pair{16.0f, 1}}) {
        SCOPED_TRACE(pull);
        Model model = PulledBar(pull);
        const AnalysisResult result = RunAnalysis(model, workspace);
        ASSERT_EQ(result.outcome, AnalysisOutcome::Analysed);
        EXPECT_EQ(result.message, "");
        EXPECT_EQ(model.StructureFailed, failed);
        EXPECT_EQ(model.BreakingLoadFound, 0);
        EXPECT_NEAR(model.MemberTable[1].ratio, pull / Tu, 1e-5);
        EXPECT_EQ(model.settings.ResultsValid, 1);
        EXPECT_EQ(model.settings.DisplacementsValid, 1);
        const double stretch = pull * 3.0 / (E * Area);
        EXPECT_NEAR(model.MaxDisplacement / stretch, 1.0, 1e-5);
        EXPECT_NEAR(model.CollapseScale * stretch / 10, 1.0, 1e-5);
        EXPECT_EQ(model.MemberTable[1].stressColour, PaletteRgb(0, 128, 0));
    }
}

TEST(RunAnalysis, CalculateMaximumScalesToTheBreakingLoad) {
    SolverWorkspace workspace;
    // A bar in tension breaks at its tension capacity, whatever load was drawn.
    Model bar = PulledBar(3.0f);
    bar.settings.CalculateMaximum = 1;
    ASSERT_EQ(RunAnalysis(bar, workspace).outcome, AnalysisOutcome::Analysed);
    EXPECT_EQ(bar.BreakingLoadFound, 1);
    EXPECT_NEAR(bar.LoadFactor * bar.LoadComponentCount, Tu, 1e-4);
    EXPECT_NEAR(bar.MemberTable[1].ratio, 1.01, 1e-6);
    EXPECT_EQ(bar.StructureFailed, 1);
    EXPECT_NEAR(bar.JointTable[2].dispX, Tu * 1.01 * 3.0 / (E * Area), 1e-7);
    EXPECT_NEAR(bar.EndForceTable[1].A2, Tu * 1.01, 1e-4);

    // The Pratt truss fails when its end posts buckle: their 0.7071 pounds per pound of load
    // reach the Euler load pi^2 E (A d^2 / 12) / L^2 of a 2.83-inch BAL4D1 stick.
    Model truss = PrattTruss();
    truss.settings.CalculateMaximum = 1;
    ASSERT_EQ(RunAnalysis(truss, workspace).outcome, AnalysisOutcome::Analysed);
    const double pi = 3.14159, euler = pi * pi * E * (Area * 0.125 * 0.125 / 12) / 8.0;
    EXPECT_NEAR(truss.LoadFactor, euler * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(truss.MemberTable[7].ratio, 1.01, 1e-5);
    EXPECT_EQ(truss.StructureFailed, 1);
}

TEST(RunAnalysis, NothingStressedHoldsWithoutBreakingLoad) {
    SolverWorkspace workspace;
    // Loads only on fixed joints, self-weight off: every ratio is 0.
    Model model = PlainLoadModel();
    model.settings.CalculateMaximum = 1;
    PutJoint(model, 100, 300, SupportFixed);
    PutJoint(model, 200, 300, SupportFixed);
    PutMember(model, 1, 2);
    PutLoad(model, 2, 0, -1.0f);
    ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
    EXPECT_EQ(model.BreakingLoadFound, 0);
    EXPECT_EQ(model.LoadFactor, 0.0f);
    EXPECT_EQ(model.StructureFailed, 0);
    EXPECT_EQ(model.MaxDisplacement, 0.0f);
    EXPECT_EQ(model.CollapseScale, 0.0f);
    EXPECT_EQ(model.MemberTable[1].stressColour, PlainRgb(255, 255, 255));
}

TEST(RunAnalysis, StressColoursComeFromTheUnscaledRatios) {
    SolverWorkspace workspace;
    // Strong quarter-inch balsa with self-weight: a post that carries only weight is white at
    // the drawn load although the breaking load stresses it past the white limit.
    Model truss = PrattTruss(267);
    truss.settings.CalculateMaximum = 1;
    truss.settings.IncludeMemberWeight = 1;
    ASSERT_EQ(RunAnalysis(truss, workspace).outcome, AnalysisOutcome::Analysed);
    const Member &post = truss.MemberTable[11];
    EXPECT_GT(post.ratio, 0.001f);
    EXPECT_EQ(post.stressColour, PlainRgb(255, 255, 255));
}

TEST(RunAnalysis, SolvesEveryJointTheTableCanHold) {
    SolverWorkspace workspace;
    // Joints past the limit of 99 exist until the next tick trims them; the solver has room
    // for all of them: 108 glued members, 324 equations.
    Model model = Cantilever(JointCapacity, 5, -0.001f);
    ASSERT_EQ(model.JointCount, JointCapacity);
    ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
    const double L = 5.0 * (JointCapacity - 1) / 40, EI = 400000 * 0.000020345;
    EXPECT_NEAR(model.JointTable[JointCapacity].dispY / (-0.001 * L * L * L / (3 * EI)), 1.0, 1e-3);
}

namespace {

// Every number the run leaves in the joints and members, as bits.
std::vector<uint32_t> ResultBits(const Model &model) {
    std::vector<uint32_t> bits{BitsOf(model.LoadFactor)};
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        for (float value : {joint.dispX, joint.dispY, joint.dispRot}) bits.push_back(BitsOf(value));
    }
    for (int m = 1; m <= model.MemberCount; ++m) {
        const EndForces &f = model.EndForceTable[m];
        for (float value : {f.A1, f.V1, f.M1, f.A2, f.V2, f.M2, model.MemberTable[m].ratio})
            bits.push_back(BitsOf(value));
    }
    return bits;
}

}  // namespace

TEST(RunAnalysis, TwoAnalysesOnTwoThreadsMatchOneAfterTheOther) {
    // Two different structures of the largest size, each on its own workspace, run at once
    // several times over: a shared matrix would mix them.
    Model cantilever = Cantilever(JointCapacity, 5, -0.001f);
    Model shorter = Cantilever(JointCapacity, 4, -0.002f);
    std::vector<uint32_t> expected[2];
    {
        SolverWorkspace workspace;
        for (int i = 0; i < 2; ++i) {
            Model model = i == 0 ? cantilever : shorter;
            ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
            expected[i] = ResultBits(model);
        }
    }
    constexpr int Rounds = 4;
    std::vector<uint32_t> seen[2][Rounds];
    std::latch start(2);
    auto run = [&](int i) {
        SolverWorkspace workspace;
        start.arrive_and_wait();
        for (int round = 0; round < Rounds; ++round) {
            Model model = i == 0 ? cantilever : shorter;
            RunAnalysis(model, workspace);
            seen[i][round] = ResultBits(model);
        }
    };
    std::thread first(run, 0), second(run, 1);
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i)
        for (int round = 0; round < Rounds; ++round) EXPECT_EQ(seen[i][round], expected[i]) << i << " " << round;
}
