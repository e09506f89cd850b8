// The member that fails first and how, as the summary and the batch output name it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Governing.h"
#include "app/AnalyzeCommand.h"

namespace {

struct Rating {
    float axialForce, axialRatio, maxMoment, Mu, effectiveLength, crushLength;
};

Member Rated(const Rating &r) {
    Member member;
    member.axialForce = r.axialForce;
    member.axialRatio = r.axialRatio;
    member.maxMoment = r.maxMoment;
    member.Mu = r.Mu;
    member.effectiveLength = r.effectiveLength;
    member.crushLength = r.crushLength;
    member.ratio = r.axialRatio + (r.Mu > 0 ? r.maxMoment / r.Mu : 0);
    return member;
}

Model WithMembers(const std::vector<Rating> &ratings) {
    Model model;
    for (const Rating &r : ratings) model.MemberTable[++model.MemberCount] = Rated(r);
    return model;
}

}  // namespace

TEST(Governing, FirstToFailMemberAndModeOnATableOfCases) {
    const Rating tension{2.0f, 0.8f, 0, 1, 3, 1}, crushing{-2.0f, 0.7f, 0, 1, 1, 2},
        buckling{-2.0f, 0.9f, 0, 1, 6, 2}, bending{-0.1f, 0.1f, 0.6f, 1, 6, 2}, idle{0, 0, 0, 1, 3, 1};
    struct Case { const char *name; std::vector<Rating> members; int member; std::string mode; };
    const Case cases[] = {
        {"tension governs", {crushing, tension}, 2, "tension"},
        {"crushing, short member", {crushing, idle}, 1, "crushing"},
        {"buckling, long member", {tension, buckling, crushing}, 2, "buckling"},
        {"a smaller bending member does not govern", {tension, crushing, bending, idle}, 1, "tension"},
        {"bending governs", {bending, idle}, 1, "bending"},
        {"a tie goes to the lower number", {crushing, tension, tension}, 2, "tension"},
        {"a tie across modes", {buckling, {2.0f, 0.9f, 0, 1, 3, 1}}, 1, "buckling"},
        {"no member stressed", {idle, idle}, 0, ""},
        {"no members", {}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Model model = WithMembers(c.members);
        const int m = GoverningMember(model);
        EXPECT_EQ(m, c.member);
        if (m != 0) {
            EXPECT_EQ(GoverningMode(model.MemberTable[m]), c.mode);
        }
    }
}

TEST(Governing, SummaryNamesTheFirstToFailBelowTheOtherLines) {
    Model model = WithMembers({{-0.2f, 0.2f, 0, 1, 3, 1}, {-2.0f, 0.9f, 0, 1, 6, 2}});
    model.settings.CalculateMaximum = 1;
    model.LoadFactor = 1.1f;
    model.LoadComponentCount = 2;
    model.TotalWeight = 0.001f;
    auto lines = ResultsSummaryLines(model);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].y, 43);
    EXPECT_EQ(lines[2].text, " First to fail: member 2, buckling ");

    model.settings.CalculateMaximum = 0;
    model.StructureFailed = 0;
    model.JointCount = 1;
    lines = ResultsSummaryLines(model);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].y, 71);
    EXPECT_EQ(lines[4].text, " First to fail: member 2, buckling ");
}
