#pragma once
// What the offensive and defensive diagrams share: filling one position label
// and its marker for the player who stands there, and loading a picture that
// may be missing.
#include "playbook/DiagramElement.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace modPlayDiagram {

// The path when a file is there, else empty: a missing picture shows nothing
// and is no error.
std::string ExistingPicture(const std::filesystem::path& path);

// Fills a position label and its marker for player lPlayerId of the drawn team
// (sTeamId, the id as text): the tip "#", his number, a blank and his full
// name, in label mode 1 with " (", his energy in the game and "%)" for the
// user's own players; the marker in the band of his stars as the user's team
// sees his position, and the label's text colour with it; the player id on the
// label. A spot without a player (id 0 or less, or a player not in the list)
// keeps its caption but loses the tip, the marker picture and the id, so a
// click never opens the card of whoever stood there in an earlier drawing.
// Returns the id recorded (0 for none).
std::int32_t FillPositionLabel(DiagramElement& oLabel, DiagramElement& oMarker, std::int32_t lPlayerId,
                               const std::string& sTeamId, std::int16_t iLabelMode);

// The team id of a diagram call's text, 0 when it is no number.
std::int16_t TeamIdOf(const std::string& sTeamId);

} // namespace modPlayDiagram
