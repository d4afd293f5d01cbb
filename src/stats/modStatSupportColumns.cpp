// The individual leaders grid's columns: for each category and column code the
// caption, tooltip and the season line's value with its form, and the column
// each category opens on in every listing.
#include "stats/modStatSupport.h"

#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>

namespace modStatSupport {

namespace {

using S = clsPlayerSeasonStats;
// The form for whole counts, printed with no decimals. Each figure reaches FormatLeaderCell as a
// double whatever its type in the season line, so the form alone decides whether decimals appear.
constexpr auto I = eStatForm::Integer;
// Used for averages and rates. Their divisions are left to the getters of clsPlayerSeasonStats;
// the table merely picks the getter and the number of decimals.
constexpr auto Dec1 = eStatForm::OneDecimal;
// Yards per carry in the rushing category is the one column with this form. The archive grid shows
// its own yards per carry with one decimal, so the two grids can print the same figure
// differently.
constexpr auto Dec2 = eStatForm::TwoDecimals;
// Used by the tackle and sack columns of the defense category. It hands the figure to FormatNumber
// without a number of decimals, so the figure is not forced to a whole number as it is under
// Integer.
constexpr auto N = eStatForm::Number;

// clang-format off
const std::array<std::array<LeaderColumn, 15>, kLeaderCategories + 1> kColumns{{
    {},
    {{{},
      {"Att", "Attempts", [](const S& s) -> double { return s.iQBAttempts; }, I},
      {"Cmp", "Completions", [](const S& s) -> double { return s.iQBCompletions; }, I},
      {"Cmp%", "Completion %", [](const S& s) { return s.GetQBComplPercent(); }, Dec1},
      {"Yds", "Passing yards", [](const S& s) -> double { return s.iQBYardsPassing; }, I},
      {"Y/Att", "Yards per attempt", [](const S& s) { return s.GetQBYardsPerAttempt(); }, Dec1},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iQBPassingTDs; }, I},
      {"TD %", "Touchdown %", [](const S& s) { return s.GetQBTDPercent(); }, Dec1},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iQBPassingInts; }, I},
      {"Int %", "Interception %", [](const S& s) { return s.GetQBIntPercent(); }, Dec1},
      {"Lng", "Longest pass", [](const S& s) -> double { return s.iQBLongestCompl; }, I},
      {"GP", "Great passes", [](const S& s) -> double { return s.iQBGreatPass; }, I},
      {"BP", "Bad passes", [](const S& s) -> double { return s.iQBBadPass; }, I},
      {"Sack", "Times sacked", [](const S& s) -> double { return s.iQBSacked; }, I},
      {"Rat", "Quarterback rating", [](const S& s) { return s.GetQBRating(); }, Dec1}}},
    {{{},
      {"Att", "Rushing attempts", [](const S& s) -> double { return s.iRBRushes; }, I},
      {"Yds", "Rushing yards", [](const S& s) -> double { return s.iRBRushingYards; }, I},
      {"YPG", "Yards per game", [](const S& s) { return s.GetRushYardsPerGame(); }, Dec1},
      {"YPC", "Yards per carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, Dec2},
      {"Lng", "Longest run", [](const S& s) -> double { return s.iRBLongestRun; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, I},
      {"CR", "Created runs", [](const S& s) -> double { return s.iRBCreateRuns; }, I},
      {"MH", "Missed holes", [](const S& s) -> double { return s.iRBMissedHoles; }, I},
      {"Fum", "Fumbles", [](const S& s) -> double { return s.iRBFumbles; }, I},
      {"FLst", "Fumbles lost", [](const S& s) -> double { return s.iRBFumblesLost; }, I},
      {}, {}, {}, {}}},
    {{{},
      {"Att", "Receiving attempts", [](const S& s) -> double { return s.iWRAttempts; }, I},
      {"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }, I},
      {"Yds", "Receiving yards", [](const S& s) -> double { return s.iWRYardsReceiving; }, I},
      {"YPG", "Receiving yards per game", [](const S& s) { return s.GetRecYardsPerGame(); }, Dec1},
      {"YPC", "Yards per catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, Dec1},
      {"YAC", "Yards after catch", [](const S& s) -> double { return s.iWRYAC; }, I},
      {"Lng", "Longest catch", [](const S& s) -> double { return s.iWRLongestRec; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, I},
      {"GC", "Great catches", [](const S& s) -> double { return s.iWRGreatCatches; }, I},
      {"Drp", "Dropped passes", [](const S& s) -> double { return s.iWRDroppedPasses; }, I},
      {"Drp%", "Dropped pass percentage", [](const S& s) { return s.GetWRDroppedPercent(); }, Dec1},
      {"IR", "Incorrect routes", [](const S& s) -> double { return s.iWRIncorrectRoutes; }, I},
      {"Fum", "Fumbles", [](const S& s) -> double { return s.iRBFumbles; }, I},
      {"FLst", "Fumbles lost", [](const S& s) -> double { return s.iRBFumblesLost; }, I}}},
    {{{},
      {"KRB", "Key run blocks", [](const S& s) -> double { return s.iOLRunBlocks; }, I},
      {"Pck", "Pancakes", [](const S& s) -> double { return s.iOLPancakes; }, I},
      {"SA", "Sacks allowed", [](const S& s) -> double { return s.iOLSacksAllowed; }, I},
      {"Hld", "Holding penalties", [](const S& s) -> double { return s.iOLHoldingCalls; }, I},
      {"FS", "False starts", [](const S& s) -> double { return s.iOLFalseStarts; }, I},
      {"MB", "Missed block opportunities", [](const S& s) -> double { return s.iOLMissedBlocks; }, I},
      {}, {}, {}, {}, {}, {}, {}, {}}},
    {{{},
      {"XPM", "Extra points made", [](const S& s) -> double { return s.iKXPM; }, I},
      {"XPA", "Extra point attempts", [](const S& s) -> double { return s.iKXPA; }, I},
      {"1-29M", "Field goals made (<30 yards)", [](const S& s) -> double { return s.iKFGM29; }, I},
      {"1-29A", "Field goal attempts (<30 yards)", [](const S& s) -> double { return s.iKFGA29; }, I},
      {"30-39M", "Field goals made (30-39 yards)", [](const S& s) -> double { return s.iKFGM39; }, I},
      {"30-39A", "Field goal attempts (30-39 yards)", [](const S& s) -> double { return s.iKFGA39; }, I},
      {"40-49M", "Field goals made (40-49 yards)", [](const S& s) -> double { return s.iKFGM49; }, I},
      {"40-49A", "Field goal attempts (40-49 yards)", [](const S& s) -> double { return s.iKFGA49; }, I},
      {"50+M", "Field goals made (50+ yards)", [](const S& s) -> double { return s.iKFGM50; }, I},
      {"50+A", "Field goal attempts (50+ yards)", [](const S& s) -> double { return s.iKFGA50; }, I},
      {"TFGM", "Total field goals made", [](const S& s) -> double { return s.GetTotalFGM(); }, I},
      {"TFGA", "Total field goal attempts", [](const S& s) -> double { return s.GetTotalFGA(); }, I},
      {"Lng", "Longest field goal", [](const S& s) -> double { return s.iKFGLong; }, I},
      {}}},
    {{{},
      {"Att", "Punt attempts", [](const S& s) -> double { return s.iPNPunts; }, I},
      {"Yds", "Total punt yards", [](const S& s) -> double { return s.iPNYards; }, I},
      {"Avg", "Gross average punt", [](const S& s) { return s.GetPuntingAve(); }, Dec1},
      {"Net", "Net average punt", [](const S& s) { return s.GetNetPuntingAve(); }, Dec1},
      {"TB", "Touchbacks", [](const S& s) -> double { return s.iPNTB; }, I},
      {"I20", "Inside the 20", [](const S& s) -> double { return s.iPNIn20; }, I},
      {"Lng", "Longest punt", [](const S& s) -> double { return s.iPNLG; }, I},
      {"Blk", "Punts blocked", [](const S& s) -> double { return s.iPNBlocked; }, I},
      {"Ret", "Returns allowed", [](const S& s) -> double { return s.iPNPReturns; }, I},
      {"Yds", "Return yards allowed", [](const S& s) -> double { return s.iPNPRetYards; }, I},
      {"KO", "Kickoff attempts", [](const S& s) -> double { return s.iKickOffs; }, I},
      {"Yds", "Total kickoff yards", [](const S& s) -> double { return s.iKOYards; }, I},
      {"AVG", "Average kickoff distance", [](const S& s) { return s.GetAveKickoff(); }, Dec1},
      {"TB", "Touchbacks", [](const S& s) -> double { return s.iKTB; }, I}}},
    {{{},
      {"KRet", "Kickoff returns", [](const S& s) -> double { return s.iKickoffReturns; }, I},
      {"Yds", "Total kickoff return yards", [](const S& s) -> double { return s.iKickoffRetYards; }, I},
      {"Avg", "Average return", [](const S& s) { return s.GetKickRetAve(); }, Dec1},
      {"Lng", "Longest return", [](const S& s) -> double { return s.iLongKickRet; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iKORetTDs; }, I},
      {"PRet", "Punt returns", [](const S& s) -> double { return s.iPuntReturns; }, I},
      {"Yds", "Total punt return yards", [](const S& s) -> double { return s.iPuntRetYards; }, I},
      {"Avg", "Average return", [](const S& s) { return s.GetPuntRetAve(); }, Dec1},
      {"Lng", "longest return", [](const S& s) -> double { return s.iLongPuntRet; }, I},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iPuntRetTDs; }, I},
      {"FC", "Fair catches", [](const S& s) -> double { return s.iPuntFC; }, I},
      {}, {}, {}}},
    {{{},
      {"Tack", "Total tackles", [](const S& s) { return s.GetDefTotalTackles(); }, N},
      {"Solo", "Solo tackles", [](const S& s) { return s.iDefSoloTackles; }, N},
      {"Ast", "Assisted tackles", [](const S& s) { return s.iDefAstTackles; }, N},
      {"Sack", "Sacks", [](const S& s) { return s.iDefSacks; }, N},
      {"YL", "Yards lost by sacks", [](const S& s) -> double { return s.iDefSackYL; }, I},
      {"Stf", "Stuffs", [](const S& s) -> double { return s.iDefStuffs; }, I},
      {"YL", "Yards lost by stuffs", [](const S& s) -> double { return s.iDefStuffYL; }, I},
      {"Hur", "QB hurries", [](const S& s) -> double { return s.iDefQBHurrys; }, I},
      {"DP", "Deflected passes", [](const S& s) -> double { return s.iDefDeflectedPasses; }, I},
      {"FF", "Forced fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }, I},
      {"PD", "Passes defensed", [](const S& s) -> double { return s.iDefPassDefenses; }, I},
      {"MT", "Missed tackles", [](const S& s) -> double { return s.iDefMissedTackles; }, I},
      {"OOP", "Out of position errors", [](const S& s) -> double { return s.iDefOutofPosition; }, I},
      {"BPA", "Big plays allowed", [](const S& s) -> double { return s.iDefBigPlaysAllowed; }, I}}},
    {{{},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }, I},
      {"Yds", "Interception return yards", [](const S& s) -> double { return s.iDefIntYards; }, I},
      {"Avg", "Average interception return", [](const S& s) { return s.GetDefYardsPerInt(); }, Dec1},
      {"Fum", "Fumble recoveries", [](const S& s) -> double { return s.iDefRecFumbles; }, I},
      {"Yds", "Fumble return yards", [](const S& s) -> double { return s.iDefRecFumbleYards; }, I},
      {"Avg", "Average fumble return", [](const S& s) { return s.GetDefYardsPerFumble(); }, Dec1},
      {"TD", "Defensive touchdowns", [](const S& s) -> double { return s.iDefTDs; }, I},
      {}, {}, {}, {}, {}, {}, {}}},
}};
// clang-format on

// The column each category opens on: individual leaders, archives (three
// places further right, behind team, position and games) and team leaders.
constexpr std::array<std::int16_t, kLeaderCategories + 1> kLeaderDefault{0, 14, 2, 3, 1, 11, 4, 3, 1, 1};
// The values are codes of the archive table, which has its own numbering: passing opens on 14, the
// rating, in both grids, but rushing yards are code 5 here and code 2 among the leaders. When a
// column is inserted into an archive category, its entry here has to move with it.
constexpr std::array<std::int16_t, kLeaderCategories + 1> kArchiveDefault{0, 14, 5, 6, 4, 12, 5, 6, 4, 4};
// Sized by the number of team categories, which is separate from the number of leader categories.
// An array given too few values fills up with zeros without an error, so a new category without a
// value here would quietly open on column 0, which is no column. Slot 0 is there so that the
// category number can be the index.
constexpr std::array<std::int16_t, kTeamCategories + 1> kTeamDefault{0, 2, 5, 3, 2, 5, 3, 7, 2, 7, 1};

// Stands in for codes that have no column. It holds no value function, which is what
// FormatLeaderCell tests, and it lives as long as the program, so a reference to it can be handed
// out.
const LeaderColumn kBlankColumn{};

} // namespace

// The same code selects the sort key in GetStatLeadersSQL, so this table and the keys there must
// keep the same order. Passing code 3 shows the completion percentage here and orders on
// completions over attempts there; moving just one of them would sort a grid on a figure other
// than the one in its column. Match them by code and not by name, since the spellings differ:
// iPNPunts here is PUPunts in the database.
const LeaderColumn& GetLeaderColumn(std::int16_t iCategory, std::int16_t iColumn) {
    // Codes run from 1 to 14, and slot 0 exists only so that the code can be the index. The check
    // must stand before the casts below, where a negative number would turn into a huge index that
    // operator[] does not catch.
    if (iCategory < 1 || iCategory > kLeaderCategories || iColumn < 1 || iColumn > 14)
        return kBlankColumn;
    // May still be an empty column: the offensive line has six, so its codes 7 to 14 come back
    // without a caption or a value function, just like a code out of range.
    return kColumns[static_cast<std::size_t>(iCategory)][static_cast<std::size_t>(iColumn)];
}

// Turns one season line into the text of one cell. The column's function picks or works out the
// figure and eForm chooses the format, so a new column needs a table entry and no change here. For
// passing code 4, a line with 4012 yards gives 4012.0, which is printed without decimals.
std::string FormatLeaderCell(const LeaderColumn& column, const clsPlayerSeasonStats& oStats) {
    // Has to come before the call below, because an empty column has no function to call. The cell
    // then stays empty and does not show a zero.
    if (!column.fnValue)
        return {};
    const double d = column.fnValue(oStats);
    switch (column.eForm) {
    // A column with this form stays empty even if it has a value function.
    case eStatForm::Blank:
        return {};
    case eStatForm::Integer:
        return platform::FormatNumber(d, 0);
    case eStatForm::OneDecimal:
        // A fixed pattern gives every row the same number of decimals, so the figures line up down
        // the column.
        return platform::FormatPattern(d, "0.0");
    case eStatForm::TwoDecimals:
        return platform::FormatPattern(d, "0.00");
    case eStatForm::Number:
        return platform::FormatNumber(d);
    }
    // Reached only if eForm holds a value that is none of the forms above. The switch has no
    // default, which lets a compiler warn when a new form is added without a case.
    return {};
}

// Gives 0 for an unknown category. That is not a column: GetLeaderColumn answers it with the blank
// column and GetStatLeadersSQL with an empty statement, so a caller can pass it on and gets an
// empty listing.
std::int16_t DefaultLeaderColumn(std::int16_t iCategory) {
    return iCategory >= 1 && iCategory <= kLeaderCategories ? kLeaderDefault[static_cast<std::size_t>(iCategory)] : 0;
}

// Takes the same category numbers as DefaultLeaderColumn, but the code it gives belongs to the
// archive table. In passing, code 5 is the completion percentage in the archive and yards per
// attempt among the leaders, so the result must go to GetArchiveHeader, GetArchiveCell and the
// archive statements and not to GetLeaderColumn.
std::int16_t DefaultArchiveColumn(std::int16_t iCategory) {
    return iCategory >= 1 && iCategory <= kLeaderCategories ? kArchiveDefault[static_cast<std::size_t>(iCategory)]
                                                            : 0;
}

// Team categories are numbered on their own, so a number that is valid here may mean something
// else, or nothing, in the two functions above. Category 2 opens on column 5 and category 7 on
// column 7.
std::int16_t DefaultTeamColumn(std::int16_t iCategory) {
    // The bound must be kTeamCategories, the one the array is sized by. Testing against
    // kLeaderCategories would cut off valid categories or let the index run past the end,
    // depending on which of the two is larger.
    return iCategory >= 1 && iCategory <= kTeamCategories ? kTeamDefault[static_cast<std::size_t>(iCategory)] : 0;
}

} // namespace modStatSupport
