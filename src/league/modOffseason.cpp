#include "league/modOffseason.h"

#include "persistence/modDatabase.h"

namespace modOffseason {

std::string TeamPlayersTable(std::int16_t iTeam) { return "Team" + std::to_string(iTeam) + "Players"; }

void CreateTeamPlayersTable(std::int16_t iTeam) {
    const std::string sTable = TeamPlayersTable(iTeam);
    // Run as a script: the text is the team's own, so a kept statement would
    // never be used again.
    modDatabase::g_dbStats.ExecuteScript(
        "CREATE TABLE " + sTable +
        " (PlayerId INTEGER DEFAULT 0, FirstName INTEGER DEFAULT 0, LastName INTEGER DEFAULT 0, "
        "Pos INTEGER DEFAULT 0, StartYear INTEGER DEFAULT 0, FinishYear INTEGER DEFAULT 0, "
        "TeamHOF INTEGER DEFAULT 0); "
        "CREATE UNIQUE INDEX IdIndex_" + sTable + " ON " + sTable + " (PlayerId);");
}

} // namespace modOffseason
