// Stand-in until roster upkeep is built: the charts come back after a game; form, film reports and game scores are left as they are.
#include "common/modRosterAI.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "stats/modUpdateStats.h"

namespace modRosterAI {

void SetGameDayForm(std::int32_t) {}

void RestoreDepthCharts(std::int16_t iTeam, const clsOffDepth& oOff, const clsDefDepth& oDef, const clsSTDepth& oST) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    // The entries the copy took before the game; locks and play percentages stay as they are.
    modUpdateStats::CopyChartEntries(oOff, *pTeam->OffDepth());
    modUpdateStats::CopyChartEntries(oDef, *pTeam->DefDepth());
    modUpdateStats::CopyChartEntries(oST, *pTeam->STDepth());
}

void SendFilmReports(std::int16_t, std::int32_t, std::int16_t) {}
void SetPlayerGameScore(std::int32_t) {}

} // namespace modRosterAI
