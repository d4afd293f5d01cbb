// Stand-in until game plans and the computer's strategy are built: the two routines the game flow calls before a game. The plan choice keeps the team's active plans (plan 1 of each side when it has none); the strategy is left as it is.
#pragma once
#include <string>

namespace modGameplan {
// Chooses the team's active offensive and defensive plans against the opponent.
void ChooseGameplansForGame(const std::string& sTeamId, const std::string& sOpponentId);
} // namespace modGameplan

namespace modFormations {
// Writes the team's formation mixes, runner, target, blitz and coverage shares.
void GenerateTeamStrategy(const std::string& sTeamId);
} // namespace modFormations
