#pragma once
// The open league as a save would hold it, one line per record or row: every
// team, player and scheduled game record, every row of the statistics
// database, and the week. Two digests are equal when an action left the
// league as it was.
#include "core/modGlobals.h"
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

} // namespace testing_support
