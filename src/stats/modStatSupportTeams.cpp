// The team statistic rankings: the ten team categories, each column's caption,
// the value it shows and orders on, and the ranking of the teams by one column.
// Everything is read from the season totals in memory.
#include "stats/modStatSupport.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <array>
#include <string_view>

namespace modStatSupport {

namespace {

using TS = clsTeamStats;

// Where a column's figure comes from: the team's own totals, what its
// opponents did against it, or a figure of the team as a whole.
enum class eSide : std::uint8_t { Own, Opp, Team };

// Rows of the table fill these fields by position and may leave out the tail. A row that needs
// bHighFirst false must therefore write nullptr for fnTeam first, as "Ret" under Kicking does.
struct TeamColumnDef {
    const char* sCaption = "";
    const char* sTip = "";
    // Empty marks a slot that no row fills; such a slot has no cell text and scores 0.
    eTeamFormat eFormat = eTeamFormat::Empty;
    eSide eFrom = eSide::Own;
    // Plain function pointers, to which the capture-free lambdas of the table convert. Own and Opp
    // columns use fnStats and Team columns use fnTeam; ShownValue looks only at the one that eFrom
    // calls for.
    double (*fnStats)(const TS&) = nullptr;
    double (*fnTeam)(const clsTeam&) = nullptr;
    // The column's own best order, with true putting the highest figure on top. GetTeamStatLeaders
    // starts from it, and direction 2 turns it round.
    bool bHighFirst = true;
};

struct TeamCategoryDef {
    std::string_view sName;
    std::array<TeamColumnDef, kTeamStatColumns + 1> aColumns; // slot 0 unused
};

constexpr auto Whole = eTeamFormat::Integer;
constexpr auto P1 = eTeamFormat::OneDecimal;
constexpr auto P2 = eTeamFormat::TwoDecimals;
constexpr auto Pct = eTeamFormat::Percent;
// Shorthand for the order flags: H is highest first, L is lowest first. In the shared lists the
// first flag is the offence's and the second the defence's.
constexpr bool H = true;
constexpr bool L = false;

double ScoringGames(const clsTeam& t) { return t.TeamStanding()->GetTotalGames(); }

// Points per game as the scoring columns order on it: to two decimals, 0 without games.
double PerGame(const clsTeam& t, double dPoints) {
    const double dGames = ScoringGames(t);
    // The guard avoids dividing by zero before the first game. 100 points in 3 games order as
    // 33.33, and teams whose averages round alike tie.
    return dGames < 1 ? 0 : platform::RoundTo(dPoints / dGames, 2);
}

// A category's column as the offence sees it and as the defence does: the
// same figure, read from the other side's totals, with its own best order.
struct SharedColumn {
    const char* sCaption;
    const char* sTip;
    eTeamFormat eFormat;
    double (*fnStats)(const TS&);
    // Two flags are needed because one figure can be good on one side and bad on the other: for
    // "Sack" a low count is best for the offence and a high one for the defence.
    bool bOffenseHigh, bDefenseHigh;
};

// Spreads a shared list over one category. N must not exceed kTeamStatColumns, or the writes would
// run past the array. Columns beyond N stay Empty, as those after column 10 do in the rushing
// categories.
template <std::size_t N>
TeamCategoryDef SidedCategory(std::string_view sName, const std::array<SharedColumn, N>& cols, bool bDefense) {
    TeamCategoryDef cat{sName, {}};
    for (std::size_t i = 0; i < N; ++i) {
        const auto& c = cols[i];
        // Columns count from 1, so entry 0 goes to slot 1: "Att" of kRushing is column 1 in both
        // rushing categories. Only the side read and the order depend on bDefense; the getter is
        // the same.
        cat.aColumns[i + 1] = {c.sCaption, c.sTip, c.eFormat, bDefense ? eSide::Opp : eSide::Own, c.fnStats, nullptr,
                               bDefense ? c.bDefenseHigh : c.bOffenseHigh};
    }
    return cat;
}

// clang-format off
const std::array<SharedColumn, 14> kTotal{{
    {"Ply", "Plays", Whole, [](const TS& s) -> double { return s.GetTotalPlays(); }, H, L},
    {"Y/G", "Yards per game", P1, [](const TS& s) { return s.GetYardsPerGame(); }, H, L},
    {"Y/Ply", "Yards per play", P1, [](const TS& s) { return s.GetAveragePerPlay(); }, H, L},
    {"FD/G", "First downs per game", P1, [](const TS& s) { return s.GetFirstDownsPerGame(); }, H, L},
    {"3rdM", "Third downs converted", Whole, [](const TS& s) -> double { return s.ThirdDownConv; }, H, L},
    {"3rdA", "Third downs attempted", Whole, [](const TS& s) -> double { return s.ThirdDownAtt; }, H, H},
    {"3rd%", "Third down %", Pct, [](const TS& s) { return s.GetThirdDownPercent(); }, H, L},
    {"RZM", "Red zone convertions", Whole, [](const TS& s) -> double { return s.RedzoneConv; }, H, L},
    {"RZA", "Red zone attempts", Whole, [](const TS& s) -> double { return s.RedzoneAtt; }, H, H},
    {"RZ%", "Red zone %", Pct, [](const TS& s) { return s.GetRedZonePercent(); }, H, L},
    {"Pen", "Penalties", Whole, [](const TS& s) -> double { return s.TotalPenalties; }, L, H},
    {"PYds", "Penalty yards", Whole, [](const TS& s) -> double { return s.TotalPenaltyYards; }, L, H},
    {"4th%", "Fourth down %", Pct, [](const TS& s) { return s.GetFourthDownPercent(); }, H, L},
    {"ToP", "Time of possession", eTeamFormat::Clock,
     [](const TS& s) { return s.Games < 1 ? 0.0 : static_cast<double>(s.TimeofPos) / s.Games; }, H, L},
}};

// The place in the list is the column number, so inserting a row renumbers those after it for
// passing offence and passing defence alike. Read from the opponents' totals, "Int" counts the
// passes they had intercepted, hence highest first for the defence.
const std::array<SharedColumn, 14> kPassing{{
    {"Att", "Passing attempts", Whole, [](const TS& s) -> double { return s.TotalPassAttempts; }, H, L},
    {"Att/G", "Attempt per game", P1, [](const TS& s) { return s.GetPassingAttPerGame(); }, H, L},
    {"Cmp", "Completions", Whole, [](const TS& s) -> double { return s.TotalPassCompletions; }, H, L},
    {"Cmp%", "Completion %", Pct, [](const TS& s) { return s.GetCompletionPercent(); }, H, L},
    {"Yds", "Passing yards", Whole, [](const TS& s) -> double { return s.NetYardsPassing; }, H, L},
    {"Y/G", "Pass yards per game", P1, [](const TS& s) { return s.GetPassingYardsPerGame(); }, H, L},
    {"FDs", "Passing first downs", Whole, [](const TS& s) -> double { return s.FDPass; }, H, L},
    {"Y/Att", "Yards per attempt", P1, [](const TS& s) { return s.GetYardsPerPass(); }, H, L},
    {"TDs", "Touchdowns", Whole, [](const TS& s) -> double { return s.PassingTds; }, H, L},
    {"Int", "Interceptions", Whole, [](const TS& s) -> double { return s.TotalHadIntercepted; }, L, H},
    {"Pan", "Pancakes", Whole, [](const TS& s) -> double { return s.Pancakes; }, H, L},
    {"Drp", "WR drops", Whole, [](const TS& s) -> double { return s.Drops; }, L, H},
    {"Sack", "Sacks", Whole, [](const TS& s) -> double { return s.TotalSacked; }, L, H},
    {"YdsL", "Sack yards lost", Whole, [](const TS& s) -> double { return s.TotalYardsLost; }, L, H},
}};

const std::array<SharedColumn, 10> kRushing{{
    {"Att", "Rushing attempts", Whole, [](const TS& s) -> double { return s.TotalRushes; }, H, L},
    {"Att/G", "Attempt per game", P1, [](const TS& s) { return s.GetRushingAttPerGame(); }, H, L},
    {"Yds", "Rushing yards", Whole, [](const TS& s) -> double { return s.NetYardsRushing; }, H, L},
    {"YPC", "Yards per carry", P2, [](const TS& s) { return s.GetAveragePerRush(); }, H, L},
    {"Y/G", "Yards per game", P1, [](const TS& s) { return s.GetRushingYardsPerGame(); }, H, L},
    {"FDs", "Rushing first downs", Whole, [](const TS& s) -> double { return s.FDRun; }, H, L},
    {"TDs", "Touchdowns", Whole, [](const TS& s) -> double { return s.RushingTds; }, H, L},
    {"KRB", "Key run blocks", Whole, [](const TS& s) -> double { return s.KRB; }, H, L},
    {"Fum", "Fumbles", Whole, [](const TS& s) -> double { return s.TotalFumbles; }, L, H},
    {"FLost", "Fumbles lost", Whole, [](const TS& s) -> double { return s.TotalFumblesLost; }, L, H},
}};

// The row index is the category number, 1 to 10, with an empty row 0. The table must stand after
// the three shared lists, since SidedCategory reads them while it is built and constants in one
// source file are initialised in the order they are declared.
const std::array<TeamCategoryDef, kTeamCategories + 1> kTeamCategoriesTable{{
    {},
    SidedCategory("Total Offense", kTotal, false),
    SidedCategory("Passing Offense", kPassing, false),
    SidedCategory("Rushing Offense", kRushing, false),
    SidedCategory("Total Defense", kTotal, true),
    SidedCategory("Passing Defense", kPassing, true),
    SidedCategory("Rushing Defense", kRushing, true),
    {"Kicking", {{{},
        {"FGM", "Field goals made", Whole, eSide::Own, [](const TS& s) -> double { return s.FGConv; }},
        {"FGA", "Field goals attempted", Whole, eSide::Own, [](const TS& s) -> double { return s.FGAtt; }},
        {"FG%", "Field goal %", Pct, eSide::Own, [](const TS& s) { return s.GetFGPercent(); }},
        {"XPM", "Extra points made", Whole, eSide::Own, [](const TS& s) -> double { return s.ExtraPointsConv; }},
        {"XPA", "Extra points attempted", Whole, eSide::Own, [](const TS& s) -> double { return s.ExtraPointsAtt; }},
        {"XP%", "Extra point %", Pct, eSide::Own, [](const TS& s) { return s.GetXPPercent(); }},
        {"Pts", "Total kicking points", Whole, eSide::Own, [](const TS& s) -> double { return s.GetTotalKickingPoints(); }},
        {"Punt", "Punts", Whole, eSide::Own, [](const TS& s) -> double { return s.TotalPunts; }},
        {"Ave", "Punt average", P1, eSide::Own, [](const TS& s) { return s.GetPuntAverage(); }},
        {"Net", "Punt net average", P1, eSide::Own, [](const TS& s) { return s.GetNetAverage(); }},
        {"Ret", "Returns", Whole, eSide::Opp, [](const TS& s) -> double { return s.TotalPuntReturns; }, nullptr, L},
        {"PRTD", "Punt return touchdowns", Whole, eSide::Opp, [](const TS& s) -> double { return s.PRTDs; }, nullptr, L},
        {"KRTD", "Kick return touchdowns", Whole, eSide::Opp, [](const TS& s) -> double { return s.KRTDs; }, nullptr, L},
    }}},
    {"Returns", {{{},
        {"PRet", "Punt Returns", Whole, eSide::Own, [](const TS& s) -> double { return s.TotalPuntReturns; }},
        {"Avg", "Punt Return Average", P1, eSide::Own, [](const TS& s) { return s.GetPuntRetAverage(); }},
        {"TDs", "Punt Return Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.PRTDs; }},
        {"KRet", "Kick Returns", Whole, eSide::Own, [](const TS& s) -> double { return s.TotalKickReturns; }},
        {"Avg", "Kick Return Average", P1, eSide::Own, [](const TS& s) { return s.GetKickRetAverage(); }},
        {"TDs", "Kick Return Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.KRTDs; }},
        {"IntR", "Interceptions", Whole, eSide::Own, [](const TS& s) -> double { return s.TotalIntReturns; }},
        {"AVG", "Int Return Average", P1, eSide::Own, [](const TS& s) { return s.GetIntRetAverage(); }},
        {"TDs", "Int Return Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.DefTDs; }},
    }}},
    {"Turnover Margin", {{{},
        {"TA", "Total Takeaways", Whole, eSide::Opp,
         [](const TS& s) -> double { return s.TotalFumblesLost + s.TotalHadIntercepted; }},
        {"Int", "Total Interceptions", Whole, eSide::Opp, [](const TS& s) -> double { return s.TotalHadIntercepted; }},
        {"Fum", "Total Fumbles Recovered", Whole, eSide::Opp, [](const TS& s) -> double { return s.TotalFumblesLost; }},
        {"GA", "Total Giveaways", Whole, eSide::Own,
         [](const TS& s) -> double { return s.TotalFumblesLost + s.TotalHadIntercepted; }},
        {"Int", "Total Interceptions thrown", Whole, eSide::Own,
         [](const TS& s) -> double { return s.TotalHadIntercepted; }},
        {"Fum", "Total Fumbles Lost", Whole, eSide::Own, [](const TS& s) -> double { return s.TotalFumblesLost; }},
        {"Net", "Difference", eTeamFormat::Margin, eSide::Team, nullptr,
         [](const clsTeam& t) -> double { return std::stoi(t.GetTurnoverMargin()); }},
    }}},
    {"Scoring", {{{},
        {"Pts/G", "Points Per Game", eTeamFormat::PerGame, eSide::Team, nullptr,
         [](const clsTeam& t) { return PerGame(t, t.TeamStanding()->PtsFor); }},
        {"TDs", "Total Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.GetTotalTouchdowns(); }},
        {"Run", "Rushing Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.RushingTds; }},
        {"Pass", "Passing Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.PassingTds; }},
        {"PR", "Punt Return Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.PRTDs; }},
        {"KR", "Kick Return Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.KRTDs; }},
        {"Def", "Defensive Touchdowns", Whole, eSide::Own, [](const TS& s) -> double { return s.DefTDs; }},
        {"PAT", "Extra Points", Whole, eSide::Own, [](const TS& s) -> double { return s.ExtraPointsConv; }},
        {"FG", "Field Goals", Whole, eSide::Own, [](const TS& s) -> double { return s.FGConv; }},
        {"PA/G", "Points Allowed Per Game", eTeamFormat::PerGame, eSide::Team, nullptr,
         [](const clsTeam& t) { return PerGame(t, t.TeamStanding()->PtsAllowed); }, L},
        {"TDsA", "Total Touchdowns Allowed", Whole, eSide::Opp,
         [](const TS& s) -> double { return s.GetTotalTouchdowns(); }, nullptr, L},
        {"RunA", "Rushing Touchdowns Allowed", Whole, eSide::Opp, [](const TS& s) -> double { return s.RushingTds; },
         nullptr, L},
        {"PassA", "Passing Touchdowns Allowed", Whole, eSide::Opp, [](const TS& s) -> double { return s.PassingTds; },
         nullptr, L},
        {"Diff", "Point Differential", eTeamFormat::PerGame, eSide::Team, nullptr, [](const clsTeam& t) {
             const auto& r = *t.TeamStanding();
             // Negative for a team that was outscored: 200 points for and 226 against in 13 games
             // give -2.
             return PerGame(t, r.PtsFor - r.PtsAllowed);
         }},
    }}},
}};
// clang-format on

const TeamColumnDef kEmptyColumn{};

// The one way the lookups below reach a column. A category or column out of range yields the
// shared empty column instead of an error, so callers need not check first. The reference stays
// good because the table and the empty column both last as long as the program.
const TeamColumnDef& TeamColumn(std::int16_t iCategory, std::int16_t iColumn) {
    if (iCategory < 1 || iCategory > kTeamCategories || iColumn < 1 || iColumn > kTeamStatColumns)
        return kEmptyColumn;
    return kTeamCategoriesTable[static_cast<std::size_t>(iCategory)].aColumns[static_cast<std::size_t>(iColumn)];
}

// The value behind a cell, as shown (before its format).
double ShownValue(const TeamColumnDef& c, const clsTeam& t) {
    // Own and Opp run the same getter over different totals, which is how one definition serves
    // both offence and defence. A column without its getter gives 0 rather than a call through a
    // null pointer.
    switch (c.eFrom) {
    case eSide::Own:
        return c.fnStats ? c.fnStats(*t.TeamStats()) : 0;
    case eSide::Opp:
        return c.fnStats ? c.fnStats(*t.OppTeamStats()) : 0;
    case eSide::Team:
        return c.fnTeam ? c.fnTeam(t) : 0;
    }
    return 0;
}

} // namespace

// The match is exact, case included. The 0 for an unknown name is itself an invalid category, so
// passing it on leads to the empty column.
std::int16_t TeamCategoryIndex(const std::string& sCategory) {
    for (std::size_t i = 1; i < kTeamCategoriesTable.size(); ++i)
        if (kTeamCategoriesTable[i].sName == sCategory)
            return static_cast<std::int16_t>(i);
    return 0;
}

std::string TeamCategoryName(std::int16_t iCategory) {
    if (iCategory < 1 || iCategory > kTeamCategories)
        return {};
    return std::string(kTeamCategoriesTable[static_cast<std::size_t>(iCategory)].sName);
}

// An invalid pair gives empty texts, the Empty format and highest first, which are the defaults of
// TeamColumnDef.
TeamStatHeader GetTeamStatHeader(std::int16_t iCategory, std::int16_t iColumn) {
    const auto& c = TeamColumn(iCategory, iColumn);
    return {c.sCaption, c.sTip, c.eFormat, c.bHighFirst};
}

// The number the ranking orders on, which can be finer than the cell: percentages of 61.24 and
// 61.21 both show as 61.2 but still rank apart.
double GetTeamStatScore(std::int16_t iCategory, std::int16_t iColumn, const clsTeam& oTeam) {
    const auto& c = TeamColumn(iCategory, iColumn);
    if (c.eFormat == eTeamFormat::Empty)
        return 0;
    return ShownValue(c, oTeam);
}

std::string FormatPer(double dValue, const std::string& sPattern) {
    // Only an exact 100 takes the short form without a decimal; 99.5 still goes through the
    // pattern.
    return dValue == 100 ? "100" : platform::FormatPattern(dValue, sPattern);
}

std::string GetTeamStatCell(std::int16_t iCategory, std::int16_t iColumn, const clsTeam& oTeam) {
    const auto& c = TeamColumn(iCategory, iColumn);
    switch (c.eFormat) {
    case eTeamFormat::Empty:
        return {};
    case eTeamFormat::Integer:
        return platform::FormatNumber(ShownValue(c, oTeam), 0);
    case eTeamFormat::OneDecimal:
        return platform::FormatPattern(ShownValue(c, oTeam), "0.0");
    case eTeamFormat::TwoDecimals:
        return platform::FormatPattern(ShownValue(c, oTeam), "0.00");
    case eTeamFormat::Percent:
        return FormatPer(ShownValue(c, oTeam), "0.0");
    case eTeamFormat::Clock: {
        // The defence's categories show the opponents' time with the ball.
        const auto& s = c.eFrom == eSide::Opp ? *oTeam.OppTeamStats() : *oTeam.TeamStats();
        if (s.Games < 1)
            return "0:00";
        // The average per game is made whole before it is formatted: a total of 9000 over 5 games
        // passes on 1800.
        return modRandom::FormatClock(platform::CLng(static_cast<double>(s.TimeofPos) / s.Games));
    }
    case eTeamFormat::Margin:
        // The cell shows the team's own text, while the ordering score is that same text read by
        // std::stoi. It must therefore begin with a number, for which a leading sign is accepted.
        return oTeam.GetTurnoverMargin();
    case eTeamFormat::PerGame: {
        // Shown from the plain quotient; the order uses it cut to two decimals.
        const auto& r = *oTeam.TeamStanding();
        const double dGames = r.GetTotalGames();
        if (dGames < 1)
            return "0";
        // The points are picked by column number, which ties this line to the Scoring row: 1 is
        // "Pts/G", 10 is "PA/G", and the remaining PerGame column, 14, takes the difference.
        // Moving one of them in the table means changing these numbers as well.
        const double dPoints = iColumn == 1 ? r.PtsFor : iColumn == 10 ? r.PtsAllowed : r.PtsFor - r.PtsAllowed;
        // Formatting the ordering value instead would round twice: 271 points in 13 games are
        // 20.846 and show as 20.8, but 20.85 rounded again could come out as 20.9.
        return platform::FormatPattern(dPoints / dGames, "0.0");
    }
    }
    return {};
}

// Refills alIds with team ids from slot 1 on, in the column's best order unless reversed. Slot 0
// holds a 0 that iCount leaves out.
void GetTeamStatLeaders(std::int16_t iColumn, const std::string& sCategory, std::int16_t iDirection,
                        std::vector<std::int32_t>& alIds, std::int16_t& iCount, std::int16_t iConference) {
    // Cleared ahead of the early return, so a column below 1 leaves an empty list and not the
    // previous ranking.
    alIds.assign(1, 0);
    iCount = 0;
    if (iColumn < 1)
        return;
    const std::int16_t iCategory = TeamCategoryIndex(sCategory);
    // An unknown category does not stop the listing: its empty column counts as highest first and
    // scores each team 0.
    const bool bHighFirst = TeamColumn(iCategory, iColumn).bHighFirst;
    // Slot 0 is a filler, because the sort below is given a one-based list and a count that leaves
    // it out.
    std::vector<SortEntry> entries(1);
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        // A conference of 0 lets every team in.
        if (iConference != 0 && pTeam->iConference != iConference)
            continue;
        entries.push_back({pTeam->Id, GetTeamStatScore(iCategory, iColumn, *pTeam)});
    }
    // The inequality acts as an exclusive or: direction 2 turns the column's own order round and
    // other values keep it. For "PA/G", which is lowest first by default, direction 1 gives false
    // and direction 2 gives true.
    const bool bHighestFirst = (iDirection == 2) != bHighFirst;
    modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), bHighestFirst ? 0 : 1);
    for (std::size_t i = 1; i < entries.size(); ++i)
        alIds.push_back(entries[i].lId);
    iCount = static_cast<std::int16_t>(alIds.size() - 1);
}

} // namespace modStatSupport
