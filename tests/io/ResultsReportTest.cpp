// The results report, character for character, after real analyses.
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "analysis/AnalysisPreparation.h"
#include "analysis/AnalysisRun.h"
#include "io/ResultsReport.h"

namespace {

// One BAS4D1 member, 80 pixels (2 inches) from a hinge to a horizontal roller, pulled by 10 lbs.
std::unique_ptr<Model> TenPoundTie() {
    SolverWorkspace workspace;
    auto model = ModelFromText(CrLf({"GANTRYWORK DATA FILE", "1 2 1 1 117", "1 67 370 0 1 1", "2 147 370 0 1 0",
                                     "1 1 2 0 0.015625 2.000000 136", "3 1 0 0 0", "3 2 0 0 10"}) +
                               "4");
    // The switches are set after reading and before the run, which uses them. Without self-weight
    // the vertical total is exactly 0.00 and the member carries just the 10 lbs applied.
    model->settings.CalculateMaximum = 0;
    model->settings.IncludeMemberWeight = 0;
    const AnalysisResult result = RunAnalysis(*model, workspace);
    EXPECT_EQ(result.outcome, AnalysisOutcome::Analysed) << result.message;
    return model;
}

// As wide as a member line, which is 86 characters.
const std::string Hyphens(86, '-');
const char *const EnglishUnits =
    " no.    id        (in)      F(#)      M(in-#)      Tu(#)     Cu(#)    Mu(in-#)   ratio";
const char *const SiUnits = " no.    id        (cm)      F(N)      M(N-cm)      Tu(N)     Cu(N)    Mu(N-cm)   ratio";

}  // namespace

TEST(ResultsReport, TenPoundTieMatchesTheWholeText) {
    auto model = TenPoundTie();
    const std::string expected = CrLf({
        "Gantrywork - Numerical Results",
        " ",
        "*** Structure Held ***",
        " ",
        "Total Horz. Load = 10.00 lbs.",
        "Total Vert. Load =  0.00 lbs.",
        " ",
        "Memb.  Matl.       L          Actual Force               Ultimate Force           Eff.",
        EnglishUnits,
        Hyphens,
        " 001   BAS4D1     2.00      10.00       0.00       79.7      40.2        1.7      0.13",
        " ",
        " ",
        "Structure Weight =  0.23 grams",
        " ",
        "Time: 09:05:07",
        "Date: 03/04/01",
        " ",
    });
    // The fixed clock makes the time and date lines constant, so the whole text can be compared.
    EXPECT_EQ(BuildResultsReport(*model, FixedLocalTime()), expected);
    EXPECT_EQ(Lines(expected)[10].size(), 86u);
}

TEST(ResultsReport, SiConvertsLengthsForcesAndMoments) {
    auto model = TenPoundTie();
    // The units change after the analysis, so only the report's conversion is at work: 2.00 in x
    // 2.54 = 5.08 cm and 10 lbs x 4.448 = 44.48 N. A moment takes both factors, and is converted
    // before rounding: 18.8 rather than the 19.2 that the printed 1.7 would give. The ratio has no
    // unit and stays 0.13.
    model->settings.EnglishUnits = 0;
    const std::vector<std::string> lines = Lines(BuildResultsReport(*model, FixedLocalTime()));
    EXPECT_EQ(lines[4], "Total Horz. Load = 10.00 N.");   // loads stay in the unit they were entered in
    EXPECT_EQ(lines[8], SiUnits);
    EXPECT_EQ(lines[10], " 001   BAS4D1     5.08      44.48       0.00       354.5     178.6      18.8      0.13");
}

TEST(ResultsReport, BreakingLoadLineInEachUnitSystem) {
    auto model = TenPoundTie();
    // The results are set by hand, without another run. The breaking load is the factor times the
    // number of load components, 4.0 x 2 = 8.00 lbs, and unlike the load totals it is converted
    // for SI: 8 x 4.448 = 35.59 N.
    model->settings.CalculateMaximum = 1;
    model->LoadFactor = 4.0f;
    model->LoadComponentCount = 2;
    model->StructureFailed = 1;
    std::vector<std::string> lines = Lines(BuildResultsReport(*model, FixedLocalTime()));
    EXPECT_EQ(lines[2], "*** Structure Failed ***");
    EXPECT_EQ(lines[4], "Breaking Load =  8.00 lbs.");
    // One breaking-load line takes the place of the two totals, so the blank line moves up to
    // here.
    EXPECT_EQ(lines[5], " ");
    model->settings.EnglishUnits = 0;
    lines = Lines(BuildResultsReport(*model, FixedLocalTime()));
    EXPECT_EQ(lines[4], "Breaking Load = 35.59 N");
}

TEST(ResultsReport, RatioAboveOneIsFlaggedNoGood) {
    auto model = TenPoundTie();
    const struct {
        float ratio;
        const char *column;
    } cases[] = {{1.0f, "      1.00"}, {1.0001f, " <NG> 1.00"}, {1.01f, " <NG> 1.01"}, {12.5f, " <NG>12.50"}, {1000.0f, "<NG>1000.00"},
                   // broken at any load: the most the column holds, not "inf"
                   {std::numeric_limits<float>::infinity(), "<NG>999.99"}};
    // The flag follows the unrounded ratio: 1.0001 prints as 1.00 and is still marked, while
    // exactly 1 is not.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        model->MemberTable[1].ratio = c.ratio;
        const std::string line = Lines(BuildResultsReport(*model, FixedLocalTime()))[10];
        // The ratio takes the last 10 of the 86 characters. A finite 1000.00 makes the line one
        // character longer rather than losing digits.
        EXPECT_EQ(line.substr(76), c.column);
    }
}

TEST(ResultsReport, DoubleMemberShowsTwoBeforeItsName) {
    auto model = TenPoundTie();
    model->MemberTable[1].isDouble = 1;
    // The new name is as long as the BAS4D1 it replaces, so it fits the array.
    std::strcpy(model->MemberTable[1].materialName, "BAS3D1");
    // The first four characters are the member number; the 2 stands directly against the name.
    EXPECT_EQ(Lines(BuildResultsReport(*model, FixedLocalTime()))[10].substr(4, 9), "  2BAS3D1");
}

TEST(ResultsReport, UnitsHeadingRepeatsBeforeEveryEighthMemberLine) {
    SolverWorkspace workspace;
    // An SI Warren truss of 15 members: four bottom panels, three top chords, eight diagonals.
    std::string text = "GANTRYWORK DATA FILE\r\n15 9 1 0 156\r\n";
    // Joints 1 to 5 are the bottom chord, 64 pixels apart at y 370, with a hinge at the left end
    // and a horizontal roller at the right.
    for (int k = 0; k < 5; ++k) {
        text += std::to_string(1 + k) + " " + std::to_string(43 + 64 * k) + " 370 " +
                (k == 0 ? "0 1 1" : k == 4 ? "0 1 0" : "0 0 0") + "\r\n";
    }
    // Joints 6 to 9 are the top chord, each halfway between two bottom joints and 64 pixels
    // higher.
    for (int k = 0; k < 4; ++k) text += std::to_string(6 + k) + " " + std::to_string(75 + 64 * k) + " 306 0 0 0\r\n";
    int member = 0;
    // Appends one member line and numbers it from 1. The length is written as 0, which is accepted
    // because the effective-length flag in the counts line is 0 and the drawn length is used.
    auto add = [&](int s, int e) {
        text += std::to_string(++member) + " " + std::to_string(s) + " " + std::to_string(e) + " 0 1 0 136\r\n";
    };
    for (int k = 0; k < 4; ++k) add(1 + k, 2 + k);
    for (int k = 0; k < 3; ++k) add(6 + k, 7 + k);
    // Two diagonals per panel: up from the left bottom joint to the top joint, then down to the
    // right bottom joint. With 15 members and 3 restraints for 2 x 9 joint equations the truss is
    // just determinate.
    for (int k = 0; k < 4; ++k) {
        add(1 + k, 6 + k);
        add(6 + k, 2 + k);
    }
    // There is one load line per joint. Joint 3, the middle of the bottom chord, carries the load
    // of 2 downward.
    for (int j = 1; j <= 9; ++j) text += "3 " + std::to_string(j) + (j == 3 ? " 0 -2 0\r\n" : " 0 0 0\r\n");
    auto model = ModelFromText(text + "4");
    ASSERT_EQ(RunAnalysis(*model, workspace).outcome, AnalysisOutcome::Analysed);

    const std::vector<std::string> lines = Lines(BuildResultsReport(*model, FixedLocalTime()));
    std::vector<size_t> memberLines, unitsLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == SiUnits) unitsLines.push_back(i);
        // A member row starts with a space and a digit; the units heading also starts with a space
        // but goes on with "no.". The cast is needed because isdigit is undefined for negative
        // characters.
        if (lines[i].size() > 4 && lines[i][0] == ' ' && std::isdigit(static_cast<unsigned char>(lines[i][1]))) {
            memberLines.push_back(i);
            EXPECT_EQ(lines[i].size(), 86u) << lines[i];
        }
    }
    ASSERT_EQ(memberLines.size(), 15u);
    // One heading at the top, one before member 8 and one before member 15.
    ASSERT_EQ(unitsLines.size(), 3u);
    EXPECT_EQ(lines[memberLines[6] + 1], Hyphens);
    EXPECT_EQ(lines[memberLines[6] + 2], SiUnits);
    EXPECT_EQ(lines[memberLines[6] + 3], Hyphens);
    // Hyphens, units and hyphens stand between the seventh and eighth rows, so the distance is 4
    // lines instead of 1.
    EXPECT_EQ(memberLines[7], memberLines[6] + 4);
    EXPECT_EQ(memberLines[14], memberLines[13] + 4);
    EXPECT_EQ(lines[memberLines[7]].substr(0, 4), " 008");
    EXPECT_EQ(lines[memberLines[14]].substr(0, 4), " 015");
}

TEST(ResultsReport, SevenMembersHaveNoRepeatedHeading) {
    auto model = TenPoundTie();
    // The tables count from 1, so the copies fill entries 2 to 7. The seventh row is the last that
    // needs no second heading.
    model->MemberCount = 7;
    for (int m = 2; m <= 7; ++m) model->MemberTable[m] = model->MemberTable[1];
    const std::string text = BuildResultsReport(*model, FixedLocalTime());
    size_t count = 0;
    // Moving one character past each match lets the search go on instead of finding the same
    // heading again.
    for (size_t at = 0; (at = text.find(EnglishUnits, at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 1u);
}

TEST(ResultsReport, NoStressedMemberWithCalculateMaximumGivesTheVerdictAndLoadTotals) {
    SolverWorkspace workspace;
    // Both joints fixed and self-weight off: no member carries anything, so there is no
    // breaking load; the report keeps the layout of Calculate Maximum off.
    auto model = ModelFromText(CrLf({"GANTRYWORK DATA FILE", "1 2 1 1 117", "1 67 370 1 1 1", "2 147 370 1 1 1",
                                     "1 1 2 0 0.015625 2.000000 136", "3 1 0 0 0", "3 2 0 -1 0.5"}) +
                               "4");
    model->settings.CalculateMaximum = 1;
    model->settings.IncludeMemberWeight = 0;
    ASSERT_EQ(RunAnalysis(*model, workspace).outcome, AnalysisOutcome::Analysed);
    const std::vector<std::string> lines = Lines(BuildResultsReport(*model, FixedLocalTime()));
    EXPECT_EQ(lines[2], "*** Structure Held ***");
    EXPECT_EQ(lines[4], "Total Horz. Load =  0.50 lbs.");
    // The downward load of -1 appears in the total as a positive 1.00.
    EXPECT_EQ(lines[5], "Total Vert. Load =  1.00 lbs.");
    EXPECT_EQ(lines[6], " ");
}
