/*
 * Fills the award screen with two halves: the page of one individual award's winner, and an
 * all-team listing with player and coach honours. An opener sets live or archive mode, then
 * LoadPage fills the choice lists, resets the chosen indexes and loads both halves; later choices
 * reload only the half they touch, except a change of season, which reloads the page. PageSeason
 * and FromTables read the mode to settle which year is shown and whether memory or the database
 * answers, so the mode must be set before loading. A player's position code then picks the grid
 * columns and the wording of his line.
 */
#include "season/clsAwardWinnerModel.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/clsCoach.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "platform/Numbers.h"
#include "reports/modPlayerCard.h"
#include "season/clsRankingList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>
#include <optional>

namespace {

using S = clsPlayerSeasonStats;
using C = clsAwardWinnerModel::WinnerColumn;
// Not the same as leaving the pattern out: Format tests for a null pointer first and gives such
// columns no decimals, while D goes to FormatNumber without a decimal count.
constexpr const char* D = "";      // the plain number
constexpr const char* P1 = "#0.0"; // one decimal
constexpr const char* P0 = "0.0";

// clang-format off
// The columns more than one group shows.
const C kRecAtt{"At", "Receiving Attempts", [](const S& s) -> double { return s.iWRAttempts; }};
const C kRec{"Rec", "Receptions", [](const S& s) -> double { return s.iWRCatches; }};
const C kRecYds{"Yds", "Receiving Yards", [](const S& s) -> double { return s.iWRYardsReceiving; }};
const C kRecYac{"Yac", "Yards after Catch", [](const S& s) -> double { return s.iWRYAC; }};
const C kRecYpc{"Ypc", "Yards Per Catch", [](const S& s) { return s.GetWRYardsPerCatch(); }, P1};
const C kRecTd{"Td", "Receiving Touchdowns", [](const S& s) -> double { return s.iWRReceivingTDs; }};
const C kRecDrop{"Drp", "Dropped Passes", [](const S& s) -> double { return s.iWRDroppedPasses; }};
const C kRush{"Rush", "Rushing Attempts", [](const S& s) -> double { return s.iRBRushes; }};
// Reads the same count as kRush under the caption "At". The WR group shows it beside kRecAtt,
// which is also captioned "At", so only the tip tells the two columns apart.
const C kRushAt{"At", "Rushing Attempts", [](const S& s) -> double { return s.iRBRushes; }};
const C kRushYds{"Yds", "Rushing Yards", [](const S& s) -> double { return s.iRBRushingYards; }};
const C kRushYpc{"Ypc", "Yards Per Carry", [](const S& s) { return s.GetRBYardsPerCarry(); }, P1};
const C kRushYpg{"Ypg", "Yards Per Game", [](const S& s) { return s.GetRushYardsPerGame(); }, P1};
const C kRushTd{"Td", "Rushing Touchdowns", [](const S& s) -> double { return s.iRBRushingTDs; }};
const C kFumLost{"Flst", "Fumbles Lost", [](const S& s) -> double { return s.iRBFumblesLost; }};
const C kRunBlocks{"Krb", "Key Run Blocks", [](const S& s) -> double { return s.iOLRunBlocks; }};
const C kPancakes{"Pan", "Pancakes", [](const S& s) -> double { return s.iOLPancakes; }};
const C kSacksAllowed{"Sack", "Sacks Allowed", [](const S& s) -> double { return s.iOLSacksAllowed; }};
const C kHolding{"Hold", "Holding Penalties", [](const S& s) -> double { return s.iOLHoldingCalls; }};
const C kFalseStarts{"Fs", "False Starts", [](const S& s) -> double { return s.iOLFalseStarts; }};
const C kTackles{"Tack", "Total Tackles", [](const S& s) { return s.GetDefTotalTackles(); }, D};
const C kSolo{"Solo", "Solo Tackles", [](const S& s) { return s.iDefSoloTackles; }, D};
const C kAssisted{"Ast", "Assisted Tackles", [](const S& s) { return s.iDefAstTackles; }, D};
// Takes D, unlike the plain counts, because sacks can be shared: a figure such as 2.5 must not be
// forced to a whole number. The three tackle columns do the same.
const C kSacks{"Sack", "Sacks", [](const S& s) { return s.iDefSacks; }, D};
const C kPassDef{"Pd", "Passes Defensed", [](const S& s) -> double { return s.iDefPassDefenses; }};
const C kForcedFum{"FF", "Forced Fumbles", [](const S& s) -> double { return s.iDefForcedFumbles; }};
const C kFumRec{"FR", "Fumbles recovered", [](const S& s) -> double { return s.iDefRecFumbles; }};
const C kDefTd{"Td", "Defensive Touchdowns", [](const S& s) -> double { return s.iDefTDs; }};

// Columns 4 to 15 of each position group, in the order the groups are tried.
struct Group {
    // Codes are compared as exact text, case included. No code stands in two groups, so the order
    // does not affect the result today; a code added to a second group would still be answered by
    // the earlier one.
    std::vector<std::string> asPos;
    // A group with fewer than twelve figures is filled up with {} entries, as the line of OG, OT
    // and C is with seven. Those have no fnValue, so a reader must test it before calling.
    std::array<C, 12> aColumns;
};
// The shared columns are copied in here and must stay defined above this table, since objects at
// namespace scope in one source file are initialized in the order they are written. "Ret" is the
// code LoadIndividualPlayer sets for award 11, whatever position the winner plays.
const std::vector<Group> kGroups{
    {{"QB"}, {{
        {"At", "Passing Attempts", [](const S& s) -> double { return s.iQBAttempts; }},
        {"Cmp", "Completions", [](const S& s) -> double { return s.iQBCompletions; }},
        {"Cmp%", "Completion %", [](const S& s) { return s.GetQBComplPercent(); }, D},
        {"Yds", "Passing Yards", [](const S& s) -> double { return s.iQBYardsPassing; }},
        {"Y/at", "Yards Per Attempt", [](const S& s) { return s.GetQBYardsPerAttempt(); }, P1},
        {"Td", "Passing Touchdowns", [](const S& s) -> double { return s.iQBPassingTDs; }},
        {"Int", "Passing Interceptions", [](const S& s) -> double { return s.iQBPassingInts; }},
        {"Rat", "QB Rating", [](const S& s) { return s.GetQBRating(); }, P0},
        kRush,
        kRushYds,
        kRushYpc,
        kRushTd}}},
    {{"RB"}, {{
        kRush,
        kRushYds,
        kRushYpc,
        kRushYpg,
        kRushTd,
        kFumLost,
        kRecAtt,
        kRec,
        kRecYds,
        kRecYpc,
        kRecTd,
        {}}}},
    {{"FB"}, {{
        kRunBlocks,
        kRush,
        kRushYds,
        kRushYpc,
        kRushYpg,
        kRushTd,
        kFumLost,
        kRecAtt,
        kRec,
        kRecYds,
        kRecYpc,
        kRecTd}}},
    {{"WR"}, {{
        kRecAtt, kRec, kRecYds, kRecYac, kRecYpc, kRecTd, kRecDrop,
        kRushAt,
        kRushYds,
        kRushYpc,
        kRushTd,
        kFumLost}}},
    {{"TE"}, {{
        kRecAtt, kRec, kRecYds, kRecYac, kRecYpc, kRecTd, kRecDrop,
        kRunBlocks,
        kPancakes,
        kSacksAllowed,
        kHolding,
        kFalseStarts}}},
    {{"OG", "OT", "C"}, {{
        kRunBlocks,
        kPancakes,
        kSacksAllowed,
        kHolding,
        kFalseStarts,
        {}, {}, {}, {}, {}, {}, {}}}},
    {{"K"}, {{
        {"XPM", "Extra points made", [](const S& s) -> double { return s.iKXPM; }},
        {"XPA", "Extra point attempts", [](const S& s) -> double { return s.iKXPA; }},
        {"1-29M", "Field goals made (<30 yards)", [](const S& s) -> double { return s.iKFGM29; }},
        {"1-29A", "Field goal attempts (<30 yards)", [](const S& s) -> double { return s.iKFGA29; }},
        {"30-39M", "Field goals made (30-39 yards)", [](const S& s) -> double { return s.iKFGM39; }},
        {"30-39A", "Field goal attempts (30-39 yards)", [](const S& s) -> double { return s.iKFGA39; }},
        {"40-49M", "Field goals made (40-49 yards)", [](const S& s) -> double { return s.iKFGM49; }},
        {"40-49A", "Field goal attempts (40-49 yards)", [](const S& s) -> double { return s.iKFGA49; }},
        {"50+M", "Field goals made (50+ yards)", [](const S& s) -> double { return s.iKFGM50; }},
        {"50+A", "Field goal attempts (50+ yards)", [](const S& s) -> double { return s.iKFGA50; }},
        {"TFGM", "Total field goals made", [](const S& s) -> double { return s.GetTotalFGM(); }},
        {"TFGA", "Total field goal attempts", [](const S& s) -> double { return s.GetTotalFGA(); }}}}},
    {{"P"}, {{
        {"Att", "Punt attempts", [](const S& s) -> double { return s.iPNPunts; }},
        {"Yds", "Total punt yards", [](const S& s) -> double { return s.iPNYards; }},
        {"Avg", "Gross average punt", [](const S& s) { return s.GetPuntingAve(); }, D},
        {"Net", "Net average punt", [](const S& s) { return s.GetNetPuntingAve(); }, D},
        {"TB", "Touchbacks", [](const S& s) -> double { return s.iPNTB; }},
        {"I20", "Inside the 20", [](const S& s) -> double { return s.iPNIn20; }},
        {"Lng", "Longest punt", [](const S& s) -> double { return s.iPNLG; }},
        {"Blk", "Punts blocked", [](const S& s) -> double { return s.iPNBlocked; }},
        {}, {}, {}, {}}}},
    {{"DE", "DT", "ILB", "OLB"}, {{
        kTackles, kSolo, kAssisted, kSacks,
        {"Stuf", "Stuffs", [](const S& s) -> double { return s.iDefStuffs; }},
        {"Hur", "QB Hurries", [](const S& s) -> double { return s.iDefQBHurrys; }},
        {"Dp", "Deflected Passes", [](const S& s) -> double { return s.iDefDeflectedPasses; }},
        kForcedFum,
        kFumRec,
        kPassDef,
        {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }},
        kDefTd}}},
    {{"CB", "FS", "SS"}, {{
        kTackles, kSolo, kAssisted, kSacks,
        kPassDef,
        kForcedFum,
        kFumRec,
        {"Int", "Interceptions", [](const S& s) -> double { return s.iDefInts; }},
        {"Yds", "Int Return Yards", [](const S& s) -> double { return s.iDefIntYards; }},
        {"Avg", "Average Int Return", [](const S& s) { return s.GetDefYardsPerInt(); }, P1},
        kDefTd,
        {}}}},
    {{"Ret"}, {{
        {"Ret", "Kickoff Returns", [](const S& s) -> double { return s.iKickoffReturns; }},
        {"Yds", "Kick Return Yards", [](const S& s) -> double { return s.iKickoffRetYards; }},
        {"Avg", "Average Kick Return", [](const S& s) { return s.GetKickRetAve(); }, D},
        {"Lg", "Longest Kick Return", [](const S& s) -> double { return s.iLongKickRet; }},
        {"Td", "KR Touchdowns", [](const S& s) -> double { return s.iKORetTDs; }},
        {"Ret", "Punt Returns", [](const S& s) -> double { return s.iPuntReturns; }},
        {"Yds", "Punt Return Yards", [](const S& s) -> double { return s.iPuntRetYards; }},
        {"Avg", "Average Punt Return", [](const S& s) { return s.GetPuntRetAve(); }, D},
        {"Lg", "Longest Punt Return", [](const S& s) -> double { return s.iLongPuntRet; }},
        {"Fc", "Fair Catches", [](const S& s) -> double { return s.iPuntFC; }},
        {"Td", "PR Touchdowns", [](const S& s) -> double { return s.iPuntRetTDs; }},
        {}}}},
};
// clang-format on

const C kBlankWinnerColumn{};

// The result points into kGroups, which lasts as long as the program, so a caller may hold it and
// must not free it. Null means that no group lists the code, which is also the answer for the
// empty text PosText gives when the position is unknown.
const Group* FindGroup(const std::string& sPos) {
    for (const auto& g : kGroups)
        for (const auto& s : g.asPos)
            if (s == sPos)
                return &g;
    return nullptr;
}

// The column must have an fnValue; a blank filler column may not be passed. A count of 12 without
// a pattern comes out as "12", while an average of 4.56 under P1 comes out as "4.6".
std::string Format(const C& c, const S& s) {
    const double d = c.fnValue(s);
    if (!c.sPattern)
        return platform::FormatNumber(d, 0);
    // Reading the first character relies on the null test above, so the two tests cannot change
    // places.
    if (*c.sPattern == '\0')
        return platform::FormatNumber(d);
    return platform::FormatPattern(d, c.sPattern);
}

// The winner of each award: the Awards column after the row's year and id.
constexpr const char* kAwardColumns[] = {"",         "QBAward",  "RBAward", "WRAward", "TEAward",
                                         "OLAward",  "DLAward",  "LBAward", "DBAward", "KAward",
                                         "PAward",   "RetAward", "POY",     "DEFPOY"};

// The all-team places: offence and defence, slots 1 to 12.
struct Place {
    // Captions may repeat, as both offensive tackles share one; sColumn is what tells such places
    // apart.
    const char* sCaption;
    // Column of AwardTeam holding the player id for this place. LoadAwardTeam looks the value up
    // by this text, so it has to match the table.
    const char* sColumn;
};
// The position in the array fixes the slot: entry n - 1 fills slot n, so OT1, the seventh entry,
// lands in slot 7. LoadAwardTeam reads twelve entries from whichever array it picks, so both must
// keep that length.
constexpr Place kOffense[] = {{"Quarterback:", "QB"},        {"Running back:", "RB"},      {"Fullback:", "FB"},
                              {"Wide receiver:", "WR1"},     {"Wide receiver:", "WR2"},    {"Tight end:", "TE"},
                              {"Offensive tackle:", "OT1"},  {"Offensive tackle:", "OT2"}, {"Offensive guard:", "OG1"},
                              {"Offensive guard:", "OG2"},   {"Center:", "C"},             {"Kicker:", "K"}};
constexpr Place kDefense[] = {{"Defensive end:", "DE1"},     {"Defensive end:", "DE2"},   {"Defensive tackle:", "DT1"},
                              {"Defensive tackle:", "DT2"},  {"Linebacker:", "ILB"},      {"Linebacker:", "OLB1"},
                              {"Linebacker:", "OLB2"},       {"Cornerback:", "CB1"},      {"Cornerback:", "CB2"},
                              {"Free safety:", "FS"},        {"Strong safety:", "SS"},    {"Punter:", "P"}};

// The order carries meaning, because LoadAwardTeam works out side and team number from the index
// alone: offence at even indexes, defence at odd ones, and each pair one team further down.
constexpr const char* kKinds[] = {"First team offense",  "First team defense", "Second team offense",
                                  "Second team defense", "Third team offense", "Third team defense"};

// Each season has its own table, so 2030 gives "PlayerStats2030". The name is joined into the SQL
// text because a ? parameter can stand for a value but not for a table.
std::string SeasonTable(std::int16_t iSeason) { return "PlayerStats" + std::to_string(iSeason); }

// The player's line of the season; nothing without the table or his row.
std::optional<S> SeasonLine(std::int32_t lId, std::int16_t iSeason) {
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = SeasonTable(iSeason);
    // The id is tested first, so an empty place costs no database call. The table test comes
    // before the query because a season may have no table yet, and that counts as having no line.
    if (lId <= 0 || !db.TableExists(sTable))
        return std::nullopt;
    const auto row =
        db.QueryRow("Select * from " + sTable + " where PlayerId = ?", {platform::DbValue(static_cast<long long>(lId))});
    if (!row)
        return std::nullopt;
    S s;
    s.LoadRecordsetStats(*row, 1); // the games and starts too
    return s;
}

// Zero or below stands for no known position and never reaches GetPosAbbr. The empty text that
// results matches no column group.
std::string PosText(std::int16_t iPos) { return iPos > 0 ? modRanking::GetPosAbbr(iPos) : std::string(); }

// The abbreviation comes from the teams in memory even when an archived season is shown. An
// unknown team gives empty text, which ShowPlayer takes as the sign to leave out the comma as
// well.
std::string TeamAbbr(std::int16_t iTeam) {
    const auto pTeam = iTeam > 0 ? modGlobals::g_oTeams->ItemById(iTeam) : nullptr;
    return pTeam ? pTeam->GetTeamAbbr() : std::string();
}

} // namespace

// --- Tables ---

const clsAwardWinnerModel::WinnerColumn& clsAwardWinnerModel::GetWinnerColumn(const std::string& sPos,
                                                                               std::int16_t iColumn) {
    const Group* g = FindGroup(sPos);
    // Grid column 4 is entry 0 of the group and column 15 is entry 11. Other numbers, and codes
    // without a group, get the shared blank column instead of an error, so the returned reference
    // is valid in each case.
    if (!g || iColumn < 4 || iColumn > 15)
        return kBlankWinnerColumn;
    return g->aColumns[static_cast<std::size_t>(iColumn - 4)];
}

// GetWinnerColumn answers an unknown code and a filler entry with equally blank columns, so a
// caller that has to tell the two apart asks here first.
bool clsAwardWinnerModel::HasWinnerColumns(const std::string& sPos) { return FindGroup(sPos) != nullptr; }

// The range test must agree with the length of kAwardColumns: ids 1 to 13 are indexes into it, and
// entry 0 only keeps id and index equal. LoadIndividualPlayer joins the result into its SQL, so
// the name comes from this fixed table and not from the database.
const char* clsAwardWinnerModel::AwardColumn(std::int16_t iAward) {
    return iAward >= 1 && iAward <= 13 ? kAwardColumns[iAward] : "";
}

// The wording follows sPos alone, not which figures are filled, so a line with a code from another
// group reads as that group's. The codes are tested from the top and the first match returns.
std::string clsAwardWinnerModel::StatsLine(const S& s, const std::string& sPos) {
    using platform::FormatNumber;
    auto in = [&](std::initializer_list<const char*> list) {
        for (const char* p : list)
            if (sPos == p)
                return true;
        return false;
    };
    auto W = [](double d) { return FormatNumber(d, 0); };
    auto Dn = [](double d) { return FormatNumber(d); };
    auto Th = [](double d) { return platform::FormatPattern(d, "#,#00"); };
    // Touchdowns are passing and rushing together, and the last part depends on rushing yards: 20
    // passing and 5 rushing touchdowns with 8 interceptions give "25-8 td/int", followed by "301
    // ru" at 301 rushing yards but by the passer rating at 300.
    if (in({"QB"}))
        return Th(s.iQBYardsPassing) + " yds, " + W(s.iQBPassingTDs + s.iRBRushingTDs) + "-" + W(s.iQBPassingInts) +
               " td/int, " + (s.iRBRushingYards > 300 ? W(s.iRBRushingYards) + " ru" : Dn(s.GetQBRating()) + " rat");
    // Rushing and receiving touchdowns are added, so 8 and 3 read as "11 td". The TE and WR line
    // uses the same sum, although its yards are receiving yards only.
    if (in({"FB", "RB"}))
        return Th(s.iRBRushingYards) + " yds, " + Dn(s.GetRBYardsPerCarry()) + " ypc, " +
               W(s.iRBRushingTDs + s.iWRReceivingTDs) + " td";
    if (in({"TE", "WR"}))
        return W(s.iWRCatches) + " rec, " + Th(s.iWRYardsReceiving) + " yds, " +
               W(s.iWRReceivingTDs + s.iRBRushingTDs) + " td";
    if (in({"OG", "OT", "C"}))
        return W(s.iOLRunBlocks) + " rblk, " + W(s.iOLPancakes) + " pan, " + W(s.iOLSacksAllowed) + " sa";
    if (in({"DT", "DE", "ILB", "OLB"}))
        return Dn(s.GetDefTotalTackles()) + " tak, " + Dn(s.iDefSacks) + " sak, " + W(s.iDefStuffs) + " stf, " +
               W(s.iDefInts) + " int";
    if (in({"SS", "CB", "FS"}))
        return Dn(s.GetDefTotalTackles()) + " tak, " + Dn(s.iDefSacks) + " sak, " + W(s.iDefPassDefenses) + " pd, " +
               W(s.iDefInts) + " int";
    if (in({"K"}))
        return W(s.GetTotalFGM()) + "-" + W(s.GetTotalFGA()) + " FG, " + W(s.iKXPM) + "-" + W(s.iKXPA) + "xp, " +
               W(s.iKFGLong) + " lg";
    // Reached by P and by any code not matched above, the empty one included, since there is no
    // test for punters.
    return Dn(s.GetPuntingAve()) + ", " + Dn(s.GetNetPuntingAve()) + " net, " + W(s.iPNLG) + " lg, " + W(s.iPNIn20) +
           " in20";
}

// --- Openers and choices ---

std::int16_t clsAwardWinnerModel::PageSeason() const {
    // m_iPageSeason counts only in the archive. The live page ignores it, which is why
    // LoadAwardInfo can pass 0 to LoadPage.
    if (m_bArchive)
        return m_iPageSeason;
    const auto& cfg = *modGlobals::g_oConfig;
    // In the Offseason the calendar year is already that of the coming season: with iYear at 2031
    // the awards shown are those of 2030. In any other stage the year is used as it is.
    return static_cast<std::int16_t>(cfg.GetStage() == "Offseason" ? cfg.iYear - 1 : cfg.iYear);
}

// A season already played is read from its own tables: in the archive, and
// in the Offseason, when the league in memory has moved on (schools, records
// and ranks are the coming season's, and graduates have left).
bool clsAwardWinnerModel::FromTables() const {
    return m_bArchive || modGlobals::g_oConfig->GetStage() == "Offseason";
}

void clsAwardWinnerModel::LoadAwardInfo() {
    // Set before LoadPage, because PageSeason and FromTables read it during the load. Without
    // this, a model used for the archive earlier would go on reading the archived season.
    m_bArchive = false;
    m_seasons.clear();
    m_iSeasonIndex = -1;
    LoadPage(0);
}

void clsAwardWinnerModel::LoadArchiveAwardInfo() {
    m_bArchive = true;
    const auto& cfg = *modGlobals::g_oConfig;
    m_seasons.clear();
    // Both ends are included: a career begun in 2028 and now in 2030 lists three seasons. The
    // newest stands last, so the index set below is 2 in that case and matches the year passed to
    // LoadPage.
    for (int y = cfg.iCareerStart; y <= cfg.iYear; ++y)
        m_seasons.push_back({y, std::to_string(y)});
    m_iSeasonIndex = static_cast<std::int16_t>(m_seasons.size()) - 1;
    LoadPage(cfg.iYear);
}

void clsAwardWinnerModel::ChooseSeason(std::int16_t iIndex) {
    // The live page has no season list, so a season choice there is dropped without touching the
    // page. In the archive the index must also pass the tests in Takes before it is used to read
    // m_seasons.
    if (!m_bArchive || !Takes(iIndex, m_seasons))
        return;
    m_iSeasonIndex = iIndex;
    LoadPage(static_cast<std::int16_t>(m_seasons[static_cast<std::size_t>(iIndex)].lValue));
}

// Everything is rebuilt for the season given, choices included: after a change of season the
// listing is back at the first kind and the first conference, and the winner page at the first
// award.
void clsAwardWinnerModel::LoadPage(std::int16_t iSeason) {
    {
        // Held inside its own block so that it is released before g_iReady is set to 1 at the end.
        // Widening its scope would let its release run after that assignment.
        ReadyHold hold;
        m_iPageSeason = iSeason;
        m_kinds.clear();
        for (int k = 0; k < 6; ++k)
            m_kinds.push_back({k + 1, kKinds[k]});
        auto& db = modDatabase::g_dbStats;
        // The combined awards lead; the coach award has no page.
        m_awards.clear();
        std::vector<Entry> position;
        for (const auto& r : db.Query("Select Id, AwardName from AwardTitle where Id < 14 order by Id ASC")) {
            // Ids 12 and 13 go straight to the front list and 1 to 11 wait in position, so the
            // finished order is 12, 13, 1, 2 and so on. An index into m_awards is therefore not an
            // award id; the id has to be read from lValue.
            Entry e{static_cast<std::int32_t>(r["Id"].AsLong()), r["AwardName"].AsText()};
            (e.lValue >= 12 ? m_awards : position).push_back(e);
        }
        m_awards.insert(m_awards.end(), position.begin(), position.end());
        // Value 0 is the key under which AwardTeam holds the national teams, and LoadAwardTeam
        // tests for it. This entry also keeps the list from ever being empty, so index 0 can be
        // read even if the Conference table has no rows.
        m_conferences.assign(1, {0, "National"});
        for (const auto& r : db.Query("Select Id, ConfName from Conference Order by ConfName ASC, Id"))
            m_conferences.push_back({static_cast<std::int32_t>(r["Id"].AsLong()), r["ConfName"].AsText()});
        // The indexes are reset before the two loads below, since LoadAwardTeam reads the
        // conference and kind from them and an old index could lie past the end of the new list.
        m_iConfIndex = 0;
        m_iKindIndex = 0;
        m_iAwardIndex = 0;
        // Without any titles the award is 0, for which AwardColumn has no column, and the winner
        // page comes out blank.
        LoadIndividualPlayer(m_awards.empty() ? std::int16_t{0} : static_cast<std::int16_t>(m_awards[0].lValue));
        LoadAwardTeam();
    }
    // Takes refuses choices while this is 0, so it is set only after lists, indexes and both
    // halves agree with each other.
    modGlobals::g_iReady = 1;
}

// A choice is taken while the screen is ready and names an entry of its list.
bool clsAwardWinnerModel::Takes(std::int16_t iIndex, const std::vector<Entry>& list) {
    // The sign is tested before the cast; a negative index turned into size_t would become a huge
    // number. An empty list refuses every index.
    return modGlobals::g_iReady != 0 && iIndex >= 0 && static_cast<std::size_t>(iIndex) < list.size();
}

void clsAwardWinnerModel::ChooseConference(std::int16_t iIndex) { ChooseListing(m_iConfIndex, iIndex, m_conferences); }

void clsAwardWinnerModel::ChooseKind(std::int16_t iIndex) { ChooseListing(m_iKindIndex, iIndex, m_kinds); }

// The conference or the kind changes only the all-team listing.
void clsAwardWinnerModel::ChooseListing(std::int16_t& iChosen, std::int16_t iIndex, const std::vector<Entry>& list) {
    // iChosen refers to the member index itself, m_iConfIndex or m_iKindIndex, so it may be
    // written only after the test; a refused choice leaves both index and listing as they were.
    if (!Takes(iIndex, list))
        return;
    ReadyHold hold;
    iChosen = iIndex;
    LoadAwardTeam();
}

void clsAwardWinnerModel::ChooseAward(std::int16_t iIndex) {
    if (!Takes(iIndex, m_awards))
        return;
    ReadyHold hold;
    m_iAwardIndex = iIndex;
    // Only the winner page is reloaded. The list index is translated to an award id here because
    // the combined awards were moved to the front.
    LoadIndividualPlayer(static_cast<std::int16_t>(m_awards[static_cast<std::size_t>(iIndex)].lValue));
}

std::int32_t clsAwardWinnerModel::SlotCardAt(std::int16_t n) const {
    // Slot kSlots is left out on purpose of the range: ShowCoach stores a coach's id there, which
    // must not be taken for a player's.
    if (n < 1 || n >= kSlots)
        return 0;
    return std::max(m_slots[static_cast<std::size_t>(n)].lId, std::int32_t{0});
}

// --- Who a player was ---

clsAwardWinnerModel::Identity clsAwardWinnerModel::Identify(std::int32_t lId) const {
    Identity who;
    if (lId <= 0)
        return who;
    // Sources are tried from nearest to furthest: the player in memory, then the season's own
    // table, then the archive. A player missing from memory is not an error and falls through to
    // the tables.
    if (!FromTables()) {
        if (const auto p = modGlobals::g_oPlayers->ItemById(lId)) {
            who = {true, p->pos, p->Team, p->GetFirstName(), p->GetLastName()};
            return who;
        }
    }
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = SeasonTable(PageSeason());
    // The names are stored as ids into FirstNames and LastNames. Left joins keep the player's row
    // even if a name id has no match, so his position and team are still found.
    if (db.TableExists(sTable)) {
        const auto row = db.QueryRow("Select pos, TeamId, FirstNames.FName as FName, LastNames.LName as LName from " +
                                         sTable +
                                         " left join FirstNames on FirstNames.Id = FirstName left join LastNames "
                                         "on LastNames.Id = LastName where PlayerId = ?",
                                     {platform::DbValue(static_cast<long long>(lId))});
        platform::Host().DoEvents();
        if (row) {
            who = {true, static_cast<std::int16_t>((*row)["pos"].AsLong()),
                   static_cast<std::int16_t>((*row)["TeamId"].AsLong()), (*row)["FName"].AsText(),
                   (*row)["LName"].AsText()};
            return who;
        }
    }
    std::int16_t iYear = 0;
    // Fills the team and both names through its arguments; the year it reports is not used here. A
    // position above zero is the sign that it found the player.
    who.iPos = modPlayerCard::FindArchivedPlayer(lId, who.iTeam, who.sFirst, who.sLast, iYear);
    who.bFound = who.iPos > 0;
    return who;
}

std::string clsAwardWinnerModel::PlayerStats(std::int32_t lId, const std::string& sPos) const {
    // No line gives empty text and not a row of zeros, so a player can be named in a slot without
    // figures.
    const auto line = SeasonLine(lId, PageSeason());
    return line ? StatsLine(*line, sPos) : std::string();
}

// --- The all-team listing ---

void clsAwardWinnerModel::LoadAwardTeam() {
    // Kinds 1 to 6 carry side and team: odd is offence, and (kind + 1) / 2 in whole numbers is the
    // team. Kind 4 is even, so defence, and 5 / 2 gives team 2: "Second team defense", which is
    // index 3 in kKinds.
    const std::int16_t iKind = static_cast<std::int16_t>(m_iKindIndex + 1);
    const bool bOffense = iKind % 2 == 1;
    const std::int16_t iTeamNo = static_cast<std::int16_t>((iKind + 1) / 2);
    const auto iConf = static_cast<std::int16_t>(m_conferences.at(static_cast<std::size_t>(m_iConfIndex)).lValue);
    const Place* places = bOffense ? kOffense : kDefense;
    // Set before the query so that the twelve places are captioned for the chosen side even when
    // the season has no team to show.
    for (std::size_t n = 1; n <= 12; ++n)
        m_slots[n].sCaption = places[n - 1].sCaption;
    auto& db = modDatabase::g_dbStats;
    const auto row = db.QueryRow("Select * from AwardTeam where Year = ? And Team = ? And Conference = ?",
                                 {PageSeason(), iTeamNo, iConf});
    if (!row) {
        // Ids are cleared along with the texts; otherwise SlotCardAt would go on handing out the
        // players of the listing shown before.
        for (std::size_t n = 1; n <= kSlots; ++n) {
            m_slots[n].sName.clear();
            m_slots[n].sStats.clear();
            m_slots[n].lId = 0;
        }
        return;
    }
    for (std::int16_t n = 1; n <= 12; ++n)
        ShowPlayer(n, static_cast<std::int32_t>((*row)[places[n - 1].sColumn].AsLong()));
    // The individual honours belong to the first team only. For the second and third team the
    // extra slots are reset whole, captions included, since a first team shown earlier has filled
    // them.
    if (iTeamNo != 1) {
        for (std::size_t n = 13; n <= kSlots; ++n)
            m_slots[n] = Slot{};
        return;
    }
    std::int32_t lCoach = 0;
    // A conference keeps its honours in the AwardTeam row already read, so slot 13 follows the
    // side shown and slot 14 is the freshman. The national ones come from Awards instead, and both
    // sides show the same two players there.
    if (iConf != 0) {
        m_slots[13].sCaption = bOffense ? "Offensive POY" : "Defensive POY";
        m_slots[14].sCaption = "FOY";
        ShowPlayer(13, static_cast<std::int32_t>((*row)[bOffense ? "OffPOY" : "DEFPOY"].AsLong()));
        ShowPlayer(14, static_cast<std::int32_t>((*row)["Freshman"].AsLong()));
        lCoach = static_cast<std::int32_t>((*row)["COY"].AsLong());
    } else {
        m_slots[13].sCaption = "Offensive POY";
        m_slots[14].sCaption = "Defensive POY";
        std::int32_t lPOY = 0, lDefPOY = 0;
        // Without a row for the year the three ids stay 0, and the slots below keep their captions
        // but show no names.
        if (const auto awards = db.QueryRow("Select POY, DEFPOY, COY from Awards where Year = ?", {PageSeason()})) {
            lPOY = static_cast<std::int32_t>((*awards)["POY"].AsLong());
            lDefPOY = static_cast<std::int32_t>((*awards)["DEFPOY"].AsLong());
            lCoach = static_cast<std::int32_t>((*awards)["COY"].AsLong());
        }
        ShowPlayer(13, lPOY);
        ShowPlayer(14, lDefPOY);
    }
    m_slots[15].sCaption = "COY";
    ShowCoach(lCoach);
}

// Writes name, line and id but never the caption, which the caller sets. The old texts are cleared
// before any early return, so nothing of the previous player is left in the slot.
void clsAwardWinnerModel::ShowPlayer(std::int16_t n, std::int32_t lId) {
    Slot& slot = m_slots[static_cast<std::size_t>(n)];
    slot.lId = lId;
    slot.sName.clear();
    slot.sStats.clear();
    if (lId <= 0)
        return;
    const Identity who = Identify(lId);
    if (!who.bFound) {
        // An id no season holds: nothing to name.
        slot.sName = "-";
        return;
    }
    // With a team the name reads as "First Last, ABC"; without one the comma is dropped too. The
    // abbreviation is for the team Identify found in the season shown, not for one he joined
    // later.
    const std::string sAbbr = TeamAbbr(who.iTeam);
    slot.sName = who.sFirst + " " + who.sLast + (sAbbr.empty() ? std::string() : ", " + sAbbr);
    slot.sStats = PlayerStats(lId, PosText(who.iPos));
}

// Uses the last slot and its caption set by the caller. A coach who cannot be found leaves the
// name empty, where ShowPlayer would write "-".
void clsAwardWinnerModel::ShowCoach(std::int32_t lCoach) {
    Slot& slot = m_slots[kSlots];
    slot.lId = lCoach;
    slot.sName.clear();
    slot.sStats.clear();
    if (lCoach <= 0)
        return;
    // A past season is read from the coach's archived team row, because the record and ranks in
    // memory may belong to another season. The row carries names, record and ranks together, so no
    // second lookup is needed.
    if (FromTables()) {
        const auto row = modDatabase::g_dbStats.QueryRow(
            "Select * from TeamArchive where CoachId = ? AND Season = ?", {static_cast<long long>(lCoach), PageSeason()});
        if (!row)
            return;
        const auto& r = *row;
        slot.sName = r["FName"].AsText() + " " + r["LName"].AsText() + ", " + r["Abbr"].AsText();
        const long long lMedia = r["MediaPoll"].AsLong();
        // A 10-3 record with 6-2 in the conference and a media rank of 7 reads "10-3, (6-2), #7
        // poll". From a media rank of 25 on, the CPURank value is shown in its place.
        slot.sStats = r["SeasonWins"].AsText() + "-" + r["SeasonLosses"].AsText() + ", (" + r["ConfWins"].AsText() +
                      "-" + r["ConfLosses"].AsText() + "), " +
                      (lMedia < 25 ? "#" + std::to_string(lMedia) + " poll" : "#" + r["CPURank"].AsText() + " cpu");
        return;
    }
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    if (!pCoach)
        return;
    // A coach without a team has no record to show, so he gets his name alone and an empty line.
    const auto pTeam = pCoach->Team > 0 ? modGlobals::g_oTeams->ItemById(pCoach->Team) : nullptr;
    if (!pTeam) {
        slot.sName = pCoach->GetFullName();
        return;
    }
    slot.sName = pCoach->GetFullName() + ", " + pTeam->GetTeamAbbr();
    // Standing and ranking are looked up separately and either may be missing; the missing figures
    // then count as 0.
    const auto pStanding = pTeam->TeamStanding();
    const auto pRank = modGlobals::g_oRankings->ItemById(pTeam->Id);
    const std::int16_t iMedia = pRank ? pRank->MediaPollRank : 0;
    const std::int16_t iCPU = pRank ? pRank->CPCSRank : 0;
    slot.sStats = std::to_string(pStanding ? pStanding->TotalWins : 0) + "-" +
                  std::to_string(pStanding ? pStanding->TotalLosses : 0) + ", (" +
                  std::to_string(pStanding ? pStanding->ConfWins : 0) + "-" +
                  std::to_string(pStanding ? pStanding->ConfLosses : 0) + "), " +
                  (iMedia < 25 ? std::to_string(iMedia) + " poll" : std::to_string(iCPU) + " cpu");
}

// --- The individual award page ---

void clsAwardWinnerModel::LoadIndividualPlayer(std::int16_t iAward) {
    auto& db = modDatabase::g_dbStats;
    const char* sColumn = AwardColumn(iAward);
    std::optional<platform::DbRow> row;
    // An award without a column is never queried; row stays empty, the id becomes 0 and the page
    // is left blank.
    if (*sColumn)
        row = db.QueryRow(std::string("Select ") + sColumn + " from Awards where Year = ?", {PageSeason()});
    const std::int32_t lId = row ? static_cast<std::int32_t>((*row)[sColumn].AsLong()) : 0;
    // Without a winner the page is blank; the grid keeps its captions.
    std::array<StatCell, 16> aKeep = m_winner.aStats;
    for (auto& c : aKeep)
        c.sValue.clear();
    m_winner = Winner{};
    m_winner.aStats = aKeep;
    if (lId <= 0)
        return;
    m_winner.lId = lId;

    // A player can still be in memory when an old season is shown, but his class, ratings and team
    // would be today's, so memory is not asked then. Null also covers a live winner who is not in
    // memory, and both cases take the table branch.
    const auto pPlayer = FromTables() ? nullptr : modGlobals::g_oPlayers->ItemById(lId);
    const Identity who = Identify(lId);
    // Award 11 picks the return columns by the award and not by the position: a cornerback who
    // wins it gets kick and punt returns in the grid, while his name still carries his own
    // position.
    std::string sPos = iAward == 11 ? "Ret" : PosText(who.iPos);
    if (pPlayer) {
        if (iAward != 11)
            sPos = pPlayer->GetPos();
        // Set only in this branch, the one that fills height, weight, player type and ratings; the
        // table branch leaves it as the fresh Winner has it.
        m_winner.bDetails = true;
        m_winner.sName = pPlayer->GetFullName() + ", " + pPlayer->GetPos();
        m_winner.sHt = modGlobalFunctions::GetHeightText(pPlayer->Height);
        m_winner.sWt = std::to_string(pPlayer->Weight);
        m_winner.sYear = pPlayer->GetYear();
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team))
            m_winner.sTeam = pTeam->GetFullTeamName();
        m_winner.sPlayerType = pPlayer->GetPlayerType();
        std::string sPrefix;
        m_winner.sPicture = modGlobalFunctions::GetPlayerPhotoPath(lId, sPrefix);
        // The stars are asked for at the scouting level found for the player's team and position,
        // so the dot and the overall figures depend on that level. The overall reads
        // current/future.
        const auto levels = modScoutingView::GetScoutLevels(pPlayer->Team, pPlayer->GetPos());
        const auto dot = modNavigation::GetRatingImage(pPlayer->GetCurrStars(levels.iLevel, 4));
        m_winner.sDot = dot.sPath;
        m_winner.sDotTip = dot.sWord;
        m_winner.sOverall = modRosterAI::FormatOverall(pPlayer->GetCurrStars(levels.iLevel, 0)) + "/" +
                            modRosterAI::FormatOverall(pPlayer->GetFutureStars(levels.iLevel, 0));
    } else {
        // A season already played: as its tables knew him.
        m_winner.sName = who.bFound ? who.sFirst + " " + who.sLast + ", " + PosText(who.iPos) : std::string("-");
        if (const auto pTeam = who.iTeam > 0 ? modGlobals::g_oTeams->ItemById(who.iTeam) : nullptr)
            m_winner.sTeam = pTeam->GetFullTeamName();
        m_winner.sYear = '-';
        const std::string sTable = "Team" + std::to_string(who.iTeam) + "Players";
        // The team test guards the made-up table name, and the table test covers a team without a
        // table. When either fails, or StartYear is null, the year stays "-".
        if (who.iTeam > 0 && db.TableExists(sTable))
            if (const auto years = db.QueryRow("Select StartYear, FinishYear from " + sTable + " where PlayerId = ?",
                                               {static_cast<long long>(lId)});
                years && !(*years)["StartYear"].IsNull()) {
                const long long lFinish = (*years)["FinishYear"].AsLong();
                // Start 2027 with finish 2030 gives "2027-2030"; a finish year of 0 gives
                // "2027-Current".
                m_winner.sYear = (*years)["StartYear"].AsText() + "-" +
                                 (lFinish > 0 ? std::to_string(lFinish) : std::string("Current"));
            }
        std::string sPrefix;
        m_winner.sPicture = modGlobalFunctions::GetCoachPhotoPath(sPrefix);
    }

    // The grid: games and starts, then the position group's columns; a winner
    // without a line of the season shows "-" where the group has columns.
    auto& a = m_winner.aStats;
    // Without a group, as when the winner's position is unknown, both loops below are skipped: the
    // captions kept from before stay and only games and starts get values.
    const bool bGroup = HasWinnerColumns(sPos);
    a[2].sCaption = "GP";
    a[3].sCaption = "GS";
    for (std::int16_t c = 4; c <= 15 && bGroup; ++c) {
        const auto& col = GetWinnerColumn(sPos, c);
        a[static_cast<std::size_t>(c)].sCaption = col.sCaption;
        a[static_cast<std::size_t>(c)].sTip = col.sTip;
    }
    const auto line = SeasonLine(lId, PageSeason());
    a[2].sValue = line ? std::to_string(line->iGames) : "-";
    a[3].sValue = line ? std::to_string(line->iGameStart) : "-";
    for (std::int16_t c = 4; c <= 15 && bGroup; ++c) {
        const auto& col = GetWinnerColumn(sPos, c);
        // Filler columns have nothing to call, so they are passed over and stay empty, where a
        // real column without a season line shows "-".
        if (col.fnValue)
            a[static_cast<std::size_t>(c)].sValue = line ? Format(col, *line) : "-";
    }
}
