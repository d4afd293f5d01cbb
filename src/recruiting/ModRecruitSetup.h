#pragma once
// Where the recruits of a class come from: each position's count split over
// the five recruiting regions, a region's total over its states by fixed
// shares, a state drawn for each recruit so that the states fill up to their
// shares, and the pick lists from which high schools and junior colleges are
// drawn, weighted by the schools' prestige.
#include "league/modLeagueSetup.h"

#include <array>
#include <cstdint>

namespace ModRecruitSetup {

// Counts by region 1 to 5 (slot 0 unused).
using RegionCounts = std::array<std::int16_t, 6>;
// Counts by the state's place 1 to 15 within its region (slot 0 unused).
using StateCounts = std::array<std::int16_t, 16>;
// One pick list of junior colleges per region 1 to 5 (slot 0 unused).
using CollegePickLists = std::array<modLeagueSetup::PickList, 6>;

// The number of states of a region (15, 9, 6, 9, 12; any other region is the West's 12).
std::int16_t StatesInRegion(std::int16_t iRegion);
// The state number 1 to 51 of place 1 to 15 of a region.
std::int16_t StateNumber(std::int16_t iRegion, std::int16_t iPlace);

// Splits one position's class count over the regions with freshly drawn
// shares; the five always add up to the count.
void SplitPositionCounts(RegionCounts& aiSplit, std::int16_t iCount);
// The region's count over its states by the region's fixed shares; the
// biggest state takes what rounding leaves. Places beyond the region stay 0.
void SetStateShares(std::int16_t iRegion, std::int16_t iCount, StateCounts& aiTargets);
// A state place of the region for the next recruit: up to five weighted rolls
// for a state below its target, then a scan from a random place; when every
// state is full, the last state the rolls found full. The caller counts it.
std::int16_t PickState(const StateCounts& aiDrawn, const StateCounts& aiTargets, std::int16_t iRegion);

// Fills one recruiting region's pick lists (iRegion 1 "Atlantic East" to 5
// "West") from the setup table HighSchool: each school of a state of the
// region goes into the list at the state's place within the region, 80 times
// for prestige 1, 40 for 2, 10 for 3, 5 for 4 and once otherwise, in id order.
void LoadHighSchools(std::int16_t iRegion, modLeagueSetup::RegionPickLists& lists);
// Fills the five regions' junior-college pick lists from JuniorCollege: 16
// times for prestige 1, 12 for 2, 8 for 3, 4 for 4 and once otherwise.
void LoadJuniorColleges(CollegePickLists& lists);

} // namespace ModRecruitSetup
