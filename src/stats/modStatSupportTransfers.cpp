// The transfer screen's statistics: the seven columns of each of the nine
// categories, read from a season line, and the sort of the candidates by one of
// them (or by name, position or class year) over last season's table.
#include "stats/modStatSupport.h"

#include "common/SortEntry.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <array>

namespace modStatSupport {

namespace {

using S = clsPlayerSeasonStats;

// A null pattern makes FormatTransferStat round the value and print it with no decimals. It suits
// the counts, which the columns return as double so that one function type serves every statistic.
constexpr const char* kWhole = nullptr;
// Differs from kWhole by being a real pointer: the number goes to the formatter without a pattern
// or a fixed count of decimals.
constexpr const char* kPlain = "";
// Marks a column where a small number is the good one, such as interceptions thrown, fumbles,
// drops or sacks allowed. SortTransferStats reads it to decide which end of the list a first click
// puts on top.
constexpr bool kLow = true;

// clang-format off
const std::array<std::array<TransferStatColumn, 7>, 10> kTransferColumns{{
    {},
    {{{"Att", "Attempts", [](const S& s) -> double { return s.iQBAttempts; }, kWhole},
      {"Cmp", "Completions", [](const S& s) -> double { return s.iQBCompletions; }, kWhole},
      {"Cmp%", "Completion %", [](const S& s) { return s.GetQBComplPercent(); }, "###.0"},
      {"Yds", "Passing yards", [](const S& s) -> double { return s.iQBYardsPassing; }, kWhole},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iQBPassingTDs; }, kWhole},
      {"Int", "Interceptions", [](const S& s) -> double { return s.iQBPassingInts; }, kWhole, kLow},
      {"Rat", "Quarterback rating", [](const S& s) { return s.GetQBRating(); }, "###.0"}}},
    {{{"Att", "Rushing attempts", [](const S& s) -> double { return s.iRBRushes; }, kWhole},
      {"Yds", "Rushing yards", [](const S& s) -> double { return s.iRBRushingYards; }, kWhole},
      {"YPG", "Yards per game", [](const S& s) { return s.GetRushYardsPerGame(); }, "###.0"},
      {"YPC", "Yards per carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, "##.00"},
      {"Lng", "Longest run", [](const S& s) -> double { return s.iRBLongestRun; }, kWhole},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }, kWhole},
      {"Fum", "Fumbles", [](const S& s) -> double { return s.iRBFumbles; }, kWhole, kLow}}},
    {{{"Att", "Receiving attempts", [](const S& s) -> double { return s.iWRAttempts; }, kWhole},
      {"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }, kWhole},
      {"Yds", "Receiving yards", [](const S& s) -> double { return s.iWRYardsReceiving; }, kWhole},
      {"YPC", "Yards per catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, "##.0"},
      {"YAC", "Yards after catch", [](const S& s) -> double { return s.iWRYAC; }, kWhole},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }, kWhole},
      {"Drp", "Dropped passes", [](const S& s) -> double { return s.iWRDroppedPasses; }, kWhole, kLow}}},
    {{{"KRB", "Key run blocks", [](const S& s) -> double { return s.iOLRunBlocks; }, kWhole},
      {"Pck", "Pancakes", [](const S& s) -> double { return s.iOLPancakes; }, kWhole},
      {"SA", "Sacks allowed", [](const S& s) -> double { return s.iOLSacksAllowed; }, kWhole, kLow},
      {"Hld", "Holding penalties", [](const S& s) -> double { return s.iOLHoldingCalls; }, kWhole, kLow},
      {"FS", "False starts", [](const S& s) -> double { return s.iOLFalseStarts; }, kWhole, kLow},
      {}, {}}},
    {{{"XPM", "Extra points made", [](const S& s) -> double { return s.iKXPM; }, kWhole},
      {"XPA", "Extra point attempts", [](const S& s) -> double { return s.iKXPA; }, kWhole},
      {"FGM", "Total field goals made", [](const S& s) -> double { return s.GetTotalFGM(); }, kWhole},
      {"FGA", "Total field goal attempts", [](const S& s) -> double { return s.GetTotalFGA(); }, kWhole},
      {"Lng", "Longest field goal", [](const S& s) -> double { return s.iKFGLong; }, kWhole},
      {}, {}}},
    {{{"Avg", "Gross average punt", [](const S& s) { return s.GetPuntingAve(); }, kPlain},
      {"Net", "Net average punt", [](const S& s) { return s.GetNetPuntingAve(); }, "##.0"},
      {"TB", "Touchbacks", [](const S& s) -> double { return s.iPNTB; }, kWhole},
      {"I20", "Inside the 20", [](const S& s) -> double { return s.iPNIn20; }, kWhole},
      {"Lng", "Longest punt", [](const S& s) -> double { return s.iPNLG; }, kWhole},
      {"KOA", "Average kickoff distance", [](const S& s) { return s.GetAveKickoff(); }, "##.0"},
      {"KTB", "Kickoff touchbacks", [](const S& s) -> double { return s.iKTB; }, kWhole}}},
    {{{"KRet", "Kickoff returns", [](const S& s) -> double { return s.iKickoffReturns; }, kWhole},
      {"Avg", "Average return", [](const S& s) { return s.GetKickRetAve(); }, "##.0"},
      {"Lng", "Longest return", [](const S& s) -> double { return s.iLongKickRet; }, kWhole},
      {"PRet", "Punt returns", [](const S& s) -> double { return s.iPuntReturns; }, kWhole},
      {"Avg", "Average return", [](const S& s) { return s.GetPuntRetAve(); }, "##.0"},
      {"Lng", "longest return", [](const S& s) -> double { return s.iLongPuntRet; }, kWhole},
      {"TD", "Touchdowns", [](const S& s) -> double { return s.iPuntRetTDs + s.iKORetTDs; }, kWhole}}},
    {{{"Tack", "Total tackles", [](const S& s) { return s.GetDefTotalTackles(); }, kPlain},
      {"Solo", "Solo tackles", [](const S& s) -> double { return s.iDefSoloTackles; }, kPlain},
      {"Sack", "Sacks", [](const S& s) -> double { return s.iDefSacks; }, kPlain},
      {"Stf", "Stuffs", [](const S& s) -> double { return s.iDefStuffs; }, kWhole},
      {"Hur", "QB hurries", [](const S& s) -> double { return s.iDefQBHurrys; }, kWhole},
      {"FF", "Forced fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }, kWhole},
      {"PD", "Passes defensed", [](const S& s) -> double { return s.iDefPassDefenses; }, kWhole}}},
    {{{"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }, kWhole},
      {"Yds", "Interception return yards", [](const S& s) -> double { return s.iDefIntYards; }, kWhole},
      {"Avg", "Average interception return", [](const S& s) { return s.GetDefYardsPerInt(); }, kPlain},
      {"Fum", "Fumble recoveries", [](const S& s) -> double { return s.iDefRecFumbles; }, kWhole},
      {"Yds", "Fumble return yards", [](const S& s) -> double { return s.iDefRecFumbleYards; }, kWhole},
      {"Avg", "Average fumble return", [](const S& s) { return s.GetDefYardsPerFumble(); }, kPlain},
      {"TD", "Defensive touchdowns", [](const S& s) -> double { return s.iDefTDs; }, kWhole}}},
}};
// clang-format on

const TransferStatColumn kNoTransferColumn{};

} // namespace

// Category and column both count from 1. Row 0 of the table is a blank filler, so the category
// indexes it directly, while the column is shifted down by one: category 1, column 3 reads [1][2],
// the completion percentage. The reference points into constant data that lasts as long as the
// program, so a caller may keep it.
const TransferStatColumn& GetTransferStatColumn(std::int16_t iCategory, std::int16_t iColumn) {
    // The range is tested before the casts below, because a negative number cast to size_t would
    // become a huge index. Callers need no test of their own: they get a blank column and
    // recognise it by its null fnValue.
    if (iCategory < 1 || iCategory > 9 || iColumn < 1 || iColumn > 7) return kNoTransferColumn;
    return kTransferColumns[static_cast<std::size_t>(iCategory)][static_cast<std::size_t>(iColumn - 1)];
}

// Reads the statistic through the column's function, then lets the pattern pick one of three ways
// to print it.
std::string FormatTransferStat(const TransferStatColumn& column, const clsPlayerSeasonStats& oStats) {
    // Blank columns, such as the sixth and seventh of the blocking and place-kicking categories,
    // give empty text. Calling their null function would crash.
    if (!column.fnValue) return {};
    const double d = column.fnValue(oStats);
    // The null test has to stay ahead of the next line, which reads the pattern's first character.
    if (!column.sPattern) return platform::FormatNumber(platform::RoundHalfEven(d), 0);
    if (*column.sPattern == '\0') return platform::FormatNumber(d);
    return platform::FormatPattern(d, column.sPattern);
}

// Sorts the ids in place. The list counts from 1 and slot 0 holds no candidate. Screen columns 1
// to 3 are not statistics, so column 4 maps to the category's first statistic and column 10 to its
// seventh; anything outside that range falls on the blank column.
void SortTransferStats(std::int16_t iColumn, std::int16_t iCategory, std::vector<std::int32_t>& alIds,
                       std::int16_t iCount, std::int16_t iDirection) {
    // An empty list has no slot 0 either, and size() - 1 below would wrap around to a huge number.
    if (alIds.empty()) return;
    // Keeps the count within the slots that exist: a list of 21 elements holds at most 20
    // candidates, so a count of 30 becomes 20, and a negative count becomes 0.
    const std::int16_t n = std::max<std::int16_t>(
        0, std::min<std::int16_t>(iCount, static_cast<std::int16_t>(alIds.size() - 1)));
    // One element longer than the count, so that an entry and its id share the same index from 1
    // up.
    std::vector<SortEntry> entries(static_cast<std::size_t>(n) + 1);
    for (std::int16_t i = 1; i <= n; ++i) entries[static_cast<std::size_t>(i)].lId = alIds[static_cast<std::size_t>(i)];

    // The name, position and year columns, and the empty ones, hold no
    // statistic: every candidate scores 0 and the list stands as it was.
    const TransferStatColumn& column = GetTransferStatColumn(iCategory, static_cast<std::int16_t>(iColumn - 3));
    // The season table is opened only when there is a statistic to read from it.
    if (column.fnValue) {
        clsPlayerSeasonStats oTable;
        // The season wanted is the one before the configured start year, so a start year of 2005
        // opens 2004.
        oTable.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);
        for (std::int16_t i = 1; i <= n; ++i) {
            auto& e = entries[static_cast<std::size_t>(i)];
            // A new line for each candidate. One with no record last season is scored from this
            // untouched line and not from the numbers of the candidate before him.
            clsPlayerSeasonStats oLine;
            if (oTable.FindPlayerRecord(e.lId)) {
                oTable.LoadAllStats();
                oLine = oTable;
            }
            // Runs whether or not a record was found, so each candidate gets a score.
            e.dScore = column.fnValue(oLine);
        }
        oTable.CloseRecordset();
    }
    // The first click puts the best first: the fewest where fewer is better.
    const bool bLowestFirst = (iDirection == 1) == column.bLowFirst;
    // With direction 1, interceptions give true == true and pass 1, lowest first, while passing
    // yards give true == false and pass 0. Any other direction turns both around.
    modRosterAI::SortIdsByScore(entries, n, static_cast<std::int16_t>(bLowestFirst ? 1 : 0));
    // Clears the whole list, slot 0 included, before the sorted ids go back. The entries already
    // hold the ids from 1 to n; any id beyond n is dropped and its slot stays 0.
    std::fill(alIds.begin(), alIds.end(), 0);
    for (std::int16_t i = 1; i <= n; ++i) alIds[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i)].lId;
}

} // namespace modStatSupport
