// The weekly leaders page: the ten best of nine categories in the week just
// played, each with his card, his team and his team's result that week.
#include "reports/modScreenReports.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <functional>
#include <stdexcept>

namespace modScreenReports {

namespace {

using modHTML::HtmlEscape;
using Stats = clsPlayerSeasonStats;
// One fixed decimal for the rating and most averages; Fix2 serves the rushing average.
std::string Fix1(double d) { return platform::FormatNumber(d, 1); }
std::string Fix2(double d) { return platform::FormatNumber(d, 2); }

// Describes one table as data. asLabels and fnValues must agree in length and order, because the
// page writes headings from one and cells from the other without comparing them. The colspan in
// sTitleRow is the four fixed columns plus the labels: 9 for five labels, 8 for four.
struct WeekCategory {
    const char* sTitleRow;
    bool bPassing;
    std::vector<const char*> asLabels;
    // Continues the table name begun in WriteWeekLeadersPage, so it must start with Stats and no
    // space before it.
    const char* sTail;
    std::function<std::vector<std::string>(const Stats&)> fnValues;
};

// Built on the first call and kept, so the returned reference stays valid. The order here is the
// order of the tables on the page.
const std::vector<WeekCategory>& WeekCategories() {
    // Each query drops players with nothing in its category, so a table can have fewer than ten
    // rows. None limits the number of rows, because the page loop may have to skip some.
    static const std::vector<WeekCategory> k{
        {R"(<tr><td class=c2 colspan=9><a name="Passing"><b>Passing Leaders</b></td></tr>)", true,
         {"Comp", "Att", "Yards", "TD", "Rating"}, "Stats where QBYardsPassing > 0 Order by QBYardsPassing DESC",
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iQBCompletions), N(s.iQBAttempts), N(s.iQBYardsPassing),
                                             N(s.iQBPassingTDs), Fix1(s.GetQBRating())};
         }},
        {R"(<tr><td class=c2 colspan=8><a name="Rushing"><b>Rushing Leaders</b></td></tr>)", false,
         {"Rush", "Yards", "YPC", "TD"}, "Stats where RBRushingYards > 0 Order by RBRushingYards DESC",
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iRBRushes), N(s.iRBRushingYards), Fix2(s.GetRBYardsPerCarry()),
                                             N(s.iRBRushingTDs)};
         }},
        {R"(<tr><td class=c2 colspan=8><a name="Receiving"><b>Receiving Leaders</b></td></tr>)", false,
         {"Rec", "Yards", "YPC", "TD"}, "Stats where WRYardsReceiving > 0 Order by WRYardsReceiving DESC",
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iWRCatches), N(s.iWRYardsReceiving), Fix1(s.GetWRYardsPerCatch()),
                                             N(s.iWRReceivingTDs)};
         }},
        {R"(<tr><td class=c2 colspan=8><a name="Sacks"><b>Sack Leaders</b></td></tr>)", false,
         {"Sacks", "Loss", "Stuffs", "Loss"}, "Stats where DefSacks > 0 Order by DefSacks DESC, DefStuffs DESC",
         [](const Stats& s) {
             // Two columns are labelled Loss; their position tells them apart, the first belonging
             // to the sacks and the second to the stuffs. Equal sacks are ordered by stuffs.
             return std::vector<std::string>{Num(s.iDefSacks), N(s.iDefSackYL), N(s.iDefStuffs), N(s.iDefStuffYL)};
         }},
        {R"(<tr><td class=c2 colspan=8><a name="Tackles"><b>Tackle Leaders</b></td></tr>)", false,
         {"Tackles", "Solo", "Ast", "Sacks"},
         "Stats where (DefSoloTackles + DefAstTackles) > 0 Order by (DefSoloTackles + DefAstTackles) DESC",
         [](const Stats& s) {
             // The query sorts by the sum of two columns while the cell shows GetDefTotalTackles,
             // so the two have to agree for the column to read in order.
             return std::vector<std::string>{Num(s.GetDefTotalTackles()), Num(s.iDefSoloTackles),
                                             Num(s.iDefAstTackles), Num(s.iDefSacks)};
         }},
        {R"(<tr><td class=c2 colspan=9><a name="Interceptions"><b>Interception Leaders</b></td></tr>)", false,
         {"Ints", "Yards", "PD", "Tackles", "Def TD"},
         "Stats where DefInts > 0 Order by DefInts DESC, DefPassDefenses DESC",
         [](const Stats& s) {
             // Passes defended break ties: of two players with 2 interceptions, the one with 5
             // stands above the one with 3.
             return std::vector<std::string>{N(s.iDefInts), N(s.iDefIntYards), N(s.iDefPassDefenses),
                                             Num(s.GetDefTotalTackles()), N(s.iDefTDs)};
         }},
        {R"(<tr><td class=c2 colspan=9><a name="KickReturn"><b>Kick Return Leaders</b></td></tr>)", false,
         {"KickRet", "Yards", "Ave", "Long", "TD"}, "Stats where STKickoffRetYards > 0 Order by STKickoffRetYards DESC",
         [](const Stats& s) {
             // Yards decide the order, not the average: 4 returns for 100 yards rank above 1
             // return for 60.
             return std::vector<std::string>{N(s.iKickoffReturns), N(s.iKickoffRetYards), Fix1(s.GetKickRetAve()),
                                             N(s.iLongKickRet), N(s.iKORetTDs)};
         }},
        {R"(<tr><td class=c2 colspan=9><a name="PuntReturn"><b>Punt Return Leaders</b></td></tr>)", false,
         {"PuntRet", "Yards", "Ave", "Long", "TD"}, "Stats where STPuntRetYards > 0 Order by STPuntRetYards DESC",
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iPuntReturns), N(s.iPuntRetYards), Fix1(s.GetPuntRetAve()),
                                             N(s.iLongPuntRet), N(s.iPuntRetTDs)};
         }},
        {R"(<tr><td class=c2 colspan=9><a name="Kicking"><b>Kicking Leaders</b></td></tr>)", false,
         {"FGM", "FGA", "Long", "XPM", "XPA"},
         "Stats where (KFGM29 + KFGM39 + KFGM49 + KFGM50) > 0 Order by (KFGM29 + KFGM39 + KFGM49 + KFGM50) DESC",
         [](const Stats& s) {
             // Kickers qualify by field goals made, so one with nothing but extra points is not
             // listed.
             return std::vector<std::string>{N(s.GetTotalFGM()), N(s.GetTotalFGA()), N(s.iKFGLong), N(s.iKXPM),
                                             N(s.iKXPA)};
         }},
    };
    return k;
}

} // namespace

// Gives the result of lGameNo from iTeam's side, or the text 0 if there is no such game, the week
// is out of range or the game has not been played.
std::string GetWeekResult(std::int16_t iTeam, std::int32_t lGameNo) {
    if (lGameNo <= 0)
        return "0";
    // The week comes from the configuration, not from the caller: the game is looked up in the
    // week before the current one.
    const std::int16_t iWeek = static_cast<std::int16_t>(modGlobals::g_oConfig->iWeek - 1);
    if (iWeek < 1 || iWeek > 21)
        return "0";
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGameNo);
    if (!pGame || pGame->lPOG == 0)
        return "0";
    const clsSchedule& g = *pGame;
    // A team that is not the away team is taken for the home team, so iTeam must be one of the two
    // in this game.
    const bool bAway = g.AwayId == iTeam;
    const std::int16_t iOpp = bAway ? g.HomeId : g.AwayId;
    const std::int16_t iOwn = bAway ? g.GetTotalAwayScore() : g.GetTotalHomeScore();
    const std::int16_t iOther = bAway ? g.GetTotalHomeScore() : g.GetTotalAwayScore();
    // The team's own score comes first, so an away team that won by 24 to 17 starts with W, 24-17
    // at, and the opponent's name follows.
    std::string s = std::string(iOwn > iOther ? "W, " : "L, ") + N(iOwn) + "-" + N(iOther) + (bAway ? " at " : " ");
    // The opponent must have a ranking entry here; a missing one throws, whereas the schedule page
    // treats it as rank 0.
    const auto pRank = modGlobals::g_oRankings->ItemById(iOpp);
    if (!pRank)
        throw std::runtime_error("team " + N(iOpp) + " has no ranking");
    // An opponent at 25 gets the number in front of its name, one at 26 does not.
    if (pRank->MediaPollRank < 26)
        s += '#' + N(pRank->MediaPollRank) + ' ';
    return s + HtmlEscape(SiteTeam(iOpp).GetTeamName());
}

// Returns false outside the Season stage or before a week has been completed, and then neither
// writes a page nor touches cards.
bool WriteWeekLeadersPage(const std::filesystem::path& path, CardIds& cards) {
    const auto& cfg = *modGlobals::g_oConfig;
    if (cfg.GetStage() != "Season" || cfg.iWeek <= 1)
        return false;
    // The week just played, held at 21: current week 8 gives 7, 22 gives 21, and 23 or more also
    // gives 21.
    const std::int16_t iWeek = static_cast<std::int16_t>(cfg.iWeek > 22 ? 21 : cfg.iWeek - 1);
    PageLines page;
    Frame f;
    f.sTitle = "Weekly Leaders";
    f.sCaption = "Weekly Leaders";
    // Each target must match the anchor name in the title row of its category, letter for letter.
    f.sLinksRow = LinksRow({{"#Passing", "Passing"},
                            {"#Rushing", "Rushing"},
                            {"#Receiving", "Receiving"},
                            {"#Sacks", "Sacks"},
                            {"#Tackles", "Tackles"},
                            {"#Interceptions", "Interceptions"},
                            {"#KickReturn", "Kick returns"},
                            {"#PuntReturn", "Punt Returns"},
                            {"#Kicking", "Kicking"}});
    OpenPage(page, f);
    OpenContentRow(page);
    // Collected separately and handed to the caller after the page is saved, so an exception on
    // the way leaves cards as it was.
    CardIds pageCards;
    for (const WeekCategory& c : WeekCategories()) {
        page.push_back(ContentTable());
        page.push_back(c.sTitleRow);
        std::string sHead = std::string("<tr><td class=") + (c.bPassing ? "c9" : "c7") +
                            " width=4%>Rank</td><td class=c9 width=20%><b>Player</b></td><td class=c9 width=15%>Team"
                            "</td><td class=c9 width=20%>Result</td>";
        for (const char* s : c.asLabels)
            sHead += std::string("<td class=c7>") + s + "</td>";
        page.push_back(sHead + "</tr>");
        // For week 7 this reads from Week7Stats; the condition and the order come from the
        // category.
        const auto rows = modDatabase::g_dbStats.Query("Select * from Week" + N(iWeek) + c.sTail);
        // Counts the rows written, not the rows read, so the ranks have no gaps when a player is
        // skipped.
        int iRank = 0;
        Stats line;
        for (const auto& row : rows) {
            if (iRank >= 10)
                break;
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(row["PlayerId"].AsLong());
            if (!pPlayer)
                continue; // a player who left: no row and no rank
            ++iRank;
            // Starts from empty stats for each player, so no figure of the previous one can remain
            // in a field that the load does not set.
            line = Stats{};
            line.PlayerId = pPlayer->Id;
            line.LoadRecordsetStats(row, 0);
            // A player who leads in two categories is entered twice.
            pageCards.push_back(pPlayer->Id);
            // This is the player's present team, so the result shown is that team's, even if he
            // has moved since the game.
            const clsTeam& t = SiteTeam(pPlayer->Team);
            std::string s = "<tr><td class=c3>" + N(iRank) + "</td><td class=c6><b><a href=\"../playercard/player" +
                            N(pPlayer->Id) + ".htm\">" + HtmlEscape(pPlayer->GetFullName()) +
                            " </a></b></td><td class=c6>" + HtmlEscape(t.GetTeamName()) + "</td><td class=c6>" +
                            GetWeekResult(t.Id, t.GetGame(iWeek));
            // The row so far ends inside the open Result cell. Each value closes the cell before
            // it and opens its own, and the last one is closed together with the row.
            for (const std::string& v : c.fnValues(line))
                s += "</td><td class=c3>" + v;
            page.push_back(s + "</td></tr>");
        }
        page.insert(page.end(), {"</table>", ""});
    }
    ClosePage(page);
    SavePage(path, page);
    cards.insert(cards.end(), pageCards.begin(), pageCards.end());
    return true;
}

} // namespace modScreenReports
