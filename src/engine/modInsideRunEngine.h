#pragma once
// Inside runs. An inside run is decided by one of 36 result charts, chosen by
// the yards to the goal (below 10, below 30, below 75, the rest), the advantage
// and the defensive play type. Beside the play's result fields a chart may set
// the engine's out-flag A: a run-play penalty is rolled and the play carries no
// injury.
#include "engine/ResultCharts.h"
#include "engine/RunEngine.h"

#include <cstdint>

class clsGameInfo;

namespace modInsideRunEngine {

// The 36 charts, bands "1To9", "10To29", "30To74" and "75To99".
const resultcharts::ChartFamily& InsideRunCharts();
// The chart of a situation: resultcharts::KeyFor(InsideRunCharts(), ...).

// One chart call: writes the row's cell into the play and may set flag A; a row
// outside 1 to 36 writes nothing. Never clears anything.
void InsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame);

// The constants of the inside run for the shared resolution.
const runengine::Rules& InsideRules();

// Resolves the inside run of the game in play by the carrier lRunner from
// the chart row his card gave: the result, with any sacker, fumble, tacklers and
// penalty, is left in the game state.
void ResolveInsideRun(std::int32_t& lRow);

} // namespace modInsideRunEngine
