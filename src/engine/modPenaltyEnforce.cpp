// Stand-in until penalties are built: every flag is counted against the flagged side and declined, so the play stands; the pass and run rolls flag nothing.
#include "core/modGlobals.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"

namespace modPenalty {

std::int16_t EnforcePenalties(std::int16_t) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    for (std::int16_t i = 1; i <= 3; ++i) {
        if (g.GetPenaltyOrder(i) < 1)
            continue;
        const bool bOffence = g.GetPenaltyTeam(i) == "Offense";
        const bool bHome = (g.sTeamWBall == "Home") == bOffence;
        ++modSimEngine::g_aiGamePenalties[bHome ? 2 : 1];
    }
    g.iPAccept = 0;
    return 0;
}

void RollPassPlayPenalty() {}

void RollRunPlayPenalty() {}

} // namespace modPenalty
