// Stand-in: the offensive play diagram is not drawn yet; the commentary calls it between the beats of a play.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace modOffPlayDiag {

// Draws the play's diagram on the game screen for the team, marking the
// targeted receiver's route or the runner's path by the play's result when
// bReplay is 1. Returns at once when the play is not in the catalogue.
void DrawOffPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace, std::int16_t iReplay);
// The player shown at each marker (1 to 11) of the last drawn diagram, 0 none.
inline std::array<std::int32_t, 12> g_alOffDiagIds{};

// The team's eight most used offensive formations (of 1 to 15) or defensive
// formations (of 1 to 10) this season, by the plays run in them, most first:
// each place takes the first of the remaining formations with the highest
// count. Entries 1 to 8; formations without a play can be among them.
void GetTopOffFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId);
void GetTopDefFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId);

} // namespace modOffPlayDiag
