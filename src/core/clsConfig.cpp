/*
 * Hands out running numbers, checks the index of each per-team setting, and works out the dates on
 * which the weeks start.
 */
#include "core/clsConfig.h"

#include <stdexcept>

namespace {

// Returns the number after the step, so a counter at 0 gives 1 first. The test comes before the
// step: with a limit of 1,000 the numbers run to 1,001 and then start again at 1.
std::int32_t NextCounter(std::int32_t& lCounter, std::int32_t lLimit) {
    if (lCounter > lLimit)
        lCounter = 1;
    else
        ++lCounter;
    return lCounter;
}

template <class A>
auto& ConfigSlot(A& a, std::int16_t iIndex) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= a.size())
        throw std::out_of_range("team table slot " + std::to_string(iIndex));
    return a[static_cast<std::size_t>(iIndex)];
}

} // namespace

std::int32_t clsConfig::GetNextStaffId() { return NextCounter(lNextStaffId, kIdLimit); }
std::int32_t clsConfig::GetNextId() { return NextCounter(lNextId, kIdLimit); }
// Game numbers key the week lists, box scores and game logs. A wrap after 1,001
// games repeated numbers inside one season of a large league, so they run to the
// same limit as the ids.
std::int32_t clsConfig::GetNextGameNo() { return NextCounter(lNextGameNo, kIdLimit); }

void clsConfig::SetTeamHuman(std::int16_t iHuman, std::int16_t iIndex) { ConfigSlot(m_aiHuman, iIndex) = iHuman; }
std::int16_t clsConfig::GetTeamHuman(std::int16_t iIndex) const { return ConfigSlot(m_aiHuman, iIndex); }
void clsConfig::SetOffGameplans(std::int16_t iGameplans, std::int16_t iIndex) { ConfigSlot(m_aiOffGameplans, iIndex) = iGameplans; }
std::int16_t clsConfig::GetOffGameplans(std::int16_t iIndex) const { return ConfigSlot(m_aiOffGameplans, iIndex); }
void clsConfig::SetDefGameplans(std::int16_t iGameplans, std::int16_t iIndex) { ConfigSlot(m_aiDefGameplans, iIndex) = iGameplans; }
std::int16_t clsConfig::GetDefGameplans(std::int16_t iIndex) const { return ConfigSlot(m_aiDefGameplans, iIndex); }

void clsConfig::SetStartWeeks(std::int16_t iYear) {
    using namespace std::chrono;
    const sys_days dNov12{year{iYear} / November / 12};
    // Monday counts 1 and Sunday 7.
    const unsigned uIsoDay = weekday{dNov12}.iso_encoding();
    // Goes back to the Monday of the week that holds 12 November. In 2024 that day is a Tuesday
    // (2), giving 11 November; in 2023 it is a Sunday (7), giving 6 November.
    sys_days dWeek = dNov12 - days{uIsoDay} + days{1};
    for (std::size_t i = 1; i <= 21; ++i) {
        m_aStartWeeks[i] = year_month_day{dWeek};
        // Counting in whole days carries the date over month and year ends: week 21 of 2024 starts
        // on 31 March 2025.
        dWeek += days{7};
    }
}

std::chrono::year_month_day clsConfig::GetStartWeek(std::int16_t iWeek) const { return ConfigSlot(m_aStartWeeks, iWeek); }
