// The end of a recruit class, a week after signing day.
#include "recruiting/modRecruiting.h"

#include <array>
#include <unordered_set>

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsWatchList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

namespace modRecruiting {

void ClearRecruitClass() {
    auto& recruits = *modGlobals::g_oRecruits;
    const std::int16_t iNextYear = static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart + 1);
    std::unordered_set<long long> gone;
    for (const auto& pRecruit : recruits) {
        if (pRecruit->iCommitted > 0)
            gone.insert(pRecruit->Id);
        else if (pRecruit->iIneligible >= 1000)
            continue; // sits out until his year's class
        else if (pRecruit->iIneligible == 1)
            pRecruit->iIneligible = iNextYear;
        else
            gone.insert(pRecruit->Id);
    }
    // No watch or visit list may go on naming a recruit who is gone.
    for (std::size_t t = 1; t < modGlobals::kTeamSlots; ++t) {
        modGlobals::g_aoWatchList[static_cast<long long>(t)].DeleteIds(gone);
        modGlobals::g_aoVisitList[static_cast<long long>(t)].DeleteIds(gone);
    }
    recruits.DeleteIds(gone);
    // A gone recruit who never joined a team leaves the player list too.
    std::unordered_set<long long> leaving;
    for (const long long lId : gone) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (pPlayer && pPlayer->Team <= 0)
            leaving.insert(lId);
    }
    modGlobals::g_oPlayers->DeleteIds(leaving);
}

} // namespace modRecruiting
