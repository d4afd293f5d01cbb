#include "engine/modShortPassEngine.h"

namespace modShortPassEngine {

resultcharts::ChartKey ShortPassChartKey(std::int16_t iTotalDistance, std::int16_t iAdvantage, std::int16_t iDPlayType) {
    return resultcharts::KeyFor(ShortPassCharts(), iTotalDistance, iAdvantage, iDPlayType);
}

void ShortPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, std::int16_t& iFlagB,
                    clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(ShortPassCharts(), key, lRow, oGame, iFlagA, iFlagB);
}

} // namespace modShortPassEngine
