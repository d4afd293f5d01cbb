/*
 * Translates between position codes, abbreviations and full names through one fixed table, in
 * which the row number is the code. Lookups by code check the range first, and lookups by text
 * search the rows in order.
 */
#include "common/modRanking.h"

#include <array>

namespace modRanking {

// Stand-ins until the rankings are built: nothing to rank yet.
void RankRecruitClasses() {}
void SetPreseasonRankings() {}

namespace {

// Holds plain pointers to literals, so the table can be constexpr; the lookups copy them into
// strings for the caller.
struct PositionRow {
    const char* sAbbr;
    const char* sName;
};

// Index = position code; row 0 is unused.
constexpr std::array<PositionRow, 19> kPositions = {{
    {"", ""},
    {"QB", "Quarterback"},
    {"RB", "Running Back"},
    {"FB", "Fullback"},
    {"WR", "Wide Receiver"},
    {"TE", "Tight End"},
    {"OT", "Offensive Tackle"},
    {"OG", "Offensive Guard"},
    {"C", "Center"},
    {"DE", "Defensive End"},
    {"DT", "Defensive Tackle"},
    {"ILB", "Inside Linebacker"},
    {"OLB", "Outside Linebacker"},
    {"CB", "Cornerback"},
    {"FS", "Free Safety"},
    {"SS", "Strong Safety"},
    {"K", "Kicker"},
    {"P", "Punter"},
    {"AL", "Athlete"},
}};

// Guards the indexing: codes 1 to 18 pass, while 0, negatives and 19 up do not.
bool IsListed(std::int16_t iPos) { return iPos >= 1 && iPos < static_cast<std::int16_t>(kPositions.size()); }

} // namespace

std::string GetPosAbbr(std::int16_t iPos) { return IsListed(iPos) ? kPositions[iPos].sAbbr : ""; }

// The match is exact, case included: "WR" gives 4, "wr" gives 0. The search skips row 0, so 0 can
// only mean not found.
std::int16_t GetPosFromAbbr(const std::string& sAbbr) {
    for (std::int16_t i = 1; i < static_cast<std::int16_t>(kPositions.size()); ++i)
        if (sAbbr == kPositions[i].sAbbr) return i;
    return 0;
}

std::string GetPosName(std::int16_t iPos) { return IsListed(iPos) ? kPositions[iPos].sName : ""; }

std::string GetAbbrFromPosName(const std::string& sName) {
    for (std::size_t i = 1; i < kPositions.size(); ++i)
        if (sName == kPositions[i].sName) return kPositions[i].sAbbr;
    return "";
}

// Stand-in until the rankings are built: the schedule strength keeps its ranks.
void RankPreseasonSchedules() {}

} // namespace modRanking
