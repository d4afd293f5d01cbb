// Three weeks of the small league from a fixed seed, the last of them a
// development week, against a record of what they made before: every team's
// and player's record as the save file holds it (ratings, standings, team
// statistics), every game of the schedule, every row the weeks wrote to the
// statistics database, and every game log and box score. Work that only makes
// the weeks faster must leave all of it as it was.
//
// The record is tests/engine/golden/three_weeks_small.txt. After a change that
// is meant to alter play, SIDELINE_RECORD_GOLDEN=1 rewrites it, and its diff
// shows what moved.
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecTeam.h"
#include "platform/BinaryFile.h"
#include "platform/Random.h"
#include "support/GoldenDigest.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Every table of the statistics database as sorted lines of its rows, so that
// the order rows were written in does not count, only what they hold.
std::map<std::string, std::vector<std::string>> DumpStats() {
    auto& db = modDatabase::g_dbStats;
    std::map<std::string, std::vector<std::string>> tables;
    for (const auto& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string sTable = t[0].AsText();
        auto& lines = tables[sTable];
        for (const auto& row : db.Query("SELECT * FROM \"" + sTable + "\"")) {
            std::string sLine;
            for (std::size_t i = 0; i < row.Size(); ++i)
                sLine += (i ? "|" : "") + DbText(row[i]);
            lines.push_back(std::move(sLine));
        }
        std::sort(lines.begin(), lines.end());
    }
    return tables;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// What the weeks made, one line each: records by id, database rows by table
// (only tables the weeks changed; a row by its first two columns and a hash of
// the whole), files by their path under the user data folder.
std::vector<std::string> Digest(const std::map<std::string, std::vector<std::string>>& before,
                                const fs::path& dataFolder) {
    using namespace modGlobals;
    std::vector<std::string> lines;
    for (const auto& pTeam : *g_oTeams)
        lines.push_back("team " + std::to_string(pTeam->Id) + " " +
                        RecordHash([&](auto& w) { modRecTeam::WriteTeam(*pTeam, w); }));
    for (const auto& pPlayer : *g_oPlayers)
        lines.push_back("player " + std::to_string(pPlayer->Id) + " " +
                        RecordHash([&](auto& w) { modRecPlayer::Layout().Write(*pPlayer, w); }));
    for (int wk = 1; wk <= 21; ++wk)
        for (const auto& pGame : g_oWeekSchedule[wk])
            lines.push_back("game week " + std::to_string(wk) + " " + std::to_string(pGame->GameId) + " " +
                            std::to_string(pGame->AwayId) + " at " + std::to_string(pGame->HomeId) + " " +
                            std::to_string(pGame->GetTotalAwayScore()) + "-" +
                            std::to_string(pGame->GetTotalHomeScore()) + " " +
                            RecordHash([&](auto& w) { modRecScheduleGame::Layout().Write(*pGame, w); }));
    for (const auto& [sTable, rows] : DumpStats()) {
        const auto it = before.find(sTable);
        if (it != before.end() && it->second == rows)
            continue;
        lines.push_back("table " + sTable + " " + std::to_string(rows.size()) + " rows");
        for (const auto& sRow : rows) {
            const auto iFirst = sRow.find('|');
            const auto iSecond = iFirst == std::string::npos ? iFirst : sRow.find('|', iFirst + 1);
            lines.push_back("  " + sRow.substr(0, iSecond) + " " + Hash(sRow));
        }
    }
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dataFolder))
        if (e.is_regular_file() && e.path().extension() != ".dat" && e.path().extension() != ".dat-journal")
            files.insert(fs::relative(e.path(), dataFolder).generic_string());
    for (const auto& sFile : files) {
        const std::string sText = ReadFile(dataFolder / sFile);
        lines.push_back("file " + sFile + " " + std::to_string(std::count(sText.begin(), sText.end(), '\n')) +
                        " lines " + Hash(sText));
    }
    return lines;
}

} // namespace

TEST(GoldenWeeks, ThreeWeeksOfTheSmallLeaguePlayAsRecorded) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // The computer sets the user's lineup and plan, as it does everyone's.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    const auto before = DumpStats();
    platform::Randomize(48);
    // Weeks 4 to 6 (the small league's first with games): the upkeep after
    // week 5 develops the players, and week 6 plays them as developed.
    for (std::int16_t iWeek = 4; iWeek <= 6; ++iWeek) {
        cfg.iWeek = iWeek;
        ASSERT_GT(modGlobals::g_oWeekSchedule[iWeek].Count(), 0);
        modSimEngine::SimWeek();
        ASSERT_TRUE(modSimEngine::g_asFailedGames.empty()) << modSimEngine::g_asFailedGames.front();
        ASSERT_EQ(cfg.iWeek, iWeek + 1);
    }
    for (const auto& sMessage : host.Messages())
        ADD_FAILURE() << sMessage;

    const auto digest = Digest(before, league.Folders().DataFolder());
    ExpectGolden(digest, TempFolders::SourceFolder() / "tests/engine/golden/three_weeks_small.txt");
}
