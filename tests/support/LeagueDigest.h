#pragma once
// The open league as a save would hold it, one line per record or row: every
// team, player and scheduled game record, every row of the statistics
// database, and the week. Two digests are equal when an action left the
// league as it was. WholeLeague below looks at all of it in less detail.
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecTeam.h"
#include "support/GoldenDigest.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> LeagueDigest() {
    std::vector<std::string> lines;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        lines.push_back(RecordHash([&](auto& w) { modRecTeam::WriteTeam(*pTeam, w); }));
    for (const auto& pPlayer : *modGlobals::g_oPlayers)
        lines.push_back(RecordHash([&](auto& w) { modRecPlayer::Layout().Write(*pPlayer, w); }));
    for (int wk = 1; wk <= 21; ++wk)
        for (const auto& pGame : modGlobals::g_oWeekSchedule[wk])
            lines.push_back(RecordHash([&](auto& w) { modRecScheduleGame::Layout().Write(*pGame, w); }));
    auto& db = modDatabase::g_dbStats;
    for (const auto& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (const auto& row : db.Query("SELECT * FROM \"" + t[0].AsText() + "\"")) {
            std::string sLine = t[0].AsText();
            for (std::size_t i = 0; i < row.Size(); ++i)
                sLine += "|" + DbText(row[i]);
            lines.push_back(std::move(sLine));
        }
    lines.push_back("week " + std::to_string(modGlobals::g_oConfig->iWeek));
    return lines;
}

// The whole league, in memory and on disk: the save file the league makes, and
// the schema of both working databases and every table's rows in order, one
// line an entry. Equal when an action left the league as it found it.
inline std::vector<std::string> WholeLeague() {
    std::vector<std::string> lines;
    const auto bytes = modBinary::BuildSaveFile();
    lines.push_back("save file " + Hash(bytes.data(), bytes.size()));
    for (auto* pDb : {&modDatabase::g_dbSetup, &modDatabase::g_dbStats})
        for (const auto& t : pDb->Query("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")) {
            const std::string sName = t[1].AsText();
            std::string sRows = t[2].AsText();
            std::size_t nRows = 0;
            if (t[0].AsText() == "table")
                for (const auto& row : pDb->Query("SELECT * FROM \"" + sName + "\"")) {
                    ++nRows;
                    for (std::size_t i = 0; i < row.Size(); ++i)
                        sRows += (i ? "|" : "\n") + DbText(row[i]);
                }
            lines.push_back(pDb->Path().filename().string() + " " + t[0].AsText() + " " + sName + " " +
                            std::to_string(nRows) + " " + Hash(sRows));
        }
    return lines;
}

} // namespace testing_support
