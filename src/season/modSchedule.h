// Stand-in until schedule generation is built: the per-team count of scheduled games that the save file keeps, and the game of the week.
#pragma once
#include <array>
#include <cstdint>

namespace modSchedule {

// Games scheduled for team id 1 to 200 (slot 0 unused).
extern std::array<std::int16_t, 201> g_iGameCount;


// The current week's game of the week: the game with the smallest sum of both
// teams' media poll ranks below 100 (the first on ties), else 0.
void SetGameOfTheWeek();

} // namespace modSchedule
