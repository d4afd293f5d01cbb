// Season leaders of a statistic, league-wide or within one team, from the
// current season's player statistics table.
#include "common/modRanking.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <array>
#include <string>

namespace modRanking {

namespace {

// Each text is pasted into the statement as SQL, so it must be valid over the columns of the
// season table. The caller's category is only compared with sName and never becomes part of the
// query.
struct LeaderCategory {
    const char* sName;
    const char* sValue;     // the figure returned, an expression of the row's columns
    const char* sCondition; // who qualifies
    const char* sOrder;     // best first; equal leaders go to the lower player id
};

// Names match exactly, case included. A sum is repeated in the value, the condition and the order,
// and the three must stay alike: 5 sacks, 10 hurries and 3 deflected passes count 18 for "Pass
// Rush".
constexpr std::array<LeaderCategory, 9> kLeaderCategories{{
    {"Pass", "QBYardsPassing", "QBAttempts > 0", "QBYardsPassing Desc"},
    {"Rushing", "RBRushingYards", "RBRushes > 0", "RBRushingYards Desc"},
    {"Receiving", "WRYardsReceiving", "WRAttempts > 0", "WRYardsReceiving Desc"},
    {"Int", "DefInts", "DefInts > 0", "DefInts Desc, DefIntYards Desc"},
    {"Sack", "DefSacks", "DefSacks > 0", "DefSacks Desc, DefSacksYL Desc"},
    {"Tackles", "(DefSoloTackles + DefAstTackles)", "(DefSoloTackles + DefAstTackles) > 0",
     "(DefSoloTackles + DefAstTackles) Desc"},
    {"Pass Rush", "(DefSacks + DefQBHurrys + DefDeflectedPasses)", "(DefSacks + DefQBHurrys + DefDeflectedPasses) > 0",
     "(DefSacks + DefQBHurrys + DefDeflectedPasses) Desc"},
    {"DB", "(DefInts + DefPassDefenses)", "(DefInts + DefPassDefenses) > 0", "(DefInts + DefPassDefenses) Desc"},
    {"Toast", "DefBigPlaysAllowed", "DefBigPlaysAllowed > 0", "DefBigPlaysAllowed Desc"},
}};

} // namespace

std::string SeasonStatsTable(std::int16_t iYear) { return "PlayerStats" + std::to_string(iYear); }

// lPlayerId is written only when a row comes back. An unlisted category, an empty result or a
// database error returns 0 and leaves the caller's id as it was, so the caller has to preset it.
double GetStatLeader(const std::string& sCategory, std::int16_t iTeam, std::int32_t& lPlayerId) {
    for (const auto& c : kLeaderCategories) {
        if (sCategory != c.sName)
            continue;
        std::string sSql = std::string("Select PlayerId, ") + c.sValue + " from " +
                           SeasonStatsTable(modGlobals::g_oConfig->iYearStart) + " where ";
        // The placeholder and the parameter added below hang on the same test and must change
        // together. A team of 0 or less searches the whole league.
        if (iTeam > 0)
            sSql += "TeamId = ? and ";
        sSql += std::string(c.sCondition) + " Order by " + c.sOrder + ", PlayerId";
        try {
            std::vector<platform::DbValue> params;
            if (iTeam > 0)
                params.emplace_back(static_cast<int>(iTeam));
            const auto rows = modDatabase::g_dbStats.Query(sSql, params);
            if (rows.empty())
                return 0;
            lPlayerId = static_cast<std::int32_t>(rows.front()[0].AsLong());
            return rows.front()[1].AsDouble();
        } catch (const platform::DatabaseError&) {
            // No season table yet: no leader.
            return 0;
        }
    }
    return 0;
}

} // namespace modRanking
