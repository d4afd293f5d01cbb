/*
 * Makes the special-teams choices that depend on the game state: one or two points after a
 * touchdown, which distance chart a kick is read on, and who blocks a kick. The two chart readers
 * pick a band by the yards to the goal line and pass the row on; results come back through the
 * caller's references and the shared game info. ChooseKickBlocker is called by the chart code when
 * a punt row is a block.
 */
#include "engine/modSTEngine.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "engine/SideText.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

#include <algorithm>
#include <array>
#include <vector>

namespace modSTEngine {

using modRandom::RandomInteger;

std::int16_t ShouldGoForTwo() {
    if (modGlobals::g_oGameInfo->iQuarter <= 2)
        return 1;
    // The margins after the touchdown at which two points serve better than one.
    static constexpr std::array<std::int16_t, 13> kGoForTwo = {-18, -17, -16, -10, -9, -5, -2, 1, 4, 5, 12, 15, 19};
    const std::int16_t m = modSimEngine::GetScoreMargin();
    // A margin of 1 or -2 is listed and gives 2; a tie or a margin of 3 is not and gives 1.
    return std::find(kGoForTwo.begin(), kGoForTwo.end(), m) != kGoForTwo.end() ? 2 : 1;
}

void ReadPuntChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    const std::int16_t iToGoal = modGlobals::g_oGameInfo->GetTotalDistance();
    if (iToGoal <= 50)
        PuntChart1To50(lRow, iDistance, sCode, iPenalty);
    else if (iToGoal <= 85)
        PuntChart51To85(lRow, iDistance, sCode, iPenalty);
    else
        PuntChart86To99(lRow, iDistance, sCode, iPenalty);
    // A long punt carries a few yards more or less.
    if (iDistance > 54) {
        // A 60-yard punt ends at 56 to 59 or 61 to 64; one of exactly 54 stays as read.
        if (RandomInteger(1, 100) <= 50)
            iDistance = static_cast<std::int16_t>(iDistance + RandomInteger(1, 4));
        else
            iDistance = static_cast<std::int16_t>(iDistance - RandomInteger(1, 4));
    }
}

void ReadFieldGoalChart(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    if (iToGoal < 10)
        FieldGoalChart1To9(lRow, iToGoal, iPenalty);
    else if (iToGoal < 20)
        FieldGoalChart10To19(lRow, iToGoal, iPenalty);
    else if (iToGoal < 30)
        FieldGoalChart20To29(lRow, iToGoal, iPenalty);
    else if (iToGoal < 40)
        FieldGoalChart30To39(lRow, iToGoal, iPenalty);
    else
        FieldGoalChart40To99(lRow, iToGoal, iPenalty);
}

void ChooseKickBlocker() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The blockers come from the side without the ball, so sTeamWBall must still name the kicking
    // side.
    const clsTeam& oRushing = IsHomeSide(g.sTeamWBall) ? *modSimEngine::g_oAwayTeam : *modSimEngine::g_oHomeTeam;
    const clsSTDepth& st = *oRushing.STDepth();
    // Coverage places 1 to 10 in entries 1 to 10; entry 11 stays empty.
    std::vector<SortEntry> aEntries(12);
    for (std::int16_t i = 1; i <= 10; ++i)
        aEntries[static_cast<std::size_t>(i)].lId = st.GetCoverage(i);
    for (std::size_t i = 1; i <= 11; ++i) {
        if (aEntries[i].lId <= 0)
            continue;
        const auto p = modGlobals::g_oPlayers->ItemById(aEntries[i].lId);
        // An id with no player behind it competes on the draw alone.
        aEntries[i].dScore = RandomInteger(1, 25) + (p ? p->GetSTCover(1) : 0.0);
    }
    modRosterAI::SortIdsByScore(aEntries, 11, 0);
    g.lBlockPlayer = aEntries[1].lId;
    g.lBlockRecover = RandomInteger(1, 100) <= 25 ? aEntries[1].lId : aEntries[2].lId;
}

} // namespace modSTEngine
