#include "engine/modInsideRunEngine.h"

namespace modInsideRunEngine {

void InsideRunChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, clsGameInfo& oGame) {
    // Run charts have no second flag.
    std::int16_t iUnused = 0;
    resultcharts::ApplyChartRow(InsideRunCharts(), key, lRow, oGame, iFlagA, iUnused);
}

} // namespace modInsideRunEngine
