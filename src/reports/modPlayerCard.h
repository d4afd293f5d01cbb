// The player card pages and the helpers the screens share with them: which ratings a position shows and in which order, its key statistics and the morale phrase.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
// a season without a table or a row adds nothing. sColumns: the columns
// read, as clsPlayerSeasonStats::ReadSeasonRow takes them ("*", every one).
void LoadCareerStats(std::int32_t lPlayerId, clsPlayerSeasonStats& oStats, std::int16_t iFirstYear,
                     std::int16_t iLastYear, const std::string& sColumns = "*");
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

// --- The pages and their sections ---
//
// A page is built whole as lines and only then written (line ends CR LF),
// beside the old file and renamed over it: one page at a time, nothing of the
// screen runs while it is written, and a failure never leaves half a page.
// Every text of the league on a page goes in HTML-escaped.

using PageLines = std::vector<std::string>;
// The width of every page window: 12220 twips.
inline constexpr int kPageWidth = 12220 / 15;

// A folder of the open save's pages ("playercard", "reports", "htmlfiles"...),
// of the user data folder while no save is open.
std::filesystem::path SavePageFolder(const std::string& sFolder);
// The card page of a player (a current or a former one): the save's
// playercard/player<id>.htm, CardFileName in CardFolder.
std::filesystem::path CardPath(std::int32_t lPlayerId);
std::filesystem::path CardFolder();
std::string CardFileName(std::int32_t lPlayerId);
// The printable e-mail page: the save's reports/email.htm.
std::filesystem::path EmailPagePath();
// Writes the lines, each ended by CR LF, beside the file and renames them over it.
void WritePage(const std::filesystem::path& path, const PageLines& page);

// The card of a listed player as lines (WritePlayerCard writes them).
PageLines BuildPlayerCard(std::int32_t lPlayerId);
// The status cell of a listed player: "OK", "Q(?)", "O (Year)", "Q(2-4)".
std::string GetStatusText(std::int32_t lPlayerId);

// The key statistics of a former player over the six seasons ending with
// iLastYear, totals of the rows found ("0", "0.0" or "0.00" without any).
void GetCareerKeyStatValues(std::int32_t lPlayerId, const std::string& sPos, KeyStatTexts& asValues,
                            std::int16_t iLastYear);

// Headings and cells of the statistics tables: entries 1 to 20, 1 to 16 written.
using StatCells = std::array<std::string, 21>;
// 1 when the line shows activity in the category (1 passing .. 9 punting), else 0.
std::int16_t HasCategoryStats(std::int16_t iCategory, const clsPlayerSeasonStats& oLine);
void FillStatHeaders(std::int16_t iCategory, StatCells& asHeadings, std::int16_t iPos);
// Cell 1 the year ("Total" below 1), 2 and 3 games played and started, 4 to 16 by category.
void FillStatRow(std::int16_t iCategory, StatCells& asCells, std::int16_t iYear, const clsPlayerSeasonStats& oLine);
// The season statistics tables of the six seasons from iStartYear; iFirstYear
// becomes the first of them in which the player has a row (0 when none).
void WriteSeasonStats(PageLines& page, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t& iFirstYear,
                      std::int16_t iStartYear);

void FillGameLogHeaders(std::int16_t iPos, StatCells& asHeadings, std::int16_t iLayout);
// iMode 0: the row of week iPeriod; 1: the row of season iPeriod. A player
// without a line gets "-" in every cell.
void FillGameLogRow(std::int32_t lPlayerId, std::int16_t iPeriod, StatCells& asCells, std::int16_t iMode);
// The game log of the current season (rows only in the Season stage).
void WriteGameLogs(PageLines& page, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iLayout);

// Writes and shows the card of a player who is no longer listed; an id that no
// season table holds gets no page and no window.
void ShowArchivedPlayerCard(std::int32_t lPlayerId);
// Writes the card of a former player; false (and nothing written) when no season
// table holds him. The texts are those of the window's caption.
bool WriteArchivedPlayerCard(std::int32_t lPlayerId, std::string& sPosText, std::string& sFirstName,
                             std::string& sLastName);
// The player's award rows of the six seasons from iFirstYear (none when it is 0).
void WriteAwardLines(PageLines& page, std::int32_t lPlayerId, std::int16_t iFirstYear, std::int16_t iTeamId);

} // namespace modPlayerCard
