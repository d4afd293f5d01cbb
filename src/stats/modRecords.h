// Stand-in until the record books are built: the season-record check of the week's end and the single-game check after each game; both do nothing yet.
#pragma once
#include <cstdint>

namespace modRecords {

// Offers the player's season totals and averages to the season record books.
void CheckSeasonRecords(std::int32_t lPlayerId);
// Offers the player's line of the game just played (its position in the
// game's lines) to his own single-game bests and to the single-game record books.
void CheckGameRecords(std::int32_t lPlayerId, std::int16_t iLinePos);

} // namespace modRecords
