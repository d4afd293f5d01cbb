/*
 * Checks the tables that modDBStats creates, and its repair of one Teams row, by reading the
 * results back through SQL. The modDBStats calls take no database argument, so a StatsDb has to be
 * constructed before them; its Db() then reaches the same database they worked on.
 */
#include "stats/modDBStats.h"

#include "StatsDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stats_test::StatsDb;

TEST(StatsTables, ASeasonTableHasItsNinetyTwoColumnsInOrderAndANewRowReadsZero) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2031);
    const auto as = StatsDb::ColumnsOf(s.Db(), "PlayerStats2031");
    ASSERT_EQ(as.size(), 92u);
    // Positions spread over the row: a column added or dropped ahead of a probe shifts it, so its
    // name no longer matches.
    const std::vector<std::pair<std::size_t, std::string>> probes = {
        {0, "PlayerId"}, {1, "LastName"},  {4, "TeamId"},   {5, "Games"},    {10, "QBPassingTDs"},
        {40, "DefSacks"}, {58, "PUPunts"}, {67, "KFGM29"}, {90, "STTackles"}, {91, "Award"}};
    for (const auto& [i, sName] : probes)
        EXPECT_EQ(as[i], sName) << i;

    s.AddRow("PlayerStats2031", 7, {{"FirstName", 3}, {"LastName", 4}, {"pos", 1}, {"TeamId", 12}});
    const auto row = s.Db().QueryRow("SELECT * FROM PlayerStats2031 WHERE PlayerId = 7");
    ASSERT_TRUE(row);
    // Indexes 5 to 90 run from Games to STTackles. Null is tested apart from the value, so the
    // check does not rest on what AsLong gives for a null.
    for (std::size_t i = 5; i < 91; ++i) {
        EXPECT_FALSE((*row)[i].IsNull()) << as[i];
        EXPECT_EQ((*row)[i].AsLong(), 0) << as[i];
    }
    EXPECT_TRUE((*row)["Award"].IsNull());
    // A season table holds one row per player, so a second row for player 7 is refused.
    EXPECT_THROW(s.AddRow("PlayerStats2031", 7, {{"TeamId", 12}}), platform::DatabaseError);
    // A second season of its own beside the first.
    modDBStats::CreatePlayerStatsTable(2032);
    EXPECT_TRUE(s.Db().TableExists("PlayerStats2031"));
    EXPECT_EQ(s.Db().QueryValue("SELECT COUNT(*) FROM PlayerStats2032").AsLong(), 0);
}

TEST(StatsTables, RecruitRankingNumbersItsRowsAndStartsEveryCountAtZero) {
    StatsDb s;
    modDBStats::CreateRecruitRankingTable();
    EXPECT_EQ(StatsDb::ColumnsOf(s.Db(), "RecruitRanking"),
              (std::vector<std::string>{"Id", "Season", "TeamId", "Rank", "Total", "FiveStar", "FourStar", "ThreeStar",
                                        "TwoStar", "OneStar", "Ave", "Points"}));
    // Only TeamId is given; Id and the counts must come from the table itself, which makes the
    // second row's Id 2.
    s.Db().Execute("INSERT INTO RecruitRanking (TeamId) VALUES (4)");
    s.Db().Execute("INSERT INTO RecruitRanking (TeamId) VALUES (5)");
    const auto row = s.Db().QueryRow("SELECT * FROM RecruitRanking WHERE TeamId = 5");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["Id"].AsLong(), 2);
    EXPECT_EQ((*row)["Points"].AsLong(), 0);
    EXPECT_EQ((*row)["Ave"].AsDouble(), 0.0);
}

TEST(StatsTables, TheRivalryWeekIsMendedOnlyForTheOneRowThatNeedsIt) {
    struct Case {
        const char* sWhat;
        const char* sSchool;
        int iRival, iWeek, iExpected;
    };
    // Each case after the first changes one condition, and its week must stay as inserted.
    const Case cases[] = {
        {"the row to mend", "Gulf Coast State", 92, 0, 15},
        {"other school", "Gulf Coast Tech", 92, 0, 0},
        {"name in other case", "gulf coast state", 92, 0, 0},
        {"other rival", "Gulf Coast State", 91, 0, 0},
        {"week already set", "Gulf Coast State", 92, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        StatsDb s;
        // With NOCASE a plain SQL comparison would also match "gulf coast state", so that case
        // passes only if the repair compares letter case exactly.
        s.Db().Execute("CREATE TABLE Teams (Id INTEGER PRIMARY KEY, SchoolName TEXT COLLATE NOCASE, Rival INTEGER, "
                       "RivalWeek INTEGER)");
        s.Db().Execute("INSERT INTO Teams VALUES (6, ?, ?, ?)", {c.sSchool, c.iRival, c.iWeek});
        // Matches the row to mend in everything but its Id, so its week staying 0 shows that the
        // repair depends on the Id too.
        s.Db().Execute("INSERT INTO Teams VALUES (5, 'Gulf Coast State', 92, 0)");
        modDBStats::FixRivalWeek();
        EXPECT_EQ(s.Db().QueryValue("SELECT RivalWeek FROM Teams WHERE Id = 6").AsLong(), c.iExpected);
        EXPECT_EQ(s.Db().QueryValue("SELECT RivalWeek FROM Teams WHERE Id = 5").AsLong(), 0);
    }
    StatsDb empty; // no Teams table at all: nothing happens, nothing is thrown
    EXPECT_NO_THROW(modDBStats::FixRivalWeek());
}
