#pragma once
// Outside runs and quarterback scrambles. The run is decided by one of 36 result
// charts, chosen by the yards to the goal (below 10, below 30, below 75, the
// rest), the advantage and the defensive play type. Beside the play's result
// fields a chart may set the engine's out-flag A: a run-play penalty is rolled
// and the play carries no injury.
#include "engine/ResultCharts.h"
#include "engine/RunEngine.h"

#include <cstdint>

class clsGameInfo;

namespace modOutsideRunEngine {

// The 36 charts, bands "1To9", "10To29", "30To74" and "75To99".
const resultcharts::ChartFamily& OutsideRunCharts();
// The chart of a situation: resultcharts::KeyFor(OutsideRunCharts(), ...).

// One chart call: writes the row's cell into the play (a random loss draws now)
// and may set flag A; a row outside 1 to 36 writes nothing. Never clears anything.
void OutsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame);

// The constants of the outside run for the shared resolution.
const runengine::Rules& OutsideRules();

// Resolves the outside run (also a quarterback's scramble) of the game in play by the carrier lRunner from
// the chart row his card gave: the result, with any sacker, fumble, tacklers and
// penalty, is left in the game state.
void ResolveOutsideRun(std::int32_t& lRow);

} // namespace modOutsideRunEngine
