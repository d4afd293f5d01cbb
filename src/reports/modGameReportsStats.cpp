// A team's player statistics page: nine tables of the season's statistics,
// every player of the team who has something to show in each, best first.
#include "reports/modGameReports.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

#include <functional>
#include <map>
#include <optional>

namespace modGameReports {

using modHTML::HtmlEscape;

namespace {

using Line = clsPlayerSeasonStats;
std::string F2(double d) { return platform::FormatPattern(d, "0.00"); }
std::string Num(double d) { return platform::FormatNumber(d); }
// Made and tried as one text: 3 of 4 reads 3-4.
std::string Made(long long lMade, long long lTried) { return N(lMade) + "-" + N(lTried); }

// One table of the page. Category, code and direction are handed to GetStatLeaders, which supplies
// the players and their order; the functions then turn each player's season line into cells.
struct StatsTable {
    const char* sCaption;
    const char* sCategory;
    std::int16_t iCode;
    std::int16_t iDirection;
    std::vector<const char*> asHeaders; // after "#", "POS", "NAME" and "G"
    // Must return one text for each entry of asHeaders, in the same order. Nothing checks this,
    // and a missing value would shift the rest of the row under the wrong headings.
    std::function<std::vector<std::string>(const Line&)> fnValues;
    std::function<bool(const Line&)> fnHasRow; // empty: every listed player
    // When set, the season's games are put into the line before fnValues runs. A table that calls
    // a per-game getter has to set it.
    bool bPerGame = false;                      // the per-game values need the games
};

// The tables in page order, built once on first use.
const std::vector<StatsTable>& Tables() {
    static const std::vector<StatsTable> k{
        {" Passing Stats", "Passing", 14, 1,
         {"ATT", "CMP", "CMP%", "YDS", "YDS/ATT", "TD", "INT", "LG", "GP", "BP", "SACK", "RATING"},
         [](const Line& s) {
             return std::vector<std::string>{N(s.iQBAttempts),      N(s.iQBCompletions), F1(s.GetQBComplPercent()) + "%",
                                             N(s.iQBYardsPassing),  F1(s.GetQBYardsPerAttempt()), N(s.iQBPassingTDs),
                                             N(s.iQBPassingInts),   N(s.iQBLongestCompl), N(s.iQBGreatPass),
                                             N(s.iQBBadPass),       N(s.iQBSacked),      F1(s.GetQBRating())};
         },
         nullptr},
        {" Rushing Stats", "Rushing", 2, 1, {"RUSH", "YDS", "YPG", "YPC", "TD", "LG", "CR", "MH", "FUM", "FLOST"},
         [](const Line& s) {
             // Yards per game is why this table sets bPerGame; yards per carry is the one value on
             // the page shown to two decimals.
             return std::vector<std::string>{N(s.iRBRushes),       N(s.iRBRushingYards), F1(s.GetRushYardsPerGame()),
                                             F2(s.GetRBYardsPerCarry()), N(s.iRBRushingTDs), N(s.iRBLongestRun),
                                             N(s.iRBCreateRuns),   N(s.iRBMissedHoles),  N(s.iRBFumbles),
                                             N(s.iRBFumblesLost)};
         },
         nullptr, true},
        {" Receiving Stats", "Receiving", 3, 1,
         {"ATT", "REC", "YDS", "YPG", "YPC", "YAC", "TD", "LG", "GC", "DP", "DP%", "IR"},
         [](const Line& s) {
             return std::vector<std::string>{N(s.iWRAttempts),       N(s.iWRCatches),       N(s.iWRYardsReceiving),
                                             F1(s.GetRecYardsPerGame()), F1(s.GetWRYardsPerCatch()), N(s.iWRYAC),
                                             N(s.iWRReceivingTDs),   N(s.iWRLongestRec),    N(s.iWRGreatCatches),
                                             N(s.iWRDroppedPasses),  F1(s.GetWRDroppedPercent()),
                                             N(s.iWRIncorrectRoutes)};
         },
         nullptr, true},
        {" Offensive Line Stats", "Offensive Line", 1, 1, {"RB", "PNK", "SA", "HOLD", "FALSE", "MISSBL"},
         [](const Line& s) {
             return std::vector<std::string>{N(s.iOLRunBlocks),    N(s.iOLPancakes),    N(s.iOLSacksAllowed),
                                             N(s.iOLHoldingCalls), N(s.iOLFalseStarts), N(s.iOLMissedBlocks)};
         },
         nullptr},
        {" Kicking Stats", "Kicking", 11, 1, {"XP", "FG 1-29", "FG 30-39", "FG 40-49", "FG 50+", "FG%", "LONG", "POINTS"},
         [](const Line& s) {
             // Extra points and the four distance ranges are made-tried pairs; the percentage gets
             // its sign here because F1 gives only the number.
             return std::vector<std::string>{Made(s.iKXPM, s.iKXPA),       Made(s.iKFGM29, s.iKFGA29),
                                             Made(s.iKFGM39, s.iKFGA39),   Made(s.iKFGM49, s.iKFGA49),
                                             Made(s.iKFGM50, s.iKFGA50),   F1(s.GetFGPercent(0)) + "%",
                                             N(s.iKFGLong),                N(s.GetPoints())};
         },
         nullptr},
        {" Punting Stats", "Punting/Kickoffs", 4, 1, {"PUNTS", "AVG", "NET", "TB", "IN20", "LONG"},
         [](const Line& s) {
             return std::vector<std::string>{N(s.iPNPunts), F1(s.GetPuntingAve()), F1(s.GetNetPuntingAve()),
                                             N(s.iPNTB),    N(s.iPNIn20),          N(s.iPNLG)};
         },
         nullptr},
        {" Kick Return Stats", "Kick/Punt Returns", 3, 1, {"RET", "YDS", "AVG", "LONG", "TD"},
         [](const Line& s) {
             // Kick and punt returns share a category and are told apart by the code, 3 or 8. The
             // row test that follows leaves out listed players without a return of this sort.
             return std::vector<std::string>{N(s.iKickoffReturns), N(s.iKickoffRetYards), F1(s.GetKickRetAve()),
                                             N(s.iLongKickRet),    N(s.iKORetTDs)};
         },
         [](const Line& s) { return s.iKickoffReturns > 0; }},
        // The leaders' list orders this code fewest yards first; the page wants the best returner first.
        {" Punt Return Stats", "Kick/Punt Returns", 8, 2, {"RET", "YDS", "AVG", "LONG", "TD"},
         [](const Line& s) {
             return std::vector<std::string>{N(s.iPuntReturns), N(s.iPuntRetYards), F1(s.GetPuntRetAve()),
                                             N(s.iLongPuntRet), N(s.iPuntRetTDs)};
         },
         [](const Line& s) { return s.iPuntReturns > 0; }},
        {" Defensive Stats", "Defense", 1, 1,
         {"TAK", "SOLO", "AST", "SACK", "STF", "HUR", "DP", "PD", "INT", "DEF TD", "MISSTAK", "OOP", "BPA"},
         [](const Line& s) {
             // Tackles and sacks go through Num, which takes a double; the other counts go through
             // N.
             return std::vector<std::string>{Num(s.GetDefTotalTackles()), Num(s.iDefSoloTackles),
                                             Num(s.iDefAstTackles),       Num(s.iDefSacks),
                                             N(s.iDefStuffs),             N(s.iDefQBHurrys),
                                             N(s.iDefDeflectedPasses),    N(s.iDefPassDefenses),
                                             N(s.iDefInts),               N(s.iDefTDs),
                                             N(s.iDefMissedTackles),      N(s.iDefOutofPosition),
                                             N(s.iDefBigPlaysAllowed)};
         },
         nullptr},
    };
    return k;
}

// Puts the text in as it is, so callers escape league text first, as the position cell does.
std::string Centered(const std::string& s) { return "<td class=c6><center>" + s + "</center></td>"; }

} // namespace

// For each table, asks for the team's players in order, fetches each player's season row unless an
// earlier table already did, and formats the cells from it. The lines are gathered in memory and
// saved at the end.
void WriteTeamStatsPage(std::int16_t iTeamId, const std::filesystem::path& path) {
    modScreenReports::SiteTeam(iTeamId);
    // The year in the headings comes from the configuration, while the database table below is
    // named after StatSeasonYear().
    const std::string sYear = N(modGlobals::g_oConfig->iYear);
    // The table name is joined into the SQL text because a placeholder can stand only for a value.
    // It is a fixed prefix and a number; the player's id is bound as a parameter.
    const std::string sTable = "PlayerStats" + N(modStatSupport::StatSeasonYear());
    // Checked once for the whole page. Without the season's table the page is still written, with
    // titles and headings but no player rows.
    const bool bTable = modDatabase::g_dbStats.TableExists(sTable);
    PageLines page;
    OpenTeamPage(page, iTeamId, " Stats", "Player Stats", 2);
    page.insert(page.end(), {"<tr><td width=100% align=center colspan=4>", ""});
    const auto& tables = Tables();
    // The games are kept beside the line because the G column shows them in every table, while the
    // line itself is given them only where bPerGame asks for it.
    struct Season {
        Line line;
        std::int16_t iGames = 0;
    };
    // Three states: no entry means the player has not been read yet, an empty optional means he
    // was read and has no row, and a value is his season.
    std::map<std::int32_t, std::optional<Season>> seasons;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const StatsTable& table = tables[t];
        std::vector<std::int32_t> ids;
        std::int16_t iCount = 0, iLimit = 0;
        // The order of ids becomes the order of the rows. The ids are numbered from 1, and iCount
        // says how many there are.
        modStatSupport::GetStatLeaders(table.iCode, table.sCategory, 0, ids, iCount, table.iDirection, 0, iTeamId,
                                       iLimit);
        page.push_back("<table cellspacing=1 cellPadding=2 width=100% class=standard>");
        // The 4 stands for the fixed columns #, POS, NAME and G: the passing table has 12 headings
        // of its own, so its title spans 16.
        page.push_back("<tr><td class=c2 colspan=" + N(static_cast<long long>(table.asHeaders.size() + 4)) + "><b>" +
                       sYear + table.sCaption + "</b></td></tr>");
        std::string sHead = "<tr><td class=c7>#</td><td class=c7>POS</td><td class=c7>NAME</td><td class=c7>G</td>";
        for (const char* s : table.asHeaders)
            sHead += std::string("<td class=c7>") + s + "</td>";
        page.push_back(sHead + "</tr>");
        for (std::int16_t i = 1; i <= iCount && bTable; ++i) {
            const std::int32_t lId = ids[static_cast<std::size_t>(i)];
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
            if (!pPlayer)
                continue; // a player who has left the league is in no table
            // A player listed in several tables is read once.
            auto it = seasons.find(lId);
            if (it == seasons.end()) {
                const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?",
                                                                 {static_cast<long long>(lId)});
                std::optional<Season> season;
                if (row) {
                    season.emplace();
                    season->line.PlayerId = lId;
                    season->line.LoadRecordsetStats(*row, 0);
                    season->iGames = static_cast<std::int16_t>((*row)["Games"].AsInt());
                }
                // Stored even when no row was found, so that later tables do not query for the
                // same player again.
                it = seasons.emplace(lId, std::move(season)).first;
            }
            if (!it->second)
                continue;
            // A copy, since the games may be written into it. The stored line stays as it was
            // loaded, and a per-game table cannot affect the tables after it.
            Line line = it->second->line;
            const std::int16_t iGames = it->second->iGames;
            if (table.bPerGame)
                line.iGames = iGames;
            // Runs on the loaded line, so a player can be in the leaders' list and still get no
            // row.
            if (table.fnHasRow && !table.fnHasRow(line))
                continue;
            const clsPlayer& p = *pPlayer;
            std::string s = "<tr>" + Centered(UniformNumber(p.iNumber)) + Centered(HtmlEscape(p.GetPos())) +
                            "<td class=c6>" + CardLink(p.Id, p.GetFullName()) + "</td>" + Centered(N(iGames));
            for (const std::string& v : table.fnValues(line))
                s += Centered(v);
            page.push_back(s + "</tr>");
        }
        // Every table but the last is followed by a break to set it apart from the next.
        if (t + 1 < tables.size())
            page.insert(page.end(), {"", "</table>", "<br>", ""});
        else
            page.insert(page.end(), {"</table>", ""});
    }
    page.insert(page.end(), {"</td></tr>", "", "</table>", "", "</body>"});
    modScreenReports::SavePage(path, page);
}

} // namespace modGameReports
