// The member that fails first and how, as the summary and the batch output name it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Governing.h"
#include "support/StructureBuilder.h"

// Builds a model from each row of ratings, asks GoverningMember for the member that fails first,
// then GoverningMode for how that member fails. Members are numbered from 1 in list order, so
// {crushing, tension} expects member 2: its 0.8 beats 0.7. On equal ratings the earlier member is
// expected, whatever the modes.
TEST(Governing, FirstToFailMemberAndModeOnATableOfCases) {
    const MemberRating tension{2.0f, 0.8f, 0, 1, 3, 1}, crushing{-2.0f, 0.7f, 0, 1, 1, 2},
        buckling{-2.0f, 0.9f, 0, 1, 6, 2}, bending{-0.1f, 0.1f, 0.6f, 1, 6, 2}, idle{0, 0, 0, 1, 3, 1};
    struct Case { const char *name; std::vector<MemberRating> members; int member; std::string mode; };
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
        const Model model = WithRatedMembers(c.members);
        const int m = GoverningMember(model);
        EXPECT_EQ(m, c.member);
        // Member 0 means that nothing is stressed or the list is empty, so there is no member
        // whose mode could be asked for.
        if (m != 0) {
            EXPECT_EQ(GoverningMode(model.MemberTable[m]), c.mode);
        }
    }
}
