// Stand-in until the recruit pool is built: the high-school pick lists every new player's school is drawn from.
#pragma once
#include "common/modLeagueSetup.h"

#include <cstdint>

namespace ModRecruitSetup {

// Fills one recruiting region's pick lists (iRegion 1 "Atlantic East" to 5
// "West") from the setup table HighSchool: each school of a state of the
// region goes into the list at the state's place within the region, 80 times
// for prestige 1, 40 for 2, 10 for 3, 5 for 4 and once otherwise, in id order.
void LoadHighSchools(std::int16_t iRegion, modLeagueSetup::RegionPickLists& lists);

} // namespace ModRecruitSetup
