/*
 * Checks the views that RebuildStatQueries creates over the season tables, the archives and the
 * high schools. The fixture copies the shipped databases into a temporary folder and adds two
 * empty season tables; each test then writes its rows, rebuilds, and queries the views by name as
 * a reader would. Rebuilding takes its range of seasons from iCareerStart and iYear in the shared
 * configuration, so a change to either shows only after the next rebuild. The later tests cover
 * rebuilds that fail and the select that stands in for one season of a view.
 */
#include "stats/modDBStats.h"

#include "StatsDb.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using stats_test::Columns;

namespace {

namespace fs = std::filesystem;

// The shipped league databases, copied, with seasons 2030 and 2031 of a few
// players: the league's first season is 2030 and the current one 2031.
class StatViews : public ::testing::Test {
protected:
    // The tests insert, drop and rename, so they work on copies and the shipped files stay as they
    // are. The copies take the names stats.dat and setup.dat, and both must exist before the
    // databases are opened.
    void SetUp() override {
        const fs::path src = testing_support::TempFolders::AssetSource();
        fs::copy_file(src / "pstats.dat", folders.DataFolder() / "stats.dat");
        fs::copy_file(src / "psetup.dat", folders.DataFolder() / "setup.dat");
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat");
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat");
        // The first and last season a rebuild looks for. Tests that move either bound do so before
        // calling RebuildStatQueries.
        modGlobals::g_oConfig->iCareerStart = 2030;
        modGlobals::g_oConfig->iYear = 2031;
        // Season rows hold ids of names, not names. The ids here start at 900001, and Season
        // refers to them by adding the player's id to 900000.
        Db().Execute("INSERT INTO FirstNames (Id, FName) VALUES (900001, 'Amos'), (900002, 'Bo')");
        Db().Execute("INSERT INTO LastNames (Id, LName) VALUES (900001, 'Quill'), (900002, 'Rook')");
        // Tables only: no rebuild happens here, so a test that skips its own RebuildStatQueries
        // would read whatever views the shipped database holds.
        modDBStats::CreatePlayerStatsTable(2030);
        modDBStats::CreatePlayerStatsTable(2031);
    }
    // Both databases are closed while the folder object is still alive, since members are
    // destroyed only after TearDown. The configuration is released so that the next test starts
    // without this one's years.
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modGlobals::g_oConfig.Release();
    }

    // The statistics database, which most views live in. HSPoints is in the setup database and
    // must be asked for there.
    static platform::Database& Db() { return modDatabase::g_dbStats; }

    // A season row of player 1 (names 900001) or 2 (names 900002).
    void Season(int iYear, std::int32_t lId, std::int16_t iTeam, Columns line) {
        // The line is a copy, so a case table passed in keeps its own columns and can be read
        // again afterwards.
        line.emplace_back("FirstName", 900000 + lId);
        line.emplace_back("LastName", 900000 + lId);
        line.emplace_back("TeamId", iTeam);
        line.emplace_back("pos", 1);
        stats_test::StatsDb::AddRow("PlayerStats" + std::to_string(iYear), lId, line);
    }

    static std::vector<std::string> ColumnsOf(platform::Database& db, const std::string& sView) {
        return stats_test::StatsDb::ColumnsOf(db, sView);
    }

    // Declared in the fixture so that it exists before SetUp copies into it and outlives the
    // closing of both databases.
    testing_support::TempFolders folders;
};

using Names = std::vector<std::string>;

// The eight columns that open every season view of a category; the career views have their own
// eight in kCareerLead. A change to the lead is made here once and reaches every expected list
// through Join.
const Names kSeasonLead = {"PlayerId", "FName", "LName", "ABBR", "pos", "TeamId", "Games", "GameStarted"};
const Names kCareerLead = {"PlayerId", "FName", "LName", "TeamIdS", "ABBRS", "PosS", "GamesS", "GameStartedS"};

// Appends the columns of b to a copy of a, leaving both constants as they are. Order counts,
// because the result is compared position by position.
Names Join(const Names& a, const Names& b) {
    Names r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

} // namespace

// Readers may take columns by position, so names and order are both fixed here. A column added in
// the middle of a view shifts everything behind it and fails this test.
TEST_F(StatViews, EveryViewOpensWithItsColumnsInOrder) {
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    struct View {
        const char* sName;
        Names columns;
        // Says which database holds the view. Only HSPoints sets it.
        bool bSetup = false;
    };
    // The season views carry Year and the career views do not, as these add up all seasons of a
    // player. The order of the figures is not the same in both: SeasonRushingStats has
    // RBLongestRun before RBRushingTDs, CareerRushingStats has them the other way round.
    const View views[] = {
        {"SeasonPassingStats", Join(kSeasonLead, {"QBAttempts", "QBCompletions", "QBYardsPassing", "QBPassingTDs",
                                                  "QBPassingInts", "QBLongestCompl", "QBSacked", "QBSackedYL",
                                                  "QBBadPass", "QBGreatPass", "Year", "CompP", "TDP", "INTP", "YPA",
                                                  "RAT"})},
        {"CareerPassingStats",
         Join(kCareerLead, {"QBAttemptsS", "QBCompletionsS", "QBYardsPassingS", "QBPassingTDsS", "QBPassingIntsS",
                            "QBLongestComplM", "QBSackedS", "QBSackedYLS", "QBBadPassS", "QBGreatPassS", "CompP",
                            "TDP", "INTP", "YPA", "RAT"})},
        {"SeasonRushingStats", Join(kSeasonLead, {"RBRushes", "RBRushingYards", "RBLongestRun", "RBRushingTDs",
                                                  "RBFumbles", "RBFumblesLost", "RBMissedHoles", "RBCreateRun",
                                                  "Year", "YPG", "YPC"})},
        {"CareerRushingStats", Join(kCareerLead, {"RBRushesS", "RBRushingYardsS", "RBRushingTDsS", "RBLongestRunM",
                                                  "RBFumblesS", "RBFumblesLostS", "RBMissedHolesS", "RBCreateRunS",
                                                  "YPG", "YPC"})},
        {"SeasonReceivingStats",
         Join(kSeasonLead, {"WRAttempts", "WRCatches", "WRYardsReceiving", "WRReceivingTDs", "RBFumbles",
                            "RBFumblesLost", "WRYAC", "WRLongestRec", "Year", "WRDroppedPasses", "WRIncorrectRoutes",
                            "WRGreatCatches", "YPG", "YPC", "DPP"})},
        {"CareerReceivingStats",
         Join(kCareerLead, {"WRAttemptsS", "WRCatchesS", "WRYardsReceivingS", "WRReceivingTDsS", "WRLongestRecM",
                            "RBFumblesS", "RBFumblesLostS", "WRIncorrectRoutesS", "WRYACS", "WRDroppedPassesS",
                            "WRGreatCatchesS", "YPG", "YPC", "DPP"})},
        {"SeasonOLStats", Join(kSeasonLead, {"OLRunBlocks", "OLPancakes", "OLMissedBlocks", "OLHoldingCalls",
                                             "OLFalseStarts", "OLSacksAllowed", "Year"})},
        {"CareerOLStats", Join(kCareerLead, {"OLRunBlocksS", "OLPancakesS", "OLMissedBlocksS", "OLHoldingCallsS",
                                             "OLFalseStartsS", "OLSacksAllowedS"})},
        {"SeasonKickStats", Join(kSeasonLead, {"KFGM29", "KFGM39", "KFGM49", "KFGM50", "KFGA29", "KXPM", "KFGA39",
                                               "KFGA49", "KFGA50", "KFGLong", "Year", "KXPA", "FGM", "FGA"})},
        {"CareerKickStats", Join(kCareerLead, {"KFGM29S", "KFGM39S", "KFGM49S", "KFGM50S", "KFGA29S", "KFGA39S",
                                               "KFGA49S", "KFGA50S", "KFGLongM", "KXPMS", "KXPAS", "FGM", "FGA"})},
        {"SeasonPuntStats", Join(kSeasonLead, {"PUPunts", "PUYards", "PUNetYards", "PUIn20", "PUTB", "PULG",
                                               "PUBlocked", "PUPReturns", "PUPRetYards", "Kickoffs", "Year",
                                               "KOYards", "KTB", "AVG", "NET"})},
        {"CareerPuntStats", Join(kCareerLead, {"PUPuntsS", "PUYardsS", "PUNetYardsS", "PUIn20S", "PUTBS",
                                               "PUBlockedS", "PUPReturnsS", "PUPRetYardsS", "PULGM", "KickoffsS",
                                               "KOYardsS", "KTBS", "AVG", "NET"})},
        {"SeasonReturnStats",
         Join(kSeasonLead, {"STPuntReturns", "STPuntRetYards", "STPuntRetTDs", "STLongPuntRet", "STPuntFC",
                            "STKickoffReturns", "STKickoffRetYards", "STKORetTDs", "Year", "STLongKickRet", "PRAVG",
                            "KRAVG"})},
        {"CareerReturnStats",
         Join(kCareerLead, {"STPuntReturnsS", "STPuntRetYardsS", "STPuntRetTDsS", "STLongPuntRetM", "STPuntFCS",
                            "STKickoffReturnsS", "STKickoffRetYardsS", "STKORetTDsS", "STLongKickRetM", "PRAVG",
                            "KRAVG"})},
        {"SeasonDefenseStats",
         Join(kSeasonLead, {"DefStuffs", "DefStuffsYL", "DefQBHurrys", "DefDeflectedPasses", "DefSoloTackles",
                            "DefSacks", "DefSacksYL", "DefAstTackles", "DefMissedTackles", "DefPassDefenses", "Year",
                            "DefOutofPosition", "DefForcedFumbles", "DefBigPlaysAllowed", "Tackles"})},
        {"CareerDefenseStats",
         Join(kCareerLead, {"DefStuffsS", "DefStuffsYLS", "DefQBHurrysS", "DefDeflectedPassesS", "DefSoloTacklesS",
                            "DefSacksS", "DefSacksYLS", "DefAstTacklesS", "DefMissedTacklesS", "DefPassDefensesS",
                            "DefOutofPositionS", "DefForcedFumblesS", "DefBigPlaysAllowedS", "Tackles"})},
        {"SeasonTurnoverStats", Join(kSeasonLead, {"DefRecFumbles", "DefRecFumbleYards", "DefInts", "DefIntYards",
                                                   "DefTDs", "Year", "FAVG", "IAVG"})},
        {"CareerTurnoverStats", Join(kCareerLead, {"DefRecFumblesS", "DefRecFumbleYardsS", "DefIntsS",
                                                   "DefIntYardsS", "DefTDsS", "FAVG", "IAVG"})},
        {"BowlArchive", {"Name", "Year", "Away", "Home", "AwayScore", "HomeScore", "Winner", "POG", "Playoffs"}},
        {"TeamArchive",
         {"Season", "SchoolName", "Nickname", "Abbr", "FName", "LName", "SeasonWins", "SeasonLosses", "ConfWins",
          "ConfLosses", "PostseasonWins", "PostseasonLosses", "ConfChamp", "LeagueChamp", "CoachPoll", "MediaPoll",
          "CPURank", "DMCSRank", "Result", "OffenseYards", "OffenseRank", "DefenseYards", "DefenseRank",
          "PassingValue", "PassingLeader", "RushingLeader", "RushingValue", "ReceivingLeader", "ReceivingValue",
          "TeamMVP", "OverallGrade", "CoachId", "TeamId"}},
        {"HSPoints",
         {"ID", "HighSchool", "Hometown", "State", "Region", "Prestige", "FiveStar", "FourStar", "ThreeStar",
          "TwoStar", "OneStar", "Points"},
         true},
    };
    for (const View& v : views) {
        // Taken by reference, so the query runs on the open database and not on a copy.
        auto& db = v.bSetup ? modDatabase::g_dbSetup : modDatabase::g_dbStats;
        EXPECT_EQ(ColumnsOf(db, v.sName), v.columns) << v.sName;
        // Having the right columns is not enough: the select is run as well, so that an error that
        // appears only when rows are read is caught here.
        EXPECT_NO_THROW(db.Query(std::string("SELECT * FROM ") + v.sName)) << v.sName;
    }
}

TEST_F(StatViews, PassingRatesAreRealQuotientsAndCareerAveragesComeFromSums) {
    // The two seasons are deliberately unequal in games, attempts and punts. With equal divisors,
    // an average of the two season averages would match the quotient of the sums and the career
    // checks below would prove nothing.
    Season(2030, 1, 1,
           {{"Games", 3}, {"QBAttempts", 20}, {"QBCompletions", 10}, {"QBPassingTDs", 2}, {"QBPassingInts", 1},
            {"QBYardsPassing", 200}, {"RBRushes", 30}, {"RBRushingYards", 300}, {"RBLongestRun", 40},
            {"PUPunts", 10}, {"PUYards", 400}});
    Season(2031, 1, 2,
           {{"Games", 2}, {"QBAttempts", 7}, {"QBCompletions", 2}, {"RBRushes", 10}, {"RBRushingYards", 100},
            {"RBLongestRun", 65}, {"PUPunts", 30}, {"PUYards", 1500}, {"Kickoffs", 4}});
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    const auto row = Db().QueryRow("SELECT * FROM SeasonPassingStats WHERE Year = ? AND PlayerId = 1", {"2030"});
    ASSERT_TRUE(row);
    // Percentages of 20 attempts: 10 completions are 50, 2 touchdowns 10 and 1 interception 5.
    // Yards per attempt are 200 / 20 = 10, and the rating is 3140 / 20 = 157.
    EXPECT_DOUBLE_EQ((*row)["CompP"].AsDouble(), 50);
    EXPECT_DOUBLE_EQ((*row)["TDP"].AsDouble(), 10);
    EXPECT_DOUBLE_EQ((*row)["INTP"].AsDouble(), 5);
    EXPECT_DOUBLE_EQ((*row)["YPA"].AsDouble(), 10);
    EXPECT_DOUBLE_EQ((*row)["RAT"].AsDouble(), 157);
    EXPECT_EQ((*row)["FName"].AsText(), "Amos");
    // The year is text: bound as a number it matches nothing.
    EXPECT_FALSE(Db().QueryRow("SELECT * FROM SeasonPassingStats WHERE Year = ?", {2030}));
    const auto second = Db().QueryRow("SELECT CompP FROM SeasonPassingStats WHERE Year = '2031'");
    // 2 of 7 is 28.571..., not rounded by the view. Integer division would have given 0 or 28.
    EXPECT_DOUBLE_EQ((*second)["CompP"].AsDouble(), 200.0 / 7);

    const auto rush = Db().QueryRow("SELECT * FROM CareerRushingStats WHERE PlayerId = 1");
    ASSERT_TRUE(rush);
    // 400 yards in 3 + 2 games are 80 a game. Averaging the seasons, 100 and 50, would give 75.
    EXPECT_DOUBLE_EQ((*rush)["YPG"].AsDouble(), 80);
    // A longest run is the greatest of the seasons, 65, while rushes are added: 30 + 10 = 40.
    EXPECT_EQ((*rush)["RBLongestRunM"].AsLong(), 65);
    EXPECT_EQ((*rush)["RBRushesS"].AsLong(), 40);
    // A player who changed teams shows his latest.
    EXPECT_EQ((*rush)["TeamIdS"].AsLong(), 2);
    // The abbreviation must belong to the same latest team as the id. It is read from the table,
    // so the test does not depend on how the shipped teams are named.
    EXPECT_EQ((*rush)["ABBRS"].AsText(),
              Db().QueryValue("SELECT Abbr FROM Teams WHERE Id = 2").AsText());
    const auto punt = Db().QueryRow("SELECT AVG, NET FROM CareerPuntStats WHERE PlayerId = 1");
    // (400 + 1500) / (10 + 30) = 47.5, where the mean of 40 and 50 would be 45. The four kickoffs
    // do not enter the divisor.
    EXPECT_DOUBLE_EQ((*punt)["AVG"].AsDouble(), 47.5);
    // Passing career: the second season has no yards, so the rate divides the sums.
    const auto pass = Db().QueryRow("SELECT YPA FROM CareerPassingStats WHERE PlayerId = 1");
    // The 7 attempts without yards still count: 200 / 27 is about 7.41, and not the 10 of the
    // first season alone.
    EXPECT_DOUBLE_EQ((*pass)["YPA"].AsDouble(), 200.0 / 27);
}

// A view lists a season only if the figure its filter looks at is above zero; other figures of the
// same category are not enough. The cases come in pairs or groups around that line, one row left
// out and one kept.
TEST_F(StatViews, FiltersKeepOnlySeasonsThatCountInTheCategory) {
    struct Case {
        const char* sWhat;
        Columns line;
        const char* sView;
        bool bListed;
    };
    // Each case becomes one player, numbered from 101 in the order written. The checks at the end
    // name 107, 109 and 113, so a case inserted before them shifts those numbers. Half a sack
    // counts as activity, so the comparison must not cut the figure down to a whole number.
    const Case cases[] = {
        {"targets without a catch", {{"WRAttempts", 3}}, "SeasonReceivingStats", false},
        {"a catch", {{"WRCatches", 1}}, "SeasonReceivingStats", true},
        {"missed blocks only", {{"OLMissedBlocks", 2}, {"OLSacksAllowed", 1}}, "SeasonOLStats", false},
        {"a pancake", {{"OLPancakes", 1}}, "SeasonOLStats", true},
        {"field goals without extra points", {{"KFGA29", 2}, {"KFGM29", 2}}, "SeasonKickStats", false},
        {"an extra point tried", {{"KXPA", 1}}, "SeasonKickStats", true},
        {"kickoffs only", {{"Kickoffs", 3}}, "SeasonPuntStats", true},
        {"fair catches only", {{"STPuntFC", 2}}, "SeasonReturnStats", false},
        {"a kick return", {{"STKickoffReturns", 1}}, "SeasonReturnStats", true},
        {"hurries only", {{"DefQBHurrys", 2}, {"DefForcedFumbles", 1}}, "SeasonDefenseStats", false},
        {"half a sack", {{"DefSacks", 0.5}}, "SeasonDefenseStats", true},
        {"a touchdown without a turnover", {{"DefTDs", 1}}, "SeasonTurnoverStats", false},
        {"an interception", {{"DefInts", 1}}, "SeasonTurnoverStats", true},
    };
    std::int32_t lId = 100;
    for (const Case& c : cases) {
        ++lId;
        // Every player gets his own names under the ids that Season will write, since the season
        // views join the names tables. Without them a missing row could come from the join and not
        // from the filter.
        Db().Execute("INSERT INTO FirstNames (Id, FName) VALUES (?, 'X')", {900000 + lId});
        Db().Execute("INSERT INTO LastNames (Id, LName) VALUES (?, 'Y')", {900000 + lId});
        Season(2031, lId, 1, c.line);
    }
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    // Counts from 100 again, so that each case meets the id it was given in the first loop.
    lId = 100;
    for (const Case& c : cases) {
        ++lId;
        EXPECT_EQ(Db().QueryValue(std::string("SELECT COUNT(*) FROM ") + c.sView + " WHERE PlayerId = ?", {lId})
                      .AsLong(),
                  c.bListed ? 1 : 0)
            << c.sWhat;
    }
    // Zero divisors read as 0.
    const auto punt = Db().QueryRow("SELECT AVG, NET FROM SeasonPuntStats WHERE PlayerId = 107");
    ASSERT_TRUE(punt);
    EXPECT_EQ((*punt)["AVG"].AsDouble(), 0);
    const auto ret = Db().QueryRow("SELECT PRAVG FROM SeasonReturnStats WHERE PlayerId = 109");
    EXPECT_EQ((*ret)["PRAVG"].AsDouble(), 0);
    const auto to = Db().QueryRow("SELECT FAVG FROM SeasonTurnoverStats WHERE PlayerId = 113");
    EXPECT_EQ((*to)["FAVG"].AsDouble(), 0);
}

// Equality on these columns must ignore letter case in both kinds of view: the season view is
// asked by abbreviation, the career view by last name, stored as Quill and asked for as quill.
TEST_F(StatViews, NamesAndAbbreviationsIgnoreLetterCase) {
    Season(2031, 1, 1, {{"RBRushes", 5}});
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    std::string sAbbr = Db().QueryValue("SELECT Abbr FROM Teams WHERE Id = 1").AsText();
    // std::tolower is undefined for a negative value, which a plain char can be, hence the step
    // through unsigned char.
    for (char& ch : sAbbr)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM SeasonRushingStats WHERE ABBR = ?", {sAbbr}).AsLong(), 1);
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM CareerRushingStats WHERE LName = 'quill'").AsLong(), 1);
}

TEST_F(StatViews, ArchivesAndHighSchoolPoints) {
    // The bowl is taken from the shipped games rather than by a fixed id, so the row refers to one
    // that exists. Winner holds a team's id, here 1, and the view shows that team's SchoolName.
    Db().Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Team1Score, Team2Score, Winner, POG) "
                 "SELECT Id, 2030, 1, 2, 21, 17, 1, 5 FROM BowlGames ORDER BY Id LIMIT 1");
    Db().Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2) SELECT Id, 2031, 3, 4 FROM BowlGames "
                 "ORDER BY Id LIMIT 1");
    // Two seasons of one coach. The second has a last name id with no entry in LastNames, so only
    // 2030 is expected in the archive.
    Db().Execute("INSERT INTO TeamHistory (CoachId, FirstName, LastName, TeamId, Season, SeasonWins) "
                 "VALUES (9, 900001, 900002, 1, 2030, 10), (9, 900001, 123456789, 1, 2031, 8)");
    auto& setup = modDatabase::g_dbSetup;
    // North has two five-star players and one one-star player, which make 505 points. Lost lies in
    // region 99 and must not be listed, although it has a five-star player.
    setup.Execute("INSERT INTO HighSchool (ID, HighSchool, Hometown, State, Region, FiveStar, OneStar) "
                  "VALUES (32001, 'North', 'Town', 'ST', 1, 2, 1), (32002, 'Lost', 'Town', 'ST', 99, 1, 0)");
    // One call builds the views of both databases, so the rows of HighSchool are written before it
    // as well.
    ASSERT_TRUE(modDBStats::RebuildStatQueries());

    // The unplayed game has no winner yet.
    const auto bowls = Db().Query("SELECT * FROM BowlArchive");
    ASSERT_EQ(bowls.size(), 1u);
    EXPECT_EQ(bowls[0]["Winner"].AsText(), Db().QueryValue("SELECT SchoolName FROM Teams WHERE Id = 1").AsText());
    // A coach name that is not listed drops the row.
    const auto seasons = Db().Query("SELECT * FROM TeamArchive WHERE CoachId = 9");
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0]["LName"].AsText(), "Rook");
    EXPECT_EQ(setup.QueryValue("SELECT Points FROM HSPoints WHERE ID = 32001").AsLong(), 505);
    EXPECT_FALSE(setup.QueryRow("SELECT * FROM HSPoints WHERE ID = 32002"));
}

// A season in the range without a table is passed over, not treated as an error. A rebuild that
// does fail must leave no trace, so the old views can still be read afterwards.
TEST_F(StatViews, OnlyExistingSeasonsAreListedAndAFailedRebuildKeepsThePreviousViews) {
    Season(2031, 1, 1, {{"RBRushes", 5}});
    // The league began before its first kept season: 2029 has no table.
    modGlobals::g_oConfig->iCareerStart = 2029;
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM SeasonRushingStats").AsLong(), 1);
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM CareerRushingStats").AsLong(), 1);

    // A table stands where the kicking views go: the rebuild fails halfway,
    // says so and leaves every view as it was, the season just begun unlisted.
    modDBStats::CreatePlayerStatsTable(2032);
    Season(2032, 1, 1, {{"RBRushes", 7}});
    modGlobals::g_oConfig->iYear = 2032;
    // The view has to go first, as tables and views share one set of names in SQLite.
    Db().Execute("DROP VIEW SeasonKickStats");
    Db().Execute("CREATE TABLE SeasonKickStats (x INTEGER)");
    EXPECT_FALSE(modDBStats::RebuildStatQueries());
    // Views on both sides of the failure are checked: one of another category and the career view
    // of the kicking category itself. Both must still exist.
    EXPECT_TRUE(Db().ViewExists("SeasonPassingStats"));
    EXPECT_TRUE(Db().ViewExists("CareerKickStats"));
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM SeasonRushingStats").AsLong(), 1);
    // With the table out of the way the same call succeeds, so the failure left nothing behind
    // that blocks a later rebuild.
    Db().Execute("DROP TABLE SeasonKickStats");
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    EXPECT_EQ(Db().QueryValue("SELECT COUNT(*) FROM SeasonRushingStats").AsLong(), 2);
    // The career view adds both seasons of the player, 5 + 7 = 12.
    EXPECT_EQ(Db().QueryValue("SELECT RBRushesS FROM CareerRushingStats").AsLong(), 12);
}

// With no table to select from, the views must still exist and open, so that a reader gets no rows
// and not an error.
TEST_F(StatViews, ALeagueWithoutSeasonTablesHasEmptyViews) {
    Db().Execute("DROP TABLE PlayerStats2030");
    Db().Execute("DROP TABLE PlayerStats2031");
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    EXPECT_EQ(Db().Query("SELECT * FROM SeasonDefenseStats").size(), 0u);
    EXPECT_EQ(Db().Query("SELECT * FROM CareerDefenseStats").size(), 0u);
}

// A view made but unable to open fails the rebuild there, not on its screen:
// a season table without the columns the views read, and a league without the
// names table the season views join. (The tables are renamed the old way, so
// that the views keep naming them as they were.)
TEST_F(StatViews, AViewThatCannotOpenFailsTheRebuild) {
    // The script that causes the failure and the one that takes it back. Each case must leave the
    // database as it found it, because the cases share one fixture.
    struct Case {
        const char* sWhat;
        const char* sBreak;
        const char* sMend;
    };
    // The replacement table has the player, name, team and position columns but no Games and no
    // figures. SQLite does not check a view's columns when it is created, only when it is used, so
    // the rebuild has to open each view to notice.
    const Case cases[] = {
        {"a season table short of its columns",
         "ALTER TABLE PlayerStats2031 RENAME TO Kept2031; CREATE TABLE PlayerStats2031 (PlayerId INTEGER, "
         "FirstName INTEGER, LastName INTEGER, TeamId INTEGER, pos INTEGER)",
         "DROP TABLE PlayerStats2031; ALTER TABLE Kept2031 RENAME TO PlayerStats2031"},
        {"no names table", "ALTER TABLE LastNames RENAME TO KeptNames", "ALTER TABLE KeptNames RENAME TO LastNames"},
    };
    // In its usual mode SQLite rewrites the views when a table is renamed, and they would follow
    // LastNames to its new name. The setting belongs to the connection and lasts until TearDown
    // closes it.
    Db().Execute("PRAGMA legacy_alter_table = ON");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        // ExecuteScript, since the first case holds two statements in one string.
        Db().ExecuteScript(c.sBreak);
        EXPECT_FALSE(modDBStats::RebuildStatQueries());
        Db().ExecuteScript(c.sMend);
        // Mending the table is enough: the rebuild succeeds again, which also shows that the
        // failed one left no half-made state.
        EXPECT_TRUE(modDBStats::RebuildStatQueries());
    }
}

// A reader of one season reads that season's select in place of the whole
// view: the same rows, column for column, wherever the stored view holds the
// season, and nothing to read in its place where it does not (a season
// outside the view, a view of an older rebuild, a table of that name).
TEST_F(StatViews, OneSeasonOfAViewReadsAsTheViewReadsIt) {
    // Four rows spread activity over the nine categories, so that each season view has a row in at
    // least one of the two seasons. Some pairs are empty on both sides, and those must agree too.
    Season(2030, 1, 1, {{"Games", 3}, {"QBAttempts", 20}, {"QBCompletions", 10}, {"RBRushes", 30}, {"DefInts", 1}});
    Season(2030, 2, 2, {{"Games", 2}, {"WRCatches", 4}, {"DefSoloTackles", 5}, {"STKickoffReturns", 2}});
    Season(2031, 1, 2, {{"Games", 2}, {"QBAttempts", 7}, {"KXPA", 1}, {"PUPunts", 3}, {"OLPancakes", 1}});
    Season(2031, 2, 1, {{"Games", 1}, {"RBRushes", 10}, {"DefSacks", 0.5}, {"STPuntReturns", 1}});
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    // Reads one season from a view's name or from a select in brackets. The year is text in the
    // views, hence the cast before it is compared with a number. Sorting by player makes the two
    // results comparable, and NULL is written out so that it differs from an empty text.
    auto rows = [](const std::string& sFrom, int iYear) {
        std::vector<std::vector<std::string>> v;
        for (const auto& r :
             Db().Query("SELECT * FROM " + sFrom + " WHERE CAST(year AS INTEGER) = ? ORDER BY PlayerId", {iYear})) {
            v.emplace_back();
            for (std::size_t i = 0; i < r.Size(); ++i)
                v.back().push_back(r[i].IsNull() ? "NULL" : r[i].AsText());
        }
        return v;
    };
    for (const char* sView : {"SeasonPassingStats", "SeasonRushingStats", "SeasonReceivingStats", "SeasonOLStats",
                              "SeasonKickStats", "SeasonPuntStats", "SeasonReturnStats", "SeasonDefenseStats",
                              "SeasonTurnoverStats"})
        for (int iYear : {2030, 2031}) {
            SCOPED_TRACE(std::string(sView) + " " + std::to_string(iYear));
            // Empty when the stored view does not hold the season, so it is checked before it is
            // used.
            const auto select = modDBStats::SeasonViewSelect(sView, static_cast<std::int16_t>(iYear));
            ASSERT_TRUE(select);
            // A bare select has no name to ask columns of, so it is wrapped in a temporary view
            // for the comparison. It is dropped in each round, or the next CREATE would find the
            // name taken, and the temp prefix makes sure that only this one is dropped.
            Db().Execute("CREATE TEMP VIEW OneSeason AS " + *select);
            EXPECT_EQ(ColumnsOf(Db(), "OneSeason"), ColumnsOf(Db(), sView));
            Db().Execute("DROP VIEW temp.OneSeason");
            // The select keeps its own Year column, so the same filter runs on both sides, and a
            // row with the wrong year would be missing from the first.
            EXPECT_EQ(rows("(" + *select + ")", iYear), rows(sView, iYear));
        }
    // Of the two players only the first threw passes in 2031.
    EXPECT_EQ(rows("SeasonPassingStats", 2031).size(), 1u); // the comparisons above compare rows
    EXPECT_FALSE(modDBStats::SeasonViewSelect("SeasonPassingStats", 2029));
    // Only season views can be read this way; a career view has no single season to pick out.
    EXPECT_FALSE(modDBStats::SeasonViewSelect("CareerPassingStats", 2031));
    // The rebuild now stops at 2030. The table of 2031 is still there with its rows, but the view
    // no longer holds that season, so no select is given for it.
    modGlobals::g_oConfig->iYear = 2030;
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    EXPECT_TRUE(modDBStats::SeasonViewSelect("SeasonRushingStats", 2030));
    EXPECT_FALSE(modDBStats::SeasonViewSelect("SeasonRushingStats", 2031));
    Db().Execute("DROP VIEW SeasonRushingStats");
    Db().Execute("CREATE TABLE SeasonRushingStats (year INTEGER)");
    // Even for a season that was given a moment ago, a table under the view's name gives nothing:
    // the select may only replace a view.
    EXPECT_FALSE(modDBStats::SeasonViewSelect("SeasonRushingStats", 2030));
}
