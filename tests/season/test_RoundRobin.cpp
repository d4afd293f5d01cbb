/*
 * Checks the conference schedules that modSchedule::ScheduleConference builds for 7 to 14 teams. A
 * test fills a ScheduleLeague with conferences and teams, sets the year, has the conference
 * scheduled and then reads the games back through AllGames, Meetings or a team's weeks. The year
 * must be set before scheduling, because it decides both which team takes which slot of the table
 * and which side is at home. Expected pairs are written as slots, so each test first fixes how
 * teams map to slots.
 */
#include "season/ScheduleFixture.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace season_test;

namespace {

using Pair = std::pair<int, int>;
// The smaller id goes first, so a-b and b-a are the same key whoever is at home.
Pair Meeting(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// Who met whom in the conference games of the schedule.
std::set<Pair> Meetings() {
    // Because this is a set, a pair that met twice is held once; comparing its size with the
    // number of games reveals repeats.
    std::set<Pair> pairs;
    for (const GameRow& g : AllGames())
        if (g.iConference != 0) pairs.insert(Meeting(g.iHome, g.iAway));
    return pairs;
}

// The set is rebuilt from the schedule on every call, so the answer follows the current schedule
// even after a clear and a new build.
bool Meet(int a, int b) { return Meetings().count(Meeting(a, b)) != 0; }

class RoundRobin : public ::testing::Test {
protected:
    // The size handed to the scheduler is read from the conference's row after FinishConferences
    // has run, not counted by the test.
    void Build(std::int16_t iYear) {
        modGlobals::g_oConfig->iYear = iYear;
        ScheduleLeague::FinishConferences();
        const auto iSize = ScheduleLeague::Db().QueryValue("SELECT teams FROM Conference WHERE Id = 1").AsLong();
        modSchedule::ScheduleConference(1, static_cast<std::int16_t>(iSize));
    }
    ScheduleLeague league;
};

// Conference play runs from week 4 to the last week, so each team's open
// weeks in between follow from its count of games.
struct TableFacts {
    std::int16_t iSize, iGames, iPerTeam, iLastWeek;
};
// The game count is size x games per team / 2, as in 11 x 8 / 2 = 44. Up to ten teams everyone
// meets everyone (10 teams, 9 games); from eleven on some pairs are left out.
constexpr TableFacts kFacts[] = {
    {7, 21, 6, 12},  {8, 28, 7, 12},  {9, 36, 8, 13},  {10, 45, 9, 13},
    {11, 44, 8, 12}, {12, 54, 9, 13}, {13, 52, 8, 12}, {14, 56, 8, 13},
};

TEST(RoundRobinTables, EveryTableGivesEachTeamItsGamesOncePerWeekAndBalancedHomes) {
    for (const TableFacts& f : kFacts) {
        // One even and one odd year, so both choices of home side are run through each table.
        for (std::int16_t iYear : {2010, 2013}) {
            ScheduleLeague league;
            league.AddConference(1, f.iSize);
            league.AddTeams(1, 1, f.iSize);
            modGlobals::g_oConfig->iYear = iYear;
            modSchedule::ScheduleConference(1, f.iSize);
            SCOPED_TRACE("size " + std::to_string(f.iSize) + ", year " + std::to_string(iYear));

            const auto games = AllGames();
            EXPECT_EQ(static_cast<int>(games.size()), f.iGames);
            EXPECT_EQ(Meetings().size(), games.size()) << "a pair met twice";
            ExpectConsistentSchedule(f.iPerTeam);
            std::map<int, int> homes;
            for (const GameRow& g : games) {
                EXPECT_EQ(g.iConference, 1);
                EXPECT_GE(g.iWeek, 4);
                EXPECT_LE(g.iWeek, f.iLastWeek);
                ++homes[g.iHome];
            }
            for (std::int16_t t = 1; t <= f.iSize; ++t) {
                EXPECT_EQ(modSchedule::g_iGameCount[static_cast<std::size_t>(t)], f.iPerTeam) << "team " << t;
                // Home games may differ from half by at most one half: with 6 games a team needs
                // exactly 3 at home, with 7 it may have 3 or 4.
                EXPECT_LE(std::abs(2 * homes[t] - f.iPerTeam), 1) << "team " << t << " home " << homes[t];
            }
        }
    }
}

TEST(RoundRobinTables, ElevenAndThirteenTeamsLeaveTheirListedPairsApart) {
    {
        ScheduleLeague league;
        league.AddConference(1, 11);
        league.AddTeams(1, 1, 11);
        modGlobals::g_oConfig->iYear = 2013; // offset 0: team i in slot i
        modSchedule::ScheduleConference(1, 11);
        // Of the 55 possible pairs 44 are played, which leaves these 11; each team appears in two
        // of them, matching its 8 games out of 10 opponents.
        const std::set<Pair> apart = {{1, 8}, {1, 9}, {2, 3}, {2, 11}, {3, 7}, {4, 10},
                                      {4, 11}, {5, 7}, {5, 9}, {6, 8}, {6, 10}};
        for (int a = 1; a <= 11; ++a)
            for (int b = a + 1; b <= 11; ++b) EXPECT_EQ(Meet(a, b), !apart.count({a, b})) << a << "-" << b;
    }
    {
        ScheduleLeague league;
        league.AddConference(1, 13);
        league.AddTeams(1, 1, 13);
        modGlobals::g_oConfig->iYear = 2010; // offset 0
        modSchedule::ScheduleConference(1, 13);
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 7; ++b)
                EXPECT_EQ(Meet(a, b), !(Pair{a, b} == Pair{1, 7} || Pair{a, b} == Pair{3, 6})) << a << "-" << b;
        for (int a = 8; a <= 13; ++a)
            for (int b = a + 1; b <= 13; ++b) EXPECT_TRUE(Meet(a, b)) << a << "-" << b;
        // Teams 1, 3, 6 and 7 miss one mate and play 5 games inside their group of seven, so they
        // need 3 across to reach 8; teams 2, 4 and 5 need 2. That makes 18 games across, 3 for
        // each of the six teams on the other side.
        for (int a = 1; a <= 13; ++a) {
            int iAcross = 0;
            for (int b = 1; b <= 13; ++b)
                if ((a <= 7) != (b <= 7) && Meet(a, b)) ++iAcross;
            EXPECT_TRUE(iAcross == 2 || iAcross == 3) << a;
        }
    }
}

TEST_F(RoundRobin, SlotsRotateWithTheYearAndTheYearPicksTheHomeTeam) {
    league.AddConference(1, 7);
    // The ids are added out of order on purpose: slots are dealt from the ascending list 5 8 12 17
    // 21 33 40, then shifted by the year's offset.
    for (std::int16_t iId : {21, 5, 33, 12, 40, 8, 17}) league.AddTeam(iId, 1);
    // Week 4 pairs slots 3-2 and 4-5; the first slot hosts in even years.
    struct Case {
        std::int16_t iYear;
        GameRow first, second;
    };
    // A row is week, home, away, conference. In 2010 slot 3 is team 21 and slot 2 is team 17, so
    // 21 hosts; 2005 has the same pairs with the sides turned round. In 2011 slots 3 and 2 hold 8
    // and 5, and the odd year sends the game to 5.
    const Case cases[] = {
        {2010, {4, 21, 17, 1}, {4, 33, 40, 1}}, // offset 5: slots 12 17 21 33 40 5 8
        {2005, {4, 17, 21, 1}, {4, 40, 33, 1}},
        {2011, {4, 5, 8, 1}, {4, 17, 12, 1}},   // offset 1: slots 40 5 8 12 17 21 33
        {2014, {4, 12, 8, 1}, {4, 17, 21, 1}},  // offset 0: ascending ids
    };
    for (const Case& c : cases) {
        ScheduleLeague::ClearSchedule();
        Build(c.iYear);
        const auto games = AllGames();
        ASSERT_GE(games.size(), 2u);
        EXPECT_EQ(games[0], c.first) << c.iYear;
        EXPECT_EQ(games[1], c.second) << c.iYear;
    }
}

TEST_F(RoundRobin, AWeekFifteenRivalNamedByTheFirstSlotMovesToWeekFourteen) {
    league.AddConference(1, 7);
    for (std::int16_t iId : {21, 5, 33, 12, 40, 8, 17}) league.AddTeam(iId, 1);
    struct Case {
        std::int16_t iTeam, iRival, iRivalWeek, iWeek;
    };
    // In 2010 team 21 stands in slot 3, the first slot of the week 4 pairing 3-2. Its own wish for
    // week 15 moves the game to week 14; the same wish from team 17 in the second slot, or a wish
    // for week 14, leaves it in week 4.
    const Case cases[] = {{21, 17, 15, 14}, {17, 21, 15, 4}, {21, 17, 14, 4}};
    for (const Case& c : cases) {
        // Rivals from the case before are wiped, so one wish at a time is in force.
        ScheduleLeague::Db().Execute("UPDATE Teams SET Rival = NULL, RivalWeek = 0");
        league.SetRival(c.iTeam, c.iRival, c.iRivalWeek);
        ScheduleLeague::ClearSchedule();
        Build(2010);
        const auto game = modSchedule::GetTeamGame(21, c.iWeek);
        ASSERT_TRUE(game) << c.iTeam << " names " << c.iRival;
        EXPECT_TRUE(game->HomeId == 17 || game->AwayId == 17);
        // A moved game must also leave week 4 open for team 17, not stand in both weeks.
        EXPECT_EQ(c.iWeek == 14, league.Team(17)->GetGame(4) == 0);
    }
}

TEST_F(RoundRobin, TwelveTeamsPutTheLowestDivisionFirst) {
    league.AddConference(1, 12, 2);
    // The lower team ids get the higher division number, so an order by id alone would put the
    // wrong six in slots 1 to 6.
    league.AddTeams(1, 1, 6, 2);
    league.AddTeams(1, 7, 6, 1);
    Build(2013);
    // Slots 1-6 are division 1 (teams 7-12): its teams meet all five mates.
    for (int a = 7; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b) EXPECT_TRUE(Meet(a, b)) << a << "-" << b;
    EXPECT_EQ(AllGames()[1], (GameRow{4, 1, 7, 1})); // slots 1-7 in an odd year: slot 7 hosts
}

TEST_F(RoundRobin, ThirteenTeamsPutTheSevenTeamDivisionFirst) {
    league.AddConference(1, 13, 2);
    // The six-team division has the lower number here, yet slots 1 to 7 go to division 4, because
    // the table needs seven teams in its first group.
    league.AddTeams(1, 1, 6, 3);
    league.AddTeams(1, 7, 7, 4);
    Build(2010);
    // Slots 8-13 (division 3) meet each other once; slots 1 and 7 (teams 7 and 13) never.
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) EXPECT_TRUE(Meet(a, b)) << a << "-" << b;
    EXPECT_FALSE(Meet(7, 13));
    // With teams 7 to 13 in slots 1 to 7, slots 3 and 6 are teams 9 and 12, the other pair the
    // table leaves apart.
    EXPECT_FALSE(Meet(9, 12));
}

TEST_F(RoundRobin, FourteenTeamsGroupInTeamListOrderWhateverTheirDivisions) {
    league.AddConference(1, 14, 2);
    // Divisions alternate from team to team, so teams 1 to 7 form a group only if the divisions
    // are ignored.
    for (std::int16_t i = 1; i <= 14; ++i) league.AddTeam(i, 1, static_cast<std::int16_t>(i % 2 + 1));
    Build(2010);
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) EXPECT_TRUE(Meet(a, b)) << a << "-" << b;
}

TEST(RoundRobinTables, AConferenceOfAnotherCountPlaysTheTableOfTheTeamsFound) {
    struct Case {
        std::int16_t iRowTeams, iFound, iDivision1, iGames;
    };
    // iDivision1 is the size of the first division, and 0 stands for a conference without
    // divisions.
    const Case cases[] = {
        {12, 10, 0, 45}, // a row that says 12 over ten teams: the ten-team table
        {12, 12, 5, 54}, // divisions of 5 and 7: grouped in team-list order
        {8, 5, 0, 0},    // five teams found: no table
        {13, 13, 0, 52},
    };
    for (const Case& c : cases) {
        ScheduleLeague fresh;
        fresh.AddConference(1, c.iRowTeams, c.iDivision1 ? 2 : 1);
        for (std::int16_t i = 1; i <= c.iFound; ++i)
            fresh.AddTeam(i, 1, c.iDivision1 ? static_cast<std::int16_t>(i <= c.iDivision1 ? 1 : 2) : 0);
        ScheduleLeague::FinishConferences();
        // The count passed is the one in the conference's row, which may differ from the teams
        // actually added; the table has to follow the latter.
        modSchedule::ScheduleConference(1, c.iRowTeams);
        SCOPED_TRACE("row " + std::to_string(c.iRowTeams) + ", found " + std::to_string(c.iFound));
        EXPECT_EQ(static_cast<int>(AllGames().size()), c.iGames);
        ExpectConsistentSchedule(13);
        if (c.iDivision1) { // first six in team-list order are slots 1 to 6: all meet
            for (int a = 1; a <= 6; ++a)
                for (int b = a + 1; b <= 6; ++b) EXPECT_TRUE(Meet(a, b)) << a << "-" << b;
        }
    }
}

} // namespace
