// Stand-in until roster upkeep is built: the charts come back after a game; form, film reports, game scores and morale are left as they are.
#include "common/modRosterAI.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

namespace modRosterAI {

void SetGameDayForm(std::int32_t) {}

void RestoreDepthCharts(std::int16_t iTeam, const clsOffDepth& oOff, const clsDefDepth& oDef, const clsSTDepth& oST) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return;
    *pTeam->OffDepth() = oOff;
    *pTeam->DefDepth() = oDef;
    *pTeam->STDepth() = oST;
}

void SendFilmReports(std::int16_t, std::int32_t, std::int16_t) {}
void SetPlayerGameScore(std::int32_t) {}
void UpdatePlayerMorale(std::int16_t) {}

} // namespace modRosterAI
