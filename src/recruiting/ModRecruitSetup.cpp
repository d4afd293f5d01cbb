// Stand-in until the recruit pool is built: the high-school pick lists every new player's school is drawn from.
#include "recruiting/ModRecruitSetup.h"

#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "persistence/modDatabase.h"

namespace ModRecruitSetup {

namespace {

std::int16_t Weight(long long lPrestige) {
    switch (lPrestige) {
    case 1: return 80;
    case 2: return 40;
    case 3: return 10;
    case 4: return 5;
    default: return 1;
    }
}

} // namespace

void LoadHighSchools(std::int16_t iRegion, modLeagueSetup::RegionPickLists& lists) {
    for (const auto& row : modDatabase::g_dbSetup.Query("SELECT ID, State, Prestige FROM HighSchool ORDER BY ID")) {
        const std::string sState = row["State"].AsText();
        if (modGlobalFunctions::GetRegionNumber(modGlobalFunctions::GetRegionOfState(sState)) != iRegion)
            continue;
        const std::int16_t iPlace = modRecruitScouting::GetStateRegionIndex(sState);
        if (iPlace < 1 || iPlace >= static_cast<std::int16_t>(lists.size()))
            continue; // a school of no known state is nobody's
        auto& list = lists[static_cast<std::size_t>(iPlace)];
        const auto lId = static_cast<std::int32_t>(row["ID"].AsLong());
        list.insert(list.end(), static_cast<std::size_t>(Weight(row["Prestige"].AsLong())), lId);
    }
}

} // namespace ModRecruitSetup
