// The statistics database's own tables and its stored views.
#pragma once
#include <cstdint>

namespace modDBStats {

// Creates the season table "PlayerStats" followed by the year in the statistics
// database: one row per player, keyed by PlayerId, every count 0 by default and
// Award left empty. The table must not exist yet.
void CreatePlayerStatsTable(std::int16_t iYear);
// Creates the table "RecruitRanking" (one row per team and recruiting season:
// the class's rank, size, stars and points) in the statistics database. The
// table must not exist yet.
void CreateRecruitRankingTable();
// Re-creates the stored queries of both databases (nothing to do until the statistics queries exist).
void RebuildStatQueries();
// Corrects a rivalry week the league template is known to get wrong, before the
// first schedule is built: team 6 "Gulf Coast State" with rival 92 and no
// rivalry week gets week 15. Any other row, or none, is left alone.
void FixRivalWeek();

} // namespace modDBStats
