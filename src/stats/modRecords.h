// Stand-in until the record books are built: the season-record check of the week's end; it does nothing yet.
#pragma once
#include <cstdint>

namespace modRecords {

// Offers the player's season totals and averages to the season record books.
void CheckSeasonRecords(std::int32_t lPlayerId);

} // namespace modRecords
