// Stand-in until the offseason rollover is built: the year moves on with its statistics table, views, series and trackers; graduation, history, budgets and the carousel come with the rollover.
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "season/modPostseason.h"
#include "stats/clsPlayTrackerList.h"
#include "stats/modDBStats.h"

namespace modOffseason {

void RollOverYear() {
    auto& config = *modGlobals::g_oConfig;
    if (config.iWeek != 22 || config.iSeason != 1)
        return;
    config.iSeason = 0;
    ++config.iYear;
    ++config.iYearStart;
    modDatabase::g_dbStats.Execute("DELETE FROM SchedMatch WHERE YearExpire > 0 AND YearExpire < ?",
                                   {static_cast<int>(config.iYear)});
    // The title game and the late playoff rounds move to another series bowl.
    modPostseason::RotateSeriesBowls();
    modDBStats::CreatePlayerStatsTable(config.iYear);
    modDBStats::RebuildStatQueries();
    for (std::size_t i = 1; i < modGlobals::kTeamSlots; ++i) {
        modGlobals::g_aoOffTrackers[static_cast<long long>(i)] = clsPlayTrackerList();
        modGlobals::g_aoDefTrackers[static_cast<long long>(i)] = clsPlayTrackerList();
    }
}

} // namespace modOffseason
