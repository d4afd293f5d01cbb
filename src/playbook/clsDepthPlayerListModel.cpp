/*
 * Builds the player list beside the depth chart: who belongs to the chosen position group, what
 * the column headers say, how the rows are ordered and what text each visible row holds. A group
 * name becomes a short key, and that key picks the members, the twelve captions and the statistics
 * to read. Choosing a group refills the id list in roster order and resets sorting and scrolling;
 * drawing then loads the headers, sorts the ids in place and fills the visible rows from the
 * scroll position on. Ids start at index 1 throughout, with a 0 at index 0. The ratings view and
 * the statistics view share the identity cells and differ in the twelve columns after them.
 */
#include "playbook/clsDepthPlayerListModel.h"

#include "common/modGlobalFunctions.h"
#include "common/modNavigation.h"
#include "league/modRosterAI.h"
#include "common/modScoutingView.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modStatSupport.h"

#include <functional>
#include <map>
#include <utility>

namespace {

using Stats = clsPlayerSeasonStats;

// Pairs the name the user picks with the key the rest of the code branches on. A new group needs a
// row here, a rule in CheckPos unless its key equals the players' position code, and captions in
// RatingCaptions and StatColumns.
struct GroupRow {
    const char* sName;
    const char* sKey;
};
// The order here is the order GroupNames() returns. Safeties have the single key "S", although the
// lookups below accept "FS" and "SS" as well.
constexpr GroupRow kGroups[] = {
    {"Quarterback", "QB"},       {"Halfback", "RB"},        {"Fullback", "FB"},          {"Wide Receiver", "WR"},
    {"Tight End", "TE"},         {"Offensive Tackle", "OT"}, {"Offensive Guard", "OG"},   {"Center", "C"},
    {"Defensive End", "DE"},     {"Defensive Tackle", "DT"}, {"Inside LB", "ILB"},        {"Outside LB", "OLB"},
    {"Cornerback", "CB"},        {"Safety", "S"},           {"Kicker/Punter", "K/P"},    {"Kick Returner", "KR"},
    {"Punt Returner", "PR"},     {"ST Coverage", "ST Cov"}, {"Long Snapper", "LS"},      {"Holder", "Holder"}};

// Compares whole strings, case included, so "S" does not match "SS" or "ST Cov".
bool In(const std::string& s, std::initializer_list<const char*> list) {
    for (const char* p : list)
        if (s == p)
            return true;
    return false;
}

// Turns the team id into the number the scouting lookup takes. stoi reads leading digits and
// throws on empty or non-numeric text, which ends up as 0; the id has to fit 16 bits, since the
// cast does not check it.
std::int16_t ListTeamNumber(const std::string& sTeamId) {
    try {
        return static_cast<std::int16_t>(std::stoi(sTeamId));
    } catch (...) {
        return 0;
    }
}

// --- The ratings view's columns ---

using Captions = std::array<const char*, 12>;

// Gives the twelve rating captions of a group, or nullptr for an unknown key, on which LoadColumns
// leaves the headers alone. The arrays are static, so the pointer stays valid. A caption is more
// than a label: RatingOf finds the value by it and RatingTooltip the hint, so a new or renamed
// caption must be changed in all three places.
const Captions* RatingCaptions(const std::string& sPos) {
    static constexpr Captions kQB = {"AS", "PA", "PT", "INT", "INS", "RUN", "HND", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kBack = {"RUN", "RB", "HND", "RR", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "JMP", "EN"};
    static constexpr Captions kTE = {"PB", "RB", "HND", "RR", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "JMP", "EN"};
    static constexpr Captions kOL = {"PB", "RB", "HND", "DSC", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "JMP", "EN"};
    static constexpr Captions kFront = {"PRM", "POA", "TAK", "COV", "HND", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kDB = {"TAK", "COV", "HND", "INS", "DSC", "AGR", "ACC", "AGL", "SPD", "STR", "JMP", "EN"};
    // From here on the groups can mix players of several positions, so the first column shows each
    // player's own position instead of a rating.
    static constexpr Captions kKP = {"Pos", "PNA", "PNL", "KA", "KS", "KOL", "INS", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kLS = {"Pos", "LS", "PB", "RB", "HND", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kKR = {"Pos", "KR", "HND", "RUN", "RR", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kPR = {"Pos", "PR", "HND", "RUN", "RR", "INS", "AGR", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kCov = {"Pos", "AGR", "WE", "INS", "DSC", "HND", "AS", "ACC", "AGL", "SPD", "STR", "EN"};
    static constexpr Captions kHold = {"Pos", "HND", "INS", "WE", "DSC", "AGR", "AS", "ACC", "AGL", "SPD", "STR", "EN"};
    if (sPos == "QB") return &kQB;
    if (In(sPos, {"RB", "FB", "WR"})) return &kBack;
    if (sPos == "TE") return &kTE;
    if (In(sPos, {"OT", "OG", "C"})) return &kOL;
    if (In(sPos, {"DE", "DT", "ILB", "OLB"})) return &kFront;
    if (In(sPos, {"CB", "S", "FS", "SS"})) return &kDB;
    if (sPos == "K/P") return &kKP;
    if (sPos == "LS") return &kLS;
    if (sPos == "KR") return &kKR;
    if (sPos == "PR") return &kPR;
    if (sPos == "ST Cov") return &kCov;
    if (sPos == "Holder") return &kHold;
    return nullptr;
}

// Captions whose wording depends on the group are answered before the table is searched; a caption
// in neither place gets an empty tooltip.
std::string RatingTooltip(const std::string& sCaption, const std::string& sPos) {
    static const std::map<std::string, std::string> kTips = {
        {"PA", "Pass accuracy"}, {"PT", "Pass touch"},      {"INT", "Intelligence"},    {"INS", "Instincts"},
        {"RUN", "Running"},      {"HND", "Hands"},          {"ACC", "Acceleration"},    {"AGL", "Agility"},
        {"SPD", "Speed"},        {"STR", "Strength"},       {"EN", "Endurance"},        {"JMP", "Jumping"},
        {"AGR", "Aggressiveness"}, {"DSC", "Discipline"},   {"WE", "Work ethic"},       {"RR", "Route running"},
        {"PRM", "Pass rush moves"}, {"POA", "Point of attack"}, {"TAK", "Tackling"},    {"PNA", "Punt accuracy"},
        {"PNL", "Punt length"},  {"KA", "Kick accuracy"},   {"KS", "Kick strength"},    {"KOL", "Kickoff length"},
        {"LS", "Long snapping"}, {"KR", "Kick returning"},  {"PR", "Punt returning"}};
    if (sCaption == "AS")
        return sPos == "QB" ? "Arm strength" : "Arm Strength";
    if (sCaption == "RB")
        return sPos == "LS" ? "Run blocking" : "Run block";
    if (sCaption == "PB")
        return sPos == "LS" ? "Pass blocking" : "Pass block";
    if (sCaption == "COV")
        return In(sPos, {"DE", "DT", "ILB", "OLB"}) ? "Covering ability" : "Coverage";
    const auto it = kTips.find(sCaption);
    return it == kTips.end() ? std::string() : it->second;
}

// The rating under a caption, seen at the position level (the return and
// snapping skills at the special-teams level); nothing for "Pos".
std::optional<std::int16_t> RatingOf(const clsPlayer& p, const std::string& c, const modScoutingView::ScoutLevels& lv) {
    const clsPlayerAttr& a = p.PlayerAttr();
    const clsPlayerSkills& s = p.PlayerSkills();
    // The level comes from the player's own position, so two rows of a mixed group can be read at
    // different levels.
    const std::int16_t l = lv.iLevel;
    // The strings must equal the captions in RatingCaptions exactly. A caption without a line here
    // shows as a blank cell.
    if (c == "AS") return a.GetArmStrength(l);
    if (c == "PA") return s.GetPassAccuracy(l);
    if (c == "PT") return s.GetPassTouch(l);
    if (c == "INT") return a.GetIntelligence(l);
    if (c == "INS") return a.GetInstincts(l);
    if (c == "RUN") return s.GetRunning(l);
    if (c == "HND") return s.GetHands(l);
    if (c == "ACC") return a.GetAcceleration(l);
    if (c == "AGL") return a.GetAgility(l);
    if (c == "SPD") return a.GetSpeed(l);
    if (c == "STR") return a.GetStrength(l);
    if (c == "EN") return a.GetEndurance(l);
    if (c == "JMP") return a.GetJumping(l);
    if (c == "AGR") return a.GetAggressiveness(l);
    if (c == "DSC") return a.GetDiscipline(l);
    if (c == "WE") return a.GetWorkEthic(l);
    if (c == "RB") return s.GetRunBlock(l);
    if (c == "PB") return s.GetPassBlock(l);
    if (c == "RR") return s.GetRouteRunning(l);
    if (c == "PRM") return s.GetPassRush(l);
    if (c == "POA") return s.GetPointOfAttack(l);
    if (c == "TAK") return s.GetTackling(l);
    if (c == "COV") return s.GetCoverage(l);
    if (c == "PNA") return s.GetPuntAccuracy(l);
    if (c == "PNL") return s.GetPuntLength(l);
    if (c == "KA") return s.GetKickAccuracy(l);
    if (c == "KS") return s.GetKickStrength(l);
    if (c == "KOL") return s.GetKickoffLength(l);
    // These three skills take iSTLevel in place of iLevel; using l here would show them at the
    // level of the player's regular position.
    if (c == "LS") return s.GetLongSnapping(lv.iSTLevel);
    if (c == "KR") return s.GetKickReturn(lv.iSTLevel);
    if (c == "PR") return s.GetPuntReturn(lv.iSTLevel);
    // "Pos" ends here, and DisplayDepthPlayers writes the position code itself.
    return std::nullopt;
}

// --- The statistics view's columns ---

struct StatColumn {
    const char* sCaption; // nullptr: the set leaves the cell
    const char* sTooltip;
};
// Always twelve cells. Where a set lists fewer, the remaining pointers are value-initialised to
// nullptr: the offensive line names five, so cells six to twelve count as left out.
struct StatSet {
    bool bPosition; // the first cell is the position column
    std::array<StatColumn, 12> aColumns;
};

// Gives the statistics headers of a group, or nullptr for one without a set, such as "ST Cov" and
// "Holder". Two other places depend on these tables: FillStatistics lists its values in the same
// order, and SetSort looks up repeated captions by the exact caption and tooltip text. Changing a
// column or a tooltip here means changing it there too.
const StatSet* StatColumns(const std::string& sPos) {
    static const StatSet kQB = {false,
                                {{{"At", "Passing Attempts"}, {"Cmp", "Completions"}, {"Cmp%", "Completion %"},
                                  {"Yds", "Passing Yards"}, {"Y/at", "Yards Per Attempt"}, {"Td", "Passing Touchdowns"},
                                  {"Int", "Passing Interceptions"}, {"Rat", "QB Rating"}, {"Rush", "Rushing Attempts"},
                                  {"Yds", "Rushing Yards"}, {"Ypc", "Yards Per Carry"}, {"Td", "Rushing Touchdowns"}}}};
    static const StatSet kRB = {false,
                                {{{"Rush", "Rushing Attempts"}, {"Yds", "Rushing Yards"}, {"Ypc", "Yards Per Carry"},
                                  {"Ypg", "Yards Per Game"}, {"Td", "Rushing Touchdowns"}, {"Flst", "Fumbles Lost"},
                                  {"At", "Receiving Attempts"}, {"Rec", "Receptions"}, {"Yds", "Receiving Yards"},
                                  {"Ypc", "Yards Per Catch"}, {"Td", "Receiving Touchdowns"}, {nullptr, nullptr}}}};
    static const StatSet kFB = {false,
                                {{{"Krb", "Key Run Blocks"}, {"Rush", "Rushing Attempts"}, {"Yds", "Rushing Yards"},
                                  {"Ypc", "Yards Per Carry"}, {"Ypg", "Yards Per Game"}, {"Td", "Rushing Touchdowns"},
                                  {"Flst", "Fumbles Lost"}, {"At", "Receiving Attempts"}, {"Rec", "Receptions"},
                                  {"Yds", "Receiving Yards"}, {"Ypc", "Yards Per Catch"}, {"Td", "Receiving Touchdowns"}}}};
    static const StatSet kWR = {false,
                                {{{"At", "Receiving Attempts"}, {"Rec", "Receptions"}, {"Yds", "Receiving Yards"},
                                  {"Yac", "Yards after Catch"}, {"Ypc", "Yards Per Catch"}, {"Td", "Receiving Touchdowns"},
                                  {"Drp", "Dropped Passes"}, {"At", "Rushing Attempts"}, {"Yds", "Rushing Yards"},
                                  {"Ypc", "Yards Per Carry"}, {"Td", "Rushing Touchdowns"}, {"Flst", "Fumbles Lost"}}}};
    static const StatSet kTE = {false,
                                {{{"At", "Receiving Attempts"}, {"Rec", "Receptions"}, {"Yds", "Receiving Yards"},
                                  {"Yac", "Yards after Catch"}, {"Ypc", "Yards Per Catch"}, {"Td", "Receiving Touchdowns"},
                                  {"Drp", "Dropped Passes"}, {"Krb", "Key Run Blocks"}, {"Pan", "Pancakes"},
                                  {"Sack", "Sacks Allowed"}, {"Hold", "Holding Penalties"}, {"Fs", "False Starts"}}}};
    static const StatSet kOL = {false,
                                {{{"Krb", "Key Run Blocks"}, {"Pan", "Pancakes"}, {"Sack", "Sacks Allowed"},
                                  {"Hold", "Holding Penalties"}, {"Fs", "False Starts"}}}};
    // The same five columns as the offensive line, moved one cell to the right by the position
    // column.
    static const StatSet kLS = {true,
                                {{{nullptr, nullptr}, {"Krb", "Key Run Blocks"}, {"Pan", "Pancakes"},
                                  {"Sack", "Sacks Allowed"}, {"Hold", "Holding Penalties"}, {"Fs", "False Starts"}}}};
    static const StatSet kKP = {false,
                                {{{"Xpm", "Extra Points Made"}, {"Xpa", "Extra Points Attempted"},
                                  {"Fgm", "Field Goals Made"}, {"Fga", "Field Goals Attempted"}, {"Fg%", "Field Goal %"},
                                  {"Lg", "Longest Field Goal"}, {"Punt", "Punt Attempts"}, {"Avg", "Gross Ave Punt"},
                                  {"Net", "NET Ave Punt"}, {"Tb", "Touchbacks"}, {"I20", "Inside the 20"},
                                  {"Ko", "Average KO Distance"}}}};
    static const StatSet kKR = {true,
                                {{{nullptr, nullptr}, {"Ret", "Kickoff Returns"}, {"Yds", "Kick Return Yards"},
                                  {"Avg", "Average Kick Return"}, {"Lg", "Longest Kick Return"}, {"Td", "KR Touchdowns"}}}};
    static const StatSet kPR = {true,
                                {{{nullptr, nullptr}, {"Ret", "Punt Returns"}, {"Yds", "Punt Return Yards"},
                                  {"Avg", "Average Punt Return"}, {"Lg", "Longest Punt Return"}, {"Fc", "Fair Catches"},
                                  {"Td", "PR Touchdowns"}}}};
    static const StatSet kFront = {true,
                                   {{{nullptr, nullptr}, {"Tack", "Total Tackles"}, {"Solo", "Solo Tackles"},
                                     {"Ast", "Assisted Tackles"}, {"Sack", "Sacks"}, {"Stuf", "Stuffs"},
                                     {"Hur", "QB Hurries"}, {"Dp", "Deflected Passes"}, {"FF", "Forced Fumbles"},
                                     {"Pd", "Passes Defensed"}, {"Int", "Interceptions"}, {"Td", "Defensive Touchdowns"}}}};
    static const StatSet kDB = {true,
                                {{{nullptr, nullptr}, {"Tack", "Total Tackles"}, {"Solo", "Solo Tackles"},
                                  {"Ast", "Assisted Tackles"}, {"Sack", "Sacks"}, {"FF", "Forced Fumbles"},
                                  {"Pd", "Passes Defensed"}, {"Int", "Interceptions"}, {"Yds", "Int Return Yards"},
                                  {"Avg", "Average Int Return"}, {"Td", "Defensive Touchdowns"}, {nullptr, nullptr}}}};
    if (sPos == "QB") return &kQB;
    if (sPos == "RB") return &kRB;
    if (sPos == "FB") return &kFB;
    if (sPos == "WR") return &kWR;
    if (sPos == "TE") return &kTE;
    if (In(sPos, {"OG", "OT", "C"})) return &kOL;
    if (sPos == "LS") return &kLS;
    if (sPos == "K/P") return &kKP;
    if (sPos == "KR") return &kKR;
    if (sPos == "PR") return &kPR;
    if (In(sPos, {"DE", "DT", "ILB", "OLB"})) return &kFront;
    if (In(sPos, {"CB", "FS", "SS", "S"})) return &kDB;
    return nullptr;
}

// The statistics a key sorts by, read after LoadAllStats.
std::optional<double> StatKey(const std::string& k, const Stats& o, const std::string& sPos) {
    // Built once, on the first call. The keys are those SetSort stores: the caption itself where
    // it is unique, a prefixed name where several columns share a caption, such as "pYds", "rYds"
    // and "wrYds" for "Yds". The functions read whatever record the reader loaded last, so
    // FindPlayerRecord and LoadAllStats must come first.
    static const std::map<std::string, std::function<double(const Stats&)>> kKeys = {
        {"pAt", [](const Stats& s) { return double(s.iQBAttempts); }},
        {"Cmp", [](const Stats& s) { return double(s.iQBCompletions); }},
        {"Cmp%", [](const Stats& s) { return s.GetQBComplPercent(); }},
        {"pYds", [](const Stats& s) { return double(s.iQBYardsPassing); }},
        {"Y/at", [](const Stats& s) { return s.GetQBYardsPerAttempt(); }},
        {"pTd", [](const Stats& s) { return double(s.iQBPassingTDs); }},
        {"pInt", [](const Stats& s) { return double(s.iQBPassingInts); }},
        {"Rat", [](const Stats& s) { return s.GetQBRating(); }},
        {"Rush", [](const Stats& s) { return double(s.iRBRushes); }},
        {"rYds", [](const Stats& s) { return double(s.iRBRushingYards); }},
        {"rYpc", [](const Stats& s) { return s.GetRBYardsPerCarry(); }},
        {"Ypg", [](const Stats& s) { return s.GetRushYardsPerGame(); }},
        {"rTd", [](const Stats& s) { return double(s.iRBRushingTDs); }},
        {"Flst", [](const Stats& s) { return double(s.iRBFumblesLost); }},
        {"wrAt", [](const Stats& s) { return double(s.iWRAttempts); }},
        {"Rec", [](const Stats& s) { return double(s.iWRCatches); }},
        {"wrYds", [](const Stats& s) { return double(s.iWRYardsReceiving); }},
        {"wrYpc", [](const Stats& s) { return s.GetWRYardsPerCatch(); }},
        {"wrTd", [](const Stats& s) { return double(s.iWRReceivingTDs); }},
        {"Yac", [](const Stats& s) { return double(s.iWRYAC); }},
        {"Drp", [](const Stats& s) { return double(s.iWRDroppedPasses); }},
        {"Krb", [](const Stats& s) { return double(s.iOLRunBlocks); }},
        {"Pan", [](const Stats& s) { return double(s.iOLPancakes); }},
        {"Hold", [](const Stats& s) { return double(s.iOLHoldingCalls); }},
        {"Fs", [](const Stats& s) { return double(s.iOLFalseStarts); }},
        {"Stuf", [](const Stats& s) { return double(s.iDefStuffs); }},
        {"Dp", [](const Stats& s) { return double(s.iDefDeflectedPasses); }},
        {"Pd", [](const Stats& s) { return double(s.iDefPassDefenses); }},
        {"dYds", [](const Stats& s) { return double(s.iDefIntYards); }},
        {"dTd", [](const Stats& s) { return double(s.iDefTDs); }},
        {"Xpm", [](const Stats& s) { return double(s.iKXPM); }},
        {"Xpa", [](const Stats& s) { return double(s.iKXPA); }},
        {"Fgm", [](const Stats& s) { return double(s.GetTotalFGM()); }},
        {"Fga", [](const Stats& s) { return double(s.GetTotalFGA()); }},
        {"Fg%", [](const Stats& s) { return s.GetFGPercent(0); }},
        {"fLg", [](const Stats& s) { return double(s.iKFGLong); }},
        {"Punt", [](const Stats& s) { return double(s.iPNPunts); }},
        {"pAvg", [](const Stats& s) { return s.GetPuntingAve(); }},
        {"Net", [](const Stats& s) { return s.GetNetPuntingAve(); }},
        {"Tb", [](const Stats& s) { return double(s.iPNTB); }},
        {"I20", [](const Stats& s) { return double(s.iPNIn20); }},
        {"Ko", [](const Stats& s) { return s.GetAveKickoff(); }},
        {"pRet", [](const Stats& s) { return double(s.iPuntReturns); }},
        {"kRet", [](const Stats& s) { return double(s.iKickoffReturns); }},
        {"prYds", [](const Stats& s) { return double(s.iPuntRetYards); }},
        {"krYds", [](const Stats& s) { return double(s.iKickoffRetYards); }},
        {"prAvg", [](const Stats& s) { return s.GetPuntRetAve(); }},
        {"krAvg", [](const Stats& s) { return s.GetKickRetAve(); }},
        {"prLg", [](const Stats& s) { return double(s.iLongPuntRet); }},
        {"krLg", [](const Stats& s) { return double(s.iLongKickRet); }},
        {"prTd", [](const Stats& s) { return double(s.iPuntRetTDs); }},
        {"krTd", [](const Stats& s) { return double(s.iKORetTDs); }},
        {"Fc", [](const Stats& s) { return double(s.iPuntFC); }},
        {"Tack", [](const Stats& s) { return s.GetDefTotalTackles(); }},
        {"Solo", [](const Stats& s) { return s.iDefSoloTackles; }},
        {"Ast", [](const Stats& s) { return s.iDefAstTackles; }},
        {"Hur", [](const Stats& s) { return double(s.iDefQBHurrys); }},
        {"FF", [](const Stats& s) { return double(s.iDefForcedFumbles); }},
        {"dInt", [](const Stats& s) { return double(s.iDefInts); }},
        {"dAvg", [](const Stats& s) { return s.GetDefYardsPerInt(); }}};
    // "Sack" means sacks made for the defensive groups and sacks allowed for the others that show
    // it (tight end, line, long snapper), so the group decides and the key stays out of the table.
    if (k == "Sack")
        return In(sPos, {"DT", "DE", "ILB", "OLB", "FS", "CB", "SS", "S"}) ? o.iDefSacks : double(o.iOLSacksAllowed);
    const auto it = kKeys.find(k);
    // Identity keys such as "Name" or "Wt" are not statistics; the empty result tells
    // SortStatsGrid to keep the key it has already set.
    if (it == kKeys.end())
        return std::nullopt;
    return it->second(o);
}

// One player with his sort key. ExchangeSort reads either dKey or sKey, never both, depending on
// its bText argument.
struct ListSortEntry {
    std::int32_t lId = 0;
    double dKey = 0;
    std::string sKey;
};

// Neighbours strictly out of order are exchanged, so equal keys keep their order.
void ExchangeSort(std::vector<ListSortEntry>& entries, bool bAscending, bool bText) {
    // Strict comparison in both directions: equal keys never precede each other, which is what
    // keeps players with the same value in their previous order.
    const auto precedes = [&](const ListSortEntry& a, const ListSortEntry& b) {
        if (bText)
            return bAscending ? a.sKey.compare(b.sKey) < 0 : a.sKey.compare(b.sKey) > 0;
        return bAscending ? a.dKey < b.dKey : a.dKey > b.dKey;
    };
    const std::size_t n = entries.size();
    // Each pass runs from the end and carries the entry that belongs first up to place i.
    // Ascending, 3 1 2 becomes 1 3 2 after the first pass and 1 2 3 after the second. With no
    // entries the outer loop never runs, so n - 1 is not evaluated on zero. The work grows with
    // the square of the list, which suits one team's roster.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = n - 1; j > i; --j)
            if (precedes(entries[j], entries[j - 1]))
                std::swap(entries[j], entries[j - 1]);
}

std::string Digits(long long l) { return std::to_string(l); }
std::string OneDecimal(double d) { return platform::FormatNumber(d, 1); }
std::string Plain(double d) { return platform::FormatNumber(d); }

} // namespace

// --- Groups ---

const std::vector<std::string>& clsDepthPlayerListModel::GroupNames() {
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& g : kGroups)
            v.emplace_back(g.sName);
        return v;
    }();
    return names;
}

// Needs the full display name: "Safety" gives "S", while "S" itself gives nothing.
std::optional<std::string> clsDepthPlayerListModel::GroupKey(const std::string& sName) {
    for (const auto& g : kGroups)
        if (sName == g.sName)
            return std::string(g.sKey);
    return std::nullopt;
}

// Returns 1 when the player belongs to the group, 0 when he does not or when the id is unknown.
// Groups can overlap: a receiver whose kick return skill is above 50 is listed under his own
// position and under "KR".
std::int16_t clsDepthPlayerListModel::CheckPos(const std::string& sKey, std::int32_t lId) {
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    if (!pPlayer)
        return 0;
    const clsPlayer& p = *pPlayer;
    bool b = false;
    // The special keys must be tested before the last branch, which compares the key with the
    // player's position code. The skill groups want strictly more than 50, so exactly 50 stays
    // out. They test the stored skill, whereas the grid shows a value read at a scouting level and
    // rescaled, so the number on screen need not be above 50. An empty key matches nobody.
    if (sKey == "S")
        b = p.pos == 14 || p.pos == 15;
    else if (sKey == "K/P")
        b = p.pos == 16 || p.pos == 17;
    else if (sKey == "KR")
        b = p.PlayerSkills().KickReturn > 50;
    else if (sKey == "PR")
        b = p.PlayerSkills().PuntReturn > 50;
    else if (sKey == "ST Cov")
        b = p.GetSTCover(p.pos) > 50.0;
    else if (sKey == "LS")
        b = p.PlayerSkills().LongSnapping > 50;
    else if (sKey == "Holder")
        b = p.pos == 17 || p.pos == 1;
    else
        b = !sKey.empty() && p.GetPos() == sKey;
    return b ? 1 : 0;
}

// Pads on the left by number of digits: 7 gets three spaces, 45 gets one and 100 gets none.
std::string clsDepthPlayerListModel::FormatRating(std::int16_t iNum, std::int16_t) {
    const std::string s = std::to_string(iNum);
    if (iNum < 10)
        return "   " + s;
    if (iNum < 100)
        return " " + s;
    return s;
}

// --- The list ---

void clsDepthPlayerListModel::SetTeam(const std::string& sTeamId, clsPlayerSeasonStats* pStats, std::int16_t iGame) {
    // Stores the team and the headers that do not depend on the group. The id list is not touched,
    // so SelectGroup or LoadPlayers has to follow before rows of the new team can appear.
    m_sTeamId = sTeamId;
    // The text id finds the team and the sort data, the number finds the scouting levels; both
    // must be set together.
    m_iTeam = ListTeamNumber(sTeamId);
    // The reader is only pointed to, not owned, so it must outlive its use here. Null is accepted:
    // the statistics cells then stay blank and statistics keys sort as 0.
    m_pStats = pStats;
    // Any value other than 1 counts as outside a game.
    m_iGame = iGame == 1 ? 1 : 0;
    const char* asFixed[] = {"#", "Name", "Ht", "Wt", "Yr"};
    // The column constant is also the index into asFixed, so kNum to kYr must run from 0 to 4 in
    // the order of these captions.
    for (std::int16_t c = kNum; c <= kYr; ++c)
        m_aHeaders[static_cast<std::size_t>(c)].sCaption = asFixed[c];
    m_aHeaders[kOvr].sCaption = "Ovr";
    m_aHeaders[kPot].sCaption = "Pot";
    // Must come after m_iGame is set, since that decides which of the two headers appears.
    SetEnergyHeader();
}

void clsDepthPlayerListModel::SelectGroup(const std::string& sName) {
    // An unknown name keeps the current group, but the list is still reloaded, and with it the
    // sort and the scroll position are reset.
    if (const auto sKey = GroupKey(sName))
        m_sPos = *sKey;
    LoadPlayers();
}

void clsDepthPlayerListModel::LoadPlayers() {
    // The leading 0 makes list positions match the row numbers, which start at 1. The sorts below
    // write back from index 1 and rely on it.
    m_alPlayerIds.assign(1, 0);
    // When the team is not found, the list stays empty and m_iMax becomes 0.
    if (const auto pTeam = modGlobals::g_oTeams->Item(m_sTeamId)) {
        const auto pRoster = pTeam->RosterPlayer();
        for (std::int32_t r = 1; r <= pRoster->Count(); ++r) {
            const auto pEntry = pRoster->Item(r);
            // Roster places without a player are passed over.
            if (!pEntry || pEntry->lId == 0)
                continue;
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            // Leaves out players with an injury value of 4 or more and those whose Active is not
            // 1, whatever their group.
            if (!pPlayer || pPlayer->InjuryReport >= 4 || pPlayer->Active != 1)
                continue;
            if (CheckPos(m_sPos, pEntry->lId) == 1)
                m_alPlayerIds.push_back(pEntry->lId);
        }
    }
    // The count of players, without the 0 at the front.
    m_iMax = static_cast<std::int16_t>(m_alPlayerIds.size() - 1);
    m_iFirst = 1;
    // The ids are still in roster order here; the next LoadPlayerGrid applies this sort. Since
    // "Name" is already the current key, the first click on the name header reverses the order.
    m_iSortDir = 1;
    m_sColSort = "Name";
    UpdateScrollMax(m_iMax);
}

// Maps visible row r, counted from 1, to a player: with m_iFirst at 5, row 3 reads index 7. Rows
// past the end give 0, which the drawing code skips.
std::int32_t clsDepthPlayerListModel::RowId(std::int16_t r) const {
    const std::size_t p = static_cast<std::size_t>(m_iFirst + r - 1);
    return p < m_alPlayerIds.size() ? m_alPlayerIds[p] : 0;
}

// The scroll limit is the player count less 4, for instance 16 for 20 players when ScrollMin() is
// below that. For short lists it is one above ScrollMin(), so the maximum stays greater than the
// minimum.
void clsDepthPlayerListModel::UpdateScrollMax(std::int16_t n) {
    m_iScrollMax = n - 4 > ScrollMin() ? static_cast<std::int16_t>(n - 4) : static_cast<std::int16_t>(ScrollMin() + 1);
}

// Only records what to sort by; the order changes with the next LoadPlayerGrid. Several columns
// share a caption, so caption and tooltip together select the key: "Td" with "Rushing Touchdowns"
// gives "rTd". A pair that is not listed uses its caption as the key.
void clsDepthPlayerListModel::SetSort(const std::string& sCaption, const std::string& sTooltip) {
    static const std::map<std::pair<std::string, std::string>, std::string> kShared = {
        {{"At", "Passing Attempts"}, "pAt"},       {{"At", "Receiving Attempts"}, "wrAt"},
        {{"At", "Rushing Attempts"}, "Rush"},      {{"Yds", "Passing Yards"}, "pYds"},
        {{"Yds", "Rushing Yards"}, "rYds"},        {{"Yds", "Receiving Yards"}, "wrYds"},
        {{"Yds", "Kick Return Yards"}, "krYds"},   {{"Yds", "Punt Return Yards"}, "prYds"},
        {{"Yds", "Int Return Yards"}, "dYds"},     {{"Td", "Passing Touchdowns"}, "pTd"},
        {{"Td", "Rushing Touchdowns"}, "rTd"},     {{"Td", "Receiving Touchdowns"}, "wrTd"},
        {{"Td", "KR Touchdowns"}, "krTd"},         {{"Td", "PR Touchdowns"}, "prTd"},
        {{"Td", "Defensive Touchdowns"}, "dTd"},   {{"Ypc", "Yards Per Carry"}, "rYpc"},
        {{"Ypc", "Yards Per Catch"}, "wrYpc"},     {{"Int", "Passing Interceptions"}, "pInt"},
        {{"Int", "Interceptions"}, "dInt"},        {{"Avg", "Gross Ave Punt"}, "pAvg"},
        {{"Avg", "Average Kick Return"}, "krAvg"}, {{"Avg", "Average Punt Return"}, "prAvg"},
        {{"Avg", "Average Int Return"}, "dAvg"},   {{"Lg", "Longest Field Goal"}, "fLg"},
        {{"Lg", "Longest Kick Return"}, "krLg"},   {{"Lg", "Longest Punt Return"}, "prLg"},
        {{"Ret", "Punt Returns"}, "pRet"},         {{"Ret", "Kickoff Returns"}, "kRet"}};
    const auto it = kShared.find({sCaption, sTooltip});
    const std::string sKey = it == kShared.end() ? sCaption : it->second;
    // A new key starts in direction 1, and the same key again switches between 1 and 2. The
    // comparison uses the resolved key, so the "At" column for rushing attempts and the "Rush"
    // column count as the same one.
    if (sKey != m_sColSort) {
        m_sColSort = sKey;
        m_iSortDir = 1;
    } else {
        m_iSortDir = m_iSortDir == 1 ? 2 : 1;
    }
}

// Both display methods sort before they draw, so scrolling or a new sort key needs nothing more
// than another call here.
void clsDepthPlayerListModel::LoadPlayerGrid() {
    if (m_iRatings == 1)
        DisplayDepthPlayers();
    else
        DisplayDepthStats();
}

// Game lines are looked up by the player id as text. A player without a line counts as 0, both on
// screen and in the sort.
std::int16_t clsDepthPlayerListModel::GameEnergy(std::int32_t lId) const {
    const auto pLine = modSimEngine::g_oGameStats.Item(std::to_string(lId));
    return pLine ? pLine->Energy : 0;
}

void clsDepthPlayerListModel::ClearRows() {
    for (auto& row : m_aRows)
        row = RowView{};
}

void clsDepthPlayerListModel::SetEnergyHeader() {
    // Replaces caption and tooltip together. The caption doubles as the sort key, so "Egy" is the
    // key in a game and "Sch" outside one.
    m_aHeaders[kEgy] = m_iGame == 1 ? Cell{"Egy", "Remaining energy"} : Cell{"Sch", "Under scholarship"};
}

// Fills the cells both views have in common. The level only affects the dot, the overall and the
// potential; the other cells show the player's data directly.
void clsDepthPlayerListModel::FillIdentity(RowView& row, const clsPlayer& p, std::int16_t iLevel) const {
    // Two digits at least: 0 shows as 00, 7 as 07.
    row.asCells[kNum] = (p.iNumber >= 0 && p.iNumber <= 9 ? "0" : "") + std::to_string(p.iNumber);
    row.asCells[kName] = p.GetAbbrName();
    const auto dot = modNavigation::GetRatingImage(p.GetCurrStars(iLevel, 4));
    row.sDotPath = dot.sPath;
    row.sDotTip = dot.sWord;
    row.asCells[kHt] = modGlobalFunctions::GetHeightText(p.Height);
    row.asCells[kWt] = std::to_string(p.Weight);
    row.asCells[kYr] = p.GetYearAbbr();
    // In a game the cell holds the energy from the game statistics, otherwise whether the player
    // is on scholarship; the header from SetEnergyHeader follows the same test.
    row.asCells[kEgy] = m_iGame == 1 ? std::to_string(GameEnergy(p.Id)) : (p.iScholarship > 0 ? "Yes" : "No");
    row.asCells[kOvr] = modRosterAI::FormatOverall(p.GetCurrStars(iLevel, 0));
    row.asCells[kPot] = modRosterAI::FormatOverall(p.GetFutureStars(iLevel, 0));
}

// --- The ratings view ---

void clsDepthPlayerListModel::LoadColumns() {
    const Captions* pCaptions = RatingCaptions(m_sPos);
    // For a key without captions the headers stay as they were.
    if (!pCaptions)
        return;
    for (std::size_t c = 0; c < 12; ++c) {
        Cell& cell = m_aHeaders[kRat2 + c];
        cell.sCaption = (*pCaptions)[c];
        // The position column gets a caption but keeps the tooltip the cell already had.
        if (cell.sCaption != "Pos")
            cell.sTooltip = RatingTooltip(cell.sCaption, m_sPos);
    }
}

void clsDepthPlayerListModel::SortRatings() {
    // The headers are loaded before sorting because DisplayDepthPlayers picks each rating by the
    // caption it finds in them.
    LoadColumns();
    std::int16_t n = 0;
    if (m_sColSort == "Egy" && m_iGame == 1) {
        // In a game the column shows the game's energy, so that is what it sorts by.
        std::vector<ListSortEntry> entries;
        for (std::size_t p = 1; p < m_alPlayerIds.size(); ++p)
            if (m_alPlayerIds[p] > 0)
                entries.push_back({m_alPlayerIds[p], double(GameEnergy(m_alPlayerIds[p])), {}});
        // Direction 1 puts the highest energy first and direction 2 the lowest, so the ascending
        // flag is tied to 2.
        ExchangeSort(entries, m_iSortDir == 2, false);
        // Index k + 1 leaves the 0 at the front in place.
        for (std::size_t k = 0; k < entries.size(); ++k)
            m_alPlayerIds[k + 1] = entries[k].lId;
        n = static_cast<std::int16_t>(entries.size());
    } else {
        std::string sStored = m_sColSort;
        // Every other key goes to the shared roster sort, whose result is used as the player count
        // for the scroll limit.
        n = modStatSupport::SortRosterGrid(m_sColSort, sStored, m_alPlayerIds, m_iMax, m_iSortDir, m_sTeamId);
    }
    UpdateScrollMax(n);
}

void clsDepthPlayerListModel::DisplayDepthPlayers() {
    SortRatings();
    // Rows without a player are skipped below, so without clearing they would keep the previous
    // text after a scroll or a change of group.
    ClearRows();
    SetEnergyHeader();
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const std::int32_t lId = RowId(r);
        if (lId <= 0)
            continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        if (!pPlayer)
            break; // the rows drawn so far stay
        const clsPlayer& p = *pPlayer;
        // Asked for each row, since the levels depend on the position and a group such as "KR"
        // holds several.
        const auto levels = modScoutingView::GetScoutLevels(m_iTeam, p.GetPos());
        RowView& row = m_aRows[static_cast<std::size_t>(r)];
        FillIdentity(row, p, levels.iLevel);
        for (std::size_t c = 0; c < 12; ++c) {
            // The header decides what the cell shows, so caption and value cannot drift apart. A
            // caption RatingOf does not know leaves the cell blank.
            const std::string& sCaption = m_aHeaders[kRat2 + c].sCaption;
            if (sCaption == "Pos")
                row.asCells[kRat2 + c] = p.GetPos();
            else if (const auto iRating = RatingOf(p, sCaption, levels))
                row.asCells[kRat2 + c] = FormatRating(modRosterAI::ScaleRating(*iRating), 0);
        }
    }
}

// --- The statistics view ---

void clsDepthPlayerListModel::LoadStatColumns() {
    const StatSet* pSet = StatColumns(m_sPos);
    // Groups without a set keep their present headers, and FillStatistics writes no values for
    // them either.
    if (!pSet)
        return;
    for (std::size_t c = 0; c < 12; ++c) {
        const StatColumn& col = pSet->aColumns[c];
        Cell& cell = m_aHeaders[kRat2 + c];
        if (c == 0 && pSet->bPosition)
            continue; // the position column keeps its tooltip
        if (col.sCaption) {
            cell.sCaption = col.sCaption;
            cell.sTooltip = col.sTooltip;
        } else {
            // A cell the set leaves out loses its tooltip, while its caption is not touched.
            cell.sTooltip.clear();
        }
    }
    // The loop skipped the first cell of these sets, so its caption is written here.
    if (pSet->bPosition)
        m_aHeaders[kRat2].sCaption = "Pos";
}

void clsDepthPlayerListModel::SortStatsGrid() {
    // Loads the headers, then gives every listed player a key, sorts the entries and writes the
    // ids back in the new order.
    LoadStatColumns();
    const std::string& k = m_sColSort;
    std::vector<ListSortEntry> entries;
    for (std::int16_t p = 1; p <= m_iMax && static_cast<std::size_t>(p) < m_alPlayerIds.size(); ++p) {
        const std::int32_t lId = m_alPlayerIds[static_cast<std::size_t>(p)];
        if (lId <= 0)
            continue;
        // The key starts at 0 and the text empty. A player who cannot be found, or a key nothing
        // below recognises, keeps these values, so he stays in the list.
        ListSortEntry entry{lId, 0, {}};
        if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId)) {
            const clsPlayer& pl = *pPlayer;
            const std::int16_t iLevel = modScoutingView::GetScoutLevels(m_iTeam, pl.GetPos()).iLevel;
            if (k == "#") entry.dKey = pl.iNumber;
            else if (k == "Name") entry.sKey = pl.GetLastName() + pl.GetFirstName();
            else if (k == "Ht") entry.dKey = pl.Height;
            else if (k == "Wt") entry.dKey = pl.Weight;
            else if (k == "Pos") entry.dKey = pl.pos;
            else if (k == "Yr") entry.dKey = pl.iYear;
            else if (k == "Ovr") entry.dKey = pl.GetCurrStars(iLevel, 0);
            else if (k == "Pot") entry.dKey = pl.GetFutureStars(iLevel, 0);
            else if (k == "Egy" && m_iGame == 1) entry.dKey = GameEnergy(lId);
            // The scholarship column sorts here as it does in the ratings view.
            else if (k == "Sch") entry.dKey = pl.iScholarship;
        }
        // FindPlayerRecord has to succeed before LoadAllStats, because StatKey reads the loaded
        // fields. A player without a record keeps 0 for a statistic. The reader is the one handed
        // to SetTeam, so it is left at the last player looked up.
        if (m_pStats && m_pStats->FindPlayerRecord(lId)) {
            m_pStats->LoadAllStats();
            if (const auto dKey = StatKey(k, *m_pStats, m_sPos))
                entry.dKey = *dKey;
        }
        entries.push_back(std::move(entry));
    }
    // Direction 1 means ascending for number, position and name, and descending for everything
    // else: the first click on "Rush" puts 120 attempts before 15, while the first on "#" puts 7
    // before 80. Direction 2 reverses either.
    bool bAscending = k == "#" || k == "Pos" || k == "Name";
    if (m_iSortDir == 2)
        bAscending = !bAscending;
    // Only the name sorts by text; all other keys use the number.
    ExchangeSort(entries, bAscending, k == "Name");
    for (std::size_t e = 0; e < entries.size(); ++e)
        m_alPlayerIds[e + 1] = entries[e].lId;
    UpdateScrollMax(static_cast<std::int16_t>(entries.size()));
}

// Writes the statistics cells of one row. They stay blank when there is no reader, when the group
// has no column set or when the player has no record.
void clsDepthPlayerListModel::FillStatistics(RowView& row, std::int32_t lId) {
    const std::string& g = m_sPos;
    const bool bPosition = In(g, {"LS", "KR", "PR", "DT", "DE", "ILB", "OLB", "FS", "CB", "SS", "S"});
    if (!m_pStats || !StatColumns(g) || !m_pStats->FindPlayerRecord(lId))
        return;
    Stats& o = *m_pStats;
    std::vector<std::string> v; // from the first statistics cell on
    // Loads just the part of the record the group shows. The order of the tests matters: "LS",
    // "KR" and "PR" also count as position groups, so they must be caught before the defensive
    // branch.
    if (In(g, {"OG", "OT", "C", "LS"}))
        o.LoadOLStats();
    else if (In(g, {"KR", "PR"}))
        o.LoadReturnerStats();
    else if (bPosition)
        o.LoadDefStats();
    else
        o.LoadAllStats();
    // Each list follows the column order of the same group in StatColumns; a value added or moved
    // in one of them shifts the figures under the wrong headers. Groups with a position column
    // begin with an empty text that keeps its place. The last branch serves the cornerbacks and
    // safeties.
    if (g == "QB")
        v = {Digits(o.iQBAttempts), Digits(o.iQBCompletions), Plain(o.GetQBComplPercent()), Digits(o.iQBYardsPassing),
             OneDecimal(o.GetQBYardsPerAttempt()), Digits(o.iQBPassingTDs), Digits(o.iQBPassingInts),
             OneDecimal(o.GetQBRating()), Digits(o.iRBRushes), Digits(o.iRBRushingYards),
             OneDecimal(o.GetRBYardsPerCarry()), Digits(o.iRBRushingTDs)};
    else if (g == "RB")
        v = {Digits(o.iRBRushes), Digits(o.iRBRushingYards), OneDecimal(o.GetRBYardsPerCarry()),
             OneDecimal(o.GetRushYardsPerGame()), Digits(o.iRBRushingTDs), Digits(o.iRBFumblesLost),
             Digits(o.iWRAttempts), Digits(o.iWRCatches), Digits(o.iWRYardsReceiving), OneDecimal(o.GetWRYardsPerCatch()),
             Digits(o.iWRReceivingTDs)};
    else if (g == "FB")
        v = {Digits(o.iOLRunBlocks), Digits(o.iRBRushes), Digits(o.iRBRushingYards), OneDecimal(o.GetRBYardsPerCarry()),
             OneDecimal(o.GetRushYardsPerGame()), Digits(o.iRBRushingTDs), Digits(o.iRBFumblesLost),
             Digits(o.iWRAttempts), Digits(o.iWRCatches), Digits(o.iWRYardsReceiving), OneDecimal(o.GetWRYardsPerCatch()),
             Digits(o.iWRReceivingTDs)};
    else if (g == "WR")
        v = {Digits(o.iWRAttempts), Digits(o.iWRCatches), Digits(o.iWRYardsReceiving), Digits(o.iWRYAC),
             OneDecimal(o.GetWRYardsPerCatch()), Digits(o.iWRReceivingTDs), Digits(o.iWRDroppedPasses),
             Digits(o.iRBRushes), Digits(o.iRBRushingYards), OneDecimal(o.GetRBYardsPerCarry()), Digits(o.iRBRushingTDs),
             Digits(o.iRBFumblesLost)};
    else if (g == "TE")
        v = {Digits(o.iWRAttempts), Digits(o.iWRCatches), Digits(o.iWRYardsReceiving), Digits(o.iWRYAC),
             OneDecimal(o.GetWRYardsPerCatch()), Digits(o.iWRReceivingTDs), Digits(o.iWRDroppedPasses),
             Digits(o.iOLRunBlocks), Digits(o.iOLPancakes), Digits(o.iOLSacksAllowed), Digits(o.iOLHoldingCalls),
             Digits(o.iOLFalseStarts)};
    else if (In(g, {"OG", "OT", "C"}))
        v = {Digits(o.iOLRunBlocks), Digits(o.iOLPancakes), Digits(o.iOLSacksAllowed), Digits(o.iOLHoldingCalls),
             Digits(o.iOLFalseStarts)};
    else if (g == "LS")
        v = {"", Digits(o.iOLRunBlocks), Digits(o.iOLPancakes), Digits(o.iOLSacksAllowed), Digits(o.iOLHoldingCalls),
             Digits(o.iOLFalseStarts)};
    else if (g == "K/P")
        v = {Digits(o.iKXPM), Digits(o.iKXPA), Digits(o.GetTotalFGM()), Digits(o.GetTotalFGA()),
             OneDecimal(o.GetFGPercent(0)), Digits(o.iKFGLong), Digits(o.iPNPunts), OneDecimal(o.GetPuntingAve()),
             OneDecimal(o.GetNetPuntingAve()), Digits(o.iPNTB), Digits(o.iPNIn20), OneDecimal(o.GetAveKickoff())};
    else if (g == "KR")
        v = {"", Digits(o.iKickoffReturns), Digits(o.iKickoffRetYards), OneDecimal(o.GetKickRetAve()),
             Digits(o.iLongKickRet), Digits(o.iKORetTDs)};
    else if (g == "PR")
        v = {"", Digits(o.iPuntReturns), Digits(o.iPuntRetYards), OneDecimal(o.GetPuntRetAve()), Digits(o.iLongPuntRet),
             Digits(o.iPuntFC), Digits(o.iPuntRetTDs)};
    else if (In(g, {"DT", "DE", "ILB", "OLB"}))
        v = {"", Plain(o.GetDefTotalTackles()), Plain(o.iDefSoloTackles), Plain(o.iDefAstTackles), Plain(o.iDefSacks),
             Digits(o.iDefStuffs), Digits(o.iDefQBHurrys), Digits(o.iDefDeflectedPasses), Digits(o.iDefForcedFumbles),
             Digits(o.iDefPassDefenses), Digits(o.iDefInts), Digits(o.iDefTDs)};
    else
        v = {"", Plain(o.GetDefTotalTackles()), Plain(o.iDefSoloTackles), Plain(o.iDefAstTackles), Plain(o.iDefSacks),
             Digits(o.iDefForcedFumbles), Digits(o.iDefPassDefenses), Digits(o.iDefInts), Digits(o.iDefIntYards),
             OneDecimal(o.GetDefYardsPerInt()), Digits(o.iDefTDs)};
    // Lists may be shorter than twelve: the halfback has eleven values and the offensive line
    // five. The remaining cells stay blank from ClearRows.
    for (std::size_t c = 0; c < v.size() && c < 12; ++c)
        row.asCells[kRat2 + c] = v[c];
}

void clsDepthPlayerListModel::DisplayDepthStats() {
    // Sorting comes first because it reorders the ids that RowId reads for the visible rows.
    SortStatsGrid();
    ClearRows();
    SetEnergyHeader();
    // Must name the same groups as the sets with bPosition in StatColumns, otherwise a "Pos"
    // header has no codes below it or a position code covers a statistic.
    const bool bPosition = In(m_sPos, {"LS", "KR", "PR", "DT", "DE", "ILB", "OLB", "FS", "CB", "SS", "S"});
    for (std::int16_t r = 1; r <= kRows; ++r) {
        const std::int32_t lId = RowId(r);
        if (lId <= 0)
            continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        // Stops at the first id without a player, as the ratings view does; the rows below it stay
        // blank.
        if (!pPlayer)
            break;
        const clsPlayer& p = *pPlayer;
        RowView& row = m_aRows[static_cast<std::size_t>(r)];
        FillIdentity(row, p, modScoutingView::GetScoutLevels(m_iTeam, p.GetPos()).iLevel);
        FillStatistics(row, lId);
        // Written after FillStatistics, which puts an empty text into this cell for these groups.
        // It also means that a player without a record still shows his position.
        if (bPosition)
            row.asCells[kRat2] = p.GetPos();
    }
}
