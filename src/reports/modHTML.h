#pragma once
// The game's HTML pages. Every text a page takes from the league (names,
// abbreviations, scoring plays, weather, file names in links) goes in escaped.
//
// The box score page of the game in play: its head with the line score, the
// team statistics and the scoring summary of its second row, and its last row
// with the player of the game and the game information. Each block appends
// its lines (without line ends) to the page being built; the game statistics
// write the page around them (modUpdateStats::WriteBoxScore).
#include <string>
#include <string_view>
#include <vector>

namespace modHTML {

using PageLines = std::vector<std::string>;

// The text with &, <, >, " and ' written as character references.
std::string HtmlEscape(const std::string& sText);
// The same escaped text added to the end of s.
void AppendHtmlEscaped(std::string& s, std::string_view sText);

// The document's head and the page's outer table with its first row, the line
// score: both teams' points by quarter, overtime and final, each team's
// record counting this game. Leaves the outer table open.
void WriteBoxScoreHead(PageLines& page);
// Opens the second row and writes its left cell: both sides' team statistics.
void WriteTeamStatsTable(PageLines& page);
// The second row's right cell: the scoring plays under quarter headings; closes the row.
void WriteScoringSummary(PageLines& page);
// The last row: the player of the game (when there is one) and the game
// information; closes the outer table.
void WritePlayerOfTheGame(PageLines& page);

} // namespace modHTML
