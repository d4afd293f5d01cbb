// Stand-in until league creation is built: a player's playing-time expectation, which the development pass refreshes after each player.
#pragma once
#include <cstdint>

namespace modCreateTeam {

// Sets the player's playing-time expectation (1 to 5) from his overalls, class
// year and personality. Until league creation is built it leaves it as it is.
void SetPlayerExpectation(std::int32_t lPlayerId);

} // namespace modCreateTeam
