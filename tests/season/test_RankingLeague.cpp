/*
 * Runs the ranking code of modRanking against whole leagues held in modGlobals and checks what it
 * leaves behind. The first test takes a freshly built league, compares the orders in
 * clsRankingList with the rank fields of the clsRanking records, then repeats this after one
 * weekly pass. The second builds a four-team league per postseason format and reads the champion
 * flag from the team standings after a pass in week 21. A league object has to be alive before
 * anything here touches modGlobals.
 */
#include "season/modRanking.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "season/clsRankingList.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "season/ScheduleFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using Getter = std::int16_t (clsRankingList::*)(std::int16_t) const;

// Every team exactly once at places 1 to N, and the record's rank agrees.
void ExpectEachTeamOnce(Getter get, std::int16_t clsRanking::*pRank, const char* sName) {
    const auto& list = *modGlobals::g_oRankings;
    const int N = modGlobals::g_oTeams->Count();
    std::set<int> seen;
    // N places that hold N different existing teams form a complete order, so a team missing from
    // it shows up as a duplicate or an unknown id at another place.
    for (int r = 1; r <= N; ++r) {
        const std::int16_t t = (list.*get)(static_cast<std::int16_t>(r));
        // A failed ASSERT returns from this helper only; the test goes on with its next order.
        ASSERT_TRUE(modGlobals::g_oTeams->Exists(t)) << sName << " place " << r;
        EXPECT_TRUE(seen.insert(t).second) << sName << " team " << t;
        EXPECT_EQ(list.ItemById(t).get()->*pRank, r) << sName << " team " << t;
    }
    // The place after the last must read 0, so a reader can stop there and no stale id trails the
    // order.
    EXPECT_EQ((list.*get)(static_cast<std::int16_t>(N + 1)), 0) << sName;
}

} // namespace

TEST(RankingLeague, ANewLeagueStartsRankedAndAWeekPassKeepsEveryOrderWhole) {
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    using L = clsRankingList;
    using R = clsRanking;
    // No ranking call comes before these checks, so the six orders have to be filled by building
    // the league.
    ExpectEachTeamOnce(&L::GetMediaPoll, &R::MediaPollRank, "media");
    ExpectEachTeamOnce(&L::GetCoachPoll, &R::CoachPollRank, "coaches");
    ExpectEachTeamOnce(&L::GetTalentRank, &R::TalentRank, "talent");
    ExpectEachTeamOnce(&L::GetPresTalentRank, &R::PresTalentRank, "prestige-talent");
    ExpectEachTeamOnce(&L::GetScheduleRank, &R::SchedRank, "schedule");
    ExpectEachTeamOnce(&L::GetRecruitRank, &R::RecruitRank, "recruit");
    // The first team has points; predicted places run 1, 2, 3 ... per conference.
    const auto& list = *modGlobals::g_oRankings;
    // The bound lies just under 1592.5, the lowest first-place total that the votes test accepts
    // for the media poll.
    EXPECT_GT(list.ItemById(list.GetMediaPoll(1))->MediaPollVotes, 1590);
    // A conference met for the first time reads 0 here, so its best team must have ConfRank 1.
    // Media poll teams from conferences A, B, A must carry places 1, 1, 2.
    std::map<int, int> lastPlace;
    for (int r = 1; r <= modGlobals::g_oTeams->Count(); ++r) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(list.GetMediaPoll(static_cast<std::int16_t>(r)));
        const int iPlace = list.ItemById(pTeam->Id)->ConfRank;
        EXPECT_EQ(iPlace, lastPlace[pTeam->iConference] + 1) << "team " << pTeam->Id;
        lastPlace[pTeam->iConference] = iPlace;
    }
    for (int i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        EXPECT_GE(pTeam->iFanInterest, 30);
        EXPECT_LE(pTeam->iFanInterest, 100);
    }
    // A weekly pass in week 4 before any game: everything is ranked once more.
    modGlobals::g_oConfig->iWeek = 4;
    // RPI, computer and championship series orders are checked only after this pass, not on the
    // new league.
    modRanking::UpdateWeeklyRankings();
    ExpectEachTeamOnce(&L::GetMediaPoll, &R::MediaPollRank, "media after the pass");
    ExpectEachTeamOnce(&L::GetCoachPoll, &R::CoachPollRank, "coaches after the pass");
    ExpectEachTeamOnce(&L::GetRPIRank, &R::RPIRank, "RPI");
    ExpectEachTeamOnce(&L::GetComputerPoll, &R::CPCSRank, "computer");
    ExpectEachTeamOnce(&L::GetDMCSPoll, &R::DMCSRank, "championship series");
    ExpectEachTeamOnce(&L::GetScheduleRank, &R::SchedRank, "schedule after the pass");
}

TEST(RankingLeague, WeekTwentyOneNamesTheNationalChampionByTheFormat) {
    struct Case {
        int iPostseason;
        const char* sRows; // postseason rows of the 2010 season
        int iChampion;     // 0: nobody
    };
    // The 2009 winner in the first case must be ignored: the season is 2010, so team 3 wins and
    // not team 2. The last case names nobody although team 4 leads both polls, so the fallback to
    // the coaches poll belongs to format 0.
    const std::vector<Case> cases{
        {0, "INSERT INTO BowlGames (Id, Name, DMCS) VALUES (7, 'Title', 4);"
            "INSERT INTO BowlHistory (BowlId, Year, Winner) VALUES (7, 2009, 2), (7, 2010, 3);",
         3},
        // The title bowl without a winner row for the season: nobody.
        {0, "INSERT INTO BowlGames (Id, Name, DMCS) VALUES (7, 'Title', 4);", 0},
        // No title bowl at all: the coaches poll's first team.
        {0, "", 4},
        {1, "INSERT INTO Playoffs (TeamId, Week, Year, Win) VALUES (1, 21, 2010, 0), (2, 21, 2010, 1);", 2},
        {2, "", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        season_test::ScheduleLeague league;
        // The tables are emptied first so that the rows of this case are the only ones the
        // champion can come from.
        league.Db().ExecuteScript("DELETE FROM BowlGames; DELETE FROM BowlHistory; DELETE FROM Playoffs;");
        league.Db().ExecuteScript(c.sRows);
        league.AddConference(1, 4);
        league.AddTeams(1, 1, 4);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Postseason");
        cfg.iWeek = 21;
        cfg.iPostseason = static_cast<std::int16_t>(c.iPostseason);
        // Team 4 leads both polls from last week; nobody played.
        for (int r = 1; r <= 4; ++r) {
            // Rank 1 goes to team 4 and rank 4 to team 1, so a poll leader can't be mistaken for
            // the first team of the list.
            const auto t = static_cast<std::int16_t>(5 - r);
            modGlobals::g_oRankings->SetCoachPoll(static_cast<std::int16_t>(r), t);
            modGlobals::g_oRankings->SetMediaPoll(static_cast<std::int16_t>(r), t);
            modGlobals::g_oRankings->ItemById(t)->CoachPollRank = static_cast<std::int16_t>(r);
            modGlobals::g_oRankings->ItemById(t)->MediaPollRank = static_cast<std::int16_t>(r);
        }
        modRanking::UpdateWeeklyRankings();
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(modGlobals::g_oTeams->ItemById(t)->TeamStanding()->iNatChamp, t == c.iChampion ? 1 : 0)
                << "case " << i << " team " << t;
    }
}
