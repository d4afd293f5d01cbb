#include "engine/modMedPassEngine.h"

namespace modMedPassEngine {

resultcharts::ChartKey MedPassChartKey(std::int16_t iTotalDistance, std::int16_t iAdvantage, std::int16_t iDPlayType) {
    return resultcharts::KeyFor(MedPassCharts(), iTotalDistance, iAdvantage, iDPlayType);
}

void MedPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(MedPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

} // namespace modMedPassEngine
