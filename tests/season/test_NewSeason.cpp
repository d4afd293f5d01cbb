// Two years of a small league: its Training Camp, a regular season played by a
// stand-in week that only moves the calendar on, the offseason, and the next
// year's Training Camp on a new schedule.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "season/clsTeamStanding.h"
#include "season/modWeek.h"
#include "stats/clsTeamStats.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace testing_support;

// The stand-in week: each game of the week goes to the home team, the records
// move, and the week is over.
void PlayWeekByStandIn() {
    auto& config = *modGlobals::g_oConfig;
    const std::int16_t iWeek = config.iWeek;
    // Later weeks hold no games here, so only the calendar moves on.
    if (iWeek <= 21) {
        for (const auto& pGame : modGlobals::g_oWeekSchedule[iWeek]) {
            ++modGlobals::g_oTeams->ItemById(pGame->HomeId)->TeamStanding()->TotalWins;
            ++modGlobals::g_oTeams->ItemById(pGame->AwayId)->TeamStanding()->TotalLosses;
            // A mark other than 0 counts as played. ExpectSoundSchedule wants 0 for each game, so
            // last year's schedule left in place would fail there.
            pGame->lPOG = 1;
        }
    }
    // Gives the next Training Camp something to clear: the test expects iSeason to be back at 0 by
    // then.
    config.iSeason = 1;
    ++config.iWeek;
}

// Checks weeks 1 to 21 from both sides: the week's list of games, and the game id that each of the
// two teams holds for that week.
void ExpectSoundSchedule() {
    std::size_t nGames = 0;
    for (std::int16_t w = 1; w <= 21; ++w) {
        std::set<std::int16_t> teams;
        for (const auto& pGame : modGlobals::g_oWeekSchedule[w]) {
            ++nGames;
            EXPECT_EQ(pGame->lPOG, 0) << "a played game in week " << w;
            // insert().second is false for an id already in the set. Home and away teams share one
            // set per week, so a team drawn against itself is caught too.
            EXPECT_TRUE(teams.insert(pGame->HomeId).second) << "team " << pGame->HomeId << " twice in week " << w;
            EXPECT_TRUE(teams.insert(pGame->AwayId).second) << "team " << pGame->AwayId << " twice in week " << w;
            EXPECT_EQ(modGlobals::g_oTeams->ItemById(pGame->HomeId)->GetGame(w), pGame->GameId);
            EXPECT_EQ(modGlobals::g_oTeams->ItemById(pGame->AwayId)->GetGame(w), pGame->GameId);
        }
    }
    // An empty schedule would pass the loops above without a single check.
    EXPECT_GT(nGames, 0u);
}

// Six advances must lead from the start of camp to week 1 of the season, where PlayRegularSeason
// picks up.
void AdvanceTrainingCamp() {
    for (int i = 0; i < 6; ++i)
        modWeek::AdvanceWeek(2);
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
    ASSERT_EQ(modGlobals::g_oConfig->iWeek, 1);
}

// Entered in week 1, the loop runs 21 times and leaves iWeek at 22, the week from which the
// offseason is reached.
void PlayRegularSeason() {
    while (modGlobals::g_oConfig->iWeek <= 21)
        PlayWeekByStandIn();
}

TEST(NewSeason, ASmallLeagueReachesItsSecondSeasonOnANewSchedule) {
    TestLeague league(eLeague::Small);
    ScriptedHost host;
    host.AllowMessages();
    modGlobals::g_oConfig->iAutosave = 0;
    // Copied by value, because the config's own year moves on during the test.
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;

    AdvanceTrainingCamp();
    PlayRegularSeason();
    EXPECT_GT(modGlobals::g_oTeams->Item(1)->TeamStanding()->TotalWins +
                  modGlobals::g_oTeams->Item(1)->TeamStanding()->TotalLosses,
              0);
    modWeek::AdvanceWeek(2); // week 22: into the offseason
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Offseason");
    // The year changes on entering the offseason, not at the next camp, which is still expected to
    // show iYear + 1.
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear + 1);
    EXPECT_TRUE(modDatabase::TableExists("PlayerStats" + std::to_string(iYear + 1)));

    for (int i = 0; i < 18; ++i)
        modWeek::AdvanceWeek(2);
    const auto& config = *modGlobals::g_oConfig;
    EXPECT_EQ(config.GetStage(), "Training Camp");
    EXPECT_EQ(config.iWeek, 1);
    EXPECT_EQ(config.iYear, iYear + 1);
    EXPECT_EQ(config.iSeason, 0);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        EXPECT_EQ(pTeam->TeamStanding()->TotalWins, 0);
        EXPECT_EQ(pTeam->TeamStanding()->TotalLosses, 0);
        EXPECT_EQ(pTeam->TeamStats()->Games, 0);
        EXPECT_EQ(pTeam->TeamStats()->NetYardsRushing, 0);
        EXPECT_EQ(pTeam->OppTeamStats()->Games, 0);
        EXPECT_EQ(pTeam->OppTeamStats()->NetYardsPassing, 0);
    }
    ExpectSoundSchedule();
    // Counts the mails of the selected team only. One is enough, and repeats are allowed.
    const auto budgetMails = modDatabase::g_dbStats.QueryRow(
        "SELECT COUNT(*) FROM Emails WHERE Subject = 'Setting budget and scouting service' AND TeamId = ?",
        {static_cast<int>(config.iTeamSelected)});
    ASSERT_TRUE(budgetMails);
    EXPECT_GE((*budgetMails)[0].AsLong(), 1);

    // A save and a load in between change nothing.
    const auto bytes = modBinary::BuildSaveFile();
    modBinary::InstallGame(
        modBinary::CheckSaveFile(bytes, "test", modDatabase::g_dbStats, modDatabase::g_dbSetup));
    // The comparison is byte for byte, so building a save from the same state must give the same
    // output each time.
    EXPECT_EQ(modBinary::BuildSaveFile(), bytes);

    // The second year is played on the game just installed, so the loaded state must also carry
    // the calendar forward.
    AdvanceTrainingCamp();
    PlayRegularSeason();
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 22);
    // The year stays put because the test stops in week 22, before the advance that would raise
    // it.
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear + 1);
}

} // namespace
