// The league leaders page: the season's top twenty of nine categories, each
// with his card, his team, his games and the category's statistics.
#include "reports/modScreenReports.h"

#include "core/clsConfig.h"
#include "core/clsLeague.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

#include <array>
#include <functional>

namespace modScreenReports {

namespace {

using modHTML::HtmlEscape;
using Stats = clsPlayerSeasonStats;
// One decimal for the averages and percentages. F2 below keeps two and serves only the yards per
// carry of the rushing table, where one decimal would merge close backs, such as 4.46 and 4.54.
std::string F1(double d) { return platform::FormatNumber(d, 1); }
std::string F2(double d) { return platform::FormatNumber(d, 2); }

// One table of the leaders page: what to ask GetStatLeaders for, how to head the table and how to
// turn a player's season into cells. WriteLeadersPage treats the categories alike, so a new one
// needs an entry in Categories and a link in the page's links row, and no new branch.
struct LeaderCategory {
    // The category's key for GetStatLeaders, not a heading: "Punting/Kickoffs" is asked for while
    // the table is titled "Punting/KO Leaders". Changing the wording here changes the request.
    const char* sName;
    // The jump target inside the page. It must equal the part after # in the links row of
    // WriteLeadersPage, or that link leads nowhere.
    const char* sAnchor;
    const char* sTitle;
    // Width of the title row: the four fixed columns (rank, player, team, games) plus the
    // captions. Passing has 14 captions, so 4 + 14 = 18. Adding a statistic means raising this
    // too.
    int iColumns;
    // Goes to GetStatLeaders together with sName. The page does no sorting itself, so the order of
    // the rows rests on that call.
    std::int16_t iSort;
    bool bPosition; // the position before the name
    // Headings of the statistic columns. They pair with the strings of fnValues by place alone, so
    // both lists need the same length and order.
    std::vector<const char*> asCaptions;
    // Gives the finished cell texts for one season. They go into the page as they are, without
    // escaping, which holds as long as they are formatted numbers.
    std::function<std::vector<std::string>(const Stats&)> fnValues;
};

// The table is built on the first call and shared by later ones. Its order is the order of the
// tables on the page. The lambdas capture nothing and work only on the season they are handed.
const std::vector<LeaderCategory>& Categories() {
    static const std::vector<LeaderCategory> k{
        {"Passing", "Passing", "Passing Leaders", 18, 14, false,
         {"Att", "Comp", "Comp%", "Yds", "Y/Att", "TD", "TD%", "Int", "Int%", "Lng", "GP", "BP", "Sack", "Rat"},
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iQBAttempts), N(s.iQBCompletions), F1(s.GetQBComplPercent()),
                                             N(s.iQBYardsPassing), F1(s.GetQBYardsPerAttempt()), N(s.iQBPassingTDs),
                                             F1(s.GetQBTDPercent()), N(s.iQBPassingInts), F1(s.GetQBIntPercent()),
                                             N(s.iQBLongestCompl), N(s.iQBGreatPass), N(s.iQBBadPass), N(s.iQBSacked),
                                             F1(s.GetQBRating())};
         }},
        {"Rushing", "Rushing", "Rushing Leaders", 14, 2, true,
         {"Att", "Yds", "YPG", "YPC", "Lng", "TD", "CR", "MH", "Fum", "FLst"},
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iRBRushes), N(s.iRBRushingYards), F1(s.GetRushYardsPerGame()),
                                             F2(s.GetRBYardsPerCarry()), N(s.iRBLongestRun), N(s.iRBRushingTDs),
                                             N(s.iRBCreateRuns), N(s.iRBMissedHoles), N(s.iRBFumbles),
                                             N(s.iRBFumblesLost)};
         }},
        {"Receiving", "Receiving", "Receiving Leaders", 18, 3, true,
         {"Att", "Rec", "Yds", "YPG", "YPC", "YAC", "Lng", "TD", "GC", "Drp", "Drp%", "IR", "Fum", "FLst"},
         [](const Stats& s) {
             // The last two cells read the same fumble fields as the rushing table, so a player
             // who leads in both categories shows the same fumbles in both.
             return std::vector<std::string>{N(s.iWRAttempts), N(s.iWRCatches), N(s.iWRYardsReceiving),
                                             F1(s.GetRecYardsPerGame()), F1(s.GetWRYardsPerCatch()), N(s.iWRYAC),
                                             N(s.iWRLongestRec), N(s.iWRReceivingTDs), N(s.iWRGreatCatches),
                                             N(s.iWRDroppedPasses), F1(s.GetWRDroppedPercent()),
                                             N(s.iWRIncorrectRoutes), N(s.iRBFumbles), N(s.iRBFumblesLost)};
         }},
        {"Offensive Line", "OffLine", "Offensive Line Leaders", 10, 1, true,
         {"KRB", "Pck", "SA", "Hld", "FS", "MB"},
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iOLRunBlocks), N(s.iOLPancakes), N(s.iOLSacksAllowed),
                                             N(s.iOLHoldingCalls), N(s.iOLFalseStarts), N(s.iOLMissedBlocks)};
         }},
        {"Kicking", "Kicking", "Kicking Leaders", 17, 11, false,
         {"XPM", "XPA", "1-29M", "1-29A", "30-39M", "30-39A", "40-49M", "40-49A", "50+M", "50+A", "TFGM", "TFGA",
          "Lng"},
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iKXPM),   N(s.iKXPA),   N(s.iKFGM29),      N(s.iKFGA29),
                                             N(s.iKFGM39), N(s.iKFGA39), N(s.iKFGM49),      N(s.iKFGA49),
                                             N(s.iKFGM50), N(s.iKFGA50), N(s.GetTotalFGM()), N(s.GetTotalFGA()),
                                             N(s.iKFGLong)};
         }},
        {"Punting/Kickoffs", "Punting", "Punting/KO Leaders", 18, 4, false,
         {"Att", "Yds", "Avg", "Net", "TB", "I20", "Lng", "Blk", "Ret", "Yds", "KO", "Yds", "Avg", "TB"},
         [](const Stats& s) {
             // "Yds", "Avg" and "TB" occur more than once among these captions, first for punts
             // and later for kickoffs, so place is the sole thing that tells the values apart.
             // Swapping two entries would go unnoticed by the compiler.
             return std::vector<std::string>{N(s.iPNPunts),    N(s.iPNYards),     F1(s.GetPuntingAve()),
                                             F1(s.GetNetPuntingAve()), N(s.iPNTB), N(s.iPNIn20),
                                             N(s.iPNLG),       N(s.iPNBlocked),   N(s.iPNPReturns),
                                             N(s.iPNPRetYards), N(s.iKickOffs),   N(s.iKOYards),
                                             F1(s.GetAveKickoff()), N(s.iKTB)};
         }},
        {"Kick/Punt Returns", "Returning", "Returning Leaders", 15, 3, true,
         {"KRet", "Yds", "Avg", "Lng", "TD", "PRet", "Yds", "Avg", "Lng", "TD", "FC"},
         [](const Stats& s) {
             // Kickoff returns fill the first five cells and punt returns the next five under the
             // same kind of captions. Fair catches come last and belong to punts.
             return std::vector<std::string>{N(s.iKickoffReturns), N(s.iKickoffRetYards), F1(s.GetKickRetAve()),
                                             N(s.iLongKickRet),    N(s.iKORetTDs),        N(s.iPuntReturns),
                                             N(s.iPuntRetYards),   F1(s.GetPuntRetAve()), N(s.iLongPuntRet),
                                             N(s.iPuntRetTDs),     N(s.iPuntFC)};
         }},
        {"Defense", "Defense", "Defense Leaders", 18, 1, true,
         {"Tack", "Solo", "Ast", "Sack", "YL", "Stf", "YL", "Hur", "DP", "FF", "PD", "MT", "OOP", "BPA"},
         [](const Stats& s) {
             // The two "YL" captions stand for different fields: the first follows the sacks, the
             // second the stuffs.
             return std::vector<std::string>{Num(s.GetDefTotalTackles()), Num(s.iDefSoloTackles),
                                             Num(s.iDefAstTackles),       Num(s.iDefSacks),
                                             N(s.iDefSackYL),             N(s.iDefStuffs),
                                             N(s.iDefStuffYL),            N(s.iDefQBHurrys),
                                             N(s.iDefDeflectedPasses),    N(s.iDefForcedFumbles),
                                             N(s.iDefPassDefenses),       N(s.iDefMissedTackles),
                                             N(s.iDefOutofPosition),      N(s.iDefBigPlaysAllowed)};
         }},
        {"Defensive Turnovers", "DefTO", "Defensive Turnovers Leaders", 11, 1, true,
         {"Int", "Yds", "Avg", "Fum", "Yds", "Avg", "TD"},
         [](const Stats& s) {
             return std::vector<std::string>{N(s.iDefInts),           N(s.iDefIntYards), F1(s.GetDefYardsPerInt()),
                                             N(s.iDefRecFumbles),     N(s.iDefRecFumbleYards),
                                             F1(s.GetDefYardsPerFumble()), N(s.iDefTDs)};
         }},
    };
    return k;
}

} // namespace

// Writes one table for each category and saves the page at path. The ids of the players it links
// to are appended to cards, so the caller learns which card pages the links need. A player who
// leads in two categories is appended twice.
void WriteLeadersPage(const std::filesystem::path& path, CardIds& cards) {
    const auto& cfg = *modGlobals::g_oConfig;
    // In the offseason the season to report is the one before the configured year: with iYearStart
    // 2031 the page reads the 2030 table, in other stages the 2031 table.
    const std::int16_t iYear = static_cast<std::int16_t>(cfg.iYearStart - (cfg.GetStage() == "Offseason" ? 1 : 0));
    const std::string sAbbr = HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr());
    PageLines page;
    Frame f;
    f.sTitle = sAbbr + " Leaders";
    f.sCaption = f.sTitle;
    // These targets are typed by hand and have to match the sAnchor values in Categories.
    f.sLinksRow = LinksRow({{"#Passing", "Passing"},
                            {"#Rushing", "Rushing"},
                            {"#Receiving", "Receiving"},
                            {"#OffLine", "Offensive Line"},
                            {"#Kicking", "Kicking"},
                            {"#Punting", "Punting/KO"},
                            {"#Returning", "Returning"},
                            {"#Defense", "Defense"},
                            {"#DefTO", "Defensive Turnovers"}});
    OpenPage(page, f);
    OpenContentRow(page);
    // Collected apart from cards and handed over after the save, so an exception on the way leaves
    // the caller's list as it was.
    CardIds pageCards;
    // Statistics are kept in one table per year. A table name cannot be bound as a query
    // parameter, so it is joined into the SQL; the variable part is an integer.
    const std::string sTable = "PlayerStats" + N(iYear);
    for (const LeaderCategory& c : Categories()) {
        page.push_back(ContentTable());
        page.push_back("<tr><td class=c2 colspan=" + N(c.iColumns) + "><a name=\"" + c.sAnchor + "\"><b>" + c.sTitle +
                       "</b></td></tr>");
        std::string sHead = "<tr><td class=c7 width=2%>Rank</td><td class=c9 width=15%><b>Player</b></td>"
                            "<td class=c7 width=2%>Tm</td><td class=c7 width=1%>GS</td>";
        for (const char* s : c.asCaptions)
            sHead += std::string("<td class=c7>") + s + "</td>";
        page.push_back(sHead + "</tr>");
        // Filled by GetStatLeaders and read from slot 1, so for iCount leaders the vector must
        // hold iCount + 1 entries. Slot 0 is not looked at.
        std::vector<std::int32_t> ids;
        std::int16_t iCount = 0, iLimit = 20;
        modStatSupport::GetStatLeaders(c.iSort, c.sName, 1, ids, iCount, 1, 0, 0, iLimit);
        // Counted apart from i so that a skipped leader leaves no gap: if the third id has no
        // player, the fourth is printed as rank 3. The table may then end before twenty.
        int iRank = 0;
        for (std::int16_t i = 1; i <= iCount; ++i) {
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(ids[static_cast<std::size_t>(i)]);
            if (!pPlayer)
                continue; // a leader who left: no row and no rank
            const clsPlayer& p = *pPlayer;
            ++iRank;
            pageCards.push_back(p.Id);
            // A player whose team is not found keeps his row with an empty team cell.
            const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
            std::string s = "<tr><td class=c3>" + N(iRank) + "</td><td class=c6><b><a href=\"../playercard/player" +
                            N(p.Id) + ".htm\">" + (c.bPosition ? HtmlEscape(p.GetPos()) + " " : std::string()) +
                            HtmlEscape(p.GetAbbrName()) + "</a></b></td><td class=c3>" +
                            (pTeam ? HtmlEscape(pTeam->GetTeamAbbr()) : std::string()) + "</td>";
            // One query for each printed player in each category, so a player in several tables is
            // read again for each.
            const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?",
                                                             {static_cast<long long>(p.Id)});
            if (row) {
                Stats line;
                line.PlayerId = p.Id;
                line.LoadRecordsetStats(*row, 0);
                // The count is taken from the Games field by hand after the load. It fills the
                // column headed GS and has to be in place before fnValues receives the record.
                line.iGames = static_cast<std::int16_t>((*row)["Games"].AsInt());
                s += "<td class=c3>" + N(line.iGames) + "</td>";
                for (const std::string& v : c.fnValues(line))
                    s += "<td class=c3>" + v + "</td>";
                s += "</tr>";
            }
            page.push_back(s);
        }
        page.insert(page.end(), {"</table>", "", "<br>"});
    }
    ClosePage(page);
    SavePage(path, page);
    // Reached only once the page is saved, so the cards asked for belong to links that exist.
    cards.insert(cards.end(), pageCards.begin(), pageCards.end());
}

} // namespace modScreenReports
