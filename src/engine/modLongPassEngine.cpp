#include "engine/modLongPassEngine.h"

namespace modLongPassEngine {

void LongPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(LongPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

} // namespace modLongPassEngine
