/*
 * Scores three training needs, trims or pads them to fit within 100, and gives whatever is left to
 * the fourth slot. The id overload only looks the player up and hands him to the other, which
 * writes the split straight onto him. Separately, one function supplies a team's table name, a
 * second builds the SQL from it, and a third runs that SQL on the statistics database.
 */
#include "league/modOffseason.h"

#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace modOffseason {

void SuggestTraining(clsPlayer& oPlayer) {
    if (oPlayer.iYear > 4)
        return;
    const std::int16_t iIntelligence = oPlayer.PlayerAttr().Intelligence;
    const int iWeightGap = std::abs(oPlayer.iTargetWeight - oPlayer.Weight);
    const double dStarGap = std::fabs(oPlayer.GetFutureStars(1, 0) - oPlayer.GetCurrStars(1, 0));

    enum { Football = 1, Strength = 2, Academics = 3 };
    // Index 0 stays unused so that each enum value is also the slot number passed to SetTraining.
    std::array<int, 4> share{};
    share[Academics] = iIntelligence < 40 ? 40 : iIntelligence < 50 ? 35 : iIntelligence < 60 ? 25 : 10;
    // The gap is absolute, so being over or under target counts alike; exactly 20 gives 35, not
    // 40.
    share[Strength] = iWeightGap > 20 ? 40 : iWeightGap > 15 ? 35 : iWeightGap > 10 ? 30 : iWeightGap > 5 ? 25 : 15;
    share[Football] = dStarGap > 2 ? 40 : dStarGap > 1 ? 35 : dStarGap > 0.5 ? 25 : 15;
    int n = share[Football] + share[Strength] + share[Academics];

    // Low needs of 15, 15 and 10 become 20, 20 and 15, leaving 45 for slot 4 instead of 60.
    if (n < 60) {
        for (const int i : {Academics, Strength, Football})
            if (share[i] < 40) {
                share[i] += 5;
                n += 5;
            }
    }
    // Reaching exactly 100 does not end a pass. One pass always suffices but
    // for shares of 40, 40, 40, which a second pass brings to 30, 30, 35.
    while (n > 100) {
        for (const int i : {Football, Strength, Academics}) {
            if (share[i] > 25) {
                share[i] -= 5;
                n -= 5;
            }
            if (n < 100)
                break;
        }
    }
    for (std::int16_t i = 1; i <= 3; ++i)
        oPlayer.SetTraining(i, static_cast<std::int16_t>(share[static_cast<std::size_t>(i)]));
    // Never negative, since the loop above ends with n at most 100; shares of 40, 35 and 25 leave
    // 0.
    oPlayer.SetTraining(4, static_cast<std::int16_t>(100 - n));
}

void SuggestTraining(std::int32_t lPlayerId) {
    if (const auto p = modGlobals::g_oPlayers->ItemById(lPlayerId))
        SuggestTraining(*p);
}

std::string TeamPlayersTable(std::int16_t iTeam) { return "Team" + std::to_string(iTeam) + "Players"; }

std::vector<std::string> TeamPlayersTableSchema(std::int16_t iTeam) {
    const std::string sTable = TeamPlayersTable(iTeam);
    // The table must come before its index, whose name carries the team's table name to keep it
    // distinct between teams.
    return {"CREATE TABLE " + sTable +
                " (PlayerId INTEGER DEFAULT 0, FirstName INTEGER DEFAULT 0, LastName INTEGER DEFAULT 0, "
                "Pos INTEGER DEFAULT 0, StartYear INTEGER DEFAULT 0, FinishYear INTEGER DEFAULT 0, "
                "TeamHOF INTEGER DEFAULT 0)",
            "CREATE UNIQUE INDEX IdIndex_" + sTable + " ON " + sTable + " (PlayerId)"};
}

void CreateTeamPlayersTable(std::int16_t iTeam) {
    // Run as a script: the text is the team's own, so a kept statement would
    // never be used again.
    for (const std::string& sSql : TeamPlayersTableSchema(iTeam))
        modDatabase::g_dbStats.ExecuteScript(sSql);
}

} // namespace modOffseason
