// The recruit grids' column sort: the direction it keeps for its caller, the
// keys as the user's team sees the recruits, and equal keys in list order.
#include "stats/modStatSupport.h"

#include "support/RecruitBoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using recruit_board_test::RecruitBoardLeague;

class RecruitGridSort : public RecruitBoardLeague {
protected:
    std::string sLast;
    std::int16_t iDir = 1;
    std::int16_t iTeam = 0;

    // Sorts the ids given (position 0 unused) and returns them in their new order.
    std::vector<std::int32_t> Sort(const std::string& sCol, std::vector<std::int32_t> ids) {
        ids.insert(ids.begin(), 0);
        const auto iCount = static_cast<std::int16_t>(ids.size() - 1);
        iSorted = modStatSupport::SortRecruitGrid(sCol, sLast, ids, iCount, iDir, iTeam);
        ids.erase(ids.begin());
        return ids;
    }
    std::int16_t iSorted = 0;
};

TEST_F(RecruitGridSort, SameColumnAlternatesStartingWithItsOwnOrder) {
    AddRecruit(1, 30, 1, "GA");
    AddRecruit(2, 10, 1, "GA");
    AddRecruit(3, 20, 1, "GA");
    EXPECT_EQ(Sort("Rank", {1, 2, 3}), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(sLast, "Rank");
    EXPECT_EQ(iDir, 2);
    EXPECT_EQ(iTeam, 1) << "team 0 comes back as the user's team";
    EXPECT_EQ(Sort("Rank", {2, 3, 1}), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(iDir, 1);
    EXPECT_EQ(Sort("Rank", {1, 3, 2}), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(iDir, 2);
    // Another column starts in its own order whatever the state was.
    Recruit(1).dTime40 = 4.4;
    Recruit(2).dTime40 = 4.9;
    Recruit(3).dTime40 = 4.6;
    EXPECT_EQ(Sort("40", {1, 2, 3}), (std::vector<std::int32_t>{2, 3, 1})) << "slowest first";
    EXPECT_EQ(sLast, "40");
    EXPECT_EQ(iDir, 2);
}

TEST_F(RecruitGridSort, EmptyPlacesDropOutAndLaterPositionsStay) {
    AddRecruit(5, 2, 1, "GA");
    AddRecruit(7, 1, 1, "GA");
    std::vector<std::int32_t> ids{0, 5, 0, 7};
    EXPECT_EQ(modStatSupport::SortRecruitGrid("Rank", sLast, ids, 3, iDir, iTeam), 2);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{0, 7, 5, 7}));

    std::vector<std::int32_t> none{0};
    sLast = "Rank";
    iDir = 2;
    EXPECT_EQ(modStatSupport::SortRecruitGrid("Rank", sLast, none, 0, iDir, iTeam), 0);
    EXPECT_EQ(iDir, 1) << "the direction is kept even with nothing to sort";
}

TEST_F(RecruitGridSort, RatingsCountOnlyOnceScoutedInFull) {
    AddRecruit(1, 1, 1, "GA");
    AddRecruit(2, 2, 1, "GA");
    AddRecruit(3, 3, 1, "GA");
    Decide(1, 2).iScout = 1; // ordered this week: still unseen
    Decide(1, 3).iScout = 2;
    EXPECT_EQ(Sort("Pass", {1, 2, 3}), (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(RecruitGridSort, StakeColumnsReadZeroWithoutAStake) {
    AddRecruit(1, 1, 1, "GA");
    AddRecruit(2, 2, 1, "GA");
    AddRecruit(3, 3, 1, "GA");
    Decide(1, 2).iPitch = 13;
    Decide(1, 3).iPitch = 2;
    Decide(1, 3).iOffer = 1;
    Decide(2, 1).iOffer = 1; // another team's offer is not ours
    EXPECT_EQ(Sort("Pitch", {2, 3, 1}), (std::vector<std::int32_t>{1, 3, 2}));
    EXPECT_EQ(Sort("Offer", {1, 2, 3}), (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(RecruitGridSort, InterestTiesGoByNationalRank) {
    SetService(1, 1);
    for (const auto& [lId, iRank] : std::vector<std::pair<std::int32_t, std::int16_t>>{{1, 340}, {2, 12}, {3, 0}, {4, 5}}) {
        AddRecruit(lId, iRank, 1, "GA");
        Recruit(lId).SetSchoolList(1, lId == 4 ? 2 : 1); // 4 does not list us at the top
    }
    const auto order = Sort("Interest", {1, 2, 3, 4});
    EXPECT_EQ(std::vector<std::int32_t>(order.begin(), order.begin() + 3), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(order[3], 4);
}

TEST_F(RecruitGridSort, CodesByCaseAndNamesWithoutCase) {
    AddRecruit(1, 1, 1, "GA", "brown", 2);
    AddRecruit(2, 2, 1, "GA", "Adams", 4);
    AddRecruit(3, 3, 1, "GA", "Carter", 3);
    struct Case {
        const char* sCol;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {" Name ", {2, 1, 3}}, // blanks trimmed, small "brown" among the B's
        {"name", {1, 2, 3}},   // matches nothing: the order stays
        {"rat", {2, 3, 1}},
        {"Rat", {2, 3, 1}},
        {"School", {1, 2, 3}},
    };
    for (const Case& c : cases) {
        sLast.clear();
        EXPECT_EQ(Sort(c.sCol, {1, 2, 3}), c.expected) << c.sCol;
    }
}

} // namespace
