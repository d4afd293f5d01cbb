// Stand-in: the offensive play diagram is not drawn yet; the commentary calls it between the beats of a play.
#pragma once
#include <cstdint>
#include <string>

namespace modOffPlayDiag {

// Draws the play's diagram on the game screen for the team, marking the
// targeted receiver's route or the runner's path by the play's result when
// bReplay is 1. Returns at once when the play is not in the catalogue.
void DrawOffPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace, std::int16_t iReplay);

} // namespace modOffPlayDiag
