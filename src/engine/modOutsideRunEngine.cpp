/*
 * Joins the outside-run charts and constants to the shared run engine: ResolveOutsideRun hands
 * kRules and the current game to runengine::Resolve, and kRules names OutsideRunChart for the
 * chart row.
 */
#include "engine/modOutsideRunEngine.h"

#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"

namespace modOutsideRunEngine {

void OutsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame) {
    // Run charts have no second flag.
    std::int16_t iUnused = 0;
    resultcharts::ApplyChartRow(OutsideRunCharts(), key, lRow, oGame, iFlagA, iUnused);
}

namespace {

// Charts and Chart must name the same chart set, since a key made from one family selects cells in
// the other.
constexpr runengine::Rules kRules{
    .Charts = OutsideRunCharts,
    .Chart = OutsideRunChart,
    .iLossCapBelow = -5,
    .oLossCap = {3, 4},
    .bLossCapAfterInjury = false,
    .iSecureAbove90 = 28,
    .dBreakawayFrom = 80,
    .iBreakawayAbove = 93,
    .bBreakawayNudge = true,
    .bScramblingTiers = true,
    .bOverSackedMayKeepLoss = true,
    .bSupportQuarterback = false,
    .iNoGainThreeAbove = 0,
    .lFirstTierBelow = 50,
    .iSecondTierOneAbove = 60,
    .iTiredAbove = 30,
    .bFourthDownStop = true,
};

} // namespace

const runengine::Rules& OutsideRules() {
    return kRules;
}

// g_oGameInfo must be set beforehand: the facts are built from it.
void ResolveOutsideRun(std::int32_t& lRow) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    runengine::Resolve(kRules, lRow, g, playresolution::GameFacts(g), playresolution::GameCalls());
}

} // namespace modOutsideRunEngine
