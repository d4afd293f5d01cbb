// Stand-in until the recruit pool is built: the scouted potential a team sees of a player.
#include "recruiting/modScouting.h"

namespace modScouting {

void ScoutPotential(std::int32_t, std::int16_t) {}

} // namespace modScouting
