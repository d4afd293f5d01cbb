/*
 * Checks the statements behind the season archive, career archive and team hall of fame listings,
 * first as text and then by the rows they return. The text tests call the builders with no
 * database open and compare the SQL, its bound values and the column headers. The fixture tests
 * copy the league databases, add a few player seasons, rebuild the statistics queries and run the
 * built SQL with its parameters. Column and direction codes choose the ordering, while the
 * qualifier, team and year choose the filter. The expected rows depend on the figures inserted in
 * SetUp, so the two must be changed together.
 */
#include "stats/modStatSupport.h"

#include "StatsDb.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "support/ReferenceTables.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using stats_test::Columns;

namespace {

namespace fs = std::filesystem;
using modStatSupport::GetTeamHOFSQL;
using modStatSupport::StatQuery;

// The builders write the screen's qualifier flag back; these take a copy.
StatQuery GetSeasonArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                              std::int16_t iDirection, std::int16_t iTeam, std::int16_t iMode, std::int16_t iYear) {
    // The qualified name reaches the real builder, which may overwrite the flag. Because iQualify
    // is a by-value parameter here, callers can pass a literal such as 1, which a non-const
    // reference would not accept.
    return modStatSupport::GetSeasonArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam, iMode, iYear);
}
StatQuery GetCareerArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                              std::int16_t iDirection, std::int16_t iTeam) {
    return modStatSupport::GetCareerArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam);
}

TEST(StatQueriesArchive, WorkedStatementsBindTheirValues) {
    // Mode 5 leaves the year out even though 2031 is passed, so the team is the only bound value.
    // Only a "?" shows in the text, which is why the parameter list is checked separately.
    const auto a = GetSeasonArchiveSQL(6, "Passing", 1, 1, 12, 5, 2031);
    EXPECT_EQ(a.sSql, "Select * from SeasonPassingStats where QBAttempts > 100 AND TeamId = ? "
                      "Order by QBYardsPassing DESC");
    ASSERT_EQ(a.aParams.size(), 1u);
    EXPECT_EQ(a.aParams[0].AsLong(), 12);

    // Direction 2 has to flip both sort keys, not just the first. With the flag at 0 and team 0
    // there is no where clause at all and nothing to bind.
    const auto b = GetCareerArchiveSQL(6, "Defense", 0, 2, 0);
    EXPECT_EQ(b.sSql, "Select * from CareerDefenseStats Order by DefSacksS ASC, DefSacksYLS ASC");
    EXPECT_TRUE(b.aParams.empty());

    // The year is bound as text: the views hold it as text.
    const auto c = GetSeasonArchiveSQL(20, "Receiving", 0, 1, 0, 7, 2007);
    // Direction 1 means A to Z for names but largest first for figures such as yards, so the same
    // code gives ASC here and DESC in the passing statement above.
    EXPECT_EQ(c.sSql, "Select * from SeasonReceivingStats where Year = ? Order by LName ASC, FName ASC");
    ASSERT_EQ(c.aParams.size(), 1u);
    EXPECT_TRUE(c.aParams[0].IsText());
    EXPECT_EQ(c.aParams[0].AsText(), "2007");

    // The team number becomes part of the table name, 12 giving Team12Players, so it cannot be a
    // bound parameter. The text is compared exactly, including the double space before "where".
    const auto h = GetTeamHOFSQL(2, 1, 12);
    EXPECT_EQ(h.sSql, "Select FName, LName, PlayerId, Pos, StartYear, FinishYear, TeamHOF from Team12Players, "
                      "FirstNames, LastNames  where FirstName = FirstNames.Id and LastName = LastNames.Id and "
                      "TeamHOF > 0 Order by StartYear ASC, FinishYear ASC");
}

// Only the end of each statement is compared, because the ordering comes last. An ordered
// statement ends in ASC or DESC, so a tail of "Stats" proves that the column code added neither an
// ordering nor a filter. Column codes also depend on the category: 2 sorts passing by games but
// rushing by position, and rushing games move to 3.
TEST(StatQueriesArchive, OrderAndFilterRules) {
    struct Case {
        const char* sName;
        std::string sGot;
        const char* sTail; // what the statement ends with
    };
    const std::vector<Case> cases{
        {"passing games", GetSeasonArchiveSQL(2, "Passing", 0, 1, 0, 5, 0).sSql, " Order by Games DESC"},
        {"rushing position", GetSeasonArchiveSQL(2, "Rushing", 0, 1, 0, 5, 0).sSql, " Order by pos ASC"},
        {"rushing games", GetSeasonArchiveSQL(3, "Rushing", 0, 1, 0, 5, 0).sSql, " Order by Games DESC"},
        {"career team", GetCareerArchiveSQL(1, "Rushing", 0, 2, 0).sSql, " Order by ABBRS DESC"},
        {"career years unordered", GetCareerArchiveSQL(21, "Passing", 0, 1, 0).sSql, "CareerPassingStats"},
        {"season years", GetSeasonArchiveSQL(21, "Passing", 0, 2, 0, 5, 0).sSql, " Order by Year DESC"},
        {"rushing 14 unordered", GetSeasonArchiveSQL(14, "Rushing", 0, 1, 0, 5, 0).sSql, "Stats"},
        {"line 10 unordered", GetCareerArchiveSQL(10, "Offensive Line", 0, 1, 0).sSql, "Stats"},
        {"code 17 unordered", GetSeasonArchiveSQL(17, "Defense", 0, 1, 0, 5, 0).sSql, "Stats"},
        {"interceptions fewest first", GetCareerArchiveSQL(9, "Passing", 0, 1, 0).sSql, " Order by QBPassingIntsS ASC"},
        {"longest is a maximum", GetCareerArchiveSQL(10, "Passing", 0, 1, 0).sSql, " Order by QBLongestComplM DESC"},
        {"extra points by attempts then made", GetCareerArchiveSQL(3, "Kicking", 1, 1, 0).sSql,
         "CareerKickStats Order by KXPAS DESC, KXPMS DESC"},
        {"a team wins over the year", GetSeasonArchiveSQL(5, "Rushing", 1, 1, 4, 7, 2031).sSql,
         " where RBRushes > 100 AND TeamId = ? Order by RBRushingYards DESC"},
        {"career team is the last one", GetCareerArchiveSQL(4, "Kick/Punt Returns", 1, 1, 4).sSql,
         " where (STPuntReturnsS > 15 or STKickoffReturnsS > 15) AND TeamIdS = ? Order by STKickoffReturnsS DESC"},
        {"hall of fame names reversed", GetTeamHOFSQL(1, 2, 3).sSql, " Order by LName DESC, FName DESC"},
        {"hall of fame sections", GetTeamHOFSQL(4, 1, 3).sSql, " Order by TeamHOF ASC"},
        {"hall of fame position", GetTeamHOFSQL(3, 1, 3).sSql, " Order by Pos ASC"},
        {"hall of fame statistics column", GetTeamHOFSQL(5, 1, 3).sSql, "and TeamHOF > 0"},
        {"hall of fame unknown code", GetTeamHOFSQL(0, 2, 3).sSql, "and TeamHOF > 0"},
    };
    for (const auto& c : cases) {
        const std::string sTail = c.sTail;
        // The sizes are unsigned, so a statement shorter than its tail would make the subtraction
        // below wrap to a huge offset and substr throw. The fatal check ends the test first and
        // names the case.
        ASSERT_GE(c.sGot.size(), sTail.size()) << c.sName;
        EXPECT_EQ(c.sGot.substr(c.sGot.size() - sTail.size()), sTail) << c.sName;
    }
    // An unknown or empty category gives an empty statement instead of a query on a view that does
    // not exist.
    EXPECT_TRUE(GetSeasonArchiveSQL(4, "Tackling", 1, 1, 0, 5, 0).sSql.empty());
    EXPECT_TRUE(GetCareerArchiveSQL(4, "", 1, 1, 0).sSql.empty());
    EXPECT_FALSE(modStatSupport::ArchiveHasQualifier(5));
    EXPECT_TRUE(modStatSupport::ArchiveHasQualifier(6));
}

// Every header of every category, caption and tooltip, against the copy
// written down apart from the code; the career archive differs only in its
// years column.
TEST(StatQueriesArchive, HeadersFollowTheWrittenTable) {
    const testing_support::ReferenceTables ref("tests/stats/data/archive_headers.txt");
    const auto& rows = ref.Table("headers");
    std::set<std::pair<int, int>> seen;
    for (const auto& row : rows) {
        // Four fields are needed: category, column, caption and tooltip. The check is fatal so
        // that a short row stops the test before its missing fields are read.
        ASSERT_EQ(row.Size(), 4u) << row.Where(0);
        const auto iCategory = static_cast<std::int16_t>(row.Int(0));
        const auto iColumn = static_cast<std::int16_t>(row.Int(1));
        // Pairs are collected in a set, so a repeated row cannot make up for a missing one when
        // the total of 144 is checked at the end.
        seen.insert({iCategory, iColumn});
        const auto season = modStatSupport::GetArchiveHeader(iCategory, iColumn, false);
        EXPECT_EQ(season.sCaption, row.Text(2)) << row.Where(2);
        EXPECT_EQ(season.sTip, row.Text(3)) << row.Where(3);
        const auto career = modStatSupport::GetArchiveHeader(iCategory, iColumn, true);
        // Column 21 is the one place where the career text is fixed here; the table row holds the
        // season wording for it.
        EXPECT_EQ(career.sCaption, iColumn == 21 ? std::string("Years") : row.Text(2)) << row.Where(2);
        EXPECT_EQ(career.sTip, iColumn == 21 ? std::string("Years played") : row.Text(3)) << row.Where(3);
    }
    EXPECT_EQ(seen.size(), 9u * 16u); // each category's sixteen headers, once
}

TEST(StatQueriesArchive, ACategoryWithoutQualifiersTurnsTheCallersToggleOff) {
    for (const char* sCategory : {"Kicking", "Defense", "Defensive Turnovers"}) {
        // Both flags start at 1 on every pass, since the builders write to them. The builders are
        // called by their qualified names because the local wrappers would change only their own
        // copy.
        std::int16_t iSeason = 1, iCareer = 1;
        const auto q = modStatSupport::GetSeasonArchiveSQL(4, sCategory, iSeason, 1, 5, 5, 0);
        modStatSupport::GetCareerArchiveSQL(4, sCategory, iCareer, 1, 0);
        EXPECT_EQ(iSeason, 0) << sCategory;
        EXPECT_EQ(iCareer, 0) << sCategory;
        // Finding the team condition directly after "where" shows that no qualifier condition was
        // put in front of it.
        EXPECT_NE(q.sSql.find(" where TeamId = ?"), std::string::npos) << sCategory;
    }
    for (const char* sCategory : {"Passing", "Punting/Kickoffs", "Kick/Punt Returns"}) {
        std::int16_t iQualify = 1;
        modStatSupport::GetCareerArchiveSQL(4, sCategory, iQualify, 1, 0);
        EXPECT_EQ(iQualify, 1) << sCategory;
    }
}

// The shipped league databases with seasons 2030 and 2031 (the current one)
// of three players; player 1 moved from team 1 to team 2 for 2031.
class StatArchiveListings : public ::testing::Test {
protected:
    // The order matters: the files must exist before they are opened, the season tables before
    // rows are added, and the rows before the queries are rebuilt over them. A fatal failure in
    // the last step keeps the test body from running on missing views.
    void SetUp() override {
        const fs::path src = testing_support::TempFolders::AssetSource();
        fs::copy_file(src / "pstats.dat", folders.DataFolder() / "stats.dat");
        fs::copy_file(src / "psetup.dat", folders.DataFolder() / "setup.dat");
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat");
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat");
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iCareerStart = 2030;
        cfg.iYear = 2031;
        cfg.iYearStart = 2031;
        // Season() adds 900000 to the player id to get both name ids, so player 1 is Amos Quill. A
        // new player needs a row in both name tables.
        Db().Execute("INSERT INTO FirstNames (Id, FName) VALUES (900001, 'Amos'), (900002, 'Bo'), (900003, 'Cy')");
        Db().Execute("INSERT INTO LastNames (Id, LName) VALUES (900001, 'Quill'), (900002, 'Rook'), (900003, 'Sand')");
        modDBStats::CreatePlayerStatsTable(2030);
        modDBStats::CreatePlayerStatsTable(2031);
        // The passing qualifier asks for more than 100 attempts, so 150, 120 and 200 pass and 50
        // does not. Career yards are 1200 + 1500 = 2700 for player 1, 400 for player 2 and 1600
        // for player 3. Only two rows carry KXPA, and only those two are expected in the kicking
        // listing.
        Season(2030, 1, 1, {{"QBAttempts", 150}, {"QBYardsPassing", 1200}, {"KXPA", 3}});
        Season(2031, 1, 2, {{"QBAttempts", 120}, {"QBYardsPassing", 1500}});
        Season(2031, 2, 1, {{"QBAttempts", 50}, {"QBYardsPassing", 400}, {"KXPA", 5}});
        Season(2031, 3, 3, {{"QBAttempts", 200}, {"QBYardsPassing", 1600}});
        ASSERT_TRUE(modDBStats::RebuildStatQueries());
    }
    // Both databases are closed here, while the folders member that holds their files still
    // exists; it is destroyed after TearDown.
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modGlobals::g_oConfig.Release();
    }

    static platform::Database& Db() { return modDatabase::g_dbStats; }

    // The column list is taken by value, so the shared columns are appended to a copy. The year
    // picks the table, 2030 giving PlayerStats2030.
    static void Season(int iYear, std::int32_t lId, std::int16_t iTeam, Columns line) {
        line.emplace_back("FirstName", 900000 + lId);
        line.emplace_back("LastName", 900000 + lId);
        line.emplace_back("TeamId", iTeam);
        line.emplace_back("pos", 1);
        stats_test::StatsDb::AddRow("PlayerStats" + std::to_string(iYear), lId, line);
    }

    // (player, year) of each row; the year is 0 in a career listing.
    static std::vector<std::pair<int, int>> Run(const modStatSupport::StatQuery& q) {
        std::vector<std::pair<int, int>> out;
        for (const auto& row : Db().Query(q.sSql, q.aParams))
            out.emplace_back(row["PlayerId"].AsInt(), row.Has("Year") ? row["Year"].AsInt() : 0);
        return out;
    }

    testing_support::TempFolders folders;
};

TEST_F(StatArchiveListings, ListingsFollowQualifierTeamAndYear) {
    using R = std::vector<std::pair<int, int>>;
    // 2 threw too few passes to qualify.
    EXPECT_EQ(Run(GetSeasonArchiveSQL(6, "Passing", 1, 1, 0, 5, 0)), (R{{3, 2031}, {1, 2031}, {1, 2030}}));
    // Fewest yards first without the qualifier: 400, 1200, 1500, 1600. Player 1 appears twice
    // because each season is a row of its own.
    EXPECT_EQ(Run(GetSeasonArchiveSQL(6, "Passing", 0, 2, 0, 5, 0)), (R{{2, 2031}, {1, 2030}, {1, 2031}, {3, 2031}}));
    EXPECT_EQ(Run(GetSeasonArchiveSQL(6, "Passing", 0, 1, 0, 7, 2030)), (R{{1, 2030}}));
    // Team 2 replaces the year filter, so the 2031 row comes back although 2030 was asked for.
    EXPECT_EQ(Run(GetSeasonArchiveSQL(6, "Passing", 0, 1, 2, 7, 2030)), (R{{1, 2031}}));
    EXPECT_EQ(Run(GetCareerArchiveSQL(6, "Passing", 0, 1, 0)), (R{{1, 0}, {3, 0}, {2, 0}}));
    // A career counts for the team of the player's last season.
    EXPECT_EQ(Run(GetCareerArchiveSQL(6, "Passing", 0, 1, 1)), (R{{2, 0}}));
    // Player 1 spent 2030 with team 1 but is listed under team 2 with the whole career, which is
    // why team 1 above returns only player 2.
    EXPECT_EQ(Run(GetCareerArchiveSQL(6, "Passing", 0, 1, 2)), (R{{1, 0}}));
    // Kicking has no qualifier: the flag lists everybody.
    EXPECT_EQ(Run(GetSeasonArchiveSQL(3, "Kicking", 1, 1, 0, 5, 0)), (R{{2, 2031}, {1, 2030}}));
}

// Running the statements catches a wrong view or column name that a comparison of text would
// accept.
TEST_F(StatArchiveListings, EveryStatementRunsOnTheViews) {
    for (std::int16_t iCategory = 1; iCategory <= modStatSupport::kLeaderCategories; ++iCategory) {
        const std::string sCategory = modStatSupport::LeaderCategoryName(iCategory);
        // The range covers 23 codes while a category has sixteen headers, so codes without a
        // header must also give a statement that runs.
        for (std::int16_t iColumn = 0; iColumn <= 22; ++iColumn)
            for (std::int16_t iQualify : {0, 1})
                for (std::int16_t iDirection : {1, 2})
                    for (std::int16_t iTeam : {0, 2}) {
                        // With mode 7, team 0 exercises the year condition and team 2 the team
                        // condition.
                        EXPECT_NO_THROW(Run(GetSeasonArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam, 7,
                                                                2031)))
                            << sCategory << " " << iColumn;
                        EXPECT_NO_THROW(Run(GetCareerArchiveSQL(iColumn, sCategory, iQualify, iDirection, iTeam)))
                            << sCategory << " " << iColumn;
                    }
    }
}

TEST_F(StatArchiveListings, HallOfFameOrders) {
    Db().Execute("CREATE TABLE Team7Players (PlayerId INTEGER, FirstName INTEGER, LastName INTEGER, Pos INTEGER, "
                 "StartYear INTEGER, FinishYear INTEGER, TeamHOF INTEGER)");
    // The rows are built to need the second sort key. Players 1 and 4 share the last name Quill,
    // so the first name decides between them; players 2 and 4 both start in 2028, so the finish
    // years 2031 and 2030 put player 4 first.
    Db().Execute("INSERT INTO Team7Players VALUES (1, 900001, 900001, 3, 2030, 2033, 2), (2, 900002, 900002, 1, "
                 "2028, 2031, 1), (3, 900003, 900003, 2, 2031, 0, 0), (4, 900003, 900001, 2, 2028, 2030, 2)");
    auto ids = [](const modStatSupport::StatQuery& q) {
        std::vector<int> out;
        for (const auto& row : Db().Query(q.sSql, q.aParams))
            out.push_back(row["PlayerId"].AsInt());
        return out;
    };
    using V = std::vector<int>;
    EXPECT_EQ(ids(GetTeamHOFSQL(1, 1, 7)), (V{1, 4, 2})); // Quill Amos, Quill Cy, Rook
    // Both name keys are reversed, so Rook leads and Cy Quill comes before Amos Quill.
    EXPECT_EQ(ids(GetTeamHOFSQL(1, 2, 7)), (V{2, 4, 1}));
    EXPECT_EQ(ids(GetTeamHOFSQL(2, 1, 7)), (V{4, 2, 1}));
    EXPECT_EQ(ids(GetTeamHOFSQL(3, 2, 7)), (V{1, 4, 2}));
    // Sections in number order and player 3 (section 0) left out; 1 and 4
    // share section 2, and no player-id key is added to part them.
    const V bySection = ids(GetTeamHOFSQL(4, 1, 7));
    // The size check is fatal because the lines below index three elements.
    ASSERT_EQ(bySection.size(), 3u);
    EXPECT_EQ(bySection[0], 2);
    EXPECT_EQ((std::set<int>{bySection[1], bySection[2]}), (std::set<int>{1, 4}));
}

} // namespace
