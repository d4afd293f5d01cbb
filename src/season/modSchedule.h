// Stand-in until schedule generation is built: the per-team count of scheduled games that the save file keeps.
#pragma once
#include <array>
#include <cstdint>

namespace modSchedule {

// Games scheduled for team id 1 to 200 (slot 0 unused).
extern std::array<std::int16_t, 201> g_iGameCount;

} // namespace modSchedule
