// The offseason's lists: the free coordinators of each job, the undecided
// transfer candidates, the recruits of each region and a team's commits.
#include "reports/modScreenReports.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerAttr.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "league/clsPlayerTransferList.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "playbook/modFormations.h"
#include "recruiting/clsRecruitList.h"

#include <stdexcept>

namespace modScreenReports {

namespace {

using modHTML::HtmlEscape;

// Looks up a player who has to exist; a missing one stops the page with an exception instead of
// leaving a hole in it. The reference outlives the local handle, so it is good only while the
// league's list keeps the player.
const clsPlayer& PlayerOf(std::int32_t lId) {
    const auto p = modGlobals::g_oPlayers->ItemById(lId);
    if (!p)
        throw std::runtime_error("player " + N(lId) + " is not in the league");
    return *p;
}

// The common frame of this file's pages, with the wide banner. The texts are stored as given, so
// names that may hold special characters are escaped by the caller first, as WriteCommitsPage
// does. An empty sLinks stands for a page without links.
Frame WideFrame(const std::string& sTitle, const std::string& sBanner, const std::string& sLinks) {
    Frame f;
    f.sTitle = sTitle;
    f.sCaption = sBanner;
    f.banner = eBanner::Wide;
    f.sLinksRow = sLinks;
    return f;
}

// The text goes in unescaped because some callers pass markup or text that is escaped already.
// Escaping here would double it.
std::string Centre(const std::string& s) { return "<td class=c6><center>" + s + "</center></td>"; }

// The recruits of the national ranking, best first, that pass the test. Every
// place is walked; a ranked recruit who has left the list is passed over.
template <class Test>
std::vector<std::int32_t> RankedRecruits(Test test) {
    // The league's list is read in place and only ids are returned, so callers look the recruits
    // up again when they write their rows.
    const auto& recruits = *modGlobals::g_oRecruits;
    std::vector<std::int32_t> ids;
    // Places count from 1 up to and including kRankPlaces. The walk does not stop at a gap, since
    // filled places may follow an empty one.
    for (std::int16_t p = 1; p <= clsRecruitList::kRankPlaces; ++p) {
        const std::int32_t lId = recruits.GetDMSRank(p);
        // An id of zero or less counts as an empty place and is not looked up.
        if (lId <= 0)
            continue;
        const auto pRecruit = recruits.ItemById(lId);
        // The recruit is checked first, so the test may take a reference and need not handle a
        // missing one. The ids returned were therefore found in the list, which the page writers
        // rely on when they dereference without a check.
        if (pRecruit && test(*pRecruit))
            ids.push_back(lId);
    }
    return ids;
}

// The position text comes from the player, the mark from the recruit's own position code: code 18
// adds "(A)" straight after the text, with no space.
std::string PosText(const clsPlayer& p, const clsRecruit& r) { return HtmlEscape(p.GetPos()) + (r.iPos == 18 ? "(A)" : ""); }

} // namespace

// Ids of the unattached coaches (Team 0) who hold job iJob, ordered by the salary they ask for.
// The job is compared as given; WriteCoordinatorPage brings odd values to 3 before it calls.
std::vector<std::int32_t> CoordinatorOrder(std::int16_t iJob) {
    // The sort works on entries from slot 1, so slot 0 is filled with a blank one. Without it the
    // first coach would be left out of the order and of the result.
    std::vector<SortEntry> entries{SortEntry{}};
    for (const auto& p : *modGlobals::g_oCoaches)
        if (p->iJob == iJob && p->Team == 0)
            entries.push_back({p->Id, static_cast<double>(p->SalaryReq)});
    // The count leaves out the blank entry: three coaches make four entries and a count of 3. With
    // no free coach the count is 0 and the result is empty.
    modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), 0);
    std::vector<std::int32_t> ids;
    // Starts at 1 so that the blank entry does not come out as a coach.
    for (std::size_t i = 1; i < entries.size(); ++i)
        ids.push_back(entries[i].lId);
    return ids;
}

// One page for the three jobs. The job number picks title, table, labels and values from parallel
// arrays; the rows come in the order of CoordinatorOrder, so that function and the page agree on
// who is free.
void WriteCoordinatorPage(const std::filesystem::path& path, std::int16_t iJob) {
    // Job 1 and job 2 stay, anything else becomes 3. This keeps iJob between 1 and 3, which the
    // array lookups below depend on.
    if (iJob != 1 && iJob != 2)
        iJob = 3;
    // The arrays start with an empty entry so that the job number can serve as index without
    // subtracting one.
    static const char* kTitles[] = {"", "Offensive coordinators report", "Defensive coordinators report",
                                    "Special teams coach report"};
    static const char* kBanners[] = {"", "Off coordinators", "Def coordinators", "Special teams"};
    static const char* kTables[] = {"", "OffCoord", "DefCoord", "STCoach"};
    // The widths are the three leading columns (name, last team, salary) plus the labels of the
    // job: 3 + 13 = 16, 3 + 11 = 14 and 3 + 6 = 9. A new label must raise its number here.
    static const char* kTitleRows[] = {"", "<tr><td class=c2 colspan=16><b>Available offensive coordinators</b></td></tr>",
                                       "<tr><td class=c2 colspan=14><b>Available defensive coordinators</b></td></tr>",
                                       "<tr><td class=c2 colspan=9><b>Available special teams coaches</b></td></tr>"};
    // "Bids" and "Top team" are written with the fixed part of the row. The values vector further
    // down starts at the third label and has to follow the same order: 11, 9 and 4 values for jobs
    // 1, 2 and 3.
    static const std::vector<std::vector<const char*>> kLabels{
        {},
        {"Bids", "Top team", "Pref Off", "Gameplan", "Motivation", "Scout QB", "Scout RB", "Scout WR/TE", "Scout OL",
         "Dev QB", "Dev RB", "Dev WR/TE", "Dev OL"},
        {"Bids", "Top team", "Pref Def", "Gameplan", "Motivation", "Scout DL", "Scout LB", "Scout DB", "Dev DL",
         "Dev LB", "Dev DB"},
        {"Bids", "Top team", "Gameplan", "Motivation", "Scout ST", "Dev ST"}};
    // Ends the bids cell and opens the top team's cell. The markup differs between the jobs, so it
    // is picked by job number.
    static const char* kBidsSeparators[] = {"", "</center></td><td class=c6><center>", "</td><td class=c6><center>",
                                            "</center></td><td class=c6>"};
    // The year before the configured one, whatever the stage; WriteLeadersPage steps back only in
    // the offseason. It serves both the column heading and the query, so the two cannot disagree.
    const std::int16_t iLastSeason = static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1);
    PageLines page;
    OpenPage(page, WideFrame(kTitles[iJob], kBanners[iJob],
                             LinksRow({{"oclist.htm", "Offensive coordinators"},
                                       {"dclist.htm", "Defensive coordinators"},
                                       {"stlist.htm", "Special teams coaches"}})));
    OpenContentRow(page);
    page.push_back(ContentTable());
    page.push_back(kTitleRows[iJob]);
    std::string sHead = "<tr><td class=c9><b>Name</b></td><td class=c9><center>" + N(iLastSeason) +
                        " Team</center></td><td class=c7>Req salary</td>";
    for (const char* s : kLabels[static_cast<std::size_t>(iJob)])
        sHead += std::string("<td class=c9><center>") + s + "</center></td>";
    page.push_back(sHead + "</tr>");
    // The ids were taken from the coaches' list a moment ago, so a failed lookup means the list
    // has changed, and the page is given up.
    for (const std::int32_t lId : CoordinatorOrder(iJob)) {
        const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
        if (!pCoach)
            throw std::runtime_error("coach " + N(lId) + " is not in the league");
        const clsCoach& c = *pCoach;
        // Each job keeps its seasons in a table of its own. The name comes from the fixed array,
        // while season and coach are bound as parameters.
        const auto row = modDatabase::g_dbStats.QueryRow(std::string("Select TeamId from ") + kTables[iJob] +
                                                             " where Season = ? and CoachId = ?",
                                                         {static_cast<int>(iLastSeason), static_cast<long long>(c.Id)});
        // There are three outcomes: no record of last season leaves the cell empty, a record with
        // a team that is not found gives "-", and otherwise the team's abbreviation is shown.
        std::string sLastTeam;
        if (row) {
            const auto pTeam = modGlobals::g_oTeams->ItemById((*row)["TeamId"].AsLong());
            sLastTeam = pTeam ? HtmlEscape(pTeam->GetTeamAbbr()) : "-";
        }
        // Numbers below 1 mean no leading team. The test comes first so that SiteTeam is asked for
        // real team numbers only.
        const std::string sTop = c.iTopTeam < 1 ? "-" : HtmlEscape(SiteTeam(c.iTopTeam).GetTeamAbbr());
        std::string s = "<tr><td class=c6><b>" + HtmlEscape(c.GetFullName()) + "</b></td>" + Centre(sLastTeam) +
                        "<td class=c6><center><b>$" + platform::FormatPattern(c.SalaryReq, "###,000") +
                        "</center></b></td><td class=c6><center>" + N(c.iBids) + kBidsSeparators[iJob] + sTop +
                        "</center></td>";
        // Filled by job in the order of kLabels. The "WR/TE" columns come from the single pair
        // ScoutWR and DevWR, and Motivation is shared by the three jobs.
        std::vector<std::string> values;
        if (iJob == 1)
            values = {HtmlEscape(modFormations::GetOffPhilosophyName(c.PrefOffense)), clsCoach::GetSkillRat(c.OffGameplan),
                      clsCoach::GetSkillRat(c.Motivation), clsCoach::GetScoutDesc(c.ScoutQB),
                      clsCoach::GetScoutDesc(c.ScoutRB), clsCoach::GetScoutDesc(c.ScoutWR),
                      clsCoach::GetScoutDesc(c.ScoutOL), clsCoach::GetDevRat(c.DevQB), clsCoach::GetDevRat(c.DevRB),
                      clsCoach::GetDevRat(c.DevWR), clsCoach::GetDevRat(c.DevOL)};
        else if (iJob == 2)
            values = {HtmlEscape(modFormations::GetDefPhilosophyName(c.PrefDefense)), clsCoach::GetSkillRat(c.DefGameplan),
                      clsCoach::GetSkillRat(c.Motivation), clsCoach::GetScoutDesc(c.ScoutDL),
                      clsCoach::GetScoutDesc(c.ScoutLB), clsCoach::GetScoutDesc(c.ScoutDB),
                      clsCoach::GetDevRat(c.DevDL), clsCoach::GetDevRat(c.DevLB), clsCoach::GetDevRat(c.DevDB)};
        else
            values = {clsCoach::GetSkillRat(c.STGameplan), clsCoach::GetSkillRat(c.Motivation),
                      clsCoach::GetScoutDesc(c.ScoutST), clsCoach::GetDevRat(c.DevST)};
        for (const std::string& v : values)
            s += Centre(v);
        page.push_back(s + "</tr>");
    }
    page.push_back("</table>");
    ClosePage(page);
    SavePage(path, page);
}

// Ids of the transfer candidates who are still undecided, in the order of the page.
// WriteTransferListPage calls this and then works out the same ratings again for display, so the
// levels and the split by position must be the same in both.
std::vector<std::int32_t> TransferListOrder() {
    const auto& cfg = *modGlobals::g_oConfig;
    const clsTeam& user = SiteTeam(cfg.iTeamSelected);
    // Two scouting levels of the user's team stand for the two sides of the ball: the one for QB
    // serves positions up to 8, the one for DE the rest.
    const std::int16_t iOff = user.GetCollegeScout("QB"), iDef = user.GetCollegeScout("DE");
    std::vector<SortEntry> entries{SortEntry{}};
    for (const auto& pCandidate : *modGlobals::g_oTransfers) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(pCandidate->Id);
        // Passes over candidates who are no longer in the league and those whose transfer state is
        // not 1.
        if (!pPlayer || pPlayer->iTransfer != 1)
            continue;
        const clsPlayer& p = *pPlayer;
        // The boundary lies at 8: position 8 is rated with iOff, position 9 with iDef.
        const std::int16_t iLevel = p.pos <= 8 ? iOff : iDef;
        // The values the page shows, so the order follows what the user reads;
        // taken from the values themselves, never from the shown text.
        const double dCurr = platform::RoundTo(p.GetCurrStars(iLevel, 0), cfg.iOverallType == 0 || cfg.iOverallType == 4 ? 1 : 0);
        const double dPot = platform::RoundTo(p.GetFutureStars(iLevel, 0), cfg.iOverallType == 0 || cfg.iOverallType == 4 ? 1 : 0);
        // One number holds three sort keys. Position 3 with current 75 and potential 90 scores 17
        // + 0.5 + 0.06 = 17.56. With ratings up to 100 the fractions stay below 0.74, so they
        // cannot move a player past another position. Ten points of potential weigh as much as one
        // of current, so potential can outweigh a small lead in current and is more than a
        // tie-break.
        entries.push_back({p.Id, (20 - p.pos) + dCurr / 150 + dPot / 1500});
    }
    modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), 0);
    std::vector<std::int32_t> ids;
    // Slot 0 is the blank entry that the sort requires, as in CoordinatorOrder.
    for (std::size_t i = 1; i < entries.size(); ++i)
        ids.push_back(entries[i].lId);
    return ids;
}

// Lists the undecided candidates with the ratings the user's scouts give them, and appends their
// ids to cards for the player links. If a lookup or the save throws, cards is left untouched.
void WriteTransferListPage(const std::filesystem::path& path, CardIds& cards) {
    const clsTeam& user = SiteTeam(modGlobals::g_oConfig->iTeamSelected);
    // The same two levels as in TransferListOrder. If they differed, the shown ratings would no
    // longer fit the order of the rows.
    const std::int16_t iOff = user.GetCollegeScout("QB"), iDef = user.GetCollegeScout("DE");
    PageLines page;
    OpenPage(page, WideFrame("Player transfer report", "Player transfer list", ""));
    OpenContentRow(page);
    page.push_back(ContentTable());
    page.push_back("<tr><td class=c2 colspan=14><b>Potential college player transfers</b></td></tr>");
    page.push_back("<tr><td class=c9><center>Pos</center></td><td class=c9><b>Name</b></td><center><td class=c9>"
                   "<center>Year</center></td><td class=c9><center>Team</center></td><td class=c9><center>Ht</center>"
                   "</td><td class=c9><center>Wt</center></td><td class=c9><center>State</center></td><td class=c9>"
                   "<center>Region</center></td><td class=c9><center>Play winner</center></td><td class=c9><center>"
                   "Playing time</center></td><td class=c9><center>Work ethic</center></td><td class=c9><center>"
                   "Durability</center></td><td class=c7>Current</td><td class=c7>Potential</td></tr>");
    CardIds pageCards;
    for (const std::int32_t lId : TransferListOrder()) {
        const clsPlayer& p = PlayerOf(lId);
        const std::int16_t iLevel = p.pos <= 8 ? iOff : iDef;
        pageCards.push_back(p.Id);
        std::string s = "<tr><td class=c6><center>" + HtmlEscape(p.GetPos()) +
                        "</center></td><td class=c6><b><a href=\"../playercard/player" + N(p.Id) + ".htm\">" +
                        HtmlEscape(p.GetFullName()) + " </a></b></td>";
        // The ten cells between the name and the two ratings, in header order; with position, name
        // and ratings they make the 14 columns of the title row. The braces need elements of one
        // type, so a bare literal among them would not compile.
        for (const std::string& v :
             {HtmlEscape(p.GetYearAbbr()), HtmlEscape(SiteTeam(p.Team).GetTeamAbbr()),
              modGlobalFunctions::GetHeightText(p.Height), N(p.Weight), modRecruitScouting::GetStateCode(p.GetIdState()),
              modGlobalFunctions::GetRegionAbbr(p.GetIdRegion()), N(p.PlayWinner), N(p.PlayingTime),
              N(p.PlayerAttr().GetWorkEthic(iOff)), N(p.PlayerAttr().GetDurability(iOff))})
            s += Centre(v);
        // The ratings are formatted from the unrounded values by FormatOverall, while the order
        // uses its own rounding by iOverallType. A change to one has to be carried over to the
        // other.
        s += "</center><td class=c6><center><b>" + modRosterAI::FormatOverall(p.GetCurrStars(iLevel, 0)) +
             "</center></b></td><td class=c6><center><b>" + modRosterAI::FormatOverall(p.GetFutureStars(iLevel, 0)) +
             "</center></b></td></tr>";
        page.push_back(s);
    }
    page.push_back("</table>");
    ClosePage(page);
    SavePage(path, page);
    cards.insert(cards.end(), pageCards.begin(), pageCards.end());
}

// Lists the ranked recruits of one region in the order of the national ranking. A region without
// ranked recruits still gets its page, with headings and no rows.
void WriteRegionRecruitPage(const std::filesystem::path& path, std::int16_t iRegion) {
    const std::string sRegion = modRecruitScouting::GetRegionName(iRegion);
    PageLines page;
    // The links are the same on each region's page, so a reader can change region from wherever he
    // is. The targets are file names in the same folder, which the paths given by the caller have
    // to match.
    OpenPage(page, WideFrame(sRegion + " recruit list", sRegion + " recruits",
                             LinksRow({{"aelist.htm", "Atlantic East"},
                                       {"selist.htm", "Southeast"},
                                       {"mwlist.htm", "Midwest"},
                                       {"gplist.htm", "Great Plains"},
                                       {"wlist.htm", "West"}})));
    OpenContentRow(page);
    page.push_back(ContentTable());
    page.push_back("<tr><td class=c2 colspan=15><b>" + sRegion + " recruit list</b></td></tr>");
    page.push_back("<tr><td class=c9><center>Rank</center></td><td class=c9><center>Pos</center></td><td class=c9><b>"
                   "Name</b></td><td class=c9><center>Ht</center></td><td class=c9><center>Wt</center></td><td "
                   "class=c9><center>GPA</center></td><td class=c9><center>State</center></td><td class=c7>Commit</td>"
                   "<td class=c9><center>Rank(Reg)</center></td><td class=c9><center>Rank(Pos)</center></td><td "
                   "class=c9><center>Rank(RegPos)</center></td><td class=c9><center>40 time</center></td><td "
                   "class=c9><center>Vert</center></td><td class=c9><center>Squat</center></td><td class=c9><center>"
                   "Bench</center></td></tr>");
    // The region is worked out from the recruit's state, not read from a field. The lambda holds
    // iRegion by reference, which is fine because RankedRecruits has finished with it on return.
    const auto ids = RankedRecruits(
        [&](const clsRecruit& r) { return modRecruitScouting::GetRegionOfStateIndex(r.iState) == iRegion; });
    for (const std::int32_t lId : ids) {
        // Dereferenced without a check because RankedRecruits returned only ids it had found and
        // nothing is removed in between. Recruit and player share one id; a recruit without a
        // player ends in the exception of PlayerOf.
        const clsRecruit& r = *modGlobals::g_oRecruits->ItemById(lId);
        const clsPlayer& p = PlayerOf(lId);
        // Values below 1 mean uncommitted, so no team is looked up for them.
        const std::string sCommit = r.iCommitted < 1 ? "No" : HtmlEscape(SiteTeam(r.iCommitted).GetTeamAbbr());
        // The 15 cells follow the header above. Ranks, state and test results come from the
        // recruit; name, height and weight come from the player. An asterisk goes before the name
        // when iYear is not 1, and it stays outside the escaped text.
        page.push_back("<tr>" + Centre(N(r.iDMRank)) + Centre(PosText(p, r)) + "<td class=c6><b>" +
                       (p.iYear != 1 ? "*" : "") + HtmlEscape(p.GetAbbrName()) + "</b></td>" +
                       Centre(modGlobalFunctions::GetHeightText(p.Height)) + Centre(N(p.Weight)) +
                       Centre(platform::FormatPattern(r.dGPA, "0.0")) +
                       Centre(modRecruitScouting::GetStateCode(r.iState)) + "<td class=c6><center><b>" + sCommit +
                       "</center></b></td>" + Centre(N(r.iDMRegion)) + Centre(N(r.iDMPosition)) +
                       Centre(N(r.iDMRegPos)) + Centre(platform::FormatNumber(r.dTime40)) + "<td class=c6>" +
                       platform::FormatNumber(r.dVert) + "</center></td>" + Centre(N(r.iSquat)) + "<td class=c6>" +
                       N(r.iBenchMax) + "</center></td></tr>");
    }
    page.push_back("</table>");
    ClosePage(page);
    SavePage(path, page);
}

// Lists the ranked recruits committed to one team, best first. A commit without a place in the
// national ranking does not appear, because the rows come from RankedRecruits.
void WriteCommitsPage(const std::filesystem::path& path, std::int16_t iTeam) {
    const clsTeam& t = SiteTeam(iTeam);
    // Escaped once here and then used in the title, the banner and the table heading, so none of
    // them may escape it again.
    const std::string sName = HtmlEscape(t.GetTeamName());
    PageLines page;
    Frame f = WideFrame(sName + " commits", sName + " commits", "");
    // The one page of this file that sets its own end for the banner, so it is changed on the
    // frame after WideFrame has built it and before OpenPage reads it.
    f.sBannerEnd = "  </table>";
    OpenPage(page, f);
    OpenContentRow(page);
    page.push_back(ContentTable());
    page.push_back("<tr><td class=c2 colspan=12><b>Players committed to " + sName + "</b></td></tr>");
    page.push_back("<tr><td class=c9><center>Rank</center></td><td class=c9><center>Pos</center></td><td class=c9><b>"
                   "Name</b></td><td class=c9><center>Stars</center></td><td class=c9><center>Ht</center></td><td "
                   "class=c9><center>Wt</center></td><td class=c9><center>School</center></td><td class=c9><center>"
                   "Rank(Reg)</center></td><td class=c9><center>Rank(Pos)</center></td><td class=c9><center>Type"
                   "</center></td><td class=c7>Current</td><td class=c7>Potential</td></tr>");
    const auto ids = RankedRecruits([&](const clsRecruit& r) { return r.iCommitted == iTeam; });
    // Like Centre, but with cell class c3, which this table uses for its centred cells.
    auto c3 = [](const std::string& s) { return "<td class=c3><center>" + s + "</center></td>"; };
    for (const std::int32_t lId : ids) {
        const clsRecruit& r = *modGlobals::g_oRecruits->ItemById(lId);
        const clsPlayer& p = PlayerOf(lId);
        // The level comes from the page's own team and the player's position, so the ratings are
        // those of that team's scouts. The transfer page uses the user's team instead.
        const std::int16_t iLevel = t.GetTeamScout(p.GetPos());
        // A junior college number of 1 or more shows that school, otherwise the high school. The
        // state code is added after escaping, so c3 receives text that is ready for the page.
        const std::string sSchool = HtmlEscape(p.lJC >= 1 ? p.GetJC() : p.GetHighSchool()) + " (" +
                                    modRecruitScouting::GetStateCode(r.iState) + ")";
        // The stars are this team's view of the recruit, rounded half to even: 2.5 shows as 2 and
        // 3.5 as 4. The 12 cells must keep the order of the header.
        page.push_back("<tr>" + c3(N(r.iDMRank)) + c3(PosText(p, r)) + "<td class=c6><b>" + (p.iYear != 1 ? "*" : "") +
                       HtmlEscape(p.GetFullName()) + "</b></td>" +
                       c3(platform::FormatNumber(platform::RoundHalfEven(r.GetTeamStars(iTeam)))) +
                       c3(modGlobalFunctions::GetHeightText(p.Height)) + c3(N(p.Weight)) + c3(sSchool) +
                       c3(N(r.iDMRegion)) + c3(N(r.iDMPosition)) + "<td class=c3><center>" +
                       HtmlEscape(p.GetPlayerType()) + "</center>" + "<td class=c3><b>" +
                       modRosterAI::FormatOverall(p.GetCurrStars(iLevel, 0)) + "</b></td><td class=c3><b>" +
                       modRosterAI::FormatOverall(p.GetFutureStars(iLevel, 0)) + "</b></td></tr>");
    }
    page.push_back("</table>");
    ClosePage(page);
    SavePage(path, page);
}

} // namespace modScreenReports
