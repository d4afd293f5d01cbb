// Stand-in until the player cards are built: which ratings a position shows and in which order, and the card a double click asks for (not shown yet).
#pragma once
#include <array>
#include <cstdint>
#include <string>

class clsPlayerSeasonStats;

namespace modPlayerCard {

// Entries 1 to 10; entry 0 is not used.
using RatingTexts = std::array<std::string, 11>;

// The captions of the ratings a position shows, from entry 1; the entries
// after them become empty. A text that names no position leaves them as they are.
void GetPositionRatingNames(const std::string& sPos, RatingTexts& asNames);
// The player's values of those ratings in the league's rating display, as whole
// numbers: skills and attributes as scouted at iLevel, the return and snapping
// skills at iSTLevel, adaptability as it is.
void GetPositionRatingValues(std::int32_t lPlayerId, std::int16_t iLevel, std::int16_t iSTLevel, RatingTexts& asValues);
// The player's career over the seasons iFirstYear to iLastYear into the line:
// the first season with a row is loaded, every later one added (games too);
// a season without a table or a row adds nothing.
void LoadCareerStats(std::int32_t lPlayerId, clsPlayerSeasonStats& oStats, std::int16_t iFirstYear,
                     std::int16_t iLastYear);
// Writes and shows the player's card page; nothing yet.
void ShowPlayerCard(std::int32_t lPlayerId);

} // namespace modPlayerCard
