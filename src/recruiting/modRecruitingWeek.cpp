// Stand-in until the weekly recruiting cycle is built: the in-season steps do nothing yet, the pitch names and the clearing of a class are whole.
#include "recruiting/modRecruiting.h"

#include <array>

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

namespace modRecruiting {

void BuildInSeasonVisitList() {}
void SetCpuInSeasonVisits() {}
void UpdateRecruitInterest(std::int16_t, std::int16_t) {}

std::string GetPitchName(std::int16_t iPitch) {
    static constexpr std::array<const char*, 7> kNames{"None chosen",   "Location",      "Prestige",     "Head coach",
                                                       "Playing time", "Style of play", "Chance to win"};
    return iPitch >= 1 && iPitch <= 6 ? kNames[static_cast<std::size_t>(iPitch)] : kNames[0];
}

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
        recruits.Delete(sKey);
        const auto pPlayer = modGlobals::g_oPlayers->Item(sKey);
        if (pPlayer && pPlayer->Team <= 0)
            modGlobals::g_oPlayers->Delete(sKey);
    }
}

} // namespace modRecruiting
