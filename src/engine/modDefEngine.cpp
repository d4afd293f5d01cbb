// Stand-in until the on-field personnel is built: no credit or blame is given; the sacker and the tackler are the first filled places of the defensive front and back seven.
#include "engine/modDefEngine.h"

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

namespace modDefEngine {

namespace {
std::int32_t FirstDefender() {
    using namespace modSimEngine;
    for (std::int32_t lId : {g_lLDE, g_lRDE, g_lLDT, g_lRDT, g_alILB[1], g_lSLB, g_lWLB, g_alCB[1], g_lSS, g_lFS})
        if (lId > 0)
            return lId;
    return 0;
}
} // namespace

void CheckRunMissedTackle() {}
void CheckPassMissedTackle() {}
void CheckRunOutOfPosition() {}
void CheckPassOutOfPosition() {}
void CreditPassDefense() {}
void CheckDeflectedPass() {}
void CheckBigPlayAllowed() {}
void CheckQBHurry() {}
void ChooseSacker() { modGlobals::g_oGameInfo->lTackler1 = FirstDefender(); }
void ChooseTacklers() { modGlobals::g_oGameInfo->lTackler1 = FirstDefender(); }

} // namespace modDefEngine
