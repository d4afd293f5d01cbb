// Stand-in until the recruit pool is built: the scouted potential a team sees of a player.
#pragma once
#include <cstdint>

namespace modScouting {

// Fills the player's scouted potential at that team's scouting quality (a
// recruit's team of -1 takes quality 3). Until the recruit pool exists there
// is nothing to fill.
void ScoutPotential(std::int32_t lPlayerId, std::int16_t iTeam);

} // namespace modScouting
