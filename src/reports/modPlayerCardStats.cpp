// The statistics of a card: the key statistics line of a position, the morale
// phrase, the season tables of six seasons and the game log of this season.
#include "reports/modPlayerCard.h"

#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "reports/modHTML.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace modPlayerCard {

namespace {

using CardLine = const clsPlayerSeasonStats&;

// The shortest decimal text (12, 4.5, 66.6666666666667).
std::string CardNum(double d) { return platform::FormatNumber(d); }
// A display pattern of fixed decimals ("0.0", "0.00"): the last digit rounded
// half away from zero, as the pages always showed it.
std::string Fixed(double d, int iDecimals) {
    // Shifts the wanted digits in front of the decimal point, rounds, and shifts back. For 66.666
    // and one decimal: 666.66 becomes 667, then 66.7. std::round takes halves away from zero, so
    // 0.25 becomes 0.3 and -0.25 becomes -0.3.
    const double dScale = std::pow(10.0, iDecimals);
    return platform::FormatNumber(std::round(d * dScale) / dScale, iDecimals);
}

// The player's row of a season; none without the season's table or without a
// statistics database (as the career totals read it).
std::optional<platform::DbRow> SeasonRow(std::int16_t iYear, std::int32_t lPlayerId) {
    // Each season has its own table, named after the year. The open test stands first so that a
    // closed database is never asked for its tables, and callers see the same empty result for no
    // database, no table and no row.
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = "PlayerStats" + std::to_string(iYear);
    if (!db.IsOpen() || !db.TableExists(sTable))
        return std::nullopt;
    return db.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?", {static_cast<long long>(lPlayerId)});
}

// --- Key statistics ---

struct KeyStat {
    // Each statistic has two texts: fnCurrent for the running season and fnCareer for totals over
    // several seasons. Plain function pointers are enough because the lambdas behind them capture
    // nothing.
    std::string (*fnCurrent)(CardLine);
    std::string (*fnCareer)(CardLine);
};
// Captions and statistics are parallel lists, so entry n of one belongs to entry n of the other. A
// group serves all the positions it names.
struct KeyStatGroup {
    std::vector<std::string_view> positions;
    std::array<const char*, 5> captions;
    std::array<KeyStat, 5> stats;
};

// The expression is pasted into two lambdas whose parameter is called l, so it has to refer to the
// line by that name. PLAIN gives the same text for both uses.
#define PLAIN(expr) KeyStat{[](CardLine l) { return CardNum(expr); }, [](CardLine l) { return CardNum(expr); }}
// Differs from PLAIN in the career text, which has n fixed decimals. A completion rate of two in
// three shows as 66.6666666666667 for the season and is rounded to 66.7 for a career.
#define RATIO(expr, n) KeyStat{[](CardLine l) { return CardNum(expr); }, [](CardLine l) { return Fixed(expr, n); }}

// Built on the first call and kept for the rest of the run, which is what lets GroupOf hand out
// pointers into it. When a statistic is added or moved, its caption must move with it, as nothing
// checks that the two agree.
const std::vector<KeyStatGroup>& KeyStatGroups() {
    static const std::vector<KeyStatGroup> groups = {
        {{"QB"},
         {"RATING", "YARDS", "COMP%", "TD", "INT"},
         {RATIO(l.GetQBRating(), 1), PLAIN(l.iQBYardsPassing), RATIO(l.GetQBComplPercent(), 1), PLAIN(l.iQBPassingTDs),
          PLAIN(l.iQBPassingInts)}},
        {{"FB", "RB"},
         {"RUSH Y", "YPC", "LNG", "REC Y", "TD"},
         {PLAIN(l.iRBRushingYards), RATIO(l.GetRBYardsPerCarry(), 2), PLAIN(l.iRBLongestRun),
          PLAIN(l.iWRYardsReceiving), PLAIN(l.iRBRushingTDs + l.iWRReceivingTDs)}},
        {{"TE", "WR"},
         {"REC", "REC Y", "YPC", "LNG", "TD"},
         {PLAIN(l.iWRCatches), PLAIN(l.iWRYardsReceiving), RATIO(l.GetWRYardsPerCatch(), 1), PLAIN(l.iWRLongestRec),
          PLAIN(l.iWRReceivingTDs)}},
        {{"OT", "OG", "C"},
         {"KRB", "PAN", "SA", "HOLD", "FS"},
         {PLAIN(l.iOLRunBlocks), PLAIN(l.iOLPancakes), PLAIN(l.iOLSacksAllowed), PLAIN(l.iOLHoldingCalls),
          PLAIN(l.iOLFalseStarts)}},
        {{"DT", "DE"},
         {"SACK", "STUFF", "TAK", "HUR", "DP"},
         {PLAIN(l.iDefSacks), PLAIN(l.iDefStuffs), PLAIN(l.GetDefTotalTackles()), PLAIN(l.iDefQBHurrys),
          PLAIN(l.iDefDeflectedPasses)}},
        {{"OLB", "ILB"},
         {"TAK", "SACK", "STUFF", "INT", "TD"},
         {PLAIN(l.GetDefTotalTackles()), PLAIN(l.iDefSacks), PLAIN(l.iDefStuffs), PLAIN(l.iDefInts), PLAIN(l.iDefTDs)}},
        {{"SS", "CB", "FS"},
         {"TAK", "SACK", "PD", "INT", "TD"},
         {PLAIN(l.GetDefTotalTackles()), PLAIN(l.iDefSacks), PLAIN(l.iDefPassDefenses), PLAIN(l.iDefInts),
          PLAIN(l.iDefTDs)}},
        {{"K"},
         {"FGM", "FGA", "LONG", "XP%", "POINTS"},
         {PLAIN(l.GetTotalFGM()), PLAIN(l.GetTotalFGA()), PLAIN(l.iKFGLong), RATIO(l.GetXPPercent(), 1),
          PLAIN(l.GetPoints())}},
        {{"P"},
         {"AVG", "NET", "LONG", "I20", "TB"},
         {RATIO(l.GetPuntingAve(), 1), RATIO(l.GetNetPuntingAve(), 1), PLAIN(l.iPNLG), PLAIN(l.iPNIn20),
          PLAIN(l.iPNTB)}},
    };
    return groups;
}

#undef PLAIN
#undef RATIO

// The abbreviation must match exactly. An unknown position gives null, and the callers then leave
// their texts unchanged.
const KeyStatGroup* GroupOf(const std::string& sPos) {
    for (const auto& g : KeyStatGroups())
        for (const std::string_view s : g.positions)
            if (s == sPos)
                return &g;
    return nullptr;
}

// --- Season tables ---

struct Category {
    // A title and the test that decides whether a line has anything to show in that table.
    const char* sTitle;
    bool (*fnActive)(CardLine);
};

// The first entry is a filler, so that category numbers 1 to 9 can be used as the index directly.
// Its function is null and must not be called; HasCategoryStats rejects 0 for that reason.
const std::array<Category, 10>& Categories() {
    static const std::array<Category, 10> categories = {{
        {"", nullptr},
        {"Passing Statistics", [](CardLine l) { return l.iQBAttempts > 0; }},
        {"Rushing Statistics", [](CardLine l) { return l.iRBRushes > 0; }},
        {"Receiving Statistics", [](CardLine l) { return l.iWRCatches > 0; }},
        {"Blocking Statistics", [](CardLine l) { return l.iOLRunBlocks + l.iOLPancakes > 0; }},
        {"Defensive Statistics",
         [](CardLine l) {
             // Five counts decide whether the defensive table appears. Hurries, missed tackles or
             // forced fumbles alone do not open it, although they are shown once it is open.
             return l.iDefSoloTackles + l.iDefAstTackles + l.iDefStuffs + l.iDefSacks + l.iDefPassDefenses > 0;
         }},
        {"Turnover Statistics", [](CardLine l) { return l.iDefInts + l.iDefRecFumbles > 0; }},
        {"Returning Statistics", [](CardLine l) { return l.iPuntReturns + l.iKickoffReturns > 0; }},
        {"Kicking Statistics", [](CardLine l) { return l.iKXPA > 0; }},
        {"Punting Statistics", [](CardLine l) { return l.iPNPunts + l.iKickOffs > 0; }},
    }};
    return categories;
}

// Headings 4 to 16 of each category; the rushing table's 14 and 15 depend on the position.
const std::array<std::array<const char*, 13>, 10>& CategoryHeadings() {
    // Entry n of a category is the heading of cell n + 4, so the 13 entries fill cells 4 to 16.
    // Empty strings pad the shorter tables. The order has to agree with CategoryCells, which
    // supplies the values for the same columns.
    static const std::array<std::array<const char*, 13>, 10> headings = {{
        {},
        {"Comp-Att", "Comp%", "Yds", "Yds/A", "TD", "TD%", "Int", "Int%", "Lng", "GP", "BP", "Sack", "Rat"},
        {"Rush", "Yds", "YPG", "YPC", "Lng", "TD", "CR", "MH", "Fum", "FLost", "", "", ""},
        {"Att", "Rec", "Yds", "YPG", "YPC", "YAC", "Lng", "TD", "GC", "Drp", "Drp%", "IR", ""},
        {"KRB", "Pan", "SA", "Hold", "FS", "MB", "", "", "", "", "", "", ""},
        {"Tak", "Solo", "Ast", "Sack", "Stuf", "Hur", "DP", "FF", "PD", "MT", "OOP", "BPA", ""},
        {"Ints", "Yds", "Avg", "RecF", "Yds", "Avg", "TD", "", "", "", "", "", ""},
        {"KRet", "Yds", "Avg", "Lng", "TD", "PRet", "Yds", "Avg", "Lng", "TD", "FC", "", ""},
        {"XP", "1-29M", "1-29A", "30-39M", "30-39A", "40-49M", "40-49A", "50+M", "50+A", "TFGM", "TFGA", "Lng", "Pts"},
        {"Punt", "Yds", "Avg", "Net", "TB", "I20", "Lng", "Blk", "Ret", "Yds", "KO", "Yds", "TB"},
    }};
    return headings;
}

// Cells 4 onwards of a category, in order.
std::vector<std::string> CategoryCells(std::int16_t iCategory, CardLine l) {
    // Averages and percentages in the season tables have one fixed decimal, while the counts go
    // through CardNum.
    const auto F = [](double d) { return Fixed(d, 1); };
    // A category may return fewer than 13 cells, but never more, because FillStatRow writes them
    // from cell 4 on and a row ends at cell 16. An unknown category returns none.
    switch (iCategory) {
    case 1:
        return {CardNum(l.iQBCompletions) + "-" + CardNum(l.iQBAttempts), F(l.GetQBComplPercent()), CardNum(l.iQBYardsPassing),
                F(l.GetQBYardsPerAttempt()), CardNum(l.iQBPassingTDs), F(l.GetQBTDPercent()), CardNum(l.iQBPassingInts),
                F(l.GetQBIntPercent()), CardNum(l.iQBLongestCompl), CardNum(l.iQBGreatPass), CardNum(l.iQBBadPass),
                CardNum(l.iQBSacked), F(l.GetQBRating())};
    case 2: {
        // Ten values for everyone, which fill cells 4 to 13. The two sack values can follow them,
        // so this list varies in length.
        std::vector<std::string> v = {CardNum(l.iRBRushes), CardNum(l.iRBRushingYards), F(l.GetRushYardsPerGame()),
                                      F(l.GetRBYardsPerCarry()), CardNum(l.iRBLongestRun), CardNum(l.iRBRushingTDs),
                                      CardNum(l.iRBCreateRuns), CardNum(l.iRBMissedHoles), CardNum(l.iRBFumbles),
                                      CardNum(l.iRBFumblesLost)};
        // These two land in cells 14 and 15, the ones FillStatHeaders labels "Sack" and "YL" for
        // position 1. A line without sacks leaves them as dashes.
        if (l.iQBSacked >= 1) {
            v.push_back(CardNum(l.iQBSacked));
            v.push_back(CardNum(l.iQBSackedYL));
        }
        return v;
    }
    case 3:
        return {CardNum(l.iWRAttempts), CardNum(l.iWRCatches), CardNum(l.iWRYardsReceiving), F(l.GetRecYardsPerGame()),
                F(l.GetWRYardsPerCatch()), CardNum(l.iWRYAC), CardNum(l.iWRLongestRec), CardNum(l.iWRReceivingTDs),
                CardNum(l.iWRGreatCatches), CardNum(l.iWRDroppedPasses), F(l.GetWRDroppedPercent()),
                CardNum(l.iWRIncorrectRoutes)};
    case 4:
        return {CardNum(l.iOLRunBlocks),    CardNum(l.iOLPancakes),    CardNum(l.iOLSacksAllowed),
                CardNum(l.iOLHoldingCalls), CardNum(l.iOLFalseStarts), CardNum(l.iOLMissedBlocks)};
    case 5:
        return {CardNum(l.GetDefTotalTackles()), CardNum(l.iDefSoloTackles),     CardNum(l.iDefAstTackles),
                CardNum(l.iDefSacks),            CardNum(l.iDefStuffs),          CardNum(l.iDefQBHurrys),
                CardNum(l.iDefDeflectedPasses),  CardNum(l.iDefForcedFumbles),   CardNum(l.iDefPassDefenses),
                CardNum(l.iDefMissedTackles),    CardNum(l.iDefOutofPosition),   CardNum(l.iDefBigPlaysAllowed)};
    case 6:
        return {CardNum(l.iDefInts),           CardNum(l.iDefIntYards),            F(l.GetDefYardsPerInt()), CardNum(l.iDefRecFumbles),
                CardNum(l.iDefRecFumbleYards), F(l.GetDefYardsPerFumble()), CardNum(l.iDefTDs)};
    case 7:
        return {CardNum(l.iKickoffReturns), CardNum(l.iKickoffRetYards), F(l.GetKickRetAve()), CardNum(l.iLongKickRet),
                CardNum(l.iKORetTDs),       CardNum(l.iPuntReturns),     CardNum(l.iPuntRetYards), F(l.GetPuntRetAve()),
                CardNum(l.iLongPuntRet),    CardNum(l.iPuntRetTDs),      CardNum(l.iPuntFC)};
    case 8:
        // Extra points share one cell as made/attempted. The last cell is the points from kicking:
        // 30 extra points and 12 field goals give 30 + 3 * 12 = 66.
        return {CardNum(l.iKXPM) + "/" + CardNum(l.iKXPA), CardNum(l.iKFGM29), CardNum(l.iKFGA29), CardNum(l.iKFGM39), CardNum(l.iKFGA39),
                CardNum(l.iKFGM49), CardNum(l.iKFGA49), CardNum(l.iKFGM50), CardNum(l.iKFGA50), CardNum(l.GetTotalFGM()),
                CardNum(l.GetTotalFGA()), CardNum(l.iKFGLong), CardNum(l.iKXPM + 3 * l.GetTotalFGM())};
    case 9:
        // Punts come first and kickoffs take the last three cells, which is why the category is
        // active when either count is above zero.
        return {CardNum(l.iPNPunts), CardNum(l.iPNYards),    F(l.GetPuntingAve()), F(l.GetNetPuntingAve()), CardNum(l.iPNTB),
                CardNum(l.iPNIn20),  CardNum(l.iPNLG),       CardNum(l.iPNBlocked),    CardNum(l.iPNPReturns),       CardNum(l.iPNPRetYards),
                CardNum(l.iKickOffs), CardNum(l.iKOYards),   CardNum(l.iKTB)};
    default:
        return {};
    }
}

// The 16-cell row every statistics table of a card uses.
std::string StatRow(const StatCells& asCells) {
    // Cells count from 1 and slot 0 is not used. The texts go in unchanged, so whatever comes from
    // names must be escaped before it is put into a cell.
    std::string s = "<tr><td class=c7>" + asCells[1];
    for (std::size_t i = 2; i <= 16; ++i)
        s += "</td><td class=c7>" + asCells[i];
    return s + "</td></tr>";
}

// The dash is more than decoration: WriteGameLogs reads a dash in cell 1 as a week without
// statistics.
void ResetCells(StatCells& asCells) { asCells.fill("-"); }

// --- Game log ---

// Headings and values of columns 4 to 16 by position code; an empty heading has an empty cell.
struct LogColumn {
    // The heading and the function for its cell sit side by side, so a column can be moved or
    // replaced as one piece.
    const char* sHeading;
    std::string (*fnCell)(CardLine);
};
using LogColumns = std::array<LogColumn, 13>;

// As with the key statistics, the expression must call the line l. The cells use CardNum and not
// Fixed, so averages in the game log are not cut to one decimal as they are in the season tables.
#define COL(h, expr) LogColumn{h, [](CardLine l) { return CardNum(expr); }}
#define NONE LogColumn{"", [](CardLine) { return std::string(); }}

// The tables are built on the first call, in the order written. The fullback's starts as a copy of
// the running back's and the tight end's as a copy of the receiver's, so each copy must stay below
// its source. The returned pointer stays valid, and is null for a position code outside 1 to 17.
const LogColumns* LogColumnsOf(std::int16_t iPos) {
    static const LogColumns qb = {COL("Att", l.iQBAttempts), COL("Comp", l.iQBCompletions),
                                  COL("Comp%", l.GetQBComplPercent()), COL("Yds", l.iQBYardsPassing),
                                  COL("Yds/A", l.GetQBYardsPerAttempt()), COL("TD", l.iQBPassingTDs),
                                  COL("Int", l.iQBPassingInts), COL("Lng", l.iQBLongestCompl),
                                  COL("Sack", l.iQBSacked), COL("Rat", l.GetQBRating()),
                                  COL("R Yds", l.iRBRushingYards), COL("YPC", l.GetRBYardsPerCarry()),
                                  COL("R TDs", l.iRBRushingTDs)};
    static const LogColumns rb = {COL("Rush", l.iRBRushes), COL("Yds", l.iRBRushingYards),
                                  COL("YPC", l.GetRBYardsPerCarry()), COL("YPG", l.GetRushYardsPerGame()),
                                  COL("Lng", l.iRBLongestRun), COL("TD", l.iRBRushingTDs),
                                  COL("CR", l.iRBCreateRuns), COL("MH", l.iRBMissedHoles),
                                  COL("FLost", l.iRBFumblesLost), COL("Rec", l.iWRCatches),
                                  COL("Yds", l.iWRYardsReceiving), COL("YPC", l.GetWRYardsPerCatch()),
                                  COL("TD", l.iWRReceivingTDs)};
    // Index 7 is the "MH" column of the running back, shown in cell 11. It is replaced with run
    // blocks, and the other twelve columns are shared.
    static const LogColumns fb = [] {
        LogColumns c = rb;
        c[7] = COL("KRB", l.iOLRunBlocks);
        return c;
    }();
    static const LogColumns wr = {COL("Att", l.iWRAttempts), COL("Rec", l.iWRCatches),
                                  COL("Yds", l.iWRYardsReceiving), COL("YPC", l.GetWRYardsPerCatch()),
                                  COL("YAC", l.iWRYAC), COL("Lng", l.iWRLongestRec),
                                  COL("TD", l.iWRReceivingTDs), COL("GC", l.iWRGreatCatches),
                                  COL("Drp", l.iWRDroppedPasses), COL("FLost", l.iRBFumblesLost),
                                  COL("R Yds", l.iRBRushingYards), COL("YPC", l.GetRBYardsPerCarry()),
                                  COL("TD", l.iRBRushingTDs)};
    // The last three columns of the receiver, which are his rushing figures, give way to blocking
    // figures. Inserting a column into the receiver's table would shift what these indexes
    // replace.
    static const LogColumns te = [] {
        LogColumns c = wr;
        c[10] = COL("KRB", l.iOLRunBlocks);
        c[11] = COL("Pan", l.iOLPancakes);
        c[12] = COL("Hold", l.iOLHoldingCalls);
        return c;
    }();
    // Six columns have content. The rest must still be filled with NONE, because a null function
    // would be called when the cells are written.
    static const LogColumns ol = {COL("KRB", l.iOLRunBlocks), COL("Pan", l.iOLPancakes),
                                  COL("SA", l.iOLSacksAllowed), COL("Hold", l.iOLHoldingCalls),
                                  COL("FS", l.iOLFalseStarts), COL("MB", l.iOLMissedBlocks),
                                  NONE, NONE, NONE, NONE, NONE, NONE, NONE};
    static const LogColumns front = {COL("Tak", l.GetDefTotalTackles()), COL("Solo", l.iDefSoloTackles),
                                     COL("Ast", l.iDefAstTackles), COL("Sack", l.iDefSacks),
                                     COL("Stuf", l.iDefStuffs), COL("Hur", l.iDefQBHurrys),
                                     COL("DP", l.iDefDeflectedPasses), COL("FF", l.iDefForcedFumbles),
                                     COL("PD", l.iDefPassDefenses), COL("Int", l.iDefInts),
                                     COL("TD", l.iDefTDs), COL("MT", l.iDefMissedTackles),
                                     COL("OOP", l.iDefOutofPosition)};
    // Compared with the front players, stuffs, hurries and deflected passes are left out.
    // Interception yards, their average and big plays allowed are shown instead.
    static const LogColumns back = {COL("Tak", l.GetDefTotalTackles()), COL("Solo", l.iDefSoloTackles),
                                    COL("Ast", l.iDefAstTackles), COL("Sack", l.iDefSacks),
                                    COL("FF", l.iDefForcedFumbles), COL("PD", l.iDefPassDefenses),
                                    COL("Int", l.iDefInts), COL("Yds", l.iDefIntYards),
                                    COL("Ave", l.GetDefYardsPerInt()), COL("TD", l.iDefTDs),
                                    COL("MT", l.iDefMissedTackles), COL("OOP", l.iDefOutofPosition),
                                    COL("BPA", l.iDefBigPlaysAllowed)};
    static const LogColumns k = {COL("XPM", l.iKXPM),     COL("XPA", l.iKXPA),       COL("1-29M", l.iKFGM29),
                                 COL("1-29A", l.iKFGA29), COL("30-39M", l.iKFGM39), COL("30-39A", l.iKFGA39),
                                 COL("40-49M", l.iKFGM49), COL("40-49A", l.iKFGA49), COL("50+M", l.iKFGM50),
                                 COL("50+A", l.iKFGA50), COL("TFGM", l.GetTotalFGM()), COL("TFGA", l.GetTotalFGA()),
                                 COL("Lng", l.iKFGLong)};
    static const LogColumns p = {COL("Punt", l.iPNPunts), COL("Yds", l.iPNYards), COL("Avg", l.GetPuntingAve()),
                                 COL("Net", l.GetNetPuntingAve()), COL("TB", l.iPNTB), COL("I20", l.iPNIn20),
                                 COL("Lng", l.iPNLG), COL("Blk", l.iPNBlocked), COL("Ret", l.iPNPReturns),
                                 COL("Yds", l.iPNPRetYards), NONE, NONE, NONE};
    // Several codes share one table: 6 to 8 the blocking columns, 9 to 12 the front defenders and
    // 13 to 15 the backs.
    switch (iPos) {
    case 1: return &qb;
    case 2: return &rb;
    case 3: return &fb;
    case 4: return &wr;
    case 5: return &te;
    case 6: case 7: case 8: return &ol;
    case 9: case 10: case 11: case 12: return &front;
    case 13: case 14: case 15: return &back;
    case 16: return &k;
    case 17: return &p;
    default: return nullptr;
    }
}

#undef COL
#undef NONE

// Column n of the position goes to cell n + 4, behind the three leading cells. Without a table for
// the position the cells keep what ResetCells put there.
void FillLogCells(std::int16_t iPos, StatCells& asCells, CardLine l) {
    if (const LogColumns* pColumns = LogColumnsOf(iPos))
        for (std::size_t i = 0; i < pColumns->size(); ++i)
            asCells[i + 4] = (*pColumns)[i].fnCell(l);
}

} // namespace

// ------------------------------------------------------------ key statistics

void GetKeyStatCaptions(const std::string& sPos, KeyStatTexts& asCaptions) {
    // The table counts from 0 and the caller's texts from 1, hence the shift by one. Slot 0 is
    // never written.
    if (const KeyStatGroup* g = GroupOf(sPos))
        for (std::size_t i = 1; i <= 5; ++i)
            asCaptions[i] = g->captions[i - 1];
}

void GetKeyStatValues(std::int32_t lPlayerId, const std::string& sPos, KeyStatTexts& asValues) {
    // Reads the season named by iYearStart, the same one the game log uses for its total. Without
    // a row the values are left as the caller passed them.
    const auto row = SeasonRow(modGlobals::g_oConfig->iYearStart, lPlayerId);
    if (!row)
        return;
    clsPlayerSeasonStats line;
    line.LoadRecordsetStats(*row, 0);
    if (const KeyStatGroup* g = GroupOf(sPos))
        for (std::size_t i = 1; i <= 5; ++i)
            asValues[i] = g->stats[i - 1].fnCurrent(line);
}

void GetCareerKeyStatValues(std::int32_t lPlayerId, const std::string& sPos, KeyStatTexts& asValues,
                            std::int16_t iLastYear) {
    clsPlayerSeasonStats totals;
    // Six seasons ending with iLastYear are asked for, so 2024 asks for 2019 to 2024. The bounds
    // match the range WriteArchivedPlayerCard gives to WriteSeasonStats, so the line and the
    // tables below it cover the same years.
    LoadCareerStats(lPlayerId, totals, static_cast<std::int16_t>(iLastYear - 5), iLastYear);
    if (const KeyStatGroup* g = GroupOf(sPos))
        for (std::size_t i = 1; i <= 5; ++i)
            asValues[i] = g->stats[i - 1].fnCareer(totals);
}

// Returns one sentence about the player's mood with the names filled in. An unknown player or an
// unknown phrase id gives an empty text. The names are inserted as they are, so a caller that
// builds HTML has to escape the result.
std::string GetMoralePhrase(std::int32_t lPlayerId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    if (!pPlayer)
        return {};
    const clsPlayer& p = *pPlayer;
    // Comment 0 means there is no phrase to look up, and the fixed sentence is used without asking
    // the database.
    if (p.MoraleComment == 0)
        return p.GetFullName() + " is taking it week by week.";
    // The phrases are in the setup database, not in the statistics database that the rest of the
    // card reads.
    const auto row = modDatabase::g_dbSetup.QueryRow("SELECT Phrase FROM Morale WHERE Id = ?",
                                                      {static_cast<int>(p.MoraleComment)});
    if (!row)
        return {};
    std::string sPhrase = (*row)[0].AsText();
    const auto pTeam = modGlobals::g_oTeams->ItemById(p.Team);
    // Coach and conference are reached through the team, so without a team both are null. Their
    // placeholders are then replaced with empty text and do not appear in the sentence.
    const auto pCoach = pTeam ? modGlobals::g_oCoaches->ItemById(pTeam->HeadCoach) : nullptr;
    const auto pConf = pTeam ? modGlobals::g_oConferences->ItemById(pTeam->iConference) : nullptr;
    const std::pair<const char*, std::string> replacements[] = {
        {"[PLAYER]", p.GetFirstName()},
        {"[TEAMNAME]", pTeam ? pTeam->GetTeamName() : std::string()},
        {"[COACHNAME]", pCoach ? pCoach->GetLastName() : std::string()},
        {"[CONF]", pConf ? pConf->GetConfAbbr() : std::string()},
    };
    for (const auto& [sKey, sText] : replacements) {
        const std::string sFind = sKey;
        // The search goes on behind the inserted text. A name that itself contained the
        // placeholder would otherwise be found again and again without end.
        for (std::size_t i = sPhrase.find(sFind); i != std::string::npos; i = sPhrase.find(sFind, i + sText.size()))
            sPhrase.replace(i, sFind.size(), sText);
    }
    return sPhrase;
}

// ------------------------------------------------------------ season tables

std::int16_t HasCategoryStats(std::int16_t iCategory, const clsPlayerSeasonStats& oLine) {
    // Keeps the index inside the table and away from entry 0, whose test function is null.
    if (iCategory < 1 || iCategory > 9)
        return 0;
    return Categories()[static_cast<std::size_t>(iCategory)].fnActive(oLine) ? 1 : 0;
}

// Sets all of cells 1 to 16, because WriteSeasonStats uses one array for headings and values of
// every table in turn. For a category outside 1 to 9 the three leading headings remain and the
// others are empty.
void FillStatHeaders(std::int16_t iCategory, StatCells& asHeadings, std::int16_t iPos) {
    asHeadings[1] = "Year";
    asHeadings[2] = "GP";
    asHeadings[3] = "GS";
    for (std::size_t i = 4; i <= 16; ++i)
        asHeadings[i].clear();
    if (iCategory < 1 || iCategory > 9)
        return;
    const auto& headings = CategoryHeadings()[static_cast<std::size_t>(iCategory)];
    for (std::size_t i = 0; i < headings.size(); ++i)
        asHeadings[i + 4] = headings[i];
    // Position 1 is the quarterback, whose rushing line can carry two sack values behind the ten
    // common ones. The table leaves these headings empty for other positions.
    if (iCategory == 2 && iPos == 1) {
        asHeadings[14] = "Sack";
        asHeadings[15] = "YL";
    }
}

// Fills a complete row for one season or for the totals. A year below 1 stands for the totals and
// is shown as "Total".
void FillStatRow(std::int16_t iCategory, StatCells& asCells, std::int16_t iYear, const clsPlayerSeasonStats& oLine) {
    // Lists shorter than 13 leave the dashes standing. Blocking has six values for cells 4 to 9,
    // so cells 10 to 16 show a dash.
    ResetCells(asCells);
    asCells[1] = iYear < 1 ? std::string("Total") : CardNum(iYear);
    asCells[2] = CardNum(oLine.iGames);
    asCells[3] = CardNum(oLine.iGameStart);
    const auto cells = CategoryCells(iCategory, oLine);
    for (std::size_t i = 0; i < cells.size(); ++i)
        asCells[i + 4] = cells[i];
}

// Reads six seasons from iStartYear on, then writes one table for each category the player has
// figures in. iFirstYear returns the first season with a row, or 0 when there is none, and callers
// pass it on to WriteAwardLines.
void WriteSeasonStats(PageLines& page, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t& iFirstYear,
                      std::int16_t iStartYear) {
    iFirstYear = 0;
    // Slot i always belongs to iStartYear + i, including seasons without a row. The year shown
    // later is worked out from the slot, so the array must not be closed up.
    std::array<clsPlayerSeasonStats, 6> aoSeasons;
    clsPlayerSeasonStats totals;
    for (std::size_t i = 0; i < aoSeasons.size(); ++i) {
        const auto iYear = static_cast<std::int16_t>(iStartYear + static_cast<int>(i));
        const auto row = SeasonRow(iYear, lPlayerId);
        if (!row)
            continue;
        // The first row found loads the totals and the later ones are added to them. With a start
        // of 2019 and rows for 2021 and 2022, iFirstYear becomes 2021, that row is loaded and 2022
        // is added.
        if (iFirstYear == 0) {
            totals.LoadRecordsetStats(*row, 1);
            iFirstYear = iYear;
        } else {
            totals.UpdateRecordsetStats(*row, 1);
        }
        aoSeasons[i].LoadRecordsetStats(*row, 1);
    }
    StatCells asCells;
    for (std::int16_t c = 1; c <= 9; ++c) {
        // The totals decide whether a table is written at all, so a category without figures in
        // the six seasons leaves no empty table behind.
        if (!HasCategoryStats(c, totals))
            continue;
        page.insert(page.end(), {"<tr valign=top>", "<td width=100% align=center colspan=4>", "",
                                 "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
                                 std::string("<tr><td class=c2 colspan=16><b>") +
                                     Categories()[static_cast<std::size_t>(c)].sTitle + "</b></td></tr>"});
        FillStatHeaders(c, asCells, iPos);
        page.push_back(StatRow(asCells));
        for (std::size_t i = 0; i < aoSeasons.size(); ++i) {
            // A season without figures in this category gets no row here, though it may have one
            // in another table.
            if (!HasCategoryStats(c, aoSeasons[i]))
                continue;
            FillStatRow(c, asCells, static_cast<std::int16_t>(iStartYear + static_cast<int>(i)), aoSeasons[i]);
            page.push_back(StatRow(asCells));
        }
        // The 0 in place of a year makes FillStatRow write "Total" as the last row.
        FillStatRow(c, asCells, 0, totals);
        page.push_back(StatRow(asCells));
        page.insert(page.end(), {"</table>", "", "</td></tr>", ""});
    }
}

// ------------------------------------------------------------ game log

void FillGameLogHeaders(std::int16_t iPos, StatCells& asHeadings, std::int16_t iLayout) {
    // Layout 0 heads the rows with week, opponent and result. Any other value heads them with
    // year, games and starts, as the rows of FillGameLogRow in mode 1 are laid out.
    if (iLayout == 0) {
        asHeadings[1] = "Week";
        asHeadings[2] = "Opp";
        asHeadings[3] = "Res";
    } else {
        asHeadings[1] = "Year";
        asHeadings[2] = "GP";
        asHeadings[3] = "GS";
    }
    const LogColumns* pColumns = LogColumnsOf(iPos);
    // A position code without columns still gets 13 empty headings, so that no older texts remain
    // in the array.
    for (std::size_t i = 0; i < 13; ++i)
        asHeadings[i + 4] = pColumns ? (*pColumns)[i].sHeading : "";
}

// iPeriod is a year when iMode is 1 and a week number otherwise. A player who is not in the list
// has position 0, which has no columns, so his statistics cells stay dashes. In both modes a dash
// in cell 1 afterwards means that no row was found.
void FillGameLogRow(std::int32_t lPlayerId, std::int16_t iPeriod, StatCells& asCells, std::int16_t iMode) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId);
    const std::int16_t iPos = pPlayer ? pPlayer->pos : 0;
    if (iMode == 1) {
        const auto row = SeasonRow(iPeriod, lPlayerId);
        ResetCells(asCells);
        if (!row)
            return;
        clsPlayerSeasonStats line;
        line.LoadRecordsetStats(*row, 1);
        asCells[1] = CardNum(iPeriod);
        asCells[2] = CardNum(line.iGames);
        asCells[3] = CardNum(line.iGameStart);
        FillLogCells(iPos, asCells, line);
        return;
    }
    ResetCells(asCells);
    // The cells were reset just before, so a closed database looks to the caller like a week in
    // which he did not play.
    if (!modDatabase::g_dbStats.IsOpen())
        return;
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Week" + std::to_string(iPeriod) +
                                                         "Stats WHERE PlayerId = ?",
                                                     {static_cast<long long>(lPlayerId)});
    if (!row)
        return;
    clsPlayerSeasonStats line;
    line.LoadRecordsetStats(*row, 2);
    asCells[1] = CardNum(iPeriod);
    // The week is used as an array index here. WriteGameLogs keeps it between 1 and 21, and other
    // callers must do the same.
    const auto pGame = modGlobals::g_oWeekSchedule[iPeriod].ItemById(line.GameId);
    // When the game is no longer in the schedule, or the player is not listed, the opponent and
    // result keep their dashes and the statistics are still filled in.
    if (pGame && pPlayer) {
        // Home or away is judged by the team he belongs to now. The opponent is the other side of
        // the game, and an away game is marked with "@" before the abbreviation.
        const bool bAway = pGame->AwayId == pPlayer->Team;
        const auto pOpp = modGlobals::g_oTeams->ItemById(bAway ? pGame->HomeId : pGame->AwayId);
        const std::string sOpp = modHTML::HtmlEscape(pOpp ? pOpp->GetTeamAbbr() : std::string());
        asCells[2] = bAway ? "@" + sOpp : sOpp;
        // The scores are put in his team's order first, so the comparison reads the same at home
        // and away. An away team that scored 24 against 17 has iOwn 24 and gets "W".
        const int iOwn = bAway ? pGame->GetTotalAwayScore() : pGame->GetTotalHomeScore();
        const int iOther = bAway ? pGame->GetTotalHomeScore() : pGame->GetTotalAwayScore();
        asCells[3] = iOwn > iOther ? "W" : "L";
    }
    FillLogCells(iPos, asCells, line);
}

// Writes the headings in every case and the weekly rows below them during the season. iLayout
// changes the first three headings and not the rows.
void WriteGameLogs(PageLines& page, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iLayout) {
    page.insert(page.end(), {"<tr valign=top>", "<td width=100% align=center colspan=4>", "",
                             "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
                             "<tr><td class=c2 colspan=16><b>Game Logs</b></td></tr>"});
    StatCells asCells;
    asCells.fill("");
    FillGameLogHeaders(iPos, asCells, iLayout);
    page.push_back(StatRow(asCells));
    const clsConfig& config = *modGlobals::g_oConfig;
    // Outside the "Season" stage the table consists of its headings alone.
    if (config.GetStage() == "Season") {
        // The schedule is used for weeks 1 to 21, so a later week of the calendar must not reach
        // the array index in FillGameLogRow.
        const std::int16_t iLast = std::min<std::int16_t>(config.iWeek, 21);
        for (std::int16_t n = 1; n <= iLast; ++n) {
            FillGameLogRow(lPlayerId, n, asCells, 0);
            // Weeks without a row for the player are left out, so the week numbers in the table
            // may have gaps.
            if (asCells[1] != "-")
                page.push_back(StatRow(asCells));
        }
        // The totals are read from the season table and not added up from the weeks above. Mode 1
        // also fills in year, games and starts, which do not fit the week headings, so those three
        // cells are overwritten. The row appears even when he has no statistics, made of dashes.
        FillGameLogRow(lPlayerId, config.iYearStart, asCells, 1);
        asCells[1] = "Total";
        asCells[2] = "-";
        asCells[3] = "-";
        page.push_back(StatRow(asCells));
    }
    page.insert(page.end(), {"</table>", "", "</td></tr>"});
}

} // namespace modPlayerCard
