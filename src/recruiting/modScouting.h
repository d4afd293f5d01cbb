#pragma once
// The scouts' report on how far a player can develop: up to five comment
// numbers, each about one part of his game at his position and how good it
// will become, judged on his potential ratings as his own team's scouts see
// them (an average scout, level 3, for a player without a team). The numbers
// point into the comment tables of modFutureComments; clsPlayer turns them
// into sentences.
#include <cstdint>

namespace modScouting {

// The report grade of a value: 1 above 75, 2 above 60, 3 above 40, else 4.
std::int16_t GetScoutLevel(double dValue);

// Writes the player's report by his position; a player whose position code is
// 18 or higher keeps his slots as they are. A team id of 0 or below is judged
// at scouting level 3. A player id that names nobody throws
// std::runtime_error, and so does a team id above 0 that names no team when
// the player's group is judged; his report is left as it was.
void ScoutPotential(std::int32_t lPlayerId, std::int16_t iTeam);

// The members by position group, with the same arguments and failures.
void ScoutPotentialQB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialRB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialFB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialWR(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialTE(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialOL(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialDE(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialDT(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialILB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialOLB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialDB(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialP(std::int32_t lPlayerId, std::int16_t iTeam);
void ScoutPotentialK(std::int32_t lPlayerId, std::int16_t iTeam);

} // namespace modScouting
