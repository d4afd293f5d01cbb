/*
 * Checks how modSchedule builds a season from conference round robins, week-15 rivalries, standing
 * matches and a non-conference fill, and how the bid rounds of modScheduleAI add to it. The
 * fixtures own a ScheduleLeague that supplies teams and conferences, while the code under test
 * works on shared modGlobals and modSchedule state. Each test therefore sets years, rivals,
 * matches or game counts before the call. Results are mostly read back as GameRow lists of week,
 * home, away and conference, with 0 for a non-conference game. Random choices are pinned by a seed
 * or by a scripted list of draws.
 */
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace season_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

class ScheduleBuild : public ::testing::Test {
protected:
    static std::shared_ptr<clsSchedule> Game(std::int16_t iTeam, std::int16_t iWeek) {
        return modSchedule::GetTeamGame(iTeam, iWeek);
    }
    // Occupies a week for iTeam with a home game. Play takes the away team before the home team,
    // hence the swapped order: Busy(10, 16, 15) shows up as {15, 10, 16, 0}.
    static void Busy(std::int16_t iTeam, std::int16_t iOther, std::int16_t iWeek) {
        ScheduleLeague::Play(iWeek, iOther, iTeam);
    }
    ScheduleLeague league;
};

// An 8-team and a 12-team conference (two divisions) and a group of four.
class ScheduleBuildLeague : public ScheduleBuild {
protected:
    ScheduleBuildLeague() {
        league.AddConference(1, 8);
        // Ids run on across the conferences: 1 to 8, then 9 to 14 and 15 to 20 for the two
        // divisions, then 21 to 24. The checks below rely on these ranges, for example on ids
        // under 21 for conference games.
        league.AddTeams(1, 1, 8);
        league.AddConference(2, 12, 2);
        league.AddTeams(2, 9, 6, 1);
        league.AddTeams(2, 15, 6, 2);
        league.AddConference(3, 4);
        league.AddTeams(3, 21, 4);
        ScheduleLeague::FinishConferences();
    }
};

TEST_F(ScheduleBuildLeague, RoundRobinsRivalriesAndFillMakeOneConsistentSchedule) {
    league.SetRival(5, 9);
    league.SetRival(9, 5);
    league.SetRival(22, 23);
    league.AddMatch(3, 21, 0);
    platform::Randomize(2010);
    modSchedule::CreateLeagueSchedule();

    ExpectConsistentSchedule(13);
    int iConferenceGames = 0;
    for (const GameRow& g : AllGames()) {
        if (g.iConference != 0) {
            ++iConferenceGames;
            EXPECT_LT(g.iHome, 21) << "the group of four plays no conference games";
            continue;
        }
        const bool bRivalry = g.iWeek == 15, bMatch = (g.iHome == 21 && g.iAway == 3);
        EXPECT_TRUE(bRivalry || bMatch || (g.iWeek >= 4 && g.iWeek <= 13)) << g.iWeek;
        // The sum 45 matches 22 v 23 whichever team is at home. The pair shares a conference, so
        // it has to leave the loop before the check that expects two different ones.
        if (bRivalry && g.iHome + g.iAway == 22 + 23) continue; // rivals inside the group of four
        EXPECT_NE(ScheduleLeague::Team(static_cast<std::int16_t>(g.iHome))->iConference,
                  ScheduleLeague::Team(static_cast<std::int16_t>(g.iAway))->iConference)
            << g.iHome << " v " << g.iAway << " week " << g.iWeek;
    }
    // Eight teams meeting once give 8 x 7 / 2 = 28 games. The twelve-team conference adds 54,
    // which averages 54 x 2 / 12 = 9 a team, so a rivalry on top explains the limit of ten games
    // below.
    EXPECT_EQ(iConferenceGames, 28 + 54);
    EXPECT_EQ(Game(5, 15)->HomeId, 5);
    EXPECT_EQ(Game(5, 15)->AwayId, 9);
    for (std::int16_t t = 1; t <= 24; ++t)
        EXPECT_LE(modSchedule::g_iGameCount[static_cast<std::size_t>(t)], 10) << "team " << t;
}

TEST_F(ScheduleBuildLeague, RivalsMeetInWeekFifteenOnceAcrossConferencesOrInAGroupOfFour) {
    league.SetRival(5, 9);
    league.SetRival(9, 5);
    league.SetRival(21, 9);   // 9 is taken by the time its row comes
    league.SetRival(22, 23);  // rivals inside the group of four
    league.SetRival(1, 2);    // rivals of one conference meet only in its round robin
    league.SetRival(3, 10);   // 10 already plays in week 15
    // A row with a rivalry week but a NULL rival must be passed over without adding a game.
    ScheduleLeague::Db().Execute("UPDATE Teams SET Rival = NULL, RivalWeek = 15 WHERE Id = 4");
    struct Case {
        std::int16_t iYear, iHome;
    };
    // The parity of the year decides the home side: 5 and 22 host in 2010, their rivals 9 and 23
    // in 2011. Rows 5 and 9 name each other, yet only one game may result.
    for (const Case c : {Case{2010, 5}, Case{2011, 9}}) {
        ScheduleLeague::ClearSchedule();
        modGlobals::g_oConfig->iYear = c.iYear;
        Busy(10, 16, 15);
        modSchedule::ScheduleRivalryGames();
        EXPECT_EQ(AllGames(), (std::vector<GameRow>{{15, 10, 16, 0}, {15, c.iHome, c.iHome == 5 ? 9 : 5, 0},
                                                    {15, c.iYear % 2 ? 23 : 22, c.iYear % 2 ? 22 : 23, 0}}));
    }
}

TEST_F(ScheduleBuild, StandingMatchesFindTheirHomeTeamAndWeek) {
    league.AddConference(1, 8);
    league.AddConference(2, 8);
    league.AddTeam(30, 1);
    league.AddTeam(45, 2);
    league.AddTeam(50, 1);
    struct Case {
        std::int16_t iYear, iTeam1, iTeam2, iExpire, iHome;
    };
    // With no last year (0) the second team hosts in both years, and negative ids give the same
    // result as positive ones. Before the last year of a series the host changes: 30 in 2010, 45
    // in 2011.
    const Case cases[] = {
        {2010, 30, 45, 0, 45},    {2011, 30, 45, 0, 45},  {2010, -30, -45, 0, 45},
        {2010, 30, 45, 2011, 30}, {2011, 30, 45, 2012, 45},
        // The return game of a series is at the second team in the series' last year.
        {2011, 30, 45, 2011, 45}, {2012, 30, 45, 2012, 45},
    };
    for (const Case& c : cases) {
        ScheduleLeague::ClearSchedule();
        // Clearing the schedule leaves the standing matches in place, so without this delete the
        // matches of earlier cases would be scheduled again beside the new one.
        ScheduleLeague::Db().Execute("DELETE FROM SchedMatch");
        league.AddMatch(c.iTeam1, c.iTeam2, c.iExpire);
        modGlobals::g_oConfig->iYear = c.iYear;
        modSchedule::ScheduleCustomMatches();
        const auto pGame = Game(30, 8);
        ASSERT_TRUE(pGame) << c.iYear << " " << c.iExpire;
        EXPECT_EQ(pGame->HomeId, c.iHome) << c.iYear << " " << c.iExpire;
    }
    // The match of the last case is still stored and is scheduled once more. Week 8, its usual
    // place, is now taken for team 30 and week 9 for team 45; a week needs both teams free, so the
    // game falls to week 4.
    ScheduleLeague::ClearSchedule();
    Busy(30, 50, 8);
    Busy(45, 50, 9);
    modSchedule::ScheduleCustomMatches();
    EXPECT_TRUE(Game(45, 4));
    EXPECT_EQ(Game(45, 4), Game(30, 4));
}

TEST_F(ScheduleBuild, TheFillTakesTeamsWithEightGamesAndNotNine) {
    for (std::int16_t c = 1; c <= 4; ++c) {
        league.AddConference(c, 8);
        league.AddTeam(c, c);
    }
    const std::int16_t aiCounts[] = {9, 8, 8, 0};
    for (std::int16_t t = 1; t <= 4; ++t) modSchedule::g_iGameCount[static_cast<std::size_t>(t)] = aiCounts[t - 1];
    // A d100 of 90 draws the order 13, 9, 6, ...; every later draw is a middle one.
    std::vector<double> draws(300, 0.5);
    draws[0] = Draw(90);
    ScriptedRandom script(draws);
    RandomSourceScope scope(script);
    modSchedule::FillNonConferenceGames(8);
    // Each game raises both counts, so teams 2 and 3 go from 8 to 9 and drop out after one game.
    // Team 4 then has no partner left, and team 1 never takes part with its nine.
    EXPECT_EQ(AllGames(), (std::vector<GameRow>{{9, 3, 4, 0}, {13, 2, 4, 0}}));
    EXPECT_EQ(modSchedule::g_iGameCount[1], 9);
}

TEST_F(ScheduleBuild, TheRolloverDeletesSeriesWhoseLastYearHasPassed) {
    modGlobals::g_oConfig->iYear = 2012;
    // In 2012 the series ending in 2010 and 2011 go. One ending in the current year stays, and 0
    // means no last year, not a year long past.
    for (std::int16_t iExpire : {2010, 2011, 2012, 2013, 0}) league.AddMatch(1, 2, iExpire);
    modSchedule::DeleteExpiredSchedMatches();
    EXPECT_EQ(ScheduleLeague::Matches(),
              (std::vector<ScheduleLeague::MatchRow>{{1, 2, 2012}, {1, 2, 2013}, {1, 2, 0}}));
}

// The league template's own conferences and teams, with the polls set by prestige.
class ScheduleDefaultLeague : public ::testing::Test {
protected:
    ScheduleDefaultLeague() : league(ScheduleLeague::Start::TemplateLeague) {}
    ScheduleLeague league;
};

TEST_F(ScheduleDefaultLeague, OneSeedGivesOneScheduleAndThreeRoundsKeepItSound) {
    platform::Randomize(1234);
    modSchedule::CreateLeagueSchedule();
    const auto first = AllGames();
    ExpectConsistentSchedule(13);
    platform::Randomize(1234);
    // Nothing is cleared between the two runs, so equal lists also show that the second call
    // replaces the first schedule instead of adding to it.
    modSchedule::CreateLeagueSchedule();
    EXPECT_EQ(AllGames(), first);
    EXPECT_GT(first.size(), 400u);

    std::vector<std::int16_t> aiPoll;
    for (const auto& pTeam : *modGlobals::g_oTeams) aiPoll.push_back(pTeam->Id);
    // A stable sort keeps teams of equal prestige in list order, so the poll is the same on each
    // run.
    std::stable_sort(aiPoll.begin(), aiPoll.end(), [](std::int16_t a, std::int16_t b) {
        return ScheduleLeague::Team(a)->dPrestige > ScheduleLeague::Team(b)->dPrestige;
    });
    ScheduleLeague::SetMediaPoll(aiPoll);
    // Multiplying by 37 scatters the schedule ranks away from the poll order: the first three
    // teams get 1, 38 and 75. The ranks stay distinct unless the number of teams is a multiple of
    // 37.
    for (std::size_t i = 0; i < aiPoll.size(); ++i)
        ScheduleLeague::Rank(aiPoll[i]).SchedRank = static_cast<std::int16_t>((i * 37) % aiPoll.size() + 1);
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    for (std::int16_t iRound = 1; iRound <= 3; ++iRound) {
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(iRound + 2);
        modScheduleAI::ProcessScheduleBids(iRound);
        ExpectConsistentSchedule(13);
    }
    int iFull = 0;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (modSchedule::g_iGameCount[static_cast<std::size_t>(pTeam->Id)] >= 12) ++iFull;
    EXPECT_GT(iFull, 100);
}

} // namespace
