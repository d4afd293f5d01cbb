// A team's overview page: its situation in one row, its schedule with
// results, its conference's standings, its injury report and nine team
// statistics each with the team's national rank.
#include "reports/modGameReports.h"

#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "season/modPostseason.h"

#include <stdexcept>

namespace modGameReports {

using modHTML::HtmlEscape;

namespace {

std::string Ordinal(std::int16_t i) { return modGlobalFunctions::GetOrdinalSuffix(i); }

// The team's poll and ranking record; a team the rankings have not met yet
// reads as unranked everywhere.
clsRanking RankingOf(std::int16_t iTeamId) {
    // Returned by value: the fallback can be a temporary, and a caller cannot change the stored
    // ranking through the result.
    const auto p = modGlobals::g_oRankings->ItemById(iTeamId);
    return p ? *p : clsRanking{};
}
// The one place that sets how deep the poll goes. The Team Info row and the schedule both use it,
// so 26 reads as NR in one and gets no # mark in the other.
bool InPoll(std::int16_t iRank) { return iRank >= 1 && iRank <= 25; }
std::string PollText(std::int16_t iRank) { return InPoll(iRank) ? Ordinal(iRank) : "NR"; }

} // namespace

// --- National ranks ---

double NationalStatValue(std::int16_t iTeamId, std::int16_t iCategory) {
    // Categories 2 to 8 and 11 to 17 are twins nine apart: 4 is the team's own rushing yards per
    // game, 13 the same figure from its opponents' statistics. The overview relies on that
    // distance when it adds 9 to reach the defence's column.
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    const auto pStanding = t.TeamStanding();
    const clsTeamStats& own = *t.TeamStats();
    const clsTeamStats& opp = *t.OppTeamStats();
    // Picks the side once for the paired cases below. Points and turnover margin do not read s, as
    // they come from the standing and from the team itself.
    const clsTeamStats& s = iCategory >= 10 ? opp : own;
    switch (iCategory) {
    case 1: return pStanding->GetPPG();
    case 10: return pStanding->GetPPGAllowed();
    case 2: case 11: return s.GetYardsPerGame();
    case 3: case 12: return s.TotalRushes;
    case 4: case 13: return s.GetRushingYardsPerGame();
    case 5: case 14: return s.GetAveragePerRush();
    case 6: case 15: return s.TotalPassAttempts;
    case 7: case 16: return s.GetPassingYardsPerGame();
    case 8: case 17: return s.GetCompletionPercent();
    // The margin arrives as text and is parsed; text that does not start with a number makes
    // std::stod throw, which fails the page being built. It has no twin, since 9 + 9 = 18 is no
    // category.
    case 9: return std::stod(t.GetTurnoverMargin()); // "+3" reads as 3
    default: throw std::invalid_argument("no team statistic " + N(iCategory));
    }
}

// Values every team in the league, sorts them and returns the place where this team stands.
// Nothing is kept between calls, so each call repeats the whole pass; one overview page asks 17
// times.
std::int16_t GetNationalStatRank(std::int16_t iTeamId, std::int16_t iCategory) {
    // Answers 0 before NationalStatValue can throw on a category it does not know.
    if (iCategory < 1 || iCategory > 17 || !modGlobals::g_oTeams->Exists(iTeamId))
        return 0;
    const auto& teams = *modGlobals::g_oTeams;
    // Index 0 is a filler, so the index found after sorting is already the rank.
    std::vector<SortEntry> entries(1);
    for (const auto& pTeam : teams)
        entries.push_back({pTeam->Id, NationalStatValue(pTeam->Id, iCategory)});
    const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
    // The last argument sets the direction: 0 puts the highest value first for the team's own
    // categories 1 to 9, 1 the lowest first for 10 to 17, where allowing less is better.
    modRosterAI::SortIdsByScore(entries, iCount, iCategory <= 9 ? 0 : 1);
    // The rank is the plain position, so teams with equal values do not share a place; they stand
    // in the order the sort left them.
    for (std::int16_t i = 1; i <= iCount; ++i)
        if (entries[static_cast<std::size_t>(i)].lId == iTeamId)
            return i;
    return 0;
}

// --- The blocks ---

std::vector<std::string> TeamInfoValues(std::int16_t iTeamId) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    const clsRanking r = RankingOf(iTeamId);
    const auto pStanding = t.TeamStanding();
    // The order must match the heading cells in WriteTeamOverviewPage, from RECORD to CONF PROJ,
    // because the values are placed by position alone. Prestige rounds halves to the even number:
    // 72.5 is shown as 72 and 73.5 as 74, while the word is still chosen from the unrounded value.
    return {N(pStanding->TotalWins) + "-" + N(pStanding->TotalLosses),
            PollText(r.CoachPollRank),
            PollText(r.MediaPollRank),
            Ordinal(r.RecruitRank),
            // The word from the value itself, the number rounded.
            modRecruitScouting::GetRatingWord(t.dPrestige) + " (" + N(static_cast<long long>(platform::RoundHalfEven(t.dPrestige))) + ")",
            Ordinal(r.SchedRank),
            Ordinal(r.ConfRank) + " Place"};
}

void FillScheduleRows(std::int16_t iTeamId, std::vector<std::string>& asOpponents, std::vector<std::string>& asScores) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    // Sixteen elements let the week number serve as the index. assign also clears whatever the
    // caller's vectors held, so no text of another team survives.
    asOpponents.assign(16, std::string());
    asScores.assign(16, std::string());
    for (std::int16_t w = 1; w <= 15; ++w) {
        const std::int32_t lGame = t.GetGame(w);
        // An id below 1 means no game is set for the week, which reads OPEN. An id that the week's
        // list does not hold is a different case and gets dashes below.
        if (lGame < 1) {
            asOpponents[w] = "OPEN";
            asScores[w] = "-";
            continue;
        }
        // Each week has a list of its own, so the id has to be looked up in the list of week w.
        const auto pGame = modGlobals::g_oWeekSchedule[w].ItemById(lGame);
        if (!pGame) {
            asOpponents[w] = "-";
            asScores[w] = "-";
            continue;
        }
        // A team that is not the away side is taken as the home side; the opponent and both scores
        // follow from this one flag.
        const bool bAway = pGame->AwayId == iTeamId;
        const std::int16_t iOpp = bAway ? pGame->HomeId : pGame->AwayId;
        const std::int16_t iOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
        const std::int16_t iOther = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
        std::string sOpp = bAway ? "at " : "";
        // The rank is the opponent's media poll place when the page is written, not the one he
        // held on game day. An away game against the seventh team reads "at #7 " and then the
        // name.
        const std::int16_t iRank = RankingOf(iOpp).MediaPollRank;
        if (InPoll(iRank))
            sOpp += "#" + N(iRank) + " ";
        const auto pOpp = modGlobals::g_oTeams->ItemById(iOpp);
        asOpponents[w] = sOpp + (pOpp ? HtmlEscape(pOpp->GetTeamName()) : std::string("-"));
        // A total of 0 is taken as a game not yet played. Otherwise the larger score comes first
        // whoever made it: a team that lost 17 to 24 gets "L 24-17", and the letter alone tells
        // which side won.
        if (iOwn + iOther == 0)
            asScores[w] = "-";
        else
            asScores[w] = std::string(iOwn > iOther ? "W " : "L ") + N(std::max(iOwn, iOther)) + "-" +
                          N(std::min(iOwn, iOther));
    }
}

void WriteStandingsRows(PageLines& page, const std::vector<std::int16_t>& aiTeams, std::int16_t iCount) {
    // Teams start at index 1. The second condition stops at the end of the vector should iCount be
    // larger than what it holds.
    for (std::int16_t i = 1; i <= iCount && i < static_cast<std::int16_t>(aiTeams.size()); ++i) {
        const clsTeam& t = modScreenReports::SiteTeam(aiTeams[static_cast<std::size_t>(i)]);
        const auto s = t.TeamStanding();
        // Five cells in the order of sHeader in WriteConferenceStandings; the two have to be
        // changed together.
        page.push_back("<tr><td class=c3>" + HtmlEscape(t.GetTeamName()) + "</td><td class=c3>" + N(s->TotalWins) +
                       "-" + N(s->TotalLosses) + "</td><td class=c3>" + N(s->ConfWins) + "-" + N(s->ConfLosses) +
                       "</td><td class=c3>" + N(s->PtsFor) + "</td><td class=c3>" + N(s->PtsAllowed) + "</td></tr>");
    }
}

void WriteConferenceStandings(PageLines& page, std::int16_t iConference) {
    // An unknown conference throws, and since the page is saved only at its end, the whole
    // overview is then not written and the driver names it as failed.
    const auto pConf = modGlobals::g_oConferences->ItemById(iConference);
    if (!pConf)
        throw std::runtime_error("conference " + N(iConference) + " is not in the league");
    // Kept in a variable because a conference with two divisions repeats it above each table.
    const std::string sHeader = "<tr><td class=c7>TEAM</td><td class=c7>W-L</td><td class=c7>CONF W-L</td>"
                                "<td class=c7>PF</td><td class=c7>PA</td></tr>";
    page.push_back("<tr><td class=c2 colspan=5><center><b>" + HtmlEscape(pConf->GetConfName()) +
                   " Standings</b></center></td></tr>");
    std::vector<std::int16_t> teams;
    // A count of 0 or 1 gets a single table without a division heading, asked for with division 0.
    if (pConf->iDivCount <= 1) {
        const std::int16_t iCount = modPostseason::GetConferenceStandings(iConference, teams, 0);
        page.push_back(sHeader);
        WriteStandingsRows(page, teams, iCount);
        return;
    }
    // Divisions beyond the second are not shown.
    for (std::int16_t d = 1; d <= 2; ++d) {
        page.push_back("<tr><td class=c2 colspan=5><center><b>" + HtmlEscape(pConf->GetDivName(d)) +
                       " Division</b></center></td></tr>");
        // d is the division's place within the conference, 1 or 2; GetDivIds turns it into the id
        // that the standings are asked for.
        const std::int16_t iCount = modPostseason::GetConferenceStandings(iConference, teams, pConf->GetDivIds(d));
        page.push_back(sHeader);
        WriteStandingsRows(page, teams, iCount);
    }
}

// Collects everything in page and touches the disk only in SavePage near the end, so an exception
// from any block leaves no half page behind.
void WriteTeamOverviewPage(std::int16_t iTeamId, const std::filesystem::path& path, CardIds& cards) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    const std::string sTable = modScreenReports::ContentTable();
    const std::vector<std::string> info = TeamInfoValues(iTeamId);
    std::vector<std::string> asOpponents, asScores;
    FillScheduleRows(iTeamId, asOpponents, asScores);

    PageLines page;
    OpenTeamPage(page, iTeamId, " Overview", "Team Overview", 2);
    // The outer table has two columns. Team Info spans both, and the four blocks after it fill two
    // rows of two: schedule and standings, then injuries and statistics.
    page.insert(page.end(), {"<tr><td width=100% align=center colspan=2>", "", sTable,
                             "<tr><td class=c2 colspan=7><center><b>Team Info</b></center></td></tr>",
                             "<tr><td class=c7>RECORD</td><td class=c7>COACH POLL</td><td class=c7>MEDIA POLL</td>"
                             "<td class=c7>RECRUIT CLASS</td><td class=c7>PRESTIGE</td><td class=c7>STRENGTH OF</td>"
                             "<td class=c7>CONF PROJ</td></tr>"});
    std::string sInfo = "<tr><td class=c3>";
    // The cell break goes before every value but the first, as the row's opening text already
    // holds the first cell's tag.
    for (std::size_t i = 0; i < info.size(); ++i)
        sInfo += (i ? "</td><td class=c3>" : "") + info[i];
    page.push_back(sInfo + "</td></tr>");
    page.insert(page.end(), {"</table>", "", "</td></tr>", "</tr>", "<tr valign=\"top\"><td width=50% align=center>", "",
                             sTable, "<tr><td class=c2 colspan=3><center><b>Team Schedule</b></center></td></tr>",
                             "<tr><td class=c7>WEEK</td><td class=c7>OPPONENT</td><td class=c7>SCORE</td></tr>"});
    // The text goes in as it is, because FillScheduleRows has already escaped the names; escaping
    // again would spoil them.
    for (std::int16_t w = 1; w <= 15; ++w)
        page.push_back("<tr><td class=c3>" + N(w) + "</td><td class=c3>" + asOpponents[w] + "</td><td class=c3>" +
                       asScores[w] + "</td></tr>");
    page.insert(page.end(), {"</table>", "", "</td><td width=50% align=center>", "", sTable});
    WriteConferenceStandings(page, t.iConference);
    page.insert(page.end(), {"</table>", "", "</td></tr>", "<tr><td width=50% align=center>", "", sTable,
                             "<tr><td class=c2 colspan=4><center><b>Team Injury Report</b></center></td></tr>",
                             "<tr><td class=c7>POS</td><td class=c7>NAME</td><td class=c7>INJURY</td>"
                             "<td class=c7>STATUS</td></tr>"});
    std::int16_t iInjured = 0;
    const std::vector<SortEntry> injured = ListInjuredPlayers(iTeamId, iInjured);
    // Kept apart from the caller's list until the page is saved, so a page that fails asks for no
    // cards.
    CardIds pageCards;
    for (std::int16_t i = 1; i <= iInjured; ++i) {
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(injured[static_cast<std::size_t>(i)].lId);
        if (!pPlayer)
            continue;
        const clsPlayer& p = *pPlayer;
        pageCards.push_back(p.Id);
        // The status gives a span of one either side of TimeInjured: a value of 3 is shown as
        // (2-4) after the injury's abbreviation.
        page.push_back("<tr><td class=c3>" + HtmlEscape(p.GetPos()) + "</td><td class=c6>" +
                       CardLink(p.Id, p.GetFullName()) + "</td><td class=c3>" + HtmlEscape(p.GetInjuryType()) +
                       "</td><td class=c3>" + HtmlEscape(p.GetInjuryAbbr()) + "(" +
                       platform::FormatNumber(p.TimeInjured - 1) + "-" + platform::FormatNumber(p.TimeInjured + 1) +
                       ")</td></tr>");
    }
    page.insert(page.end(), {"</table>", "", "</td><td width=50% align=center colspan=1>", "", sTable,
                             "<tr><td class=c2 colspan=3><center><b>Team Stats</b></center></td></tr>",
                             "<tr><td class=c7></td><td class=c7>OFFENSE</td><td class=c7>DEFENSE</td></tr>"});
    struct StatLine {
        const char* sCaption;
        std::int16_t iOffence; // the defence's category is 9 on
        bool bAverage;
    };
    // The numbers are the categories of NationalStatValue. The flag is true for values shown with
    // one decimal; the two attempt counts are whole numbers and are shown without one.
    static const StatLine kLines[] = {
        {"Points Per Game", 1, true},        {"Total Yards Per Game", 2, true},   {"Rushing Attempts", 3, false},
        {"Rushing Yards Per Game", 4, true}, {"Rushing YPC", 5, true},            {"Passing Attempts", 6, false},
        {"Passing Yards Per Game", 7, true}, {"Passing Completion %", 8, true},   {"Turnover Margin", 9, true},
    };
    // Joins value and rank, for example "31.4 (#12)" for an average and "412 (#30)" for a count.
    // The category is passed apart from the line, so the same line serves both columns.
    auto cell = [iTeamId](const StatLine& l, std::int16_t iCategory) {
        const double d = NationalStatValue(iTeamId, iCategory);
        return (l.bAverage ? F1(d) : N(static_cast<long long>(d))) + " (#" + N(GetNationalStatRank(iTeamId, iCategory)) +
               ")";
    };
    for (const StatLine& l : kLines) {
        // Turnover margin gets a dash here, because 18 would make NationalStatValue throw and lose
        // the page. The other lines add 9: points, category 1, reads points allowed, category 10.
        const std::string sDefence = l.iOffence == 9 ? "-" : cell(l, static_cast<std::int16_t>(l.iOffence + 9));
        page.push_back(std::string("<tr><td class=c3>") + l.sCaption + "</td><td class=c3>" + cell(l, l.iOffence) +
                       "</td><td class=c3>" + sDefence + "</td></tr>");
    }
    // The first closing tag ends the statistics table, the second the outer one that holds all the
    // blocks.
    page.insert(page.end(), {"</table>", "</table>", "", "</body>"});
    modScreenReports::SavePage(path, page);
    // Comes after SavePage on purpose: cards are asked for only when the page that links them has
    // been written.
    cards.insert(cards.end(), pageCards.begin(), pageCards.end());
}

} // namespace modGameReports
