// Stand-in until game plans and playbooks are built: the formation pick scores every candidate as a play not yet called in the game (20 to 60).
#include "playbook/ClsOffPlaybook.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

#include <vector>

std::int16_t ClsOffPlaybook::SelectFormationPlay(std::int16_t iForm) const {
    std::vector<std::int16_t> aiCandidates;
    for (const auto& pEntry : *this) {
        const auto pPlay = modGlobals::g_oOffPlays->ItemById(pEntry->Id);
        if (pPlay && pPlay->Formation == iForm && pPlay->PlayType == iType)
            aiCandidates.push_back(pEntry->Id);
    }
    if (aiCandidates.empty() && iForm >= 1 && iForm < static_cast<std::int16_t>(modGlobals::kOffFormSlots)) {
        for (const auto& pPlay : modGlobals::g_aoOffFormPlays[iForm]) {
            if (pPlay->PlayType != iType)
                continue;
            if (pPlay->RunPass == 0 && iForm != 10 && pPlay->GetOption(1) != 1)
                continue;
            aiCandidates.push_back(pPlay->Id);
        }
    }
    std::int16_t iBest = 0;
    std::int32_t lBestScore = 0;
    for (const std::int16_t iPlay : aiCandidates) {
        const std::int32_t lScore = modRandom::RandomInteger(20, 60);
        if (lScore > lBestScore) {
            lBestScore = lScore;
            iBest = iPlay;
        }
    }
    return iBest;
}
