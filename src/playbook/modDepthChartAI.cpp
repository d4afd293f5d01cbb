// Stand-in until the depth-chart AI is built: the lineup check the coach-file export runs (the special-teams places and the quarterback only).
#include "playbook/modDepthChartAI.h"

#include "core/modGlobals.h"

namespace modDepthChartAI {

std::int16_t ValidateDepthCharts(std::int16_t iTeam) {
    auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        return 0;
    if (pTeam->OffDepth()->GetQB(1) == 0)
        return -1;
    auto st = pTeam->STDepth();
    for (std::int16_t i = 1; i <= 12; ++i)
        if (st->GetCoverage(i) == 0)
            return -40;
    if (st->GetK(1) == 0)
        return -41;
    if (st->GetP(1) == 0)
        return -42;
    if (st->GetKO(1) == 0)
        return -43;
    if (st->GetLS(1) == 0)
        return -44;
    if (st->GetHolder(1) == 0)
        return -45;
    if (st->GetKR(1) == 0)
        return -46;
    if (st->GetPR(1) == 0)
        return -47;
    return 1;
}

std::string GetDepthSlotName(std::int16_t iCode) {
    if (iCode == 1)
        return "QB";
    if (iCode == 35)
        return "Short Yardage QB";
    return "slot " + std::to_string(iCode);
}

} // namespace modDepthChartAI
