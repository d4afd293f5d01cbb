#include "engine/modMedPassEngine.h"

namespace modMedPassEngine {

void MedPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(MedPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

} // namespace modMedPassEngine
