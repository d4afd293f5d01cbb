/*
 * Reads the selected team and the team list afresh at each call and keeps nothing, so a change of
 * team shows at the next call.
 */
#include "common/modScoutingView.h"

#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"

namespace modScoutingView {

ScoutLevels GetScoutLevels(std::int16_t iTeamId, const std::string& sPos) {
    ScoutLevels levels;
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pUser = modGlobals::g_oTeams->ItemById(iUser);
    if (!pUser)
        return levels;
    if (iTeamId == iUser) {
        levels.iLevel = pUser->GetTeamScout(sPos);
        levels.iSTLevel = pUser->GetTeamScout("ST");
    } else {
        levels.iLevel = pUser->GetCollegeScout(sPos);
        // Copied, so "ST" is looked up only for the user's own team.
        levels.iSTLevel = levels.iLevel;
    }
    return levels;
}

} // namespace modScoutingView
