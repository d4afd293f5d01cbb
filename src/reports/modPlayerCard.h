// The player card pages and the helpers the screens share with them: which ratings a position shows and in which order, its key statistics and the morale phrase.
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
// Writes and shows the player's card page.
void ShowPlayerCard(std::int32_t lPlayerId);
// Writes the card page of a listed player into the save's playercard folder; shows nothing.
void WritePlayerCard(std::int32_t lPlayerId);

// Entries 1 to 5; entry 0 is not used.
using KeyStatTexts = std::array<std::string, 6>;
// The captions of the position group's key statistics; a position in no group
// leaves the list as it was.
void GetKeyStatCaptions(const std::string& sPos, KeyStatTexts& asCaptions);
// The player's values of those statistics this season; no row this season, or a
// position in no group, leaves the list as it was.
void GetKeyStatValues(std::int32_t lPlayerId, const std::string& sPos, KeyStatTexts& asValues);
// The morale phrase of a player of the league (possibly empty).
std::string GetMoralePhrase(std::int32_t lPlayerId);

// The position code of the player's newest season row, or 0 when no season
// table holds him; when found, his team, names (when their ids resolve) and that season.
std::int16_t FindArchivedPlayer(std::int32_t lPlayerId, std::int16_t& iTeam, std::string& sFirstName,
                                std::string& sLastName, std::int16_t& iYear);

// Shows a played game's box score page and rewrites both rosters' cards.
void ShowBoxScore(std::int16_t iWeek, std::int32_t lGameNo);
// Writes an e-mail of the Emails table as a page and shows it, to be printed.
void PrintEmail(std::int32_t lEmailId);

} // namespace modPlayerCard
