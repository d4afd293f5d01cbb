// The league site: the page frame every page shares, the league pages
// (schedules, standings, leaders, polls, rankings, record books, the lists of
// the offseason), the frameset index with its control panel, and the driver
// that writes a page type, shows it and writes the cards its pages link to.
//
// Every page is built whole as lines and then written by
// modPlayerCard::WritePage (beside the old file, renamed over it), so a page
// is either whole or not written at all. Every text a page takes from the
// league goes in escaped. Pages link each other by their fixed names in the
// save's reports folder and the save's other folders by relative paths.
#pragma once
#include "platform/Numbers.h"
#include "reports/modHTML.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class clsTeam;

namespace modScreenReports {

using modHTML::PageLines;
// The players a call's pages link to, in page order (a player once per link).
using CardIds = std::vector<std::int32_t>;

// --- The frame ---

// How the header row of a page is written.
enum class eBanner {
    League,   // logo and caption cell on one line
    Schedule, // the same, the caption cell left without its closing tag
    Ranking,  // the logo line closes its cell, the caption cell on a line of its own
    Wide,     // three lines: a 276-wide logo cell and a 65% caption cell
    Team,     // the team's helmet, its name and the subtitle on one line
};

// The parts of a page's frame. Texts go in as they are: callers escape what
// comes from the league.
struct Frame {
    std::string sTitle;
    std::string sCaption;  // the team form's subtitle goes in sSubtitle
    std::string sLinksRow; // the whole links line, or empty for none
    eBanner banner = eBanner::League;
    int iFirstSpan = 4;
    bool bShortScriptBrace = false;               // " }" in place of "  }"
    std::string sBannerEnd = "  </td></table>";   // the team form closes its own way
    std::string sHelmet;                          // team form: the picture's file name
    std::string sSubtitle;                        // team form
};

// The head, the body's outer table and the header table, closed; the page
// continues with its content row.
void OpenPage(PageLines& page, const Frame& frame);
// The content row's opening with its span.
void OpenContentRow(PageLines& page, int iSpan = 8);
// The closing of a league page whose content tables are all closed.
void ClosePage(PageLines& page);
// The closing of a page whose last content table is still open.
void ClosePageWithTable(PageLines& page);
// The numbers of the pages: a whole number in digits, a number as the game
// shows it, and a poll rank that is shown (1 to 25).
inline std::string N(long long l) { return std::to_string(l); }
inline std::string Num(double d) { return platform::FormatNumber(d); }
inline bool Ranked(std::int16_t iRank) { return iRank >= 1 && iRank <= 25; }
// "<table cellspacing=1 cellpadding=2 width=100% class=standard>"
std::string ContentTable();
// A links row: "Links:  | " and the links joined by " | ", then " |".
std::string LinksRow(const std::vector<std::pair<std::string, std::string>>& targetsAndLabels);
// The team of an id; an id that names no team of the league is an error.
const clsTeam& SiteTeam(std::int32_t lTeam);
// A link to a team's overview page with the escaped name, in bold, in a c6 cell.
std::string TeamCell(std::int16_t iTeam, const std::string& sName);

// The reports folder of the open save (of the user data folder while no save
// is open), made when missing.
std::filesystem::path ReportsFolder();
// Writes the page at the path, whole or not at all.
void SavePage(const std::filesystem::path& path, const PageLines& page);

// --- The driver ---

struct ReportResult {
    // What failed, by file ("standings.htm: reason"): the pages first, then
    // the cards (the last iCardsFailed).
    std::vector<std::string> asFailed;
    std::string sShown; // the page shown ("" when none)
    int iPagesWritten = 0;
    int iCardsWritten = 0;
    int iCardsFailed = 0;
    bool Ok() const { return asFailed.empty(); }
};

// The cards of a run of several calls (a site item), which its calls share:
// a card written is not written again, and a card refused is tried again by
// a later call whose pages link it. The run's failures are the cards no try
// wrote, each named once.
class CardRun {
public:
    bool Written(std::int32_t lId) const { return m_written.count(lId) != 0; }
    void Wrote(std::int32_t lId);
    // The card's latest refusal, "player7.htm: reason".
    void Refused(std::int32_t lId, std::string sFailure);
    // Adds the cards no try wrote to the result's failures, after the ones it
    // holds, in the order they were first refused, and counts them.
    void AddFailures(ReportResult& result) const;

private:
    std::set<std::int32_t> m_written;
    std::vector<std::int32_t> m_refusedOrder; // each id once, as first refused
    std::map<std::int32_t, std::string> m_refused;
};

// Writes the files of page type 1 to 15 into the reports folder, shows the
// last one unless siteBuild is 1 (and only when it was written by this call),
// then writes the card of every player the pages link to, each once, breathing
// after each card. A failing page is named in the answer; the other pages and
// the cards of the pages written still go ahead. Types 1 and 2 take the week
// in iArgument: a week above 21 is written with week 21's games under the
// file name of the week passed, and iArgument becomes 21.
ReportResult WriteLeagueReport(std::int16_t iType, std::int16_t& iArgument, std::int16_t siteBuild);
ReportResult WriteLeagueReport(std::int16_t iType, std::int16_t siteBuild = 0);
// Writes the card of every player of the list that the run has not written,
// each once, breathing after each, and counts in the result those written; a
// refused card is told to the run, which names it (CardRun::AddFailures).
void WriteCards(const CardIds& cards, ReportResult& result, CardRun& run);

// What a site item tells when some of its files failed, once all are tried:
// how many were written and how many failed (or that nothing was written),
// the first kFailuresNamed failures a line each (as a message shows a text,
// cut at 160 characters), then "and N more." for the rest. sWhat names the
// whole ("The league site"), sOne and sMany its files.
inline constexpr std::size_t kFailuresNamed = 5;
std::string FailedFilesMessage(const std::string& sWhat, int iWritten, const std::vector<std::string>& asFailed,
                               const std::string& sOne, const std::string& sMany);
// The same for an item that writes pages and the player cards they link, the
// two told apart when files of both were tried: "N pages and K player cards
// were written and M failed:" ("no pages", "no player cards" for none), or
// "nothing was written and N pages and K player cards failed:". When files of
// one kind only were tried, its message as FailedFilesMessage tells it. The
// failures are named in the result's order, so the pages' come first.
std::string FailedPagesAndCardsMessage(const std::string& sWhat, const ReportResult& result);

// The control panel's site items. Each asks what the item asks and, once
// every file is tried, names what failed; they answer what the last page call answered.
// "Create website": asks, writes the site of the stage by steps of a 30-step
// progress window and the index, then its message (only when every page, the
// index too, was written; else what failed) and the index, shown when written.
// A card that several of its pages link is written once; one refused is
// tried again by the next page that links it.
ReportResult CreateWebsite();
// "Update record reports": every team's, conference's and the league's three record pages.
ReportResult UpdateRecordReports();
// "Update player cards": asks, then writes the card of every rostered player.
ReportResult UpdatePlayerCards();
// The page types Create website writes after 3, 4, 5 and 15 for a stage and
// week, in order (6 and 10 follow them).
std::vector<std::int16_t> SiteStagePages(const std::string& sStage, std::int16_t iWeek);

// --- The pages (each builds its page whole and writes it; the cards its rows
// link to are appended to the list) ---

// "schedule<week>.htm": a played week's results, else its schedule.
void WriteSchedulePage(std::int16_t& iWeek, const std::filesystem::path& path, std::int16_t siteBuild, CardIds& cards);
std::string GetScheduleTeamCells(std::int16_t iTeam, const std::string& sForm, std::int16_t iOwn, std::int16_t iOther,
                                 const std::string& sMark);
// The home side's spread text of a game of the current week: fixed on first show.
std::string GetSpreadText(std::int32_t lGameId, std::int16_t iWeek);
void WriteStandingsPage(const std::filesystem::path& path);
// "W3", "L-2" (the stored count, sign kept) or "-".
std::string GetStreakText(std::int16_t iStreak);
void WriteLeadersPage(const std::filesystem::path& path, CardIds& cards);
void WriteTop25Page(const std::filesystem::path& path);
// The last and the next game texts of a team in a poll (1 media, 2 coaches).
std::string GetLastGameText(std::int16_t iTeam, std::int16_t iPoll);
std::string GetNextGameText(std::int16_t iTeam, std::int16_t iPoll);
// Kind 1 the series ranking, 2 the computer rating, 3 the index.
void WriteRankingPage(const std::filesystem::path& path, std::int16_t iKind);
// Scope 1 league, 2 conference, 3 team; kind 1 game, 2 season, 3 career. The
// folder is one inside the save's folder ("" stands for reports); a folder
// that leads outside it is refused.
void WriteRecordPages(std::int16_t iScope, std::int16_t iId, std::int16_t iKind, std::string& sFolder);
std::string GetRecordFieldName(std::int16_t iCategory);
std::string GetRecordCaption(std::int16_t iCategory);
void WriteIndexPage(const std::filesystem::path& path);
void WriteControlPanel(const std::filesystem::path& path);
// Writes nothing (false) outside the season and in its first week.
bool WriteWeekLeadersPage(const std::filesystem::path& path, CardIds& cards);
std::string GetWeekResult(std::int16_t iTeam, std::int32_t lGameNo);
// Job 1 offensive, 2 defensive, anything else special teams.
void WriteCoordinatorPage(const std::filesystem::path& path, std::int16_t iJob);
void WriteTransferListPage(const std::filesystem::path& path, CardIds& cards);
// Region 1 Atlantic East .. 5 West.
void WriteRegionRecruitPage(const std::filesystem::path& path, std::int16_t iRegion);
void WriteCommitsPage(const std::filesystem::path& path, std::int16_t iTeam);

// The ids of the transfer list in page order (the sort the page uses).
std::vector<std::int32_t> TransferListOrder();
// The free coaches of a job, highest requested salary first.
std::vector<std::int32_t> CoordinatorOrder(std::int16_t iJob);

} // namespace modScreenReports
