// A small league played from the first week to the end of the regular season:
// the weekly passes keep every ranking whole, week 13 names the finalists to
// the user, week 16 stores the national and conference teams and the winners.
#include "season/modRanking.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "season/clsRankingList.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Getter = std::int16_t (clsRankingList::*)(std::int16_t) const;

// Asks for the team at each rank from 1 to N and collects the answers in a set, where a repeated
// team shows up as a missing one: ranks giving 3, 1, 1, 2 leave three entries instead of four.
void ExpectEachTeamOnce(Getter get, const char* sName, int iWeek) {
    const int N = modGlobals::g_oTeams->Count();
    std::set<int> seen;
    for (int r = 1; r <= N; ++r)
        seen.insert(((*modGlobals::g_oRankings).*get)(static_cast<std::int16_t>(r)));
    EXPECT_EQ(static_cast<int>(seen.size()), N) << sName << " after week " << iWeek;
    // The size alone would accept 3, 1, 0, 2, so a rank without a team is checked for separately.
    EXPECT_FALSE(seen.count(0)) << sName << " after week " << iWeek;
}

} // namespace

TEST(AwardSeason, ASmallLeagueNamesFinalistsInWeekThirteenAndWinnersInWeekSixteen) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    cfg.SetStage("Season");
    cfg.iWeek = 1;
    // The computer runs the user's game plans and depth chart, as for everybody else.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    modRanking::SetPreseasonWatchLists();
    while (cfg.iWeek < 16) {
        // SimWeek moves cfg.iWeek on, so the week just played is kept for the checks and their
        // messages.
        const int iWeek = cfg.iWeek;
        modSimEngine::SimWeek();
        // This also ends the loop: a week that does not advance would otherwise be played again
        // without end.
        ASSERT_EQ(cfg.iWeek, iWeek + 1) << (host.Messages().empty() ? "" : host.Messages().back());
        ExpectEachTeamOnce(&clsRankingList::GetMediaPoll, "media", iWeek);
        ExpectEachTeamOnce(&clsRankingList::GetCoachPoll, "coaches", iWeek);
        ExpectEachTeamOnce(&clsRankingList::GetScheduleRank, "schedule", iWeek);
        ExpectEachTeamOnce(&clsRankingList::GetRPIRank, "RPI", iWeek);
        // These two rankings are held to the rule only from week 4 on.
        if (iWeek >= 4) {
            ExpectEachTeamOnce(&clsRankingList::GetComputerPoll, "computer", iWeek);
            ExpectEachTeamOnce(&clsRankingList::GetDMCSPoll, "championship series", iWeek);
        }
        // True once, after week 12 has been played and the calendar has moved to 13.
        if (cfg.iWeek == 13) {
            // One mail for each award, the 13 for players and the one for coaches.
            EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Emails WHERE Week = 13 AND Category = 3 AND TeamId = ? "
                                    "AND Subject LIKE '% Award finalists announced!'",
                                    {cfg.iTeamSelected})
                          .AsInt(),
                      14);
            for (int a = 1; a <= 14; ++a)
                EXPECT_GT(modGlobals::g_oAwardFinalists[a].Count(), 0) << "award " << a;
        }
    }
    EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
    const int iConfs = modGlobals::g_oConferences->Count();
    // The nation and each conference store three teams, so two conferences would give 3 * (2 + 1)
    // = 9 rows.
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM AwardTeam WHERE Year = ?", {cfg.iYearStart}).AsInt(),
              3 * (iConfs + 1));
    const auto awards = db.Query("SELECT * FROM Awards WHERE Year = ?", {cfg.iYearStart});
    ASSERT_EQ(awards.size(), 1u);
    // Award n sits in column n + 1, so columns 2 to 15 hold awards 1 to 14.
    for (std::size_t a = 2; a <= 15; ++a)
        EXPECT_GT(awards[0][a].AsLong(), 0) << "award " << a - 1;
    // Conference 0 stands for the nation, and Team 1 is the first of its three teams.
    const auto nation = db.QueryRow("SELECT * FROM AwardTeam WHERE Year = ? AND Conference = 0 AND Team = 1",
                                    {cfg.iYearStart});
    ASSERT_TRUE(nation);
    EXPECT_GT((*nation)[4].AsLong(), 0); // the national quarterback
    // The general announcement goes out once for the whole league, not once for each award.
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Emails WHERE Subject = 'Award winners announced!'").AsInt(), 1);
}
