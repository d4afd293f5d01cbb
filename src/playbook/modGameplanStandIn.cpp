// Stand-in until game plans and the computer's strategy are built.
#include "playbook/modGameplanStandIn.h"

#include "core/modGlobals.h"

namespace modGameplan {

void ChooseGameplansForGame(const std::string& sTeamId, const std::string&) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    if (pTeam->iOffGameplan == 0)
        pTeam->iOffGameplan = 1;
    if (pTeam->iDefGameplan == 0)
        pTeam->iDefGameplan = 1;
}

} // namespace modGameplan

namespace modFormations {

void GenerateTeamStrategy(const std::string&) {}

} // namespace modFormations
