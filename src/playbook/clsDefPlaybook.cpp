// Stand-in until game plans and playbooks are built: the formation pick of a defensive playbook.
#include "playbook/clsDefPlaybook.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

std::int16_t clsDefPlaybook::SelectFormationPlay(std::int16_t iForm) const {
    std::int16_t iBest = 0;
    std::int32_t lBestScore = 0;
    if (iForm >= 1 && iForm < static_cast<std::int16_t>(modGlobals::kDefFormSlots)) {
        for (const auto& pPlay : modGlobals::g_aoDefFormPlays[iForm]) {
            if (pPlay->PlayType != iType)
                continue;
            const std::int32_t lScore = modRandom::RandomInteger(20, 60);
            if (lScore > lBestScore) {
                lBestScore = lScore;
                iBest = pPlay->Id;
            }
        }
    }
    if (iBest != 0)
        return iBest;
    for (const auto& pEntry : *this) {
        const auto pPlay = modGlobals::g_oDefPlays->ItemById(pEntry->Id);
        if (!pPlay || pPlay->PlayType != iType || (pPlay->Formation != 7 && pPlay->Formation != 8))
            continue;
        const std::int32_t lScore = modRandom::RandomInteger(10, 40);
        if (lScore > lBestScore) {
            lBestScore = lScore;
            iBest = pEntry->Id;
        }
    }
    return iBest;
}
