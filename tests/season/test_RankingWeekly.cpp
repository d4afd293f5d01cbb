/*
 * Checks the weekly ranking steps on small hand-built leagues: grading a week's game, averaging
 * opponents' win percentages, the computer rating and the blended championship value. Each test
 * creates its league first, sets places and ratings through the league's static accessors, calls
 * the modRanking step and reads the outcome from the same rank rows or from a PollInputs. Games go
 * through AddGame into the global week schedule, which the ranking code shares.
 */
#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "season/clsTeamStanding.h"

#include <gtest/gtest.h>

#include <memory>

using ranking_test::RankingLeague;

namespace {

// The counter is not reset between tests, so ids from AddGame stay unique for the whole run.
std::int32_t g_lNextGame = 1;

// A game of week W between two teams; played when either side scored.
void AddGame(int W, int iAway, int iHome, int iAwayScore, int iHomeScore, bool bPlayed = true) {
    auto p = std::make_shared<clsSchedule>();
    p->GameId = g_lNextGame++;
    p->AwayId = static_cast<std::int16_t>(iAway);
    p->HomeId = static_cast<std::int16_t>(iHome);
    p->SetAwayScore(1, static_cast<std::int16_t>(iAwayScore));
    p->SetHomeScore(1, static_cast<std::int16_t>(iHomeScore));
    p->lPOG = bPlayed ? 1 : 0;
    modGlobals::g_oWeekSchedule[static_cast<std::int16_t>(W)].Add(p);
    // Besides the week's list, both teams record the game's id for that week, so the game can be
    // reached from a team and a week, which is what GradeTeamWeek is given.
    RankingLeague::Team(iAway).SetGame(static_cast<std::int16_t>(W), p->GameId);
    RankingLeague::Team(iHome).SetGame(static_cast<std::int16_t>(W), p->GameId);
}

} // namespace

TEST(RankingWeekly, TheWeeksGameIsGradedByLastWeeksPlaceAndTheMargin) {
    RankingLeague league(6);
    RankingLeague::Rank(3).MediaPollRank = 3;
    RankingLeague::Rank(4).MediaPollRank = 40;
    RankingLeague::Rank(6).MediaPollRank = 12;
    AddGame(5, 1, 3, 14, 35); // beaten 35-14 by the third team
    AddGame(5, 2, 4, 14, 35); // beaten 35-14 by the 40th team
    AddGame(5, 5, 6, 30, 10); // a 20-point win at the 12th team
    modRanking::PollInputs in;
    struct Case {
        int iTeam, iGrade, iResult;
    };
    // Teams 1 and 2 lose by the same 21 points, so the opponent's place alone separates grade 4
    // from grade 0. Team 3's win over team 1, given no place here, earns grade 0 but still counts
    // as result 1.
    for (const auto& c : {Case{1, 4, -1}, Case{2, 0, -1}, Case{5, 4, 1}, Case{3, 0, 1}}) {
        modRanking::GradeTeamWeek(RankingLeague::Team(c.iTeam), 5, in);
        EXPECT_EQ(in.aiGrade[static_cast<std::size_t>(c.iTeam)], c.iGrade) << c.iTeam;
        EXPECT_EQ(in.aiResult[static_cast<std::size_t>(c.iTeam)], c.iResult) << c.iTeam;
    }
    // A bye: nothing to grade, even with a game the week before.
    in.aiResult[1] = 7;
    // The planted 7 and the grade 4 left from week 5 both have to be overwritten with 0, since the
    // same inputs are reused.
    modRanking::GradeTeamWeek(RankingLeague::Team(1), 6, in);
    EXPECT_EQ(in.aiGrade[1], 0);
    EXPECT_EQ(in.aiResult[1], 0);
}

TEST(RankingWeekly, WeekTwentyOneGradesTheLatestPostseasonGame) {
    RankingLeague league(3);
    RankingLeague::Rank(2).MediaPollRank = 2;
    RankingLeague::Rank(3).MediaPollRank = 25;
    AddGame(17, 1, 3, 20, 10);
    AddGame(19, 1, 2, 7, 10);
    modRanking::PollInputs in;
    // Neither game is in week 21 itself. The result of -1 shows that the loss in week 19 was taken
    // and not the win in week 17.
    modRanking::GradeTeamWeek(RankingLeague::Team(1), 21, in);
    EXPECT_EQ(in.aiResult[1], -1);
    EXPECT_EQ(in.aiGrade[1], 5);
}

TEST(RankingWeekly, OpponentsAveragesCountEveryScheduledGame) {
    RankingLeague league(5);
    RankingLeague::Rank(2).WinPercent = 1;
    RankingLeague::Rank(3).WinPercent = 0.5;
    RankingLeague::Rank(5).OppWinPer = 9; // cleared by mode 1: no games
    AddGame(1, 1, 2, 10, 20);
    AddGame(9, 3, 1, 0, 0, false); // not played yet: still counts
    AddGame(1, 3, 4, 10, 20);
    // Mode 1 has to run first, because mode 2 averages the OppWinPer values that mode 1 stores.
    modRanking::SetOpponentWinPercents(1);
    modRanking::SetOpponentWinPercents(2);
    struct Case {
        int iTeam;
        double dOpp, dOppOpp;
    };
    // Team 1 meets teams 2 and 3, giving (1 + 0.5) / 2 = 0.75 with the unplayed game included.
    // Team 3 meets teams 1 and 4, so its second-level average is (0.75 + 0.5) / 2 = 0.625.
    for (const auto& c : {Case{1, 0.75, 0}, Case{2, 0, 0.75}, Case{3, 0, 0.625}, Case{4, 0.5, 0}, Case{5, 0, 0}}) {
        EXPECT_DOUBLE_EQ(RankingLeague::Rank(c.iTeam).OppWinPer, c.dOpp) << c.iTeam;
        EXPECT_DOUBLE_EQ(RankingLeague::Rank(c.iTeam).OppOppWinPer, c.dOppOpp) << c.iTeam;
    }
}

TEST(RankingWeekly, ComputerRatingCapsTheMarginAtThirtyFive) {
    RankingLeague league(3);
    modGlobals::g_oConfig->iWeek = 5;
    AddGame(4, 1, 2, 52, 0);
    AddGame(5, 3, 1, 0, 0, false); // not played: not counted
    RankingLeague::Rank(1).RPIValue = 0.6;
    RankingLeague::Rank(2).RPIValue = 0.4;
    RankingLeague::Rank(1).SchedStr = 0.5;
    RankingLeague::Team(1).TeamStanding()->TotalWins = 1;
    RankingLeague::Team(2).TeamStanding()->TotalLosses = 1;
    modRanking::SetComputerRating(1);
    modRanking::SetComputerRating(2);
    const double dWin = 35 * 0.8 * 0.8;   // (1 - (0.6 - 0.4))^2
    const double dLoss = -35 * 0.8 * 0.8; // (1 - (0.6 - 0.4))^2 from the loser's side
    // The margin of 52 counts as 35, so dWin is 22.4 and the sum is 36 + 11.2 + 0.8 + 6.5 + 19.8 =
    // 74.3. The loser gets 16 - 11.2 + 18 = 22.8; its factor before 1.8 is 10 where the teams
    // without a loss have 11.
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(1).CPValue, 100 * 0.36 + dWin / 2 + 0.8 + 0.5 * 13 + 11 * 1.8);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(2).CPValue, 100 * 0.16 + dLoss / 2 + 10 * 1.8);
    // Without a played game the average is 0.
    modRanking::SetComputerRating(3);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(3).CPValue, 11 * 1.8);
}

TEST(RankingWeekly, ChampionshipSeriesBlendsPointsAndTheComputerTop25) {
    RankingLeague league(2);
    RankingLeague::Rank(1).CoachPollVotes = 1525;
    RankingLeague::Rank(1).MediaPollVotes = 1625;
    RankingLeague::Rank(1).CPCSRank = 1;
    RankingLeague::Rank(1).DMCSRank = 2;
    RankingLeague::Rank(2).CoachPollVotes = 762.5;
    RankingLeague::Rank(2).CPCSRank = 26;
    modRanking::RankDMCS();
    // Team 1's votes earn the full 0.8 for the two polls. Team 2 has half of 1525 in one poll, 0.5
    // x 0.4 = 0.2, and its computer place of 26 lies outside the top 25 and adds nothing.
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(1).DMCSValue, 0.8 + 0.2);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(2).DMCSValue, 0.2);
    // The old place 2 is kept as the previous one before the new order puts team 1 first.
    EXPECT_EQ(RankingLeague::Rank(1).PrevDMCSRank, 2);
    EXPECT_EQ(RankingLeague::List().GetDMCSPoll(1), 1);
}
