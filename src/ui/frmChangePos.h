// Stand-in until the position change screen is built: it says so and changes nothing.
#pragma once
#include <cstdint>
#include <string>

namespace frmChangePos {

// Would move the player of team sTeamId to another position; for now tells the
// user the screen is not there yet. The roster refills its grid afterwards.
void LoadChangePlayer(std::int32_t lPlayerId, const std::string& sTeamId);

} // namespace frmChangePos
