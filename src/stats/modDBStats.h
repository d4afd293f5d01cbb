// Stand-in until the statistics database is built: the season statistics table (made when a league is created, and by the first store of a season without one) and the recruiting-class table, the schedule's one-off correction of the template's rivalry weeks (nothing to correct yet), and the stored queries (nothing to rebuild yet).
#pragma once
#include <cstdint>

namespace modDBStats {

// Creates the season table "PlayerStats" followed by the year in the statistics
// database: one row per player, keyed by PlayerId, every count 0 by default and
// Award left empty. The table must not exist yet.
void CreatePlayerStatsTable(std::int16_t iYear);
// Creates the table "RecruitRanking" (one row per team and recruiting season)
// in the statistics database. The table must not exist yet.
void CreateRecruitRankingTable();
// Re-creates the stored queries of both databases (nothing to do until the statistics queries exist).
void RebuildStatQueries();
// Corrects a rivalry week the league template is known to get wrong before the
// schedule is built (nothing to correct in the shipped template yet).
void FixRivalWeek();

} // namespace modDBStats
