#include "engine/modLongPassEngine.h"

namespace modLongPassEngine {

resultcharts::ChartKey LongPassChartKey(std::int16_t iTotalDistance, std::int16_t iAdvantage, std::int16_t iDPlayType) {
    return resultcharts::KeyFor(LongPassCharts(), iTotalDistance, iAdvantage, iDPlayType);
}

void LongPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(LongPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

} // namespace modLongPassEngine
