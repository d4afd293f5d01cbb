#pragma once
// The record books' checks: a finished game's lines, a season's totals at the
// end of the regular season and the careers of departing players are offered
// to the books of the player's team, then his conference, then the nation. A
// value enters a book only when it beats that book's tenth entry, and goes on
// to the next book only when it entered this one.
#include "stats/clsPlayerSeasonStats.h"

#include <cstdint>
#include <string_view>

namespace modRecords {

// Which books: single game (kinds 1 and 4), season (2 and 5), career (3 and 6).
enum class RecordType : std::int16_t { Game = 1, Season = 2, Career = 3 };

// Offers the player's line of the game just played (its 1-based position in
// the game's lines) to his five personal bests and to the single-game books.
void CheckGameRecords(std::int32_t lPlayerId, std::int16_t iLinePos);
// Offers the player's row of the current season table to the season books.
// A player no longer listed, without a team or without a row is passed over.
void CheckSeasonRecords(std::int32_t lPlayerId);
// While one lives, CheckSeasonRecords finds the rows in one read of the season
// table taken when it began, in place of a search per player: for the pass
// over every row at the end of the regular season, which writes no row.
class SeasonRecordsPass {
public:
    SeasonRecordsPass();
    ~SeasonRecordsPass();
    SeasonRecordsPass(const SeasonRecordsPass&) = delete;
    SeasonRecordsPass& operator=(const SeasonRecordsPass&) = delete;
};
// The departing player's last five seasons to the career books: the counting
// categories, then the averages with their career minimums. The second answers
// the career line it built (empty for a player without a team).
void CheckCareerTotalRecords(std::int32_t lPlayerId);
clsPlayerSeasonStats CheckCareerAverageRecords(std::int32_t lPlayerId);
// Both in that order from one reading of his seasons (a departing class reads
// five season rows a player, not ten); answers the career line of the figures
// the books and his team's hall of fame group read (the others are 0).
clsPlayerSeasonStats CheckCareerRecords(std::int32_t lPlayerId);

// The offer chain of one record type: team book, conference book, national book.
void OfferRecord(RecordType type, std::int32_t lPlayerId, std::string_view sCategory, double dValue);
void OfferGameRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue);
void OfferSeasonRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue);
void OfferCareerRecord(std::int32_t lPlayerId, std::string_view sCategory, double dValue);
// Places a value in one book: the team book of iTeamId when iTeamId is not 0
// and iScope below 1; else the conference-level book keyed by iScope, the
// national one when iTeamId is 0.
void InsertRecord(RecordType type, std::string_view sCategory, std::int32_t lPlayerId, std::int16_t iTeamId,
                  double dValue, std::int16_t iScope);
// Removes the player's entry of the category from one career book.
void RemoveCareerEntry(std::int32_t lPlayerId, std::string_view sCategory, std::int16_t iTeamId, std::int16_t iScope);

} // namespace modRecords
