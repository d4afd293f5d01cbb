#include "engine/modShortPassEngine.h"

namespace modShortPassEngine {

void ShortPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, std::int16_t& iFlagB,
                    clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(ShortPassCharts(), key, lRow, oGame, iFlagA, iFlagB);
}

} // namespace modShortPassEngine
