/*
 * Checks the values a clsTeamStanding derives from its counters, and the rank passes of modRanking
 * that sort teams by one value. The standing tests fill a record by hand and read margins,
 * percentages, the ring of the last four results and the record grade. The category tests write a
 * value on each ranking record, run a pass and compare both the rank fields and the kept order.
 * Ties matter throughout, because teams with equal values must stay in list order.
 */
#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "season/clsTeamStanding.h"

#include <gtest/gtest.h>

#include <vector>

using ranking_test::RankingLeague;

namespace {

// Games are not passed in: the averages divide by wins plus losses, so both must be given for
// points to make sense.
clsTeamStanding Record(int iWins, int iLosses, int iFor, int iAgainst, int iConfWins = 0, int iConfLosses = 0) {
    clsTeamStanding s;
    s.TotalWins = static_cast<std::int16_t>(iWins);
    s.TotalLosses = static_cast<std::int16_t>(iLosses);
    s.PtsFor = static_cast<std::int16_t>(iFor);
    s.PtsAllowed = static_cast<std::int16_t>(iAgainst);
    s.ConfWins = static_cast<std::int16_t>(iConfWins);
    s.ConfLosses = static_cast<std::int16_t>(iConfLosses);
    return s;
}

// Books results the way the post-game bookkeeping does: the next ring slot.
void Book(clsTeamStanding& s, bool bWon) {
    // The slots run from 1 to 4 and a fresh standing starts at 0, so the first result goes to slot
    // 1 and the one after slot 4 goes to slot 1 again.
    s.GameIndex = static_cast<std::int16_t>(s.GameIndex + 1 > 4 ? 1 : s.GameIndex + 1);
    // The index moves before the write, so GameIndex names the slot of the newest result.
    s.SetLastFour(s.GameIndex, bWon ? clsTeamStanding::kRingWin : clsTeamStanding::kRingLoss);
}

} // namespace

TEST(RankingStanding, BeforeTheFirstGameEveryDerivedValueIsZero) {
    // The grade depends on the week in the global config, so a league has to exist even though the
    // standing belongs to no team.
    RankingLeague league(1);
    const clsTeamStanding s;
    // With no games played, each ratio would divide by zero; 0 is the agreed answer.
    EXPECT_EQ(s.GetAveMargin(), 0);
    EXPECT_EQ(s.GetOverallWinPercent(), 0);
    EXPECT_EQ(s.GetPPG(), 0);
    EXPECT_EQ(s.GetPPGAllowed(), 0);
    EXPECT_EQ(s.GetConfWinPercent(), 0);
    EXPECT_EQ(s.GetRecordGrade(0), 0);
    EXPECT_EQ(s.GetRecordGrade(1), 0);
    EXPECT_EQ(s.ReturnLastFourRecord(), "0-0");
}

TEST(RankingStanding, RatiosAndMarginRoundHalvesToEven) {
    // 3 games, 100 for, 94 against: margin 2.0; 2 games 15-10: 2.5; 4 games with 1 point: 0.25 -> 0.2.
    EXPECT_DOUBLE_EQ(Record(2, 1, 100, 94).GetAveMargin(), 2.0);
    EXPECT_DOUBLE_EQ(Record(1, 1, 15, 10).GetAveMargin(), 2.5);
    EXPECT_DOUBLE_EQ(Record(2, 2, 41, 40).GetAveMargin(), 0.2);
    // -1 / 4 = -0.25 goes to -0.2, the even neighbor, just as 0.25 goes to 0.2. Rounding halves
    // away from zero would give 0.3 on either side.
    EXPECT_DOUBLE_EQ(Record(2, 2, 40, 41).GetAveMargin(), -0.2);
    EXPECT_DOUBLE_EQ(Record(3, 1, 100, 60).GetOverallWinPercent(), 0.75);
    EXPECT_DOUBLE_EQ(Record(3, 1, 100, 60).GetPPG(), 25);
    EXPECT_DOUBLE_EQ(Record(3, 1, 100, 60).GetPPGAllowed(), 15);
    // The conference record of 1-3 counts here, not the overall 3-1.
    EXPECT_DOUBLE_EQ(Record(3, 1, 100, 60, 1, 3).GetConfWinPercent(), 0.25);
}

TEST(RankingStanding, TheFifthResultOverwritesTheFirstSlot) {
    clsTeamStanding s;
    for (bool bWon : {true, true, false, true, false})
        Book(s, bWon);
    EXPECT_EQ(s.GameIndex, 1);
    const std::vector<int> ring{s.GetLastFour(1), s.GetLastFour(2), s.GetLastFour(3), s.GetLastFour(4)};
    // Slots 1 to 4 first hold win, win, loss, win. The fifth result, a loss, replaces slot 1,
    // which leaves 2, 1, 2, 1 with 1 for a win and 2 for a loss.
    EXPECT_EQ(ring, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(s.ReturnLastFourRecord(), "2-2");
    // A slot outside 1 to 4 reads 0, which is neither a win nor a loss.
    EXPECT_EQ(s.GetLastFour(0), 0);
    EXPECT_EQ(s.GetLastFour(5), 0);
}

TEST(RankingStanding, RecordGradeByGamesFlagAndWeek) {
    RankingLeague league(1);
    struct Case {
        clsTeamStanding s;
        int iOverall, iWeek, iConfChamp;
        double dGrade;
    };
    // The conference share counts 1000, so 2-2 gives 500 whether the team is 6-0 or 1-5 overall.
    // The tie-breaks are the win share, less losses / 10000, plus the point difference / 10000:
    // 2-1 with 60-70 adds 2/3 - 0.0001 - 0.001. A 7-1 champion has 875 and reaches 1875 from week
    // 17.
    const std::vector<Case> cases{
        // 4 or more games, flag 0: conference fraction alone.
        {Record(6, 0, 200, 50, 2, 2), 0, 10, 0, 500},
        {Record(1, 5, 50, 200, 2, 2), 0, 10, 0, 500},
        // The overall flag adds the record and points as small tie-breaks.
        {Record(6, 0, 200, 50, 2, 2), 1, 10, 0, 500 + 1 + 150 / 10000.0},
        // Under 4 games the same tie-breaks, flag or not.
        {Record(2, 1, 60, 70, 1, 0), 0, 4, 0, 1000 + 2 / 3.0 - 1 / 10000.0 - 10 / 10000.0},
        // The champion's 1000 from week 17 on, not before.
        {Record(10, 2, 300, 200, 7, 1), 0, 16, 1, 875},
        {Record(10, 2, 300, 200, 7, 1), 0, 17, 1, 1875},
        {Record(10, 2, 300, 200, 7, 1), 0, 17, 0, 875},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A copy is taken because the champion flag is written into the standing and the table is
        // const.
        auto c = cases[i];
        c.s.iConfChamp = static_cast<std::int16_t>(c.iConfChamp);
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(c.iWeek);
        EXPECT_DOUBLE_EQ(c.s.GetRecordGrade(static_cast<std::int16_t>(c.iOverall)), c.dGrade) << "case " << i;
    }
}

TEST(RankingCategory, EqualValuesKeepTheRankingListOrder) {
    RankingLeague league(5);
    // The test sets no offense values, so the five teams tie and a sort that swaps equals would
    // show at once.
    modRanking::RankTeamsByCategory("Offense");
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(RankingLeague::Rank(i).OffenseRank, i);
    // No order is kept for offense or defense.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(RankingLeague::List().GetTalentRank(static_cast<std::int16_t>(i)), 0);
}

TEST(RankingCategory, EachCategoryRanksItsValueAndKeepsItsOrder) {
    RankingLeague league(4);
    struct Case {
        const char* sCategory;
        // Pointers to members let one loop write the value, read the rank and call the getter of
        // each category.
        double clsRanking::*pValue;
        std::int16_t clsRanking::*pRank;
        std::int16_t (clsRankingList::*Get)(std::int16_t) const;
    };
    using R = clsRanking;
    using L = clsRankingList;
    const std::vector<Case> cases{
        {"Media Poll", &R::MediaPollValue, &R::MediaPollRank, &L::GetMediaPoll},
        {"Coach Poll", &R::CoachPollValue, &R::CoachPollRank, &L::GetCoachPoll},
        {"Schedule", &R::SchedStr, &R::SchedRank, &L::GetScheduleRank},
        {"RPI", &R::RPIValue, &R::RPIRank, &L::GetRPIRank},
        {"CPURank", &R::CPValue, &R::CPCSRank, &L::GetComputerPoll},
        {"DMCSRank", &R::DMCSValue, &R::DMCSRank, &L::GetDMCSPoll},
        {"Recruit", &R::RecruitClassPts, &R::RecruitRank, &L::GetRecruitRank},
        {"PresTalent", &R::PresTalentPoints, &R::PresTalentRank, &L::GetPresTalentRank},
        {"Talent", &R::TalentPoints, &R::TalentRank, &L::GetTalentRank},
        // A misspelt category ranks talent.
        {"talent", &R::TalentPoints, &R::TalentRank, &L::GetTalentRank},
    };
    // Values 10, 40, 40, 30: team 2 before team 3 on the tie.
    const double adValues[] = {0, 10, 40, 40, 30};
    for (const auto& c : cases) {
        for (int t = 1; t <= 4; ++t)
            RankingLeague::Rank(t).*c.pValue = adValues[t];
        modRanking::RankTeamsByCategory(c.sCategory);
        EXPECT_EQ(RankingLeague::Rank(1).*c.pRank, 4) << c.sCategory;
        EXPECT_EQ(RankingLeague::Rank(2).*c.pRank, 1) << c.sCategory;
        EXPECT_EQ(RankingLeague::Rank(3).*c.pRank, 2) << c.sCategory;
        EXPECT_EQ(RankingLeague::Rank(4).*c.pRank, 3) << c.sCategory;
        // The order is the inverse of the ranks: ranks 4, 1, 2, 3 of teams 1 to 4 become teams 2,
        // 3, 4, 1 by place.
        const std::vector<int> order{(RankingLeague::List().*c.Get)(1), (RankingLeague::List().*c.Get)(2),
                                     (RankingLeague::List().*c.Get)(3), (RankingLeague::List().*c.Get)(4)};
        EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1})) << c.sCategory;
        EXPECT_EQ((RankingLeague::List().*c.Get)(5), 0) << c.sCategory;
    }
}

TEST(RankingCategory, DefenseRanksTheFewestYardsAllowedFirst) {
    RankingLeague league(3);
    RankingLeague::Rank(1).DefenseYards = 350;
    // Zero is ranked as the lowest value and not skipped as missing, so this team comes first.
    RankingLeague::Rank(2).DefenseYards = 0; // no games yet
    RankingLeague::Rank(3).DefenseYards = 280.5;
    modRanking::RankTeamsByCategory("Defense");
    EXPECT_EQ(RankingLeague::Rank(2).DefenseRank, 1);
    EXPECT_EQ(RankingLeague::Rank(3).DefenseRank, 2);
    EXPECT_EQ(RankingLeague::Rank(1).DefenseRank, 3);
}

TEST(RankingCategory, PrestigeTalentWeighsTalentAgainstTheBestTeam) {
    RankingLeague league(3);
    // Best talent 399.6 rounds to 400.
    const double adTalent[] = {0, 399.6, 200, 100};
    const double adPrestige[] = {0, 40, 80, 60};
    for (int t = 1; t <= 3; ++t) {
        RankingLeague::Rank(t).TalentPoints = adTalent[t];
        RankingLeague::Team(t).dPrestige = adPrestige[t];
    }
    // Talent is ranked before each combined pass, since the combined points are scaled by the best
    // team's talent.
    modRanking::RankTeamsByCategory("Talent");
    modRanking::RankPrestigeTalent();
    // Talent is worth up to 25 points and prestige counts three quarters: 40 * 0.75 = 30. The
    // totals are 54.975, 72.5 and 51.25, so team 2 leads although team 1 has the most talent.
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(1).PresTalentPoints, 399.6 / 400 * 25 + 30);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(2).PresTalentPoints, 12.5 + 60);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(3).PresTalentPoints, 6.25 + 45);
    EXPECT_EQ(RankingLeague::List().GetPresTalentRank(1), 2);
    // With no talent anywhere the talent term is 0.
    for (int t = 1; t <= 3; ++t)
        RankingLeague::Rank(t).TalentPoints = 0;
    modRanking::RankTeamsByCategory("Talent");
    modRanking::RankPrestigeTalent();
    // The best talent is now 0 and must not be used as a divisor; what remains is 80 * 0.75 = 60.
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(2).PresTalentPoints, 60);
}

TEST(RankingCategory, PrestigeOrderKeepsTeamListOrderOnTies) {
    RankingLeague league(4);
    const double adPrestige[] = {0, 50, 70, 50, 90};
    for (int t = 1; t <= 4; ++t)
        RankingLeague::Team(t).dPrestige = adPrestige[t];
    std::vector<std::int16_t> order;
    modRanking::SortTeamsByPrestige(order);
    // Slot 0 is a filler, so the index is the place. Teams 1 and 3 share a prestige of 50 and keep
    // their list order.
    EXPECT_EQ(order, (std::vector<std::int16_t>{0, 4, 2, 1, 3}));
}
