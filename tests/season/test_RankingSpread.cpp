/*
 * Checks the point spread, the backfield edge, the team statistic ranks and the letter grades of
 * modRanking on small leagues. The spread shades its raw value with random draws, so each case
 * scripts the draws it expects and then checks that none is left over. A RankingLeague must exist
 * before teams, ranks or the config are set, since they are reached through shared state.
 */
#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using ranking_test::RankingLeague;

TEST(RankingSpread, RawSpreadBandsLevelsAndShading) {
    struct Case {
        int W;
        double dTalentGap; // second team's talent over the first's
        int iRankGap;      // first team's media rank minus the second's
        std::vector<double> draws;
        double dSpread;
        int iLevel;
    };
    // In week 16 the raw spread is the rank gap / 4 plus the talent gap / 26, so 140 and 130 give
    // 35 + 5 = 40. A positive spread favors the second team, the visitors. The 20 to 30 band
    // yields 4 plus its draw, as in 4 + 3 = 7. In week 3 a talent gap of 180 gives 180 / 18 - 3 =
    // 7. The level follows the band and not the final number: 7 comes with level 4 in one case and
    // 2 in another.
    const std::vector<Case> cases{
        {1, 0, 0, {}, -3, -1},                        // even teams: the home team by 3
        {16, 0, 0, {}, 0, 0},                         // even without the home edge: level untouched
        {16, 130, 140, {ranking_test::Draw(9, 4, 9)}, 16, 5},       // 40 with a small talent gap: 7 + 4..9
        {16, 0, 120, {ranking_test::Draw(3, 3, 10)}, 7, 4},         // exactly 30: the 20 to 30 band
        {16, 0, 60, {ranking_test::Draw(2, 2, 4)}, 13, 3},          // exactly 15: pulled toward 0
        {16, 0, 28, {}, 7, 2},                        // exactly 7 keeps its value
        {16, 0, -28, {}, -7, -2},
        {16, 0, 50, {ranking_test::Draw(4, 2, 4)}, 8, 3},           // 12.5 - 4 = 8.5 rounds to 8
        {16, 0, 50, {ranking_test::Draw(2, 2, 4)}, 10, 3},          // 12.5 - 2 = 10.5 rounds to 10
        {16, 0, -100, {ranking_test::Draw(9, 3, 9)}, -13, -4},      // the home side's 20 to 30 band draws 3..9
        {16, 0, 100, {ranking_test::Draw(10, 3, 10)}, 14, 4},       // the visitors' draws 3..10
        {3, 180, 0, {}, 7, 2},                        // week 3: talent over 18, home edge
        {4, 180, 0, {}, 4, 1},                        // week 4: talent over 26
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        RankingLeague league(2);
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(c.W);
        RankingLeague::Rank(1).TalentPoints = 500;
        RankingLeague::Rank(2).TalentPoints = 500 + c.dTalentGap;
        // Starting from 150 keeps both ranks positive for the gaps in the table, from 50 up to
        // 290.
        RankingLeague::Rank(1).MediaPollRank = static_cast<std::int16_t>(150 + c.iRankGap);
        RankingLeague::Rank(2).MediaPollRank = 150;
        platform::ScriptedRandom rnd(c.draws);
        platform::RandomSourceScope scope(rnd);
        // The level is an output argument; the even case leaves it as it was, so it has to start
        // at 0.
        std::int16_t iLevel = 0;
        EXPECT_EQ(modRanking::GetPointSpread(1, 2, iLevel), c.dSpread) << "case " << i;
        EXPECT_EQ(iLevel, c.iLevel) << "case " << i;
        // A draw left over would mean that the spread fell into a band without shading.
        EXPECT_EQ(rnd.Remaining(), 0u) << "case " << i;
    }
}

TEST(RankingSpread, BackfieldEdgeNeedsAllFourStarters) {
    RankingLeague league(2);
    // Slot 0 is a filler so that the index equals the player id, which is what the depth charts
    // store.
    const double adOverall[] = {0, 80, 70, 60, 50};
    for (int i = 1; i <= 4; ++i) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = i;
        p->CurrOverall = adOverall[i];
        modGlobals::g_oPlayers->Add(p);
    }
    RankingLeague::Team(1).OffDepth()->SetQB(1, 1);
    RankingLeague::Team(1).OffDepth()->SetRB(1, 2);
    RankingLeague::Team(2).OffDepth()->SetQB(1, 3);
    RankingLeague::Team(2).OffDepth()->SetRB(1, 4);
    // The edge is the difference of the two averages: (80 + 70) / 2 - (60 + 50) / 2 = 75 - 55 =
    // 20.
    EXPECT_DOUBLE_EQ(modRanking::GetBackfieldEdge(1, 2), 20);
    EXPECT_DOUBLE_EQ(modRanking::GetBackfieldEdge(2, 1), -20);
    // Id 0 stands for an empty slot. One missing starter makes the edge 0 both ways, not a
    // comparison of the three who are left.
    RankingLeague::Team(2).OffDepth()->SetRB(1, 0);
    EXPECT_DOUBLE_EQ(modRanking::GetBackfieldEdge(1, 2), 0);
    EXPECT_DOUBLE_EQ(modRanking::GetBackfieldEdge(2, 1), 0);
}

TEST(RankingTeamStats, RanksBestFirstWithTiesInTeamListOrder) {
    RankingLeague league(4);
    // Teams 1 and 3 tie at 200 points behind team 2, so they take ranks 2 and 3 in list order.
    const int aiFor[] = {0, 200, 250, 200, 100};
    // Fewest points allowed rank first: 40, 41, 60, 90 belong to teams 2, 1, 4, 3.
    const int aiAllowed[] = {0, 41, 40, 90, 60};
    for (int t = 1; t <= 4; ++t) {
        RankingLeague::Team(t).TeamStanding()->PtsFor = static_cast<std::int16_t>(aiFor[t]);
        RankingLeague::Team(t).TeamStanding()->PtsAllowed = static_cast<std::int16_t>(aiAllowed[t]);
    }
    struct Case {
        const char* sName;
        std::vector<int> ranks; // of teams 1 to 4
    };
    // Names are matched with their case, so "teamPoints" does not find the points ranking.
    const std::vector<Case> cases{
        {"TeamPoints", {2, 1, 3, 4}},
        {"TeamPointsAgainst", {2, 1, 4, 3}},
        // No games: every value equal, so team-list order.
        {"TeamRushing", {1, 2, 3, 4}},
        {"TeamPassingAgainst", {1, 2, 3, 4}},
        // An unknown name ranks by team-list position.
        {"teamPoints", {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> ranks;
        for (int t = 1; t <= 4; ++t)
            ranks.push_back(modRanking::GetTeamStatRank(static_cast<std::int16_t>(t), c.sName));
        EXPECT_EQ(ranks, c.ranks) << c.sName;
    }
}

TEST(RankingLetterGrade, BandEdges) {
    struct Case {
        int iGrade;
        const char* sLetter;
    };
    // Neighbors such as 93 and 92 or 35 and 34 pin the lowest grade of a band; 120 and -5 show
    // that both ends are open.
    for (const auto& c : {Case{120, "A+"}, Case{93, "A+"}, Case{92, "A"}, Case{83, "A-"}, Case{82, "B+"},
                          Case{65, "B-"}, Case{53, "C"}, Case{45, "C-"}, Case{44, "D+"}, Case{39, "D"},
                          Case{35, "D-"}, Case{34, "F"}, Case{-5, "F"}})
        EXPECT_EQ(modRanking::GetLetterGrade(static_cast<std::int16_t>(c.iGrade)), c.sLetter) << c.iGrade;
}
