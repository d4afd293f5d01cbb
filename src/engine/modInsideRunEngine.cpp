#include "engine/modInsideRunEngine.h"

namespace modInsideRunEngine {

resultcharts::ChartKey InsideRunChartKey(std::int16_t iTotalDistance, std::int16_t iAdvantage, std::int16_t iDPlayType) {
    return resultcharts::KeyFor(InsideRunCharts(), iTotalDistance, iAdvantage, iDPlayType);
}

void InsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame) {
    // Run charts have no second flag.
    std::int16_t iUnused = 0;
    resultcharts::ApplyChartRow(InsideRunCharts(), key, lRow, oGame, iFlagA, iUnused);
}

} // namespace modInsideRunEngine
