// The athletic directors' budgets for the coming year, set once at the
// rollover before the year is raised.
#include "common/modEmails.h"
#include "common/modRandom.h"
#include "season/modRanking.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace modRanking {

namespace {

// The drift of a director's academics level by the team's suspensions (0 to 4,
// then any other count) and his level: the column is the first whose level he
// is above (above 80, above 65, above 50, else). Up or down by a draw of
// lLow..lHigh; 0..0 leaves the level without a draw.
struct Drift {
    std::int32_t lLow, lHigh;
    std::int16_t iSign;
};
constexpr std::array<std::int16_t, 3> kLevelAbove = {80, 65, 50};
constexpr Drift kStay{0, 0, 0};
constexpr std::array<std::array<Drift, 4>, 6> kAcademicsDrift = {{
    {{{1, 3, 1}, {2, 4, 1}, {2, 5, 1}, {3, 5, 1}}},
    {{{0, 1, 1}, {0, 1, 1}, {1, 3, 1}, {2, 4, 1}}},
    {{{0, 1, -1}, {0, 1, -1}, {0, 1, 1}, {1, 2, 1}}},
    {{{1, 3, -1}, {1, 3, -1}, {0, 1, -1}, kStay}},
    {{{2, 4, -1}, {2, 4, -1}, {1, 3, -1}, {1, 2, -1}}},
    {{{3, 5, -1}, {3, 5, -1}, {2, 4, -1}, {1, 3, -1}}},
}};
constexpr std::int16_t kNewDirectorAcademics = 60;
// A level that reached 0 would be taken for a new director's at the next
// drift, so a fall stops at 1; a rise has no ceiling.
constexpr std::int16_t kAcademicsLow = 1;

void DriftAcademics(clsAD& ad, double dSuspensions) {
    if (ad.iAcademics == 0)
        ad.iAcademics = kNewDirectorAcademics;
    std::size_t iRow = 5;
    for (std::size_t i = 0; i < 5; ++i)
        if (dSuspensions == static_cast<double>(i))
            iRow = i;
    std::size_t iColumn = kLevelAbove.size();
    for (std::size_t i = 0; i < kLevelAbove.size(); ++i)
        if (ad.iAcademics > kLevelAbove[i]) {
            iColumn = i;
            break;
        }
    const Drift& d = kAcademicsDrift[iRow][iColumn];
    if (d.iSign == 0)
        return;
    const std::int32_t lLevel = ad.iAcademics + d.iSign * modRandom::RandomInteger(d.lLow, d.lHigh);
    ad.iAcademics = static_cast<std::int16_t>(std::max<std::int32_t>(lLevel, kAcademicsLow));
}

std::string BudgetMail(std::int32_t lStaffBudget, std::int32_t lChange, std::int32_t lRecBudget) {
    return "You will have $" + platform::FormatPattern(lStaffBudget, "##,###,##0") +
           " available for your athletic budget. This marks a change of $" +
           platform::FormatPattern(lChange, "#,###,##0") + " from last season." + "\r\n" +
           "Remember, this money needs to go towards scouting, assistants, other staff and medical training." +
           "\r\n" + "You will also have $" + platform::FormatPattern(lRecBudget, "##,###,##0") +
           " to spend on recruiting actions each week. " +
           "Your weekly recruiting budget may also be impacted by efforts put into bringing other college-level "
           "transfers " +
           "and is based on the alumni funding, other outside donations (helped by our prestige) and the number of " +
           "scholarships available." + "\r\n" + "So, good luck and spend wisely. Your job may depend on it.";
}

} // namespace

void SetTeamBudgets() {
    const auto& config = *modGlobals::g_oConfig;
    auto& teams = *modGlobals::g_oTeams;
    const std::int32_t n = teams.Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        clsTeam& team = *teams.Item(i);
        clsAD& ad = modGlobals::g_aoAD[team.Id];
        ad.SetFinance(team.dPrestige, team.dAlumniPrestige, team.GetGrades(5));
        const std::int32_t lPrevious = team.StaffBudget;
        team.StaffBudget = platform::CLng(ad.SetTeamBudget(team.dPrestige, team.GetGrades(4)));
        team.RecBudget = platform::CLng(ad.SetRecBudget((team.dAlumniPrestige + team.dPrestige) / 2.0,
                                                        static_cast<std::int16_t>(66 - team.GetTotalScholarships()),
                                                        team.Id));
        const std::int32_t lChange = lPrevious == 0 ? 0 : team.StaffBudget - lPrevious;
        DriftAcademics(ad, team.dAcademics);
        if (config.GetTeamHuman(team.Id) > 0)
            modEmails::AddEmail("AD", std::to_string(config.iYear) + " Financial Constraints",
                                BudgetMail(team.StaffBudget, lChange, team.RecBudget), config.iWeek, "Offseason", 3,
                                team.Id, 0, 0, 0);
    }
}

} // namespace modRanking
