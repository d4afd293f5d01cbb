#pragma once
// The inside and the outside run: one resolution with two sets of constants
// (modInsideRunEngine and modOutsideRunEngine each hold theirs). The chart
// writes the raw result; then come the defence's cut, the loss cap and the
// injury roll, the jitter of mid-length gains, the brake on a carrier with a
// big season average, ball security, the quarterback's breakaway, scrambling
// and sack, help for a carrier who has gained little in the game, the goal line
// and fatigue, the fourth-down stop, the try or touchdown, the fumble or the
// tacklers, and the penalty roll, every draw where its step makes it.
#include "engine/PlayResolution.h"
#include "engine/ResultCharts.h"

#include <cstdint>

class clsGameInfo;

namespace runengine {

using playresolution::YardRange;

struct Rules {
    const resultcharts::ChartFamily& (*Charts)();
    void (*Chart)(const resultcharts::ChartKey&, std::int32_t, std::int16_t&, clsGameInfo&);

    // A loss beyond iLossCapBelow becomes minus a draw from oLossCap; the inside
    // run caps after the injury roll, the outside run before it.
    std::int16_t iLossCapBelow = 0;
    YardRange oLossCap;
    bool bLossCapAfterInjury = false;
    // A fumble stands on a d100 of this or less for a carrier scoring above 90.
    std::int16_t iSecureAbove90 = 0;
    // A quarterback scrambling above dBreakawayFrom breaks away for 20 to 50 yards
    // on a d100 above iBreakawayAbove; otherwise, with the nudge, adds 0 or 1 yard.
    double dBreakawayFrom = 0;
    std::int16_t iBreakawayAbove = 0;
    bool bBreakawayNudge = false;
    // The scrambling tiers of a quarterback on the outside run.
    bool bScramblingTiers = false;
    // A quarterback sacked too often keeps his loss as a run on d100 of 60 or less
    // (the outside run) or always runs for no loss (the inside run).
    bool bOverSackedMayKeepLoss = false;
    // Whether a quarterback carrying the ball gets the help of a carrier.
    bool bSupportQuarterback = false;
    // Help for a carrier who has gained little in the game, by a d100 R. At no
    // gain: 3 yards on R above iNoGainThreeAbove (0: never), 2 above 70, 1 above 30.
    std::int16_t iNoGainThreeAbove = 0;
    // On a gain, a carrier below lFirstTierBelow yards in the game gets up to 3
    // more; below 70 yards, 2 on R above 85 or 1 on R above iSecondTierOneAbove.
    std::int32_t lFirstTierBelow = 0;
    std::int16_t iSecondTierOneAbove = 0;
    // Fatigue code 3: yards come off on a d100 above this.
    std::int16_t iTiredAbove = 0;
    bool bFourthDownStop = false;
};

// Resolves one run of chart row lRow by the carrier lRunner into g.
void Resolve(const Rules& rules, std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& facts,
             const playresolution::PlayCalls& calls);

} // namespace runengine
