// Stand-in until game plans are built: the type draw and the play pick of an offensive game plan; the pick asks the coach's playbook only (no run or target tendencies yet).
#include "playbook/clsOffGamePlan.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"

std::int16_t clsOffGamePlan::ChooseOffType(std::int16_t iDown, std::int16_t iDistance, std::int16_t iField, std::int16_t iScore,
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

std::int16_t clsOffGamePlan::ChooseOffPlay(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int32_t lCoach,
                                           std::int16_t iForm, std::int16_t iType, std::int16_t, std::int16_t iUsePlaybook) const {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    const auto pFull = pCoach ? modGlobals::g_oOffPlaybooks->ItemById(pCoach->iOffPlayBook) : nullptr;
    if (!pFull)
        return 0;
    std::shared_ptr<ClsOffPlaybook> pPlaybook;
    switch (iType) {
    case 1: pPlaybook = pFull->IRPlaybook(); break;
    case 2: pPlaybook = pFull->ORPlaybook(); break;
    case 3: pPlaybook = pFull->SPPlaybook(); break;
    case 4: pPlaybook = pFull->MPPlaybook(); break;
    case 5: pPlaybook = pFull->LPPlaybook(); break;
    default: return 0;
    }
    if (iUsePlaybook == 1)
        if (const std::int16_t iPlay = pPlaybook->SelectPlay(); iPlay != 0)
            return iPlay;
    return pPlaybook->SelectFormationPlay(iForm);
}
