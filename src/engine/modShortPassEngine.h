#pragma once
// Short pass resolution. A short pass is decided by one of 36 result charts,
// chosen by the yards to the goal (below 10, below 30, below 75, the rest), the
// advantage and the defensive play type. Beside the play's result fields a chart
// sets two out-flags of the engine: A, the quarterback scrambles, and B, a
// pass-play penalty is rolled and the play carries no injury.
#include "engine/PlayResolution.h"
#include "engine/ResultCharts.h"

#include <cstdint>

class clsGameInfo;

namespace modShortPassEngine {

// The 36 charts, bands "1To9", "10To29", "30To74" and "75To99".
const resultcharts::ChartFamily& ShortPassCharts();
// The chart of a situation: resultcharts::KeyFor(ShortPassCharts(), ...).

// One chart call: writes the row's cell into the play (a yards-to-go cell reads
// iDistance now) and may set flags A and B; a row outside 1 to 36 writes nothing.
// Never clears anything.
void ShortPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, std::int16_t& iFlagB,
                    clsGameInfo& oGame);

// Resolves one short pass of chart row lRow into g: the chart, the defence's
// trim, the injury roll, the interception overrides, the try's clean-up, the
// variation of long gains, the scramble hand-back, the completion rules, the
// sack, interception or catch with the goal line and the touchdown limiter, the
// fumble, the tacklers, the random flag and the penalty roll.
void ResolveShortPass(std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& facts,
                      const playresolution::PlayCalls& calls);

// The same for the game in play; iComplete -1 hands the play back to be run as
// a quarterback scramble.
void ResolveShortPass(std::int32_t& lRow);

} // namespace modShortPassEngine
