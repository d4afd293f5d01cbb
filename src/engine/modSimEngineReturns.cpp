// Stand-in until special teams are built: the return of an interception or a fumble is two dice less 2 yards (0 to 10), with no return cards or charts yet.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

namespace modSimEngine {

namespace {
std::int16_t TwoDiceReturn() {
    const std::int32_t lFirst = modRandom::RollDie();
    return static_cast<std::int16_t>(lFirst + modRandom::RollDie() - 2);
}
} // namespace

void ComputeInterceptionReturn(std::int32_t /*lReturner*/) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iTOReturn = TwoDiceReturn();
    if (g.iFumble == 1)
        g.iFumble = 0;
}

void ComputeFumbleReturn(std::int32_t /*lReturner*/) { modGlobals::g_oGameInfo->iTOReturn = TwoDiceReturn(); }

} // namespace modSimEngine
