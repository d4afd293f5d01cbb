// Stand-in: the defensive play diagram is not drawn yet.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace modDefPlayDiag {

// Draws the defensive play's diagram (markers, rush, blitz and zones) on the
// game screen for the team. Returns at once when the play is not in the catalogue.
void DrawDefPlay(std::int16_t iPlayId, const std::string& sTeamId, std::int16_t iPlace);
// The player shown at each marker (1 to 11) of the last drawn diagram, 0 none.
inline std::array<std::int32_t, 12> g_alDefDiagIds{};

} // namespace modDefPlayDiag
