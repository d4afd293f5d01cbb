// A team's seven pages of the league site: the overview, four roster views,
// the depth chart and the player statistics, all under the team form of the
// site's frame, and the driver that writes them, shows one and writes the
// roster's cards.
//
// Every page is built whole as lines and then written by
// modPlayerCard::WritePage, so a page is whole or not written; a page that
// fails is named in the driver's answer and the other pages still go ahead.
// Names users can edit (schools, players) go in escaped.
#pragma once
#include "common/SortEntry.h"
#include "reports/modScreenReports.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace modGameReports {

using modScreenReports::CardIds;
using modScreenReports::CardRun;
using modScreenReports::N;
using modScreenReports::PageLines;
using modScreenReports::ReportResult;

// The viewer kinds of the driver: 0 writes only; 1 to 4 show a page.
enum eTeamPageKind : std::int16_t { WriteOnly = 0, Overview = 1, Roster = 2, DepthChart = 3, Stats = 4 };

// Writes the team's seven pages into the reports folder (team 0: the team of
// the summary panel). Kinds 1 to 4 then show the kind's page, when it was
// written, in a new page window and write the card of every roster player,
// breathing after each card. The overview's injured players get their cards
// whatever the kind. The answer names what failed.
ReportResult WriteTeamPages(std::int16_t iKind, std::int16_t iTeamId);
// The same within a run of several teams: a card the run has written is
// passed over, and the run names the refused cards at its end
// (modScreenReports::WriteCards).
ReportResult WriteTeamPages(std::int16_t iKind, std::int16_t iTeamId, CardRun& run);

// The file names of a team's pages in the order they are written.
std::vector<std::string> TeamPageFiles(std::int16_t iTeamId);

// "Update team reports": every team's pages, a step of the progress window
// each; the pages of the commits are written too in the offseason's weeks 8
// to 17. A card is written once; one refused is tried again by a later team
// that links it. A failure is told at the end, the pages and the cards
// counted apart, the failed pages named before the refused cards.
ReportResult UpdateTeamReports();

// A number with one decimal, as the team pages write averages.
inline std::string F1(double d) { return platform::FormatPattern(d, "0.0"); }

// --- The team form of the frame ---

// The head, the helmet with the school's name and the subtitle, the links to
// the seven pages; closed after the header. The title ends with sTitleSuffix.
void OpenTeamPage(PageLines& page, std::int16_t iTeamId, const std::string& sTitleSuffix,
                  const std::string& sSubtitle, int iFirstSpan);
// The links row of every team page: the seven pages in a fixed order.
std::string TeamLinksRow(std::int16_t iTeamId);
// Uniform numbers below 10 with a leading zero (7 gives 07).
std::string UniformNumber(std::int16_t iNumber);
// The cell link to a player's card, the text escaped.
std::string CardLink(std::int32_t lPlayerId, const std::string& sText);

// --- The overview ---

void WriteTeamOverviewPage(std::int16_t iTeamId, const std::filesystem::path& path, CardIds& cards);
// The roster's players (those still in the league), sorted by position: all of
// them, or only the injured ones. Any roster size. Element 0 is not used.
std::vector<SortEntry> ListRosterPlayers(std::int16_t iTeamId, std::int16_t& iCount);
std::vector<SortEntry> ListInjuredPlayers(std::int16_t iTeamId, std::int16_t& iCount);
// The opponent and score texts of weeks 1 to 15 (element 0 not used), escaped.
void FillScheduleRows(std::int16_t iTeamId, std::vector<std::string>& asOpponents, std::vector<std::string>& asScores);
// The seven values of the Team Info row, escaped.
std::vector<std::string> TeamInfoValues(std::int16_t iTeamId);
// The conference block of the overview.
void WriteConferenceStandings(PageLines& page, std::int16_t iConference);
void WriteStandingsRows(PageLines& page, const std::vector<std::int16_t>& aiTeams, std::int16_t iCount);
// The team's place (1 best) among all teams in one of 17 statistics: 1 to 9
// its own play, highest first, 10 to 17 its opponents', lowest first. 0 for a
// team id that is not in the league or a category outside 1 to 17.
std::int16_t GetNationalStatRank(std::int16_t iTeamId, std::int16_t iCategory);
// A category's value for a team, as the rank compares it.
double NationalStatValue(std::int16_t iTeamId, std::int16_t iCategory);

// --- The roster pages ---

// Kind 1 the roster, 2 the attributes, 3 offence and defence ratings, 4 special teams.
void WriteRosterPage(std::int16_t iTeamId, const std::filesystem::path& path, std::int16_t iKind);
void WriteRosterGroup(PageLines& page, std::int16_t iGroup, const std::vector<SortEntry>& roster, std::int16_t iCount,
                      std::int16_t iTeamId, std::int16_t iKind);
// The STATUS column of the roster view.
std::string RosterStatusText(std::int32_t lPlayerId);

// --- The depth chart and the player statistics ---

void WriteDepthChartPage(std::int16_t iTeamId, const std::filesystem::path& path);
void WriteTeamStatsPage(std::int16_t iTeamId, const std::filesystem::path& path);

} // namespace modGameReports
