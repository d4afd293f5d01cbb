// Stand-in until the on-field personnel is built: no credit or blame is given; the target is the first filled receiving place, the receiver who runs is the split end, the pass keeps its called depth, and the sentence, written to the game log, says who carried or caught and for how many yards.
#include "engine/modOffEngine.h"

#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"

namespace modOffEngine {

using namespace modSimEngine;

namespace {
std::string NameOf(std::int32_t lId) {
    const auto p = modGlobals::g_oPlayers->ItemById(lId);
    return p ? p->GetFullName() : std::string("The ball carrier");
}
} // namespace

void CreditRunBlock() {}
void CheckCreatedRun() {}
void CheckMissedBlock() {}
void CheckMissedHole() {}
void CheckBadPass() {}
void CheckIncorrectRoute() {}
void CheckDroppedPass() {}
void CheckGreatPass() {}
void CheckGreatCatch() {}
void CreditPassPancake() {}

std::int32_t ChooseReceiverRunner() { return g_alWR[1]; }

void ChooseTargetReceiver() {
    for (std::int32_t lId : {g_alWR[1], g_alWR[2], g_alTE[1], g_alWR[3], g_lRB, g_lFB})
        if (lId > 0) {
            modGlobals::g_oGameInfo->lReceiver = lId;
            return;
        }
}

void SetPassDepthFromRoute() {}

void BuildOffensePlayText() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::string sYards = std::to_string(g.iYardage) + " yards.";
    if (g.iSack == 1)
        g.sPBPMes = NameOf(g.lPasser) + " is sacked for a loss of " + std::to_string(-g.iYardage) + " yards.";
    else if (g.iOPlayType >= 3 && g.iComplete == 1)
        g.sPBPMes = NameOf(g.lPasser) + " completes the pass to " + NameOf(g.lReceiver) + " for " + sYards;
    else if (g.iOPlayType >= 3 && g.lRunner <= 0)
        g.sPBPMes = NameOf(g.lPasser) + " throws incomplete.";
    else
        g.sPBPMes = NameOf(g.lRunner) + " runs for " + sYards;
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

} // namespace modOffEngine
