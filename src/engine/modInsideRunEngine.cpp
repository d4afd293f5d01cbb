#include "engine/modInsideRunEngine.h"

#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"

namespace modInsideRunEngine {

void InsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame) {
    // Run charts have no second flag.
    std::int16_t iUnused = 0;
    resultcharts::ApplyChartRow(InsideRunCharts(), key, lRow, oGame, iFlagA, iUnused);
}

namespace {

// Against the outside run: a tighter loss cap after the injury roll, a little
// less ball security, a rarer but bigger-chance breakaway without scrambling
// tiers, no loss kept by an over-sacked quarterback, help for every carrier with
// a 3-yard chance at no gain, a wider first tier, a stricter second, earlier
// fatigue and no fourth-down stop.
constexpr runengine::Rules kRules{
    .Charts = InsideRunCharts,
    .Chart = InsideRunChart,
    .iLossCapBelow = -3,
    .oLossCap = {2, 4},
    .bLossCapAfterInjury = true,
    .iSecureAbove90 = 25,
    .dBreakawayFrom = 85,
    .iBreakawayAbove = 85,
    .bBreakawayNudge = false,
    .bScramblingTiers = false,
    .bOverSackedMayKeepLoss = false,
    .bSupportQuarterback = true,
    .iNoGainThreeAbove = 85,
    .lFirstTierBelow = 60,
    .iSecondTierOneAbove = 70,
    .iTiredAbove = 20,
    .bFourthDownStop = false,
};

} // namespace

const runengine::Rules& InsideRules() {
    return kRules;
}

void ResolveInsideRun(std::int32_t& lRow) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    runengine::Resolve(kRules, lRow, g, playresolution::GameFacts(g), playresolution::GameCalls());
}

} // namespace modInsideRunEngine
