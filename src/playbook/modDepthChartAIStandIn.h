// Stand-in until the depth-chart AI is built: the two chart routines the game flow calls. The fill puts a team's active players into every slot by position and overall; the swap moves entry 2 of each offensive and defensive slot up where it is filled.
#pragma once
#include <cstdint>
#include <string>

namespace modDepthChartAI {

// Refills the team's three charts from its active roster.
void FillDepthCharts(const std::string& sTeamId, std::int16_t iOverride);
// Late in a decided game: the backups become the starters.
void SwapStartersAndBackups(std::int16_t iTeam);

} // namespace modDepthChartAI
