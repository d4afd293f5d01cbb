/*
 * Checks the pairing side of modScheduleAI: who may meet, who hosts, which pools a round draws
 * from, and how the last gaps are topped up. Most tests feed a ScriptedRandom with the exact rolls
 * the code should use, so the order of draws is part of what is tested. PairScheduleCandidates
 * works on a pool of teams and leaves its games in the shared schedule, which the tests read back
 * by team and week. An added or removed draw in the code shifts the later rolls to other
 * decisions.
 */
#include "platform/Random.h"
#include "season/ScheduleFixture.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"

#include <gtest/gtest.h>

#include <array>

using namespace season_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

class ScheduleFill : public ::testing::Test {
protected:
    static std::vector<SortEntry> Pool(std::initializer_list<std::int16_t> teams) {
        // Entry 0 is a blank placeholder, since the pairing counts its entries from 1. The count
        // passed along with a pool leaves it out: Pool({1, 2}) has three elements but is passed
        // with 2.
        std::vector<SortEntry> pool(1);
        for (std::int16_t t : teams) pool.push_back({t, static_cast<double>(ScheduleLeague::Team(t)->iConference)});
        return pool;
    }
    static void AddGame(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome) {
        ScheduleLeague::Play(iWeek, iAway, iHome);
    }
    ScheduleLeague league;
};

TEST_F(ScheduleFill, APoolOfOneNeverPlaysAndAPoolOfTwoTriesEntryOneFirst) {
    league.AddConference(1, 8);
    league.AddConference(2, 8);
    league.AddTeam(1, 1, 0, 50, "OH");
    league.AddTeam(2, 2, 0, 50, "CA");
    {
        // One entry: no rotation draw, then one roll a pass against itself.
        ScriptedRandom script({0.0, 0.0, 0.0, 0.0});
        // The scope is declared after the script so that it is destroyed first, while the source
        // it refers to still exists.
        RandomSourceScope scope(script);
        auto pool = Pool({1});
        modScheduleAI::PairScheduleCandidates(pool, 1, 6, 8, 0);
        // All four rolls are used up, one for each pass. Even the lowest possible draw, 0.0, must
        // not pair a team with itself.
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(league.Team(1)->GetGame(6), 0);
    }
    // Two entries: entry 1 meets itself first (roll 50), then entry 2 on a
    // roll of 14 (below 15 passes the first pass in any region); home roll 60.
    ScriptedRandom script({Draw(50), Draw(14), Draw(60)});
    RandomSourceScope scope(script);
    auto pool = Pool({1, 2});
    modScheduleAI::PairScheduleCandidates(pool, 2, 6, 8, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    const auto pGame = modSchedule::GetTeamGame(1, 6);
    ASSERT_TRUE(pGame);
    // A home roll above 50 goes to the second of two equal teams, so 60 makes team 2 the host.
    EXPECT_EQ(pGame->HomeId, 2);
    EXPECT_EQ(pGame->iConference, 0);
    // Pairing sets the ids of both entries to 0, which marks them as used in the caller's pool.
    EXPECT_EQ(pool[1].lId, 0);
    EXPECT_EQ(pool[2].lId, 0);
}

TEST_F(ScheduleFill, TeamsOfOneConferenceOrAlreadyMeetingAreNeverPaired) {
    league.AddConference(1, 8);
    league.AddConference(2, 8);
    league.AddTeams(1, 1, 3);
    league.AddTeam(9, 2);
    AddGame(15, 9, 1); // a week-15 rivalry of teams 1 and 9
    platform::Randomize(7);
    // Several weeks give the random rolls many chances to go wrong. Teams 1 to 3 share a
    // conference, and 1 and 9 meet in week 15, which must rule out a game in any of these weeks
    // too.
    for (std::int16_t iWeek = 4; iWeek <= 8; ++iWeek) {
        auto pool = Pool({1, 2, 3});
        modScheduleAI::PairScheduleCandidates(pool, 3, iWeek, 8, 0);
        auto rivals = Pool({1, 9});
        modScheduleAI::PairScheduleCandidates(rivals, 2, iWeek, 8, 0);
    }
    EXPECT_EQ(AllGames().size(), 1u);
}

TEST_F(ScheduleFill, HomeTeamFollowsThePrestigeTable) {
    league.AddConference(1, 8);
    league.AddConference(2, 8);
    league.AddTeam(1, 1);
    league.AddTeam(2, 2);
    struct Case {
        double dA, dB;
        int iRoll, iHome;
    };
    // The roll is the chance of the weaker team to host: up to 25 at a gap of 15 points, up to 40
    // at a gap of 5. Equal teams split at 50, with the lower half going to the first argument. So
    // 70 v 55 gives team 2 the game on 25 and team 1 on 26.
    const Case cases[] = {
        {70, 55, 25, 2}, {70, 55, 26, 1}, {55, 70, 25, 1}, {55, 70, 26, 2}, {60, 55, 40, 2},
        {60, 55, 41, 1}, {55, 60, 40, 1}, {55, 60, 41, 2}, {50, 50, 50, 1}, {50, 50, 51, 2},
    };
    for (const Case& c : cases) {
        league.Team(1)->dPrestige = c.dA;
        league.Team(2)->dPrestige = c.dB;
        ScriptedRandom script({Draw(c.iRoll)});
        RandomSourceScope scope(script);
        std::int16_t iHome = 0, iAway = 0;
        ASSERT_EQ(modScheduleAI::ChooseHomeTeam(1, 2, iHome, iAway), 0);
        EXPECT_EQ(iHome, c.iHome) << c.dA << " v " << c.dB << " roll " << c.iRoll;
        // The ids are 1 and 2, so 3 minus the host is the visitor.
        EXPECT_EQ(iAway, 3 - c.iHome);
    }
    std::int16_t iHome = 0, iAway = 0;
    // A result of 1 means no game can be made, here because team 77 does not exist. Below, the
    // same result comes from a meeting in week 3, found although the teams are passed in the other
    // order.
    EXPECT_EQ(modScheduleAI::ChooseHomeTeam(1, 77, iHome, iAway), 1);
    AddGame(3, 1, 2);
    EXPECT_EQ(modScheduleAI::ChooseHomeTeam(2, 1, iHome, iAway), 1);
}

// Three computer teams and a coach who schedules himself; ranks decide the pools.
class ScheduleRoundFill : public ScheduleFill {
protected:
    ScheduleRoundFill() {
        // One team to a conference, so that the rule against conference opponents never blocks a
        // pair and the ranks alone decide.
        for (std::int16_t c = 1; c <= 4; ++c) {
            league.AddConference(c, 8);
            league.AddTeam(c, c);
        }
        const std::int16_t aiRanks[4][2] = {{10, 30}, {12, 25}, {60, 50}, {15, 20}}; // media, schedule
        for (std::int16_t t = 1; t <= 4; ++t) {
            league.Rank(t).MediaPollRank = aiRanks[t - 1][0];
            league.Rank(t).SchedRank = aiRanks[t - 1][1];
        }
        modGlobals::g_oConfig->SetTeamHuman(1, 4);
        modGlobals::g_oOptions->SetHumanSchedulingAI(1, 4);
    }
    static bool Meet(std::int16_t a, std::int16_t b, std::int16_t iWeek) {
        const auto p = modSchedule::GetTeamGame(a, iWeek);
        return p && (p->HomeId == b || p->AwayId == b);
    }
};

TEST_F(ScheduleRoundFill, RoundTwoPairsRankedTeamsWithWeakSchedulesFirst) {
    // Pool P0 holds teams 1 and 2; the 60th-ranked team 3 is left for the last pool.
    ScriptedRandom script({Draw(50), Draw(10), Draw(30), 0.5, 0.5, 0.5, 0.5});
    RandomSourceScope scope(script);
    // The first three rolls are team 1 against itself, the pairing with team 2, and the home
    // choice, where 30 keeps the game at team 1. The four middle draws are the four passes over
    // team 3, alone in its pool.
    modScheduleAI::FillRoundSchedules(2, 11, false);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(Meet(1, 2, 2));
    EXPECT_EQ(modSchedule::GetTeamGame(1, 2)->HomeId, 1);
    EXPECT_EQ(league.Team(3)->GetGame(2), 0);
    EXPECT_EQ(league.Team(4)->GetGame(2), 0);
}

TEST_F(ScheduleRoundFill, RoundOnePairsStrongTeamsWithWeakOnes) {
    // Strong pool 1 and 2, weak pool 3 alone: a roll of 20 passes the first pass.
    ScriptedRandom script({Draw(20), Draw(30), 0.5, 0.5, 0.5, 0.5});
    RandomSourceScope scope(script);
    modScheduleAI::FillRoundSchedules(1, 10, false);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(Meet(1, 3, 1));
    // Team 4 belongs to the coach who schedules himself, so the round leaves it without a game.
    EXPECT_EQ(league.Team(4)->GetGame(1), 0);
}

TEST_F(ScheduleRoundFill, ASeasonSimulationSchedulesForEveryTeam) {
    platform::Randomize(11);
    // The last argument, true, lifts the exclusion of team 4 seen in the two tests above.
    modScheduleAI::FillRoundSchedules(1, 10, true);
    EXPECT_NE(league.Team(4)->GetGame(1), 0);
}

TEST_F(ScheduleFill, TopUpSendsHumanTeamsToComputerTeamsOnly) {
    league.AddConference(1, 8);
    league.AddConference(2, 8);
    league.AddConference(3, 8);
    league.AddTeam(1, 1);
    league.AddTeam(2, 2);
    league.AddTeam(3, 3);
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    modGlobals::g_oConfig->SetTeamHuman(2, 2);
    // At 11 games each team is one short of the 12 passed below, so a single game is enough to
    // fill it.
    for (std::int16_t t = 1; t <= 3; ++t) modSchedule::g_iGameCount[static_cast<std::size_t>(t)] = 11;
    // Rolls of 100 keep the human teams out of the two pools; the top-up starts
    // its search at team 3.
    ScriptedRandom script(std::vector<double>(60, 0.995));
    RandomSourceScope scope(script);
    modScheduleAI::FillRemainingSchedules(3, 12);
    // Team 1 gets the only computer team, which then has its 12 games. Team 2 could only turn to
    // the other human team, so it stays at 11, and only team 1 receives a message.
    EXPECT_EQ(AllGames(), (std::vector<GameRow>{{1, 3, 1, 0}}));
    EXPECT_EQ(modSchedule::g_iGameCount[2], 11);
    const auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].iTeam, 1);
    EXPECT_NE(emails[0].sMessage.find("at their place on week 1."), std::string::npos);
}

} // namespace
