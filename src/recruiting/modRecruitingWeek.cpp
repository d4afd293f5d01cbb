// The end of a recruit class, a week after signing day.
#include "recruiting/modRecruiting.h"

#include <array>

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
    std::vector<std::int32_t> alGone;
    for (const auto& pRecruit : recruits) {
        if (pRecruit->iCommitted > 0)
            alGone.push_back(pRecruit->Id);
        else if (pRecruit->iIneligible >= 1000)
            continue; // sits out until his year's class
        else if (pRecruit->iIneligible == 1)
            pRecruit->iIneligible = iNextYear;
        else
            alGone.push_back(pRecruit->Id);
    }
    for (const std::int32_t lId : alGone) {
        const std::string sKey = std::to_string(lId);
        // No watch or visit list may go on naming a recruit who is gone.
        for (std::size_t t = 1; t < modGlobals::kTeamSlots; ++t) {
            modGlobals::g_aoWatchList[static_cast<long long>(t)].Delete(sKey);
            modGlobals::g_aoVisitList[static_cast<long long>(t)].Delete(sKey);
        }
        recruits.Delete(sKey);
        const auto pPlayer = modGlobals::g_oPlayers->Item(sKey);
        if (pPlayer && pPlayer->Team <= 0)
            modGlobals::g_oPlayers->Delete(sKey);
    }
}

} // namespace modRecruiting
