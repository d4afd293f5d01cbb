// Stand-in until game plans are built: the focus draw and the play pick of a defensive game plan; the pick asks the coach's playbook only (no man, zone or blitz tendencies yet).
#include "playbook/clsDefGameplan.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

std::int16_t clsDefGameplan::ChooseDefType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
                                           std::int16_t iTime) const {
    const int iCell = modSituation::CellNumber(iDown, iDistance, iField, iScore, iTime);
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    std::int32_t lTotal = 0;
    for (int iTable = 0; iTable < kTables; ++iTable) {
        lTotal += GetCell(iTable, iCell);
        if (lTotal >= lRoll)
            return static_cast<std::int16_t>(iTable + 1);
    }
    return 0;
}

std::int16_t clsDefGameplan::ChooseDefPlay(std::int32_t lCoach, std::int16_t iForm, std::int16_t iFocus, std::int16_t iUsePlaybook) const {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    const auto pFull = pCoach ? modGlobals::g_oDefPlaybooks->ItemById(pCoach->iDefPlayBook) : nullptr;
    if (!pFull)
        return 0;
    std::shared_ptr<clsDefPlaybook> pPlaybook;
    switch (iFocus) {
    case 1: pPlaybook = pFull->RunPlaybook(); break;
    case 2: pPlaybook = pFull->NormalPlaybook(); break;
    case 3: pPlaybook = pFull->PassPlaybook(); break;
    default: return 0;
    }
    if (iUsePlaybook == 1)
        if (const std::int16_t iPlay = pPlaybook->SelectPlay(); iPlay != 0)
            return iPlay;
    return pPlaybook->SelectFormationPlay(iForm);
}
