// Stand-in until schedule generation is built: the per-team count of scheduled games that the save file keeps, and the game of the week.
#include "season/modSchedule.h"

#include "core/modGlobals.h"

namespace modSchedule {

std::array<std::int16_t, 201> g_iGameCount{};

void SetGameOfTheWeek() {
    auto& oConfig = *modGlobals::g_oConfig;
    if (oConfig.GetStage() == "Preseason" || oConfig.iWeek < 1 || oConfig.iWeek > 21)
        return;
    clsScheduleList& oWeek = modGlobals::g_oWeekSchedule[oConfig.iWeek];
    std::int32_t lBest = 0;
    int iBestSum = 100;
    for (const auto& pGame : oWeek) {
        const auto pHome = modGlobals::g_oRankings->ItemById(pGame->HomeId);
        const auto pAway = modGlobals::g_oRankings->ItemById(pGame->AwayId);
        if (!pHome || !pAway)
            continue;
        const int iSum = pHome->MediaPollRank + pAway->MediaPollRank;
        if (iSum < iBestSum) {
            iBestSum = iSum;
            lBest = pGame->GameId;
        }
    }
    oWeek.lGOW = lBest;
}

} // namespace modSchedule
