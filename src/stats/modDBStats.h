// Stand-in until the statistics database is built: the two schema routines the load runs on the statistics database, and the schedule's one-off correction of the template's rivalry weeks (nothing to correct yet).
#pragma once

namespace modDBStats {

// Creates the table "RecruitRanking" in the statistics database.
void CreateRecruitRankingTable();
// Re-creates the stored queries of both databases (nothing to do until the statistics queries exist).
void RebuildStatQueries();
// Corrects a rivalry week the league template is known to get wrong before the
// schedule is built (nothing to correct in the shipped template yet).
void FixRivalWeek();

} // namespace modDBStats
