#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "platform/Random.h"
#include "season/clsTeamStanding.h"

#include <gtest/gtest.h>

#include <vector>

using ranking_test::RankingLeague;

namespace {

// Sixty teams whose last media poll ranked team i at place i, with the same
// talent, prestige and schedule, so only the week's results separate them.
class PollLeague : public RankingLeague {
public:
    PollLeague() : RankingLeague(60) {
        for (int i = 1; i <= 60; ++i) {
            auto& r = Rank(i);
            r.MediaPollRank = static_cast<std::int16_t>(i);
            r.SchedRank = 40;
            List().SetMediaPoll(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
            Team(i).dPrestige = 50;
            in.aiMajor[static_cast<std::size_t>(i)] = 1;
        }
    }
    void Result(int iTeam, int iResult, int iGrade) {
        in.aiResult[static_cast<std::size_t>(iTeam)] = static_cast<std::int16_t>(iResult);
        in.aiGrade[static_cast<std::size_t>(iTeam)] = static_cast<std::int16_t>(iGrade);
    }
    static void Losses(int iTeam, int iLosses) { Team(iTeam).TeamStanding()->TotalLosses = static_cast<std::int16_t>(iLosses); }
    static void AllLosses(int iLosses) {
        for (int i = 1; i <= 60; ++i) Losses(i, iLosses);
    }
    // The media poll's first places after a run in week W with scripted draws.
    std::vector<int> Run(int W, std::vector<double> draws = {}, int iPlaces = 10) {
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(W);
        platform::ScriptedRandom rnd(std::move(draws));
        platform::RandomSourceScope scope(rnd);
        modRanking::UpdatePollRanking(1, in);
        EXPECT_EQ(rnd.Remaining(), 0u);
        std::vector<int> top;
        for (int i = 1; i <= iPlaces; ++i)
            top.push_back(List().GetMediaPoll(static_cast<std::int16_t>(i)));
        return top;
    }
    modRanking::PollInputs in;
};

} // namespace

TEST(PollRanking, AWinnerClimbsByTheQualityOfTheWin) {
    PollLeague league;
    league.Result(15, 1, 5); // beat a top-four team: category 3, 5 to 6 places from 10-19 early on
    // Teams passed win their places back on their own turn unless the climber
    // has a better record.
    for (int i = 9; i <= 14; ++i)
        PollLeague::Losses(i, 2);
    const auto top = league.Run(3, {ranking_test::Draw(6, 5, 6)}, 16);
    EXPECT_EQ(top, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 15, 9, 10, 11, 12, 13, 14, 16}));
    EXPECT_EQ(RankingLeague::Rank(15).MediaPollRank, 9);
    EXPECT_EQ(RankingLeague::Rank(9).MediaPollRank, 10);
}

TEST(PollRanking, TheTopTenHoldsAWinnerBehindAnotherWinner) {
    struct Case {
        bool bFourthWon; // a win over a grade-1 team, or no game
        std::vector<int> top;
    };
    const std::vector<Case> cases{
        {true, {1, 2, 3, 4, 5, 6}},
        {false, {1, 5, 2, 3, 4, 6}},
    };
    for (const auto& c : cases) {
        PollLeague league;
        for (int i = 2; i <= 4; ++i)
            PollLeague::Losses(i, 2);
        league.Result(5, 1, 4); // category 3 from the top ten: 3 places, restrained
        if (c.bFourthWon)
            league.Result(4, 1, 1);
        EXPECT_EQ(league.Run(3, {}, 6), c.top) << c.bFourthWon;
    }
}

TEST(PollRanking, ALoserWhoseDropIsRefusedStillEndsBelowItsOldPlace) {
    PollLeague league;
    PollLeague::Losses(2, 1);
    PollLeague::Losses(3, 3); // two losses more: the major loser may not fall behind it
    league.Result(2, -1, 0);
    EXPECT_EQ(league.Run(3, {}, 4), (std::vector<int>{1, 3, 2, 4}));
}

TEST(PollRanking, InWeekSixteenNoTeamDropsMoreThanFourPlaces) {
    struct Case {
        int W;
        int iPlace;
        std::vector<double> draws; // the loser met again further down draws its base there
    };
    // Week 16: 2 + 5 for four losses + 1 outside the majors, cut to 4. In the
    // final poll the same loser drops 7 + 5 + 1 places.
    for (const auto& c : {Case{16, 5, {}}, Case{21, 14, {ranking_test::Draw(6, 6, 7)}}}) {
        PollLeague league;
        PollLeague::AllLosses(1); // too few for the others to drop or to climb
        PollLeague::Losses(1, 4);
        league.in.aiMajor[1] = 0;
        league.Result(1, -1, -1);
        const auto top = league.Run(c.W, c.draws, 16);
        int iPlace = 0;
        for (std::size_t i = 0; i < top.size(); ++i)
            if (top[i] == 1) iPlace = static_cast<int>(i) + 1;
        EXPECT_EQ(iPlace, c.iPlace) << "week " << c.W;
    }
}

TEST(PollRanking, WeakSchedulesSinkOutOfTheTopFive) {
    struct Case {
        std::vector<std::pair<int, int>> sinkers; // team, schedule rank
        std::vector<int> top;
    };
    const std::vector<Case> cases{
        {{{1, 95}}, {2, 3, 4, 5, 6, 1, 7}},
        // Only the higher one sinks; the other moves up as it is passed.
        {{{1, 95}, {3, 92}}, {2, 3, 4, 5, 6, 1, 7}},
    };
    for (const auto& c : cases) {
        PollLeague league;
        PollLeague::AllLosses(1);
        for (int i = 1; i <= 60; ++i) RankingLeague::Rank(i).SchedRank = 85;
        for (auto [iTeam, iSR] : c.sinkers) RankingLeague::Rank(iTeam).SchedRank = static_cast<std::int16_t>(iSR);
        EXPECT_EQ(league.Run(20, {}, 7), c.top);
    }
}

TEST(PollRanking, TheFinalPollPutsTheNationalChampionFirst) {
    PollLeague league;
    PollLeague::AllLosses(1);
    RankingLeague::Team(3).TeamStanding()->iNatChamp = 1;
    EXPECT_EQ(league.Run(21, {}, 4), (std::vector<int>{3, 2, 1, 4}));
}

TEST(PollRanking, EqualScoresBelowTheTopThirtyKeepLastWeeksOrder) {
    PollLeague league;
    league.Result(45, 1, 0); // a win over a weak team: no bonus, no place
    league.Result(50, -1, 1); // a loss: 30 points less
    const auto top = league.Run(3, {}, 60);
    // The loser sits last by score before the drop looks at the top fifty.
    EXPECT_EQ(top[44], 45);
    EXPECT_EQ(top[59], 50);
    EXPECT_EQ(top[49], 51);
}

TEST(PollVotes, PointsFadeFromTheStartingShareToZero) {
    RankingLeague league(30);
    for (int i = 1; i <= 30; ++i) {
        RankingLeague::List().SetMediaPoll(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
        RankingLeague::List().SetCoachPoll(static_cast<std::int16_t>(i), static_cast<std::int16_t>(31 - i));
    }
    // Every draw the highest of its range: shares start at 992 and fall fastest.
    platform::ScriptedRandom rnd(std::vector<double>(2 + 2 * 30, 0.9999));
    platform::RandomSourceScope scope(rnd);
    modRanking::SetPollVotes();
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(1).MediaPollVotes, 992 * 1.625);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(30).CoachPollVotes, 992 * 1.525);
    // 992 - 4x45 - 6x55 - 6x45 - 3x55 = 47 at rank 20, below 0 from rank 21 on.
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(20).MediaPollVotes, 47 * 1.625);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(21).MediaPollVotes, 0);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(30).MediaPollVotes, 0);
    EXPECT_DOUBLE_EQ(RankingLeague::Rank(10).CoachPollVotes, 0);
}

TEST(PollVotes, TheFirstTeamsPointsStayInTheirRange) {
    RankingLeague league(60);
    for (int i = 1; i <= 60; ++i) {
        RankingLeague::List().SetMediaPoll(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
        RankingLeague::List().SetCoachPoll(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i));
    }
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Randomize(seed);
        modRanking::SetPollVotes();
        EXPECT_GE(RankingLeague::Rank(1).MediaPollVotes, 1592.5);
        EXPECT_LE(RankingLeague::Rank(1).MediaPollVotes, 1612);
        EXPECT_GE(RankingLeague::Rank(1).CoachPollVotes, 1494.5);
        EXPECT_LE(RankingLeague::Rank(1).CoachPollVotes, 1512.8);
        for (int i = 2; i <= 60; ++i) {
            EXPECT_LE(RankingLeague::Rank(i).MediaPollVotes, RankingLeague::Rank(i - 1).MediaPollVotes);
            EXPECT_GE(RankingLeague::Rank(i).MediaPollVotes, 0);
        }
    }
}
