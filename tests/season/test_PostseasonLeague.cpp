// The default league created by the game, its regular season settled by a
// fixed record for every team, played from week 15 through week 21 in each
// postseason format: the title games, every bowl and playoff game with its
// result on record, nobody placed twice, and one national champion who won
// the last game.
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "season/clsScheduleList.h"
#include "season/clsTeamStanding.h"
#include "season/modPostseason.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A spread of records with no draw: wins 0 to 12 by team id.
void SettleRegularSeason() {
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        auto& s = *pTeam->TeamStanding();
        s = clsTeamStanding{};
        s.TotalWins = static_cast<std::int16_t>((pTeam->Id * 37 + 11) % 13);
        s.TotalLosses = static_cast<std::int16_t>(12 - s.TotalWins);
        s.ConfWins = static_cast<std::int16_t>(s.TotalWins * 8 / 12);
        s.ConfLosses = static_cast<std::int16_t>(8 - s.ConfWins);
        s.PtsFor = static_cast<std::int16_t>(20 * s.TotalWins + pTeam->Id % 7);
        s.PtsAllowed = static_cast<std::int16_t>(20 * s.TotalLosses);
    }
    // Week 15 is left without games, so the run starts at its upkeep.
    modGlobals::g_oWeekSchedule.Slot(15).Create();
    for (const auto& pTeam : *modGlobals::g_oTeams)
        pTeam->SetGame(15, 0);
}

struct HistoryRow {
    int iBowl, iTeam1, iTeam2, iWinner, iCode;
};

std::vector<HistoryRow> History(int iYear) {
    std::vector<HistoryRow> rows;
    for (const auto& r : modDatabase::g_dbStats.Query(
             "SELECT BowlId, Team1, Team2, Winner, Playoffs FROM BowlHistory WHERE Year = ? ORDER BY rowid", {iYear}))
        rows.push_back({r[0].AsInt(), r[1].AsInt(), r[2].AsInt(), r[3].AsInt(), r[4].AsInt()});
    return rows;
}

void RunPostseason(std::int16_t iFormat) {
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iPostseason = iFormat;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    SettleRegularSeason();
    cfg.iWeek = 15;
    const int iYear = cfg.iYearStart;

    modSimEngine::SimWeek();
    ASSERT_EQ(cfg.iWeek, 16);
    std::size_t nTitleGames = 0;
    for (const auto& pConf : *modGlobals::g_oConferences)
        nTitleGames += pConf->iChampGame == 1;
    EXPECT_EQ(static_cast<std::size_t>(modGlobals::g_oWeekSchedule[16].Count()), nTitleGames);
    for (const auto& pGame : modGlobals::g_oWeekSchedule[16])
        EXPECT_EQ(modGlobals::g_oTeams->ItemById(pGame->HomeId)->iConference,
                  modGlobals::g_oTeams->ItemById(pGame->AwayId)->iConference);

    modSimEngine::SimWeek();
    ASSERT_EQ(cfg.iWeek, 18);
    // The week screen heard of every title game as it ended.
    EXPECT_EQ(host.WeekGames().size(), nTitleGames);
    // Every conference has exactly one champion once its title game is played.
    for (const auto& pConf : *modGlobals::g_oConferences) {
        int nChamps = 0;
        for (const auto& pTeam : *modGlobals::g_oTeams)
            nChamps += pTeam->iConference == pConf->Id && pTeam->TeamStanding()->iConfChamp == 1;
        EXPECT_EQ(nChamps, 1) << pConf->GetConfName();
    }
    const auto selected = History(iYear);
    ASSERT_GE(selected.size(), 20u);
    std::set<int> placed;
    for (const auto& row : selected) {
        EXPECT_NE(row.iTeam1, row.iTeam2);
        EXPECT_TRUE(modGlobals::g_oTeams->ItemById(row.iTeam1) && modGlobals::g_oTeams->ItemById(row.iTeam2));
        EXPECT_TRUE(placed.insert(row.iTeam1).second) << "team " << row.iTeam1 << " placed twice";
        EXPECT_TRUE(placed.insert(row.iTeam2).second) << "team " << row.iTeam2 << " placed twice";
    }
    EXPECT_EQ(modGlobals::g_oWeekSchedule[17].Count(), 0);

    std::size_t nGames = 0;
    for (std::int16_t w = 18; w <= 21; ++w) {
        ASSERT_EQ(cfg.iWeek, w);
        modSimEngine::SimWeek();
        EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
        nGames += static_cast<std::size_t>(modGlobals::g_oWeekSchedule[w].Count());
    }
    ASSERT_EQ(cfg.iWeek, 22);
    const auto played = History(iYear);
    EXPECT_EQ(played.size(), nGames);
    for (const auto& row : played)
        EXPECT_TRUE(row.iWinner == row.iTeam1 || row.iWinner == row.iTeam2) << "bowl " << row.iBowl;

    // The champion won the last game: the title bowl, the playoff final or
    // the four-team final.
    int iLastCode = iFormat == 1 ? 21 : iFormat == 2 ? modPostseason::kFourTeamFinal : 4;
    int iChampion = 0;
    for (const auto& row : played)
        if (row.iCode == iLastCode)
            iChampion = row.iWinner;
    ASSERT_NE(iChampion, 0);
    int nChampions = 0;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        nChampions += pTeam->TeamStanding()->iNatChamp == 1;
    EXPECT_EQ(nChampions, 1);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(iChampion)->TeamStanding()->iNatChamp, 1);
    if (iFormat != 0) {
        // One winner's row for the final, and the champion's rows are his games.
        const auto n = modDatabase::g_dbStats.QueryValue(
            "SELECT COUNT(*) FROM Playoffs WHERE Week = 21 AND Win = 1 AND Year = ?", {iYear});
        EXPECT_EQ(n.AsInt(), 1);
        const auto nRows = modDatabase::g_dbStats.QueryValue(
            "SELECT COUNT(*) FROM Playoffs WHERE TeamId = ? AND Year = ?", {iChampion, iYear});
        EXPECT_EQ(nRows.AsInt(), iFormat == 1 ? 4 : 2);
    }
}

} // namespace

TEST(PostseasonLeague, TitleBowlFormatRunsToAChampion) {
    RunPostseason(0);
}

TEST(PostseasonLeague, SixteenTeamPlayoffRunsToAChampion) {
    RunPostseason(1);
}

TEST(PostseasonLeague, FourTeamPlayoffRunsToAChampion) {
    RunPostseason(2);
}
