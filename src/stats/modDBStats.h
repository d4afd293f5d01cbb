// The statistics database's own tables and its stored views.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Database;
}

namespace modDBStats {

// Creates the season table "PlayerStats" followed by the year in the statistics
// database: one row per player, keyed by PlayerId, every count 0 by default and
// Award left empty. The table must not exist yet.
void CreatePlayerStatsTable(std::int16_t iYear);
// Creates the table "RecruitRanking" (one row per team and recruiting season:
// the class's rank, size, stars and points) in the statistics database. The
// table must not exist yet.
void CreateRecruitRankingTable();
// The statements that make those tables and their keys, as the two above run
// them: a database loaded from a save is checked against them.
std::vector<std::string> PlayerStatsTableSchema(std::int16_t iYear);
std::vector<std::string> RecruitRankingTableSchema();
// Replaces the stored views of both databases: BowlArchive, TeamArchive and
// Season<Cat>Stats / Career<Cat>Stats of the nine categories (Passing,
// Rushing, Receiving, OL, Kick, Punt, Return, Defense, Turnover) in the
// statistics database, HSPoints in the setup database. A season view lists
// every season table from the first season of the league to the current year.
// Each database's views change together: on a failure the previous ones stay
// and the answer is false.
bool RebuildStatQueries();
// The same rebuild at a load, over the seasons iCareerStart to iYear. A view
// the file brought stays only when it is
// exactly the one the rebuild makes; a database whose rebuild fails is left
// with none of the views, so that none of the file's outlives the load. A
// failure to drop them is a DatabaseError.
void RebuildLoadedStatQueries(std::int16_t iCareerStart, std::int16_t iYear);
// The statements the rebuild makes the views with, by view name: those of the
// statistics database db over the seasons iCareerStart to iYear, and the
// setup database's.
std::map<std::string, std::string> StatsViewStatements(platform::Database& db, std::int16_t iCareerStart,
                                                       std::int16_t iYear);
std::map<std::string, std::string> SetupViewStatements();
// The select of one season's rows of a season view (Season<Cat>Stats), exactly
// as the view stored in the statistics database holds it, or nothing when it
// holds no such season (or there is no such view). Its rows are the view's rows
// of that season: a reader of one season prepares it in place of the view,
// which names every season's table.
std::optional<std::string> SeasonViewSelect(const std::string& sView, std::int16_t iYear);
void BuildBowlArchiveQuery();
void BuildTeamArchiveQuery();
void BuildHSPointsQuery();
// The season and career views of one category (0 Passing .. 8 Turnover) over
// the seasons iCareerStart to iYear.
void BuildCategoryViews(std::size_t iCategory, std::int16_t iCareerStart, std::int16_t iYear);
std::size_t StatCategoryCount();
// Whether a view of the name is one RebuildStatQueries makes (in either
// database): a load keeps the loaded file's only as the rebuild makes it.
bool IsBuiltView(const std::string& sName);
// Corrects a rivalry week the league template is known to get wrong, before the
// first schedule is built: team 6 "Gulf Coast State" with rival 92 and no
// rivalry week gets week 15. Any other row, or none, is left alone.
void FixRivalWeek();

} // namespace modDBStats
