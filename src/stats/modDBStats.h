// Stand-in until the statistics database is built: the two schema routines the load runs on the statistics database.
#pragma once

namespace modDBStats {

// Creates the table "RecruitRanking" in the statistics database.
void CreateRecruitRankingTable();
// Re-creates the stored queries of both databases (nothing to do until the statistics queries exist).
void RebuildStatQueries();

} // namespace modDBStats
