// Stand-in until special teams are built: a fake kick is a run by the holder or punter for 5 yards (a touchdown when the goal line is that near).
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modAudible.h"
#include "engine/modSimEngine.h"

namespace modAudible {

void RunFakeKick(std::int16_t iKind) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oTeam = g.sTeamWBall == "Home" ? *modSimEngine::g_oHomeTeam : *modSimEngine::g_oAwayTeam;
    g.iSTPlay = 0;
    g.lRunner = iKind == 1 ? oTeam.STDepth()->GetHolder(1) : oTeam.STDepth()->GetP(1);
    g.iOPlayType = 1;
    g.iYardage = 5;
    if (g.iYardage >= g.GetTotalDistance()) {
        g.iYardage = g.GetTotalDistance();
        g.iPoints = 6;
        g.sTeamScore = g.sTeamWBall;
        g.lScoreRunner = g.lRunner;
    }
    g.sPBPMes = iKind == 1 ? "Fake field goal! The holder runs for 5 yards." : "Fake punt! The punter runs for 5 yards.";
}

} // namespace modAudible
