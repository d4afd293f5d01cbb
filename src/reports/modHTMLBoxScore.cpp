// The blocks of the box score page around the players' tables: the head and
// line score, the team statistics, the scoring summary, and the player of the
// game with the game information. The markup is the league site's own, odd
// tags and all, so every page looks alike under its style sheet.
#include "reports/modHTML.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace modHTML {

using namespace std::string_view_literals;

// The size reserved is the least the result can need; each escaped character makes it grow beyond
// that.
std::string HtmlEscape(const std::string& sText) {
    std::string s;
    s.reserve(sText.size());
    AppendHtmlEscaped(s, sText);
    return s;
}

// Adds to s without clearing it. Each character of the input is looked at once, so references
// already written are not escaped again, but passing escaped text through a second time would
// escape its ampersands. sText must not view s itself, whose storage can move as it grows.
void AppendHtmlEscaped(std::string& s, std::string_view sText) {
    // The runs between characters to escape go in whole.
    std::size_t iRun = 0;
    // iRun marks where the text not yet copied begins. For A&B the loop stops at index 1, copies
    // A, adds the reference for the ampersand and sets iRun to 2; the B is copied after the loop.
    for (std::size_t i = 0; i < sText.size(); ++i) {
        std::string_view sEntity;
        switch (sText[i]) {
        case '&': sEntity = "&amp;"; break;
        case '<': sEntity = "&lt;"; break;
        case '>': sEntity = "&gt;"; break;
        case '"': sEntity = "&quot;"; break;
        case '\'': sEntity = "&#39;"; break;
        // Goes on to the next character, past the copying below the switch, so an ordinary
        // character simply lengthens the current run.
        default: continue;
        }
        s.append(sText.data() + iRun, i - iRun);
        s += sEntity;
        iRun = i + 1;
    }
    // The rest after the last escaped character. When nothing needed escaping this is the whole
    // text, copied at once.
    s.append(sText.data() + iRun, sText.size() - iRun);
}

namespace {

using modSimEngine::g_oAwayTeam;
using modSimEngine::g_oHomeTeam;

std::string Num(long long l) { return std::to_string(l); }
std::string Real(double d) { return platform::FormatNumber(d); }
std::string Name(const clsTeam& t) { return HtmlEscape(t.GetTeamName()); }
std::string Abbr(const clsTeam& t) { return HtmlEscape(t.GetTeamAbbr()); }

// The file name is made from the abbreviation by SaveHelmetName and escaped after that, as it
// stands inside a quoted attribute. The path is relative to the folder of the box score page.
std::string Helmet(const clsTeam& t) {
    return "<img border=0 src=\"../helmets/" + HtmlEscape(modGameFlows::SaveHelmetName(t.GetTeamAbbr())) + "\">";
}

// The team's record with this game counted.
std::string Record(const clsTeam& t, bool bWon, bool bLost) {
    const auto& s = *t.TeamStanding();
    // The standing is read as it was before this game, and the result is added only in the text: 5
    // wins and 2 losses with a win here read 6-2. A tie passes false for both and leaves the
    // record as it was.
    return Num(s.TotalWins + (bWon ? 1 : 0)) + "-" + Num(s.TotalLosses + (bLost ? 1 : 0));
}

// Five cells for one team: periods 1 to 4 are the quarters, and period 5 falls under the OT
// heading.
std::string Periods(const clsGameInfo& g, bool bHome) {
    std::string s;
    for (std::int16_t q = 1; q <= 5; ++q)
        s += "<td class=c6><center>" + Num(bHome ? g.GetHomeScore(q) : g.GetAwayScore(q)) + "</center></td>";
    return s;
}

} // namespace

void WriteBoxScoreHead(PageLines& page) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oAway = *g_oAwayTeam;
    const clsTeam& oHome = *g_oHomeTeam;
    // The two totals serve the title, the final column and the decision who won, so these always
    // agree with each other.
    const std::int16_t iAway = g.GetTotalAwayScore();
    const std::int16_t iHome = g.GetTotalHomeScore();
    page.push_back("<html>");
    page.push_back("<head><meta charset=utf-8><title>" + Name(oAway) + ": " + Num(iAway) + ", " + Name(oHome) + ": " +
                   Num(iHome) + "</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css></head>");
    page.push_back("");
    page.push_back("<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>");
    page.push_back("");
    page.push_back("<div align=center>");
    page.push_back("");
    page.push_back("<table cellpadding=10 cellspacing=1 class=main>");
    page.push_back("<tr><td width=100% align=center colspan=4>");
    page.push_back("");
    page.push_back("<table cellspacing=1 cellpadding=0 height=47 width=100% class=standard>");
    // Nine columns: a helmet at each end, and between them the team, five periods and the final
    // score.
    page.push_back("<tr><td class=c1></td><td class=c1><b><center>TEAM</center></b></td><td class=c1><b><center>1Q</center>"
                   "</b></td><td class=c1><b><center>2Q</center></b></td><td class=c1><b><center>3Q</center></b></td><td "
                   "class=c1><b><center>4Q</center></b></td><td class=c1><b><center>OT</center></b></td><td class=c1><b>"
                   "<center>FINAL</center></b></th><td class=c1></td></tr>");
    // The away team's row also holds the home team's helmet, in its last cell. Both helmet cells
    // span two rows.
    page.push_back("<tr><td class=c6 rowspan=2><center>" + Helmet(oAway) +
                   "</center></td><td class=c6 align=left><b><center>" + Name(oAway) + "<br>(" +
                   Record(oAway, iAway > iHome, iAway < iHome) + ")</center></b></td>" + Periods(g, false) +
                   "<td class=c7><font size=+1>" + Num(iAway) + "</font></td><td class=c6 rowspan=2><center>" +
                   Helmet(oHome) + "</center></td></tr>");
    // Starts with the name and ends with the final score, because the helmet cells of the row
    // above already fill the first and last columns here.
    page.push_back("<tr><td class=c6 align=left><b><center>" + Name(oHome) + "<br>(" +
                   Record(oHome, iHome > iAway, iHome < iAway) + ")</center></b></td>" + Periods(g, true) +
                   "<td class=c7><font size=+1>" + Num(iHome) + "</font></td></tr>");
    page.push_back("</table>");
    page.push_back("");
    page.push_back("</td></tr>");
    page.push_back("");
}

namespace {

// One row of the team statistics. The label holds the row's opening markup up to the point where
// the away value begins, so label and bMain must agree: an indented label also opens bold and
// centre tags, which the writing loop closes only when bMain is false.
struct StatRow {
    const char* sLabel;
    bool bMain; // a main row (label of class c9) or an indented one
    // Called twice for each row, first with the away side and then with the home side. It must
    // only append to the string, which already holds the start of the row.
    void (*fnValue)(std::string&, const clsTeamStats&); // adds the value to the row
};

// A 64-bit number needs at most 19 digits and a sign, so 24 characters are enough and to_chars
// cannot run out of room. It writes no terminator; the text ends at the pointer it returns.
void AddNum(std::string& o, long long l) {
    char buf[24];
    o.append(buf, std::to_chars(buf, buf + sizeof buf, l).ptr);
}
// Two numbers joined by a dash, as in 4-10 for third downs made and tried.
void AddPair(std::string& o, long long a, long long b) {
    AddNum(o, a);
    o += '-';
    AddNum(o, b);
}

// The order is the order of the rows on the page. The functions capture nothing, so they convert
// to plain function pointers and the whole table can be a compile-time constant.
constexpr StatRow kStatRows[] = {
    {"<tr><td class=c9><b>First Downs</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.GetTotalFirstDowns()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Rushing</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.FDRun); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Passing</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.FDPass); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Penalty</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.FDPen); }},
    {"<tr><td class=c9><b>3rd-down Efficiency</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.ThirdDownConv, s.ThirdDownAtt); }},
    {"<tr><td class=c9><b>4th-down Efficiency</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.FourthDownConv, s.FourthDownAtt); }},
    {"<tr><td class=c9><b>Total Net Yards</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.GetTotalYards()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Total plays</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.GetTotalPlays()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Average gain</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { o += Real(s.GetAveragePerPlay()); }},
    {"<tr><td class=c9><b>Net Yards Rushing</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.NetYardsRushing); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Rushes</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.TotalRushes); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Average per rush</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { o += Real(s.GetAveragePerRush()); }},
    {"<tr><td class=c9><b>Net Yards Passing</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.NetYardsPassing); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Completed-attempted</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalPassCompletions, s.TotalPassAttempts); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Yards per pass</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { o += Real(s.GetYardsPerPass()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Sacked-yards lost</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalSacked, s.TotalYardsLost); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Had intercepted</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.TotalHadIntercepted); }},
    {"<tr><td class=c9><b>Punts-average</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.TotalPunts); o += '-'; o += Real(s.GetPuntAverage()); }},
    {"<tr><td class=c9><b>Return Yardage</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.GetTotalReturnYards()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Punts-returns</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalPuntReturns, s.TotalPuntRetYardage); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Kickoffs-returns</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalKickReturns, s.TotalKickRetYardage); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Interceptions-returns</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalIntReturns, s.TotalIntRetYardage); }},
    {"<tr><td class=c9><b>Penalties-yards</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalPenalties, s.TotalPenaltyYards); }},
    {"<tr><td class=c9><b>Fumbles-lost</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.TotalFumbles, s.TotalFumblesLost); }},
    {"<tr><td class=c9><b>Touchdowns</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.GetTotalTouchdowns()); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Rushing</b></td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.RushingTds); }},
    {"<tr><td class=c6>&nbsp;&nbsp;&nbsp;Passing</td><td class=c6><b><center>", false, [](std::string& o, const clsTeamStats& s) { AddNum(o, s.PassingTds); }},
    {"<tr><td class=c9><b>Extra Points</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.ExtraPointsConv, s.ExtraPointsAtt); }},
    {"<tr><td class=c9><b>Field Goals</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.FGConv, s.FGAtt); }},
    // Each side reads like 3-4-75%: the row carries its own separator and ending.
    {"<tr><td class=c9><b>Red Zone Efficiency</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { AddPair(o, s.RedzoneConv, s.RedzoneAtt); o += '-'; o += Real(s.GetRedZonePercent()); o += '%'; }},
    {"<tr><td class=c9><b>Time Of Possession</b></td><td class=c7>", true, [](std::string& o, const clsTeamStats& s) { o += s.GetTimeofPos(); }},
};
// Stops the build when a row is added or dropped without changing the count here.
static_assert(std::size(kStatRows) == 31, "the team statistics table has 31 rows");

} // namespace

// Writes the left half of the second row and leaves that row open. WriteScoringSummary has to
// follow directly, since it adds the right cell and closes the row.
void WriteTeamStatsTable(PageLines& page) {
    // Away comes first here, in the heading and in each row; the three places must keep the same
    // order or the figures would stand under the wrong team.
    const clsTeamStats& oAway = modSimEngine::g_oAwayStats;
    const clsTeamStats& oHome = modSimEngine::g_oHomeStats;
    page.push_back("<tr valign=top><td valign=top width=50% align=center colspan=1>");
    page.push_back("");
    page.push_back("<table valign=top cellSpacing=1 cellPadding=1 width=100% class=standard>");
    page.push_back("<tr><td class=c2><b><center>Team Statistics</center></b></td><td class=c2><b><center>" +
                   Abbr(*g_oAwayTeam) + "</center></b></span></td><td class=c2><b><center>" + Abbr(*g_oHomeTeam) +
                   "</center></b></td></tr>");
    // Each row is built in place, its values added to it.
    for (const StatRow& r : kStatRows) {
        std::string sRow;
        // Room for a typical row, so the string seldom has to grow while its parts are added; a
        // longer row still works.
        sRow.reserve(160);
        sRow += r.sLabel;
        r.fnValue(sRow, oAway);
        // Ends the away cell and opens the home cell. A main row only has the cell itself to
        // close, while an indented row must first close the centre and bold tags its label opened,
        // and open them again for the second value.
        sRow += r.bMain ? "</td><td class=c7>"sv : "</center></b></td><td class=c6><b><center>"sv;
        r.fnValue(sRow, oHome);
        sRow += r.bMain ? "</td></tr>"sv : "</center></b></td></tr>"sv;
        page.push_back(std::move(sRow));
    }
    // Closes the inner table and the left cell, but not the row.
    page.push_back("</table></td>");
    page.push_back("");
}

// Goes through the drive list once, in its order, and writes a heading whenever the quarter
// changes. It expects to be called with the second row open and its left cell finished.
void WriteScoringSummary(PageLines& page) {
    page.push_back("<td width=50% align=center colspan=2>");
    page.push_back("");
    page.push_back("<table cellspacing=1 cellpadding=3 width=100% class=standard>");
    // Written whether or not anybody scored in the first quarter, which is why iSection starts at
    // 1. The later quarters get a heading only when a drive of theirs turns up in the list.
    page.push_back("<tr><td class=c2 colspan=5><center><b>First Quarter</b></center></td></tr>");
    // Only entries 2 to 4 are read; the two blanks let the quarter be used as the index.
    static constexpr const char* kHeadings[] = {"", "", "Second Quarter", "Third Quarter", "Fourth Quarter"};
    std::int16_t iSection = 1;
    const auto& oDrives = modSimEngine::g_oDriveList;
    // The list is numbered from 1. Each entry in it becomes one row.
    for (std::int32_t i = 1; i <= oDrives.Count(); ++i) {
        const clsPossession& d = *oDrives.Item(i);
        if (d.Quarter != iSection) {
            // A quarter outside 2 to 4 becomes section 5, which is titled Overtime without a look
            // into kHeadings, as that array ends at index 4.
            iSection = d.Quarter >= 2 && d.Quarter <= 4 ? d.Quarter : std::int16_t{5};
            const std::string sHeading = iSection == 5 ? "Overtime" : kHeadings[iSection];
            page.push_back("<tr><td class=c2 colspan=5><center><b>" + sHeading + "</b></center></td></tr>");
        }
        // The score is shown with the higher number first, whoever leads: home 7 and away 10 read
        // 10-7. The team cell names the side that scored, which need not be the side in front.
        const std::int16_t iHigh = std::max(d.HomeScore, d.AwayScore);
        const std::int16_t iLow = std::min(d.HomeScore, d.AwayScore);
        // The row is built in place: team, kind, time, score and the play.
        std::string sRow;
        // An allowance for the markup and short cells, plus the play's text before escaping.
        sRow.reserve(220 + d.sScorePlay.size());
        sRow += "<tr><td class=c6 width=30><center><b>"sv;
        // TeamScore 1 means the home team; any other value is taken as the away team.
        AppendHtmlEscaped(sRow, (d.TeamScore == 1 ? *g_oHomeTeam : *g_oAwayTeam).TeamAbbrView());
        sRow += "</b></center></td><td class=c6 width=25><center>"sv;
        // A type other than 6, 3 or 2 leaves the cell empty, but the row is still written.
        sRow += d.ScoreType == 6 ? "TD"sv : d.ScoreType == 3 ? "FG"sv : d.ScoreType == 2 ? "SAF"sv : ""sv;
        sRow += "</center></td><td class=c6 width=30><center>"sv;
        // Overtime rows show a dash in place of the clock time.
        if (iSection == 5)
            sRow += '-';
        else
            modRandom::AppendClock(sRow, d.ScoreTime);
        sRow += "</center></td><td class=c6 width=40><center><b>"sv;
        AddPair(sRow, iHigh, iLow);
        sRow += "</b></center></td><td class=c6>"sv;
        AppendHtmlEscaped(sRow, d.sScorePlay);
        sRow += "</b></td></tr>"sv;
        page.push_back(std::move(sRow));
    }
    page.push_back("</table>");
    page.push_back("");
    // Closes the right cell and the row that WriteTeamStatsTable opened.
    page.push_back("</td></tr>");
    page.push_back("");
}

namespace {

// What the player-of-the-game panel shows for a position: the line under his
// name and the columns of his game.
struct PanelColumn {
    // A heading and the function that reads its value from the player's game line. The result goes
    // into the page unescaped, which suits these columns as they yield only numbers and a slash.
    const char* sHead;
    std::string (*fnValue)(const clsGameStats&);
};
// How one position is presented. sPos must equal the text GetPos returns, and an empty column list
// means that the position uses the set it shares with its neighbours, from GroupColumns.
struct PositionPanel {
    const char* sPos;
    const char* sTitle;
    std::vector<PanelColumn> aColumns;
};

// The sum goes through Real, which formats a double, as the sack columns do. It is a named
// function because three of the shared sets use it.
std::string Tackles(const clsGameStats& l) { return Real(l.iDefSoloTackles + l.iDefAstTackles); }

// The panels are built once and then kept. Touchdowns are summed to suit the position: a
// quarterback with 2 passing and 1 rushing shows 3, backs and wide receivers add rushing and
// receiving, and a tight end shows receiving only.
const std::vector<PositionPanel>& Panels() {
    using L = const clsGameStats&;
    static const std::vector<PositionPanel> panels = {
        {"QB", "Quarterback", {{"CP/AT", [](L l) { return Num(l.iQBCompletions) + "/" + Num(l.iQBAttempts); }},
                                 {"Yards", [](L l) { return Num(l.iQBYardsPassing); }},
                                 {"TD", [](L l) { return Num(l.iQBPassingTDs + l.iRBRushingTDs); }},
                                 {"INT", [](L l) { return Num(l.iQBPassingInts); }},
                                 {"RUSH", [](L l) { return Num(l.iRBRushingYards); }}}},
        {"RB", "Running Back", {{"AT", [](L l) { return Num(l.iRBRushes); }},
                                  {"Yards", [](L l) { return Num(l.iRBRushingYards); }},
                                  {"TD", [](L l) { return Num(l.iRBRushingTDs + l.iWRReceivingTDs); }},
                                  {"LNG", [](L l) { return Num(l.iRBLongestRun); }},
                                  {"REC", [](L l) { return Num(l.iWRYardsReceiving); }}}},
        {"WR", "Wide Receiver", {{"Rec", [](L l) { return Num(l.iWRCatches); }},
                                   {"Yards", [](L l) { return Num(l.iWRYardsReceiving); }},
                                   {"YAC", [](L l) { return Num(l.iWRYAC); }},
                                   {"TD", [](L l) { return Num(l.iRBRushingTDs + l.iWRReceivingTDs); }},
                                   {"LNG", [](L l) { return Num(l.iWRLongestRec); }}}},
        {"FB", "Fullback", {{"AT", [](L l) { return Num(l.iRBRushes); }},
                              {"Yards", [](L l) { return Num(l.iRBRushingYards); }},
                              {"TD", [](L l) { return Num(l.iRBRushingTDs + l.iWRReceivingTDs); }},
                              {"KRB", [](L l) { return Num(l.iOLRunBlocks); }},
                              {"REC", [](L l) { return Num(l.iWRYardsReceiving); }}}},
        {"TE", "Tight End", {{"Rec", [](L l) { return Num(l.iWRCatches); }},
                               {"Yards", [](L l) { return Num(l.iWRYardsReceiving); }},
                               {"YAC", [](L l) { return Num(l.iWRYAC); }},
                               {"TD", [](L l) { return Num(l.iWRReceivingTDs); }},
                               {"KRB", [](L l) { return Num(l.iOLRunBlocks); }}}},
        {"OG", "Offensive Guard", {}},
        {"OT", "Offensive Tackle", {}},
        {"C", "Center", {}},
        {"K", "Kicker", {{"FG", [](L l) { return Num(l.GetTotalFGM()) + "/" + Num(l.GetTotalFGA()); }},
                           {"XP", [](L l) { return Num(l.iKXPM) + "/" + Num(l.iKXPA); }},
                           {"LNG", [](L l) { return Num(l.iKFGLong); }}}},
        {"DE", "Defensive End", {}},
        {"DT", "Defensive Tackle", {}},
        {"OLB", "Outside Linebacker", {}},
        {"ILB", "Inside Linebacker", {}},
        {"CB", "Cornerback", {}},
        {"FS", "Free Safety", {}},
        {"SS", "Strong Safety", {}},
    };
    return panels;
}

// The columns shared by the linemen, the front and the backfield.
const std::vector<PanelColumn>& GroupColumns(const std::string& sPos) {
    using L = const clsGameStats&;
    // Like the other shared sets, this one has exactly five columns, to match the five widths and
    // the span of five in WritePlayerOfTheGame.
    static const std::vector<PanelColumn> line = {{"KRB", [](L l) { return Num(l.iOLRunBlocks); }},
                                                  {"PNK", [](L l) { return Num(l.iOLPancakes); }},
                                                  {"HLD", [](L l) { return Num(l.iOLHoldingCalls); }},
                                                  {"SA", [](L l) { return Num(l.iOLSacksAllowed); }},
                                                  {"FS", [](L l) { return Num(l.iOLFalseStarts); }}};
    static const std::vector<PanelColumn> front = {{"TAK", Tackles},
                                                   {"SCK", [](L l) { return Real(l.iDefSacks); }},
                                                   {"HUR", [](L l) { return Num(l.iDefQBHurrys); }},
                                                   {"STF", [](L l) { return Num(l.iDefStuffs); }},
                                                   {"FF", [](L l) { return Num(l.iDefForcedFumbles); }}};
    // Differs from the front's set in one column: interceptions take the place of hurries.
    static const std::vector<PanelColumn> backers = {{"TAK", Tackles},
                                                     {"SCK", [](L l) { return Real(l.iDefSacks); }},
                                                     {"STF", [](L l) { return Num(l.iDefStuffs); }},
                                                     {"INT", [](L l) { return Num(l.iDefInts); }},
                                                     {"FF", [](L l) { return Num(l.iDefForcedFumbles); }}};
    static const std::vector<PanelColumn> backs = {{"TAK", Tackles},
                                                   {"SCK", [](L l) { return Real(l.iDefSacks); }},
                                                   {"INT", [](L l) { return Num(l.iDefInts); }},
                                                   {"PD", [](L l) { return Num(l.iDefPassDefenses); }},
                                                   {"TD", [](L l) { return Num(l.iDefTDs); }}};
    // Static so that a reference to it can be returned for a position without a shared set.
    static const std::vector<PanelColumn> none;
    if (sPos == "OG" || sPos == "OT" || sPos == "C")
        return line;
    if (sPos == "DE" || sPos == "DT")
        return front;
    if (sPos == "OLB" || sPos == "ILB")
        return backers;
    if (sPos == "CB" || sPos == "FS" || sPos == "SS")
        return backs;
    return none;
}

} // namespace

// Prepares the player's rows first and then writes the page's last row: his panel on the left, the
// game information on the right. It closes the outer table that WriteBoxScoreHead opened, so it
// must be the last of the four blocks.
void WritePlayerOfTheGame(PageLines& page) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    // Two lookups have to succeed: the id needs a line in this game's statistics and a player in
    // the league's list. If either fails, pPlayer is null, and the left table is written without
    // heading or content.
    const auto pLine = g.lPOG > 0 ? modSimEngine::g_oGameStats.ItemById(g.lPOG) : nullptr;
    const auto pPlayer = pLine ? modGlobals::g_oPlayers->ItemById(g.lPOG) : nullptr;
    // Name, column headings and values. Rows that are not filled stay empty strings and add only
    // blank lines to the page.
    std::string asRows[3];
    if (pPlayer) {
        // The team is taken from the line of this game; a line that is not the away team's counts
        // as the home team's.
        const clsTeam& oTeam = pLine->TeamId == g_oAwayTeam->Id ? *g_oAwayTeam : *g_oHomeTeam;
        // The page lies two folders below the save's pictures.
        std::string sPrefix = "..";
        const std::string sPhoto = HtmlEscape(modGlobalFunctions::GetPlayerPhotoPath(pPlayer->Id, sPrefix));
        const std::string sPos = pPlayer->GetPos();
        const std::string sName = HtmlEscape(pPlayer->GetFullName());
        // The picture spans three rows, which is why it is written only in the first and the
        // heading and value rows have no cell for it.
        const std::string sPicture = "<tr><td rowspan=3 width=60><img border=0 src=\"" + sPhoto + "\" width=60 height=80></td>";
        // The first row for a position without a panel: a link to the player's card with the
        // position as text. When a panel matches, the loop below replaces this row with the name
        // and the position's title, without a link.
        asRows[0] = sPicture + "<td class=c7 colspan=5><a href=\"../playercard/player" + Num(pPlayer->Id) + ".htm\">" +
                    HtmlEscape(sPos) + " " + sName + "</a>, " + Abbr(oTeam) + "</td></tr>";
        // The positions in the list are all different, so at most one panel matches and the loop
        // needs no break.
        for (const PositionPanel& panel : Panels()) {
            if (sPos != panel.sPos)
                continue;
            // The kicker has three columns where the other panels have five, and the name cell
            // must span the same number.
            const bool bKicker = sPos == "K";
            asRows[0] = sPicture + "<td class=c7 colspan=" + (bKicker ? "3" : "5") + ">" + sName + ", " + panel.sTitle +
                        "</td></tr>";
            // Binds to whichever kept list applies, without copying it. The lists are static, so
            // the reference stays good.
            const std::vector<PanelColumn>& aColumns = panel.aColumns.empty() ? GroupColumns(sPos) : panel.aColumns;
            // One width for each column, indexed without a check, so no panel may have more than
            // five columns.
            static constexpr const char* kWidths[] = {"75", "70", "70", "50", "50"};
            std::string sHeads = "<tr>";
            std::string sValues;
            for (std::size_t c = 0; c < aColumns.size(); ++c) {
                sHeads += std::string("<td class=c6 width=") + kWidths[c] + "><center><b>" + aColumns[c].sHead +
                          "</b></center></td>";
                // Before each value but the first, the previous cell is closed and a new one
                // opened. The first cell's opening and the last one's closing are added around the
                // whole text when asRows[2] is made.
                sValues += (c == 0 ? "" : "</font></b></center></td><td class=c6><center><b><font size=+1>") +
                           aColumns[c].fnValue(*pLine);
            }
            asRows[1] = sHeads + "</tr>";
            asRows[2] = "<tr><td class=c6><center><b><font size=+1>" + sValues + "</font></b></center></td></tr>";
        }
    }
    page.push_back("<tr><td width=50% align=center>");
    page.push_back("");
    page.push_back("<table cellspacing=1 cellpadding=0 height=103 width=100% class=standard>");
    // The heading is left out when there is no player, but the table around it is still written,
    // so the game information keeps its place on the right.
    if (pPlayer)
        page.push_back("<tr><td class=c2 colspan=6 height=20><b><center>Player of the Game</center></b></td></tr>");
    for (const std::string& s : asRows)
        page.push_back(s);
    page.push_back("</table>");
    page.push_back("");
    page.push_back("</td>");
    page.push_back("");
    page.push_back("<td width=50% align=center>");
    page.push_back("");
    page.push_back("<table cellspacing=1 cellpadding=2 width=100% height=103 colspan=5 class=standard>");
    page.push_back("<tr height=20><td class=c2><b><center>Game Information</center></b></td></tr>");
    page.push_back("<tr><td class=c6><b>Attendance</b>: " + platform::FormatNumber(g.lAttendance, 0, true) +
                   "</td></td></tr>");
    page.push_back("<tr><td class=c6><b>Temperature</b>: " + Num(g.iTempature) + "</td></tr>");
    // Escaped because the weather is free text; the other two entries are numbers.
    page.push_back("<tr><td class=c6><b>Weather</b>: " + HtmlEscape(g.sWeather) + "</td></tr>");
    page.push_back("</table>");
    page.push_back("");
    page.push_back("</td></tr>");
    page.push_back("");
    // Ends the outer table; the lines after it belong to the caller.
    page.push_back("</table>");
}

} // namespace modHTML
