// A team's place in the league in one of nine team statistics, and the letter
// grade of a season.
#include "season/modRanking.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

#include <algorithm>
#include <array>
#include <vector>

namespace modRanking {

namespace {

// The index of a name is the category number StatValue switches on, so both must change together.
// Entry 0 is a placeholder that the lookup skips.
constexpr std::array<const char*, 10> kStatNames{
    "",           "TeamRushing",        "TeamPassing",        "TeamPoints",  "TeamRushingAgainst",
    "TeamPassingAgainst", "TeamPointsAgainst", "TeamPunting", "TeamPuntReturn", "TeamKickReturn"};

// Each value is shaped so that larger is better, which lets one descending sort serve every
// category. Allowing 120 rushing yards becomes 880 and allowing 300 becomes 700, so the stingier
// team sorts ahead.
double StatValue(const clsTeam& team, std::int16_t iCategory) {
    const auto& own = *team.TeamStats();
    const auto& opp = *team.OppTeamStats();
    const auto& s = *team.TeamStanding();
    switch (iCategory) {
    case 1: return own.GetRushingYardsPerGame();
    case 2: return own.GetPassingYardsPerGame();
    case 3: return s.PtsFor;
    // Amounts allowed rank the fewest first.
    case 4: return 1000 - opp.GetRushingYardsPerGame();
    case 5: return 1000 - opp.GetPassingYardsPerGame();
    case 6: return 1000 - s.PtsAllowed;
    case 7: return own.GetNetAverage();
    case 8: return own.GetPuntRetAverage();
    case 9: return own.GetKickRetAverage();
    default: return 0;
    }
}

struct LetterRow {
    std::int16_t iFrom;
    const char* sLetter;
};
// Rows must run from the highest threshold down, because the first one reached wins: 85 misses 88
// and stops at 83, an A-. The assertion below compares just the two ends, not each step.
constexpr std::array<LetterRow, 12> kLetters{{{93, "A+"}, {88, "A"}, {83, "A-"}, {76, "B+"}, {71, "B"}, {65, "B-"},
                                              {58, "C+"}, {53, "C"}, {45, "C-"}, {42, "D+"}, {39, "D"}, {35, "D-"}}};
static_assert(kLetters.front().iFrom > kLetters.back().iFrom);

} // namespace

void RankTeamStats(std::int16_t iCategory, std::vector<std::int16_t>& aiRanks) {
    struct Row {
        std::int16_t iTeam;
        double dValue;
    };
    std::vector<Row> rows;
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i) {
        const auto pTeam = modGlobals::g_oTeams->Item(i);
        rows.push_back({pTeam->Id, StatValue(*pTeam, iCategory)});
    }
    // Equal values keep team-list order and still get different, consecutive places, since the
    // rank is the position after sorting.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.dValue > b.dValue; });
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto iTeam = static_cast<std::size_t>(rows[k].iTeam);
        // The result is indexed by team id, not by list position, so it grows when an id lies past
        // its end. Entries for ids outside the league keep what the caller put there.
        if (aiRanks.size() <= iTeam)
            aiRanks.resize(iTeam + 1, 0);
        aiRanks[iTeam] = static_cast<std::int16_t>(k + 1);
    }
}

std::int16_t GetTeamStatRank(std::int16_t iTeam, const std::string& sCategory) {
    // A name that matches nothing leaves category 0, where every team scores 0 and the places
    // follow the team list.
    std::int16_t iCategory = 0;
    for (std::size_t i = 1; i < kStatNames.size(); ++i)
        if (sCategory == kStatNames[i])
            iCategory = static_cast<std::int16_t>(i);
    std::vector<std::int16_t> aiRanks(301, 0);
    RankTeamStats(iCategory, aiRanks);
    return iTeam >= 0 && static_cast<std::size_t>(iTeam) < aiRanks.size() ? aiRanks[static_cast<std::size_t>(iTeam)] : 0;
}

std::string GetLetterGrade(std::int16_t iGrade) {
    for (const auto& row : kLetters)
        if (iGrade >= row.iFrom)
            return row.sLetter;
    return "F";
}

} // namespace modRanking
