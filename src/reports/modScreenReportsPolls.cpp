// The Top 25 page (both polls with records, points, last and next games,
// others receiving votes and the teams that dropped out) and the three
// ranking pages (series, computer rating, index).
#include "reports/modScreenReports.h"

#include "common/modGlobalFunctions.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"

#include <stdexcept>

namespace modScreenReports {

namespace {

using modHTML::HtmlEscape;
// Votes are kept as fractions and shown whole, rounded half to even, so 840.5 shows as 840 and
// 841.5 as 842.
std::string Votes(double d) { return platform::FormatNumber(platform::RoundHalfEven(d)); }
// A plain cell that takes its text as given; names must be escaped before they come here.
std::string C3(const std::string& s) { return "<td class=c3>" + s + "</td>"; }

// A copy of the team's ranking, or a default one when the team has none. Callers can read its
// fields without a null test, and changing the copy does not touch the league.
clsRanking RankingOf(std::int16_t iTeam) {
    const auto p = modGlobals::g_oRankings->ItemById(iTeam);
    return p ? *p : clsRanking{};
}

// Poll 1 is the media poll and other numbers mean the coaches' poll. The functions here that take
// iPoll follow the same rule.
std::int16_t PollRank(std::int16_t iTeam, std::int16_t iPoll) {
    const clsRanking r = RankingOf(iTeam);
    return iPoll == 1 ? r.MediaPollRank : r.CoachPollRank;
}

// A team whose conference is not found gives an empty cell instead of stopping the page.
std::string ConfAbbr(const clsTeam& t) {
    const auto p = modGlobals::g_oConferences->ItemById(t.iConference);
    return p ? HtmlEscape(p->GetConfAbbr()) : std::string();
}

// "7-2 (4-1)"
std::string RecordText(const clsTeam& t) {
    // A team without a standing is shown with the values of a default one, so the row is still
    // written.
    const clsTeamStanding s = t.TeamStanding() ? *t.TeamStanding() : clsTeamStanding{};
    return N(s.TotalWins) + "-" + N(s.TotalLosses) + " (" + N(s.ConfWins) + "-" + N(s.ConfLosses) + ")";
}

// The link is relative, so the page must lie in the same folder as the team pages.
std::string TeamLink(std::int16_t iTeam) {
    return "<a href=\"team" + N(iTeam) + ".htm\">" + HtmlEscape(SiteTeam(iTeam).GetTeamName()) + "</a>";
}

// Writes one poll in three parts from the same order of places: the first 25 as rows, then the
// teams below with votes, then those who were ranked before. The three lambdas hide which poll is
// meant, so the rest is the same for both.
void WritePollTable(PageLines& page, std::int16_t iPoll) {
    const auto& rankings = *modGlobals::g_oRankings;
    const std::string sWord = iPoll == 1 ? "Media" : "Coaches";
    auto teamAt = [&](std::int16_t iPlace) {
        return iPoll == 1 ? rankings.GetMediaPoll(iPlace) : rankings.GetCoachPoll(iPlace);
    };
    auto votes = [&](std::int16_t iTeam) {
        const clsRanking r = RankingOf(iTeam);
        return iPoll == 1 ? r.MediaPollVotes : r.CoachPollVotes;
    };
    auto prev = [&](std::int16_t iTeam) {
        const clsRanking r = RankingOf(iTeam);
        return iPoll == 1 ? r.PrevMediaRank : r.PrevCoachRank;
    };
    page.push_back(ContentTable());
    page.push_back("<tr><td class=c2 colspan=10><a name=\"" + sWord + "\"><b>" + sWord + " Poll</b></td></tr>");
    page.push_back("<tr><td class=c7>Rank</td><td class=c9><b>Team</b></td><td class=c7>Conf</td>"
                   "<td class=c7>Record</td><td class=c7>Points</td><td class=c7>Top 25</td><td class=c7>SOS</td>"
                   "<td class=c7>Last</td><td class=c7>Next</td><td class=c7>Prev</td></tr>");
    for (std::int16_t i = 1; i <= 25; ++i) {
        const std::int16_t iTeam = teamAt(i);
        if (iTeam < 1)
            continue; // a league of fewer teams
        const clsTeam& t = SiteTeam(iTeam);
        std::int16_t iW = 0, iL = 0;
        // Fills iW and iL for games against ranked teams of this same poll, so a team's figures
        // can differ between the two tables.
        modGlobalFunctions::GetRecordVsTop25(iW, iL, N(iTeam), iPoll);
        // A previous rank of 0 is shown as "-".
        const std::int16_t iPrev = prev(iTeam);
        page.push_back("<tr><td class=c3>" + N(i) + ".</td>" + TeamCell(iTeam, t.GetTeamName()) + C3(ConfAbbr(t)) +
                       C3(RecordText(t)) + C3(Votes(votes(iTeam))) + C3(N(iW) + "-" + N(iL)) +
                       C3(N(RankingOf(iTeam).SchedRank)) + "<td class=c6>" + GetLastGameText(iTeam, iPoll) + "</td>" +
                       "<td class=c6>" + GetNextGameText(iTeam, iPoll) + "</td>" +
                       "<td class=c3>" + (iPrev == 0 ? std::string("-") : N(iPrev)) + "</td></tr>");
    }
    const std::int16_t iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    std::string sOthers;
    // Goes down from place 26 and stops at the first team without votes, which relies on the poll
    // being ordered by votes. With 40, 12 and 0 votes at places 26 to 28 two teams are listed. The
    // test uses the unrounded votes, so a team with 0.4 is listed with "0".
    for (std::int16_t i = 26; i <= iTeams; ++i) {
        const std::int16_t iTeam = teamAt(i);
        if (iTeam < 1 || !(votes(iTeam) > 0))
            break;
        sOthers += (sOthers.empty() ? "" : ", ") + TeamLink(iTeam) + " " + Votes(votes(iTeam));
    }
    page.push_back("<tr><td class=c9 colspan=10><b>Others receiving votes</b></td></tr>");
    page.push_back("<tr><td class=c6 colspan=10>" + sOthers + "</td></tr>");
    std::string sDropped;
    // Here the loop runs through to the last team, since the previous rank says nothing about the
    // present order. A team now 31st that was 18th is listed with "(18)".
    for (std::int16_t i = 26; i <= iTeams; ++i) {
        const std::int16_t iTeam = teamAt(i);
        if (iTeam < 1)
            continue;
        if (Ranked(prev(iTeam)))
            sDropped += (sDropped.empty() ? "" : ", ") + TeamLink(iTeam) + " (" + N(prev(iTeam)) + ")";
    }
    page.push_back("<tr><td class=c9 colspan=10><b>Dropped out of the Top 25</b></td></tr>");
    page.push_back("<tr><td class=c6 colspan=10>" + sDropped + "</td></tr>");
    page.insert(page.end(), {"</table>", "", "<br>"});
}

// The team's game of a week, when it is in that week's list.
const clsSchedule* GameOf(const clsTeam& t, std::int16_t iWeek) {
    // Game number 0 means no game in that week, and the schedule is then not searched. A number
    // missing from the week's list also ends as null, so callers test for both with one check. The
    // pointer belongs to the schedule and is good only while the list keeps the game.
    const std::int32_t lGame = t.GetGame(iWeek);
    if (lGame == 0)
        return nullptr;
    const auto p = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    return p.get();
}

// Carries its own leading space, as in " #7", and is empty for an unranked opponent, so it can be
// joined on without a stray gap.
std::string RankPrefix(std::int16_t iOpp, std::int16_t iPoll) {
    const std::int16_t iRank = PollRank(iOpp, iPoll);
    return Ranked(iRank) ? " #" + N(iRank) : std::string();
}

} // namespace

// Walks back from the week before the current one to the latest game that has been played and
// describes it from the team's side. iPoll decides which rank is put before the opponent.
std::string GetLastGameText(std::int16_t iTeam, std::int16_t iPoll) {
    const clsTeam& t = SiteTeam(iTeam);
    const auto& cfg = *modGlobals::g_oConfig;
    // The loop starts one week below this, so 22 makes week 21 the first one looked at. In week 6
    // the search begins at 5; in week 1 it does not run and the result is "-".
    const std::int16_t iStart = cfg.GetStage() == "Offseason" || cfg.iWeek > 21 ? 22 : cfg.iWeek;
    for (std::int16_t w = static_cast<std::int16_t>(iStart - 1); w >= 1; --w) {
        // Before week 16 a week without a game is an answer in itself. From 16 on many teams have
        // none, so the search goes further back: with weeks 17 and 16 empty, week 15 is looked at.
        if (t.GetGame(w) == 0) {
            if (w < 16)
                return "OPEN";
            continue;
        }
        const clsSchedule* g = GameOf(t, w);
        // lPOG 0 marks a game not yet played; it is passed over in favour of an earlier week.
        // GetNextGameText tests the opposite.
        if (!g || g->lPOG == 0)
            continue;
        const bool bAway = g->AwayId == iTeam;
        const std::int16_t iOwn = bAway ? g->GetTotalAwayScore() : g->GetTotalHomeScore();
        const std::int16_t iOther = bAway ? g->GetTotalHomeScore() : g->GetTotalAwayScore();
        const std::int16_t iOpp = bAway ? g->HomeId : g->AwayId;
        // The team's own score comes first, home or away. A 24-17 win on the road against the
        // seventh team reads "W, 24-17 at #7" and then the name.
        return std::string(iOwn > iOther ? "W, " : "L, ") + N(iOwn) + "-" + N(iOther) + (bAway ? " at" : "") +
               RankPrefix(iOpp, iPoll) + " " + HtmlEscape(SiteTeam(iOpp).GetTeamName());
    }
    return "-";
}

// The counterpart of GetLastGameText: walks forward from the current week to the first game not
// yet played.
std::string GetNextGameText(std::int16_t iTeam, std::int16_t iPoll) {
    const clsTeam& t = SiteTeam(iTeam);
    const auto& cfg = *modGlobals::g_oConfig;
    const bool bOffseason = cfg.GetStage() == "Offseason";
    // After week 21 and in the offseason, start and end are both 21, so only that week is
    // examined.
    const std::int16_t iStart = bOffseason || cfg.iWeek > 21 ? 21 : cfg.iWeek;
    // Up to week 14 the search ends at 15; from week 15 on it goes to 21.
    const std::int16_t iEnd = !bOffseason && cfg.iWeek <= 14 ? 15 : 21;
    for (std::int16_t w = iStart; w <= iEnd; ++w) {
        // With the end at 15, the first week without a game gives "OPEN" at once. Later such weeks
        // are skipped and "OPEN" comes only if the last one is empty too: in week 17 with no game
        // until 19, the game of week 19 is shown.
        if (t.GetGame(w) == 0) {
            if (w == iEnd || iEnd == 15)
                return "OPEN";
            continue;
        }
        const clsSchedule* g = GameOf(t, w);
        // A team that has already played this week moves on to the next one. If the weeks left
        // hold only played games, the loop runs out and the result is "-".
        if (!g || g->lPOG != 0)
            continue;
        const bool bAway = g->AwayId == iTeam;
        const std::int16_t iOpp = bAway ? g->HomeId : g->AwayId;
        const std::string sRank = RankPrefix(iOpp, iPoll);
        // The pieces give "at #7 Name" on the road against a ranked team and "at Name" against an
        // unranked one. At home the text starts with the space.
        return std::string(bAway ? "at" : "") + (sRank.empty() ? " " : sRank + " ") +
               HtmlEscape(SiteTeam(iOpp).GetTeamName());
    }
    return "-";
}

// Both polls on one page, media first. The targets #Media and #Coaches must match the anchors that
// WritePollTable builds from its heading word.
void WriteTop25Page(const std::filesystem::path& path) {
    PageLines page;
    Frame f;
    f.sTitle = HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr()) + " Top 25 polls";
    f.sCaption = "Top 25 Polls";
    f.sLinksRow = LinksRow({{"#Media", "Media"}, {"#Coaches", "Coaches"}});
    OpenPage(page, f);
    OpenContentRow(page);
    WritePollTable(page, 1);
    WritePollTable(page, 2);
    ClosePage(page);
    SavePage(path, page);
}

namespace {

// The table of one ranking: kind 1 is the series, 2 the computer rating, anything else the RPI.
// The kind is asked three times, for the headings, the order and the cells, and the three answers
// have to agree.
void WriteRankingTable(PageLines& page, std::int16_t iKind) {
    const auto& rankings = *modGlobals::g_oRankings;
    page.push_back(ContentTable());
    std::string sHead = "<tr><td class=c7>Rank</td><td class=c9><b>Team</b></td><td class=c7>Conf</td>"
                        "<td class=c7>Record</td>";
    // The computer and RPI rankings list the whole league; the series is cut to 25 below.
    std::int16_t iRows = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    if (iKind == 1) {
        // A row of group headings over the series table. Its spans 4 + 3 + 3 + 3 + 2 make the same
        // 15 columns as the header row beneath.
        page.push_back("<tr><td class=c2 colspan=4><b>Dunmarrow Championship Series</b></td>"
                       "<td class=c2 colspan=3><center><b>Media</b></center></td>"
                       "<td class=c2 colspan=3><center><b>Coach</b></center></td>"
                       "<td class=c2 colspan=3><center><b>CPU</b></center></td><td class=c2 colspan=2></td></tr>");
        sHead += "<td class=c7>Rank</td><td class=c7>Votes</td><td class=c7>%</td>"
                 "<td class=c7>Rank</td><td class=c7>Votes</td><td class=c7>%</td>"
                 "<td class=c7>Rank</td><td class=c7>Rating</td><td class=c7>%</td>"
                 "<td class=c7>DMCS</td><td class=c7>Prev</td></tr>";
        iRows = 25;
    } else if (iKind == 2) {
        page.push_back("<tr><td class=c2 colspan=11><b>Dunmarrow computer ranking</b></td></tr>");
        sHead += "<td class=c7>CPU rating</td><td class=c7>RPI rating</td><td class=c7>RPI rank</td>"
                 "<td class=c7>SOS rating</td><td class=c7>SOS rank</td><td class=c7>Win %</td>"
                 "<td class=c7>MOV</td></tr>";
    } else {
        page.push_back("<tr><td class=c2 colspan=10><b>RPI ranking</b></td></tr>");
        sHead += "<td class=c7>RPI rating</td><td class=c7>SOS rating</td><td class=c7>SOS rank</td>"
                 "<td class=c7>Win %</td><td class=c7>Opp Win %</td><td class=c7>Opp Opp Win %</td></tr>";
    }
    page.push_back(sHead);
    using platform::FormatPattern;
    auto bold = [](const std::string& s) { return "<td class=c3><b>" + s + "</b></td>"; };
    // Places from 26 on are shown as "NR", so 25 is the last one with a number.
    auto pollRank = [](std::int16_t i) { return i >= 26 ? std::string("NR") : N(i); };
    for (std::int16_t i = 1; i <= iRows; ++i) {
        const std::int16_t iTeam =
            iKind == 1 ? rankings.GetDMCSPoll(i) : iKind == 2 ? rankings.GetComputerPoll(i) : rankings.GetRPIRank(i);
        // Ends the table here, while WritePollTable passes over an empty place and goes on.
        if (iTeam < 1)
            break; // the order is not computed this far
        const clsTeam& t = SiteTeam(iTeam);
        const clsRanking r = RankingOf(iTeam);
        std::string s = "<tr><td class=c3>" + N(i) + ".</td>" + TeamCell(iTeam, t.GetTeamName()) + C3(ConfAbbr(t)) +
                        C3(RecordText(t));
        if (iKind == 1) {
            // The votes are rounded before the share is taken, so the percentage fits the number
            // printed beside it. Each poll has its own divisor: 1300 of 1625 and 1220 of 1525 both
            // give 0.8.
            const double dMedia = platform::RoundHalfEven(r.MediaPollVotes);
            const double dCoach = platform::RoundHalfEven(r.CoachPollVotes);
            // The computer's share runs from 25/26 = 0.962 for rank 1 down to 1/26 = 0.038 for
            // rank 25. Lower ranks get a fixed ".000", because the formula would turn negative
            // after 26. Writing 26.0 keeps the division from dropping the fraction.
            s += C3(pollRank(r.MediaPollRank)) + C3(platform::FormatNumber(dMedia)) +
                 C3(FormatPattern(dMedia / 1625, ".000")) + C3(pollRank(r.CoachPollRank)) +
                 C3(platform::FormatNumber(dCoach)) + C3(FormatPattern(dCoach / 1525, ".000")) + C3(N(r.CPCSRank)) +
                 C3(FormatPattern(r.CPValue, "0.00")) +
                 C3(r.CPCSRank <= 25 ? FormatPattern((26.0 - r.CPCSRank) / 26, ".000") : std::string(".000")) +
                 bold(FormatPattern(r.DMCSValue, ".000")) + C3(N(r.PrevDMCSRank));
        } else if (iKind == 2) {
            // The value that sets the order is the bold one: the computer rating here, the RPI in
            // the branch below and the series value in the one above.
            s += bold(FormatPattern(r.CPValue, "#0.000")) + C3(FormatPattern(r.RPIValue, ".000")) + C3(N(r.RPIRank)) +
                 C3(FormatPattern(r.SchedStr, ".000")) + C3(N(r.SchedRank)) + C3(FormatPattern(r.WinPercent, "#.000")) +
                 C3(FormatPattern(r.MarginVict, "##.0"));
        } else {
            s += bold(FormatPattern(r.RPIValue, ".000")) + C3(FormatPattern(r.SchedStr, ".000")) + C3(N(r.SchedRank)) +
                 C3(FormatPattern(r.WinPercent, "#.000")) + C3(FormatPattern(r.OppWinPer, "#.000")) +
                 C3(FormatPattern(r.OppOppWinPer, "#.000"));
        }
        page.push_back(s + "</tr>");
    }
    page.insert(page.end(), {"</table>", "", "<br>"});
}

} // namespace

// Uses the same reading of iKind as WriteRankingTable, so title and table belong together for odd
// values too. The three pages link to one another by file name and must be saved side by side.
void WriteRankingPage(const std::filesystem::path& path, std::int16_t iKind) {
    const std::string sName = iKind == 1 ? "DMCS ranking" : iKind == 2 ? "CPU ranking" : "RPI ranking";
    PageLines page;
    Frame f;
    f.sTitle = sName;
    f.sCaption = sName;
    f.banner = eBanner::Ranking;
    f.sLinksRow = LinksRow({{"dmcs.htm", "DMCS ranking"}, {"cpu.htm", "CPU ranking"}, {"rpi.htm", "RPI ranking"}});
    OpenPage(page, f);
    OpenContentRow(page);
    WriteRankingTable(page, iKind);
    ClosePage(page);
    SavePage(path, page);
}

} // namespace modScreenReports
