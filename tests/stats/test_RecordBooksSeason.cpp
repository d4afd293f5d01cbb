// A short season of the small league, played by the real week: the games fill
// the single-game books and the season table, the views read the table as it
// fills without being rebuilt, the week that becomes 16 fills the season books,
// and after the rollover the views list both seasons.
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "stats/clsTeamRecord.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testing_support;

// Book kinds: 1 to 3 a team's game, season and career books, 4 to 6 a
// conference's or (key 0) the nation's.
double NationalBest(int iKind, const char* sCategory) {
    return modGlobals::g_oTeamRecords[iKind].ItemById(0)->Records(1).GetRecordValue(sCategory);
}

long CountRows(const std::string& sSql, const std::string& sYear) {
    const auto row = modDatabase::g_dbStats.QueryRow(sSql, {sYear});
    return row ? (*row)[0].AsLong() : -1;
}

void PlayWeek(std::int16_t iWeek, const ScriptedHost& host) {
    modGlobals::g_oConfig->iWeek = iWeek;
    modSimEngine::SimWeek();
    for (const auto& sMessage : host.Messages())
        ADD_FAILURE() << sMessage;
    ASSERT_TRUE(modSimEngine::g_asFailedGames.empty()) << "week " << iWeek;
    ASSERT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
}

TEST(RecordBooksSeason, ASeasonFillsTheBooksAndTheViewsListBothYearsAfterTheRollover) {
    TestLeague league(eLeague::Small);
    ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iAutosave = 0;
    cfg.SetStage("Season");
    // The computer keeps the user's plans and charts, as for every other team.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    const std::string sYear = std::to_string(cfg.iYear);
    const std::string sSeasonRows = "SELECT COUNT(*) FROM SeasonPassingStats WHERE Year = ?";

    // Created before any game, the views hold nothing yet.
    EXPECT_EQ(CountRows(sSeasonRows, sYear), 0);
    EXPECT_EQ(NationalBest(4, "QBYardsPassing"), 0);

    PlayWeek(4, host); // the small league's first week of games
    EXPECT_GT(NationalBest(4, "QBYardsPassing"), 0);
    EXPECT_GT(NationalBest(4, "RBYardsRushing"), 0);
    // Each team's own game book holds its best.
    long lTeamsWithBooks = 0;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (modGlobals::g_oTeamRecords[1].ItemById(pTeam->Id)->Records(1).GetRecordValue("QBYardsPassing") > 0)
            ++lTeamsWithBooks;
    EXPECT_GE(lTeamsWithBooks, static_cast<long>(modGlobals::g_oWeekSchedule[4].Count()));
    const long lAfterOne = CountRows(sSeasonRows, sYear);
    EXPECT_GT(lAfterOne, 0);
    EXPECT_EQ(NationalBest(5, "QBYardsPassing"), 0) << "season books wait for week 16";

    // The last regular week: the week becomes 16 and the season books fill.
    PlayWeek(15, host);
    EXPECT_GT(NationalBest(5, "QBYardsPassing"), 0);
    EXPECT_GE(NationalBest(5, "QBYardsPassing"), NationalBest(4, "QBYardsPassing"));
    EXPECT_GT(CountRows("SELECT COUNT(*) FROM CareerPassingStats WHERE TeamIdS > 0 OR ? <> ''", sYear), 0);
    const long lSeasonRows = CountRows(sSeasonRows, sYear);

    // Into the offseason: the coming season's table joins the views.
    cfg.iWeek = 22;
    cfg.iSeason = 1;
    modOffseason::RollOverYear();
    const std::string sNextYear = std::to_string(cfg.iYear);
    ASSERT_NE(sNextYear, sYear);
    EXPECT_EQ(CountRows(sSeasonRows, sYear), lSeasonRows) << "last season still listed whole";
    EXPECT_EQ(CountRows(sSeasonRows, sNextYear), 0);
    cfg.SetStage("Season");
    PlayWeek(5, host);
    EXPECT_GT(CountRows(sSeasonRows, sNextYear), 0) << "the new season listed as it is played";
    EXPECT_EQ(CountRows(sSeasonRows, sYear), lSeasonRows);
}

} // namespace
