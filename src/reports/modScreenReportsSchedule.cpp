// The week pages (a week's schedule with the current week's spreads, or its
// results with winners, scores, players of the game and the links to box
// scores and game logs) and the standings of every conference.
#include "reports/modScreenReports.h"

#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "season/modPostseason.h"

#include <stdexcept>

namespace modScreenReports {

namespace {

using modHTML::HtmlEscape;

// A team without a ranking entry yields 0. Callers pass the result to Ranked instead of testing
// the number themselves.
std::int16_t MediaRank(std::int16_t iTeam) {
    const auto p = modGlobals::g_oRankings->ItemById(iTeam);
    return p ? p->MediaPollRank : 0;
}

} // namespace

// Builds two cells, the mark and the team. The check mark appears just for the higher score on a
// results page: with 24 to 17, the call with iOwn 24 gets it and the other shows sMark.
std::string GetScheduleTeamCells(std::int16_t iTeam, const std::string& sForm, std::int16_t iOwn, std::int16_t iOther,
                                 const std::string& sMark) {
    std::string s = sForm == "Results" && iOwn > iOther
                        ? R"(<td class=c6><img border=0 src=../htmlfiles/checkmark.jpg width="14" height="14"></td>)"
                        : "<td class=c6><b>" + sMark + "</b></td>";
    const clsTeam& t = SiteTeam(iTeam);
    const std::int16_t iRank = MediaRank(iTeam);
    std::string sLabel = HtmlEscape(t.GetTeamName());
    // The name is already escaped here; a ranked team becomes, for example, #5 followed by its
    // name.
    if (Ranked(iRank))
        sLabel = '#' + N(iRank) + ' ' + sLabel;
    // A team that has no standing yet is shown as 0-0.
    const auto pStanding = t.TeamStanding();
    const std::int16_t iWins = pStanding ? pStanding->TotalWins : 0;
    const std::int16_t iLosses = pStanding ? pStanding->TotalLosses : 0;
    // The team link has no folder part, so it resolves to a file beside the page itself, unlike
    // the links to cards, box scores and logs, which go up one level.
    s += "<td class=c6><b><a href=\"team" + N(iTeam) + ".htm\">" + sLabel + " (" + N(iWins) + "-" + N(iLosses) +
         ")</a></B></td>";
    return s;
}

// iWeek indexes the schedule array unchecked, so the caller must pass a valid week. A game that is
// not in that week gives an empty text.
std::string GetSpreadText(std::int32_t lGameId, std::int16_t iWeek) {
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameId);
    if (!pGame)
        return {};
    // A reference to the game in the shared schedule, not a copy: the spread stored below has to
    // outlast this call.
    clsSchedule& g = *pGame;
    // Whichever screen or page shows the game first fixes its spread for all.
    if (g.iSpreadSet == 0) {
        // GetPointSpread needs this argument; its value is not read here.
        std::int16_t iLevel = 0;
        g.dSpread = modRanking::GetPointSpread(g.HomeId, g.AwayId, iLevel);
        g.iSpreadSet = 1;
    }
    // Only the text is rounded; the stored spread keeps its fraction. Half goes to the even
    // number: 2.5 shows as +2, 3.5 as +4, and both 0.5 and -0.5 become 0 and show as E.
    const double d = platform::RoundHalfEven(g.dSpread);
    if (d > 0)
        return '+' + platform::FormatNumber(d);
    if (d < 0)
        return platform::FormatNumber(d);
    return " E";
}

// cards receives the players of the game whose cards the page links to, in row order.
void WriteSchedulePage(std::int16_t& iWeek, const std::filesystem::path& path, std::int16_t siteBuild, CardIds& cards) {
    (void)siteBuild; // the links are relative into the save's folders either way
    // iWeek is a reference, so the caller's week changes too: 25 comes back as 21.
    if (iWeek > 21)
        iWeek = 21;
    if (iWeek < 1)
        throw std::runtime_error("week " + N(iWeek) + " has no schedule");
    // The first game decides the form of the whole page: a player of the game there means results.
    // The count is tested first so that Item(1) is not asked of an empty list, whose numbering
    // starts at 1.
    const clsScheduleList& games = modGlobals::g_oWeekSchedule[iWeek];
    // A week without games is still a page, in schedule form, without rows.
    const std::string sForm = games.Count() > 0 && games.Item(1)->lPOG != 0 ? "Results" : "Schedule";
    const std::string sAbbr = HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr());
    const std::string sWeek = N(iWeek);
    PageLines page;
    Frame f;
    f.sTitle = sAbbr + " - Week " + sWeek + " " + sForm;
    f.sCaption = sAbbr + " " + sForm + "<br><font size=3>Week " + sWeek;
    f.banner = eBanner::Schedule;
    OpenPage(page, f);
    OpenContentRow(page);
    page.push_back(ContentTable());
    page.push_back("<tr><td class=c2 colspan=8><b>Week " + sWeek + " " + sForm + "</b></td></tr>");
    page.push_back("<tr><td class=c9 width=2%></td><td class=c9><b>Away team</b></td><td class=c9 width=2%></td>"
                   "<td class=c9><b>Home team</b></td><td class=c7>Score</td><td class=c9><b>POG</b></td>"
                   "<td class=c7>Box score</td><td class=c7>Game log</td></tr>");
    // Asking for a spread also fixes it for good, so spreads are requested just for the current
    // week while it is unplayed. Building the page of a later week leaves its spreads open.
    const bool bSpreads = sForm == "Schedule" && iWeek == modGlobals::g_oConfig->iWeek;
    // One table row per game. Both passes below use it, so the two groups look the same.
    auto row = [&](const clsSchedule& g) {
        const std::int16_t iAway = g.GetTotalAwayScore(), iHome = g.GetTotalHomeScore();
        // The scores are swapped between the two calls so that each team gets its own score first.
        // The spread goes into the home team's cell; the away team's mark is empty.
        std::string s = "<tr>" + GetScheduleTeamCells(g.AwayId, sForm, iAway, iHome, "") +
                        GetScheduleTeamCells(g.HomeId, sForm, iHome, iAway, bSpreads ? GetSpreadText(g.GameId, iWeek) : "");
        if (sForm == "Schedule") {
            s += "<td class=c3>-</b></td><td class=c6>-</b></td><td class=c6>-</b></td><td class=c6>-</b></td></tr>";
        } else {
            // The higher score comes first whichever side made it: away 17, home 24 reads 24-17.
            // The check mark tells which team it belongs to.
            const std::int16_t iHigh = iAway > iHome ? iAway : iHome, iLow = iAway > iHome ? iHome : iAway;
            s += "<td class=c3><b>" + N(iHigh) + "-" + N(iLow) + "</b></td>";
            s += "<td class=c6><a href=\"../playercard/player" + N(g.lPOG) + ".htm\">" + HtmlEscape(g.GetPOG()) +
                 "</a></td>";
            // The id is added once per game, so a player honoured twice in the week is in the list
            // twice.
            cards.push_back(g.lPOG);
            // Every played game wrote its box score and its log.
            s += "<td class=c6><a href=\"../boxscores/Game" + N(g.GameId) + ".htm\">Click here</a></td>";
            s += "<td class=c6><a href=\"../gamelogs/GameLog" + N(g.GameId) + ".txt\">Click here</a></td></tr>";
        }
        page.push_back(s);
    };
    // Games with a ranked team first, then the others, each in list order.
    for (const auto& p : games)
        if (Ranked(MediaRank(p->AwayId)) || Ranked(MediaRank(p->HomeId)))
            row(*p);
    // This test is the exact opposite of the one in the first pass, so each game is listed once.
    // Changing one without the other would drop or repeat games.
    for (const auto& p : games)
        if (!Ranked(MediaRank(p->AwayId)) && !Ranked(MediaRank(p->HomeId)))
            row(*p);
    ClosePageWithTable(page);
    SavePage(path, page);
}

// The sign of iStreak tells wins from losses and 0 means no streak: 3 gives W3, 0 gives a dash.
std::string GetStreakText(std::int16_t iStreak) {
    if (iStreak > 0)
        return 'W' + N(iStreak);
    if (iStreak < 0)
        return 'L' + N(iStreak);
    return "-";
}

namespace {

// Thirteen headings, in the order of the cells in WriteStandingsTableRows. The colspans of the
// title rows add up to the same number, 2 + 3 + 8.
const char* kStandingsHeading =
    "<tr><td class=c7>Rank</td><td class=c9><b>Team</b></td><td class=c7>W-L</td><td class=c7>PF</td>"
    "<td class=c7>PA</td><td class=c7>W-L</td><td class=c7>PF</td><td class=c7>PA</td><td class=c7>Streak</td>"
    "<td class=c7>Home</td><td class=c7>Road</td><td class=c7>Media</td><td class=c7>Coach</td></tr>";

// aiTeams is read from index 1, so it must hold at least iCount + 1 elements; slot 0 is skipped.
// The index doubles as the rank shown.
void WriteStandingsTableRows(PageLines& page, const std::vector<std::int16_t>& aiTeams, std::int16_t iCount) {
    auto cell = [](const std::string& s) { return "<td class=c3>" + s + "</td>"; };
    auto wl = [](long long w, long long l) { return N(w) + "-" + N(l); };
    for (std::int16_t i = 1; i <= iCount; ++i) {
        const std::int16_t iTeam = aiTeams[static_cast<std::size_t>(i)];
        const clsTeam& t = SiteTeam(iTeam);
        // A copy, so that a team without a standing can be shown with the values of an empty one.
        const clsTeamStanding s = t.TeamStanding() ? *t.TeamStanding() : clsTeamStanding{};
        std::int16_t iMW = 0, iML = 0, iCW = 0, iCL = 0;
        // The last argument selects the poll: the result for 1 goes under Media, the one for 2
        // under Coach.
        modGlobalFunctions::GetRecordVsTop25(iMW, iML, N(iTeam), 1);
        modGlobalFunctions::GetRecordVsTop25(iCW, iCL, N(iTeam), 2);
        // The first W-L, PF and PA are conference figures even when the table covers a single
        // division; the second three are the overall ones.
        page.push_back("<tr><td class=c3>" + N(i) + "</td>" + TeamCell(iTeam, t.GetTeamName()) + cell(wl(s.ConfWins, s.ConfLosses)) +
                       cell(N(s.ConfPtsFor)) + cell(N(s.ConfPtsAllowed)) + cell(wl(s.TotalWins, s.TotalLosses)) +
                       cell(N(s.PtsFor)) + cell(N(s.PtsAllowed)) + cell(GetStreakText(s.Streak)) +
                       cell(wl(s.HomeWins, s.HomeLosses)) + cell(wl(s.RoadWins, s.RoadLosses)) + cell(wl(iMW, iML)) +
                       cell(wl(iCW, iCL)) + "</tr>");
    }
    page.push_back("");
}

// Writes one HTML table per conference, with a second block inside it if the conference has
// divisions. An id unknown to the list in memory throws.
void WriteStandingsTable(PageLines& page, std::int16_t iConf) {
    const auto pConf = modGlobals::g_oConferences->ItemById(iConf);
    if (!pConf)
        throw std::runtime_error("conference " + N(iConf) + " is not in the league");
    const clsConference& c = *pConf;
    page.push_back(ContentTable());
    std::vector<std::int16_t> aiTeams;
    // This text ends inside an open center and bold tag, and sOverall closes them, so the two must
    // be joined with just a caption between them. The anchor is the conference id that the links
    // of WriteStandingsPage point to.
    const std::string sAnchor = "<tr><td class=c2 colspan=2 width=30%><a name=\"" + N(iConf) + "\"><b>" +
                                HtmlEscape(c.GetConfName()) + " Standings</b></td><td class=c2 colspan=3 width=20%>"
                                                              "<center><b>";
    const std::string sOverall = "</b></center></td><td class=c2 colspan=8 width=50%><center><b>Overall</b></center>"
                                 "</td></tr>";
    if (c.iDivCount <= 1) {
        // Division 0 asks for the whole conference, where the other branch passes a division id.
        const std::int16_t n = modPostseason::GetConferenceStandings(iConf, aiTeams, 0);
        page.push_back(sAnchor + "Conference" + sOverall);
        page.push_back(kStandingsHeading);
        WriteStandingsTableRows(page, aiTeams, n);
    } else {
        std::int16_t n = modPostseason::GetConferenceStandings(iConf, aiTeams, c.GetDivIds(1));
        page.push_back(sAnchor + HtmlEscape(c.GetDivName(1)) + sOverall);
        page.push_back(kStandingsHeading);
        WriteStandingsTableRows(page, aiTeams, n);
        // The rows of the first division must be on the page before this call, because n and
        // aiTeams are used again for the second.
        n = modPostseason::GetConferenceStandings(iConf, aiTeams, c.GetDivIds(2));
        page.push_back("<tr><td class=c2 colspan=2></td><td class=c2 colspan=3><center><b>" +
                       HtmlEscape(c.GetDivName(2)) +
                       "</b></center></td><td class=c2 colspan=8><center><b>Overall</b></center></td></tr>");
        page.push_back(kStandingsHeading);
        WriteStandingsTableRows(page, aiTeams, n);
    }
    page.insert(page.end(), {"</table>", "", "<br>"});
}

} // namespace

// The database gives the order of the conferences, while their tables are built from the objects
// in memory. If one is missing there, the exception comes before SavePage and no page is written.
void WriteStandingsPage(const std::filesystem::path& path) {
    const std::string sAbbr = HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr());
    // The database's name order, whatever the order of the list in memory.
    const auto rows = modDatabase::g_dbStats.Query("Select * from Conference Order by ConfName ASC");
    std::vector<std::int16_t> aiConfs;
    std::vector<std::pair<std::string, std::string>> links;
    for (const auto& r : rows) {
        // Beyond 80 conferences the rest get neither a link nor a table.
        if (aiConfs.size() >= 80)
            break;
        const auto iId = static_cast<std::int16_t>(r["Id"].AsInt());
        aiConfs.push_back(iId);
        // Links and ids are collected in the same pass, so the links row and the tables keep the
        // same order.
        links.emplace_back('#' + N(iId), HtmlEscape(r["ConfName"].AsText()));
    }
    PageLines page;
    Frame f;
    f.sTitle = sAbbr + " Standings";
    f.sCaption = f.sTitle;
    f.sLinksRow = LinksRow(links);
    OpenPage(page, f);
    OpenContentRow(page);
    for (const std::int16_t iConf : aiConfs)
        WriteStandingsTable(page, iConf);
    // Every conference table has closed itself, so a plain ClosePage is enough here;
    // WriteSchedulePage still has its table open at this point.
    ClosePage(page);
    SavePage(path, page);
}

} // namespace modScreenReports
