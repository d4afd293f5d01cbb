#pragma once
// Medium pass resolution. A medium pass is decided by one of 27 result charts,
// chosen by the yards to the goal (below 30, below 75, the rest), the advantage
// and the defensive play type. Beside the play's result fields a chart sets two
// flags of the resolution: iScramble (the quarterback pulls the ball down and
// runs) and iPenalty (a flag is thrown).
#include "engine/DownfieldPass.h"
#include "engine/ResultCharts.h"

#include <cstdint>

class clsGameInfo;

namespace modMedPassEngine {

// The 27 charts, bands "1To29", "30To74" and "75To99".
const resultcharts::ChartFamily& MedPassCharts();
// The chart of a situation: resultcharts::KeyFor(MedPassCharts(), ...).

// One chart call: writes the row's cell into the play and may set iScramble and
// iPenalty; a row outside 1 to 36 writes nothing. Never clears anything.
void MedPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame);

// The constants of the medium pass for the shared resolution.
const downfieldpass::Rules& MediumRules();

// Resolves the medium pass of the game in play from the chart row its passer's
// card gave: the result, with any sacker, interceptor, fumble, tacklers and
// penalty, is left in the game state; iComplete -1 hands the play back to be
// run as a quarterback scramble.
void ResolveMediumPass(std::int32_t& lRow);

} // namespace modMedPassEngine
