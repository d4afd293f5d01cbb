// Stand-in until the statistics database is built: the two schema routines the load runs on the statistics database, and the schedule's one-off correction of the template's rivalry weeks (nothing to correct yet).
#include "stats/modDBStats.h"

#include "persistence/modDatabase.h"

namespace modDBStats {

void CreateRecruitRankingTable() {
    modDatabase::g_dbStats.Execute("CREATE TABLE IF NOT EXISTS RecruitRanking (Id INTEGER PRIMARY KEY, RecruitId INTEGER NOT NULL DEFAULT 0, "
                                   "Year INTEGER NOT NULL DEFAULT 0, Rank INTEGER NOT NULL DEFAULT 0)");
}

void RebuildStatQueries() {}

void FixRivalWeek() {}

} // namespace modDBStats
