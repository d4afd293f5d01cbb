// Stand-in until schedule generation is built: the per-team count of scheduled games that the save file keeps.
#include "season/modSchedule.h"

namespace modSchedule {

std::array<std::int16_t, 201> g_iGameCount{};

} // namespace modSchedule
