// Stand-in until the depth-chart AI is built: the lineup check the coach-file export runs (the special-teams places and the quarterback only).
#pragma once
#include <cstdint>
#include <string>

namespace modDepthChartAI {

// 1 when the team's charts have every required starter; else the negative code
// of the first gap: -1 no quarterback, -40 a special-teams coverage place, -41
// kicker, -42 punter, -43 kickoff man, -44 long snapper, -45 holder, -46 kick
// returner, -47 punt returner. 0 when the team does not exist.
std::int16_t ValidateDepthCharts(std::int16_t iTeam);

// The name of slot code 1 to 35 ("QB" for 1, "Short Yardage QB" for 35).
std::string GetDepthSlotName(std::int16_t iCode);

} // namespace modDepthChartAI
