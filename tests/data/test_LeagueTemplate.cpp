// The league templates as the build lays them out: every table the game reads
// is there with the columns it reads by position, the schema keeps the old
// engine's ways (Yes/No as 0/1, text compared without case, defaults the
// writers rely on), and the authored text names nothing real.
#include "TemplateCopy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Columns(platform::Database& db, const std::string& sTable) {
    std::vector<std::string> columns;
    for (const auto& r : db.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {sTable}))
        columns.push_back(r[0].AsText());
    return columns;
}

// Whether sWord appears in sText as a whole word (or words), case as given.
bool NamesWord(const std::string& sText, const std::string& sWord) {
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (auto at = sText.find(sWord); at != std::string::npos; at = sText.find(sWord, at + 1)) {
        const auto end = at + sWord.size();
        if ((at == 0 || !isWordChar(sText[at - 1])) && (end == sText.size() || !isWordChar(sText[end])))
            return true;
    }
    return false;
}

bool IndexExists(platform::Database& db, const std::string& sIndex) {
    return db.QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?", {sIndex}).AsLong() == 1;
}

const char* const kStatColumns[] = {
    "QBAttempts", "QBCompletions", "QBYardsPassing", "QBPassingTDs", "QBPassingInts", "QBLongestCompl", "QBSacked",
    "QBSackedYL", "QBBadPass", "QBGreatPass", "RBRushes", "RBRushingYards", "RBLongestRun", "RBRushingTDs",
    "RBFumbles", "RBFumblesLost", "RBMissedHoles", "RBCreateRun", "WRAttempts", "WRCatches", "WRYardsReceiving",
    "WRReceivingTDs", "WRYAC", "WRLongestRec", "WRDroppedPasses", "WRIncorrectRoutes", "WRGreatCatches",
    "OLRunBlocks", "OLPancakes", "OLMissedBlocks", "OLHoldingCalls", "OLFalseStarts", "OLSacksAllowed", "DefSacks",
    "DefSacksYL", "DefStuffs", "DefStuffsYL", "DefQBHurrys", "DefDeflectedPasses", "DefSoloTackles", "DefAstTackles",
    "DefMissedTackles", "DefBigPlaysAllowed", "DefPassDefenses", "DefOutofPosition", "DefForcedFumbles",
    "DefRecFumbles", "DefRecFumbleYards", "DefInts", "DefIntYards", "DefTDs", "PUPunts", "PUYards", "PUNetYards",
    "PUIn20", "PUTB", "PULG", "PUBlocked", "PUPReturns", "PUPRetYards", "KFGM29", "KFGA29", "KFGM39", "KFGA39",
    "KFGM49", "KFGA49", "KFGM50", "KFGA50", "KFGLong", "KXPM", "KXPA", "Kickoffs", "KOYards", "KTB", "STPuntReturns",
    "STPuntRetYards", "STPuntRetTDs", "STLongPuntRet", "STPuntFC", "STKickoffReturns", "STKickoffRetYards",
    "STKORetTDs", "STLongKickRet", "STTackles"};

} // namespace

TEST(LeagueTemplate, HasEveryTableTheGameReadsAndNoneItMakes) {
    testing_support::TemplateCopy league;
    for (const char* sTable : {"City", "HighSchool", "JuniorCollege", "RecruitRegion", "Injury", "Morale", "Nicknames",
                               "RecruitService", "Colleges"})
        EXPECT_TRUE(league.Setup().TableExists(sTable)) << "setup template lacks " << sTable;
    std::vector<std::string> stats = {"League", "Conference", "Division", "Teams", "Color_Codes", "FirstNames",
                                      "LastNames", "Emails", "BowlGames", "BowlHistory", "Playoffs", "SchedMatch",
                                      "AwardTitle", "Awards", "AwardTeam", "TeamHistory", "OffCoord", "DefCoord",
                                      "STCoach"};
    for (int w = 1; w <= 21; ++w)
        stats.push_back("Week" + std::to_string(w) + "Stats");
    for (const auto& sTable : stats)
        EXPECT_TRUE(league.Stats().TableExists(sTable)) << "statistics template lacks " << sTable;
    // Made by the game itself when a league is created or a season begins.
    EXPECT_FALSE(league.Stats().TableExists("RecruitRanking"));
    EXPECT_EQ(league.Stats().QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') AND "
                                        "(name LIKE 'PlayerStats%' OR name LIKE 'Team%Players')")
                  .AsLong(),
              0);
    EXPECT_EQ(league.Setup().QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type = 'view'").AsLong(), 0);
}

TEST(LeagueTemplate, ColumnsReadByPositionKeepTheirPlaces) {
    testing_support::TemplateCopy league;
    const auto awards = Columns(league.Stats(), "Awards");
    ASSERT_EQ(awards.size(), 16u);
    EXPECT_EQ(awards[0], "Year");
    EXPECT_EQ(awards[13], "POY");
    EXPECT_EQ(awards[14], "DEFPOY");
    EXPECT_EQ(awards[15], "COY");

    const auto team = Columns(league.Stats(), "AwardTeam");
    ASSERT_EQ(team.size(), 32u);
    EXPECT_EQ((std::vector<std::string>(team.begin(), team.begin() + 3)),
              (std::vector<std::string>{"Year", "Conference", "Team"}));
    EXPECT_EQ((std::vector<std::string>(team.begin() + 28, team.end())),
              (std::vector<std::string>{"OffPOY", "DEFPOY", "Freshman", "COY"}));

    // A new city copies the climate of another by position after Id, CityName, State, Abbr.
    const auto city = Columns(league.Setup(), "City");
    ASSERT_EQ(city.size(), 24u);
    EXPECT_EQ((std::vector<std::string>(city.begin(), city.begin() + 5)),
              (std::vector<std::string>{"Id", "CityName", "State", "Abbr", "SEPmt"}));
    EXPECT_EQ(city.back(), "JANhum");

    EXPECT_EQ(Columns(league.Setup(), "Morale").size(), 27u);
    EXPECT_EQ(Columns(league.Stats(), "TeamHistory").size(), 31u);

    // Every weekly table: the leading columns, then the 84 statistics of the season tables in order.
    for (int w = 1; w <= 21; ++w) {
        const auto week = Columns(league.Stats(), "Week" + std::to_string(w) + "Stats");
        ASSERT_EQ(week.size(), 7u + 84u) << "week " << w;
        EXPECT_EQ((std::vector<std::string>(week.begin(), week.begin() + 7)),
                  (std::vector<std::string>{"PlayerId", "GameId", "TeamId", "start", "Score", "Games", "GameStarted"}));
        for (std::size_t i = 0; i < 84; ++i)
            EXPECT_EQ(week[7 + i], kStatColumns[i]) << "week " << w;
        EXPECT_TRUE(IndexExists(league.Stats(), "IdIndex_Week" + std::to_string(w) + "Stats"));
    }
}

TEST(LeagueTemplate, SchemaKeepsTheOldEnginesWays) {
    testing_support::TemplateCopy league;
    auto& stats = league.Stats();
    // Index names of the old engine, made unique per database.
    EXPECT_TRUE(IndexExists(league.Setup(), "ID2_HighSchool"));
    for (const char* sIndex : {"PrimaryKey_FirstNames", "IndexFName_FirstNames", "PrimaryKey_LastNames",
                               "IndexLName_LastNames"})
        EXPECT_TRUE(IndexExists(stats, sIndex)) << sIndex;

    // Yes/No columns hold 1 or 0; the old engine's -1 for yes is refused.
    EXPECT_THROW(stats.Execute("UPDATE Conference SET ChampGame = -1 WHERE Id = 1"), platform::DatabaseError);
    EXPECT_THROW(stats.Execute("UPDATE BowlGames SET PlayoffSite = -1 WHERE Id = 1"), platform::DatabaseError);
    EXPECT_EQ(stats.QueryValue("SELECT COUNT(*) FROM BowlGames WHERE PlayoffSite <> 0").AsLong(), 8);

    // Text is compared and sorted without regard to case.
    EXPECT_EQ(stats.QueryValue("SELECT Id FROM Teams WHERE SchoolName = ?", {"TARPON BAY"}).AsLong(), 1);
    EXPECT_EQ(stats.QueryValue("SELECT Id FROM Teams WHERE Abbr = ?", {"tbu"}).AsLong(), 1);
    EXPECT_EQ(league.Setup().QueryValue("SELECT COUNT(*) FROM City WHERE State = ?", {"new york"}).AsLong(),
              league.Setup().QueryValue("SELECT COUNT(*) FROM City WHERE State = 'New York'").AsLong());
    stats.Execute("INSERT INTO Color_Codes (ID, Color) VALUES (90, 'aardvark'), (91, 'Zebra')");
    EXPECT_EQ(stats.QueryValue("SELECT Color FROM Color_Codes ORDER BY Color LIMIT 1").AsText(), "aardvark");

    // Defaults the writers rely on: they leave these columns out.
    stats.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2) VALUES (9, 2030, 1, 2)");
    stats.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (1, 1, 18, 2030)");
    stats.Execute("INSERT INTO Emails (\"From\", Subject, Message, Week, Stage, Category, TeamId, \"Read\", Importance, "
                  "ActionButton) VALUES ('AD', 'Hello', 'Text', 1, 'TC', 1, 0, 0, 0, 0)");
    stats.Execute("INSERT INTO Week3Stats (PlayerId, GameId, TeamId) VALUES (7, 1, 1)");
    EXPECT_EQ(stats.QueryValue("SELECT Playoffs FROM BowlHistory").AsLong(), 0);
    EXPECT_TRUE(stats.QueryValue("SELECT Winner FROM BowlHistory").IsNull()) << "unplayed games have no winner";
    EXPECT_EQ(stats.QueryValue("SELECT Win FROM Playoffs").AsLong(), 0);
    EXPECT_EQ(stats.QueryValue("SELECT Player FROM Emails").AsLong(), 0);
    EXPECT_EQ(stats.QueryValue("SELECT start + Games + QBAttempts + STTackles FROM Week3Stats").AsLong(), 0);
    // Shared sacks and tackles keep their halves.
    stats.Execute("UPDATE Week3Stats SET DefSacks = DefSacks + 0.5");
    EXPECT_DOUBLE_EQ(stats.QueryValue("SELECT DefSacks FROM Week3Stats").AsDouble(), 0.5);
}

TEST(LeagueTemplate, DataLivesWithTheGamesFixedNumbers) {
    testing_support::TemplateCopy league;
    auto& stats = league.Stats();
    auto& setup = league.Setup();
    // The polls count the team of city 132 as a major program: the major independent.
    EXPECT_EQ(stats.QueryValue("SELECT Id FROM Teams WHERE CityId = 132").AsLong(), 117);
    EXPECT_EQ(stats.QueryValue("SELECT IndepRule FROM Conference WHERE teams = 4").AsLong(), 117);
    // A one-off correction rewrites team 6 when it looks like another league's data.
    EXPECT_NE(stats.QueryValue("SELECT SchoolName FROM Teams WHERE Id = 6").AsText(), "Gulf Coast State");
    // Indoor bowls are recognised by the stadium text.
    EXPECT_EQ(stats.QueryValue("SELECT DMCS FROM BowlGames WHERE Stadium = 'New Orleans'").AsLong() > 0, true);
    EXPECT_EQ(stats.QueryValue("SELECT DMCS FROM BowlGames WHERE Stadium = 'Atlanta'").AsLong(), 0);
    // Weather figures stay inside what the weather lookup reads sensibly.
    const char* const kMonths[] = {"SEP", "OCT", "NOV", "DEC", "JAN"};
    for (const char* m : kMonths) {
        const std::string s(m);
        const auto bad = setup.QueryValue("SELECT COUNT(*) FROM City WHERE " + s + "mt NOT BETWEEN 10 AND 95 OR " + s +
                                          "ws NOT BETWEEN 2 AND 20 OR " + s + "rp NOT BETWEEN 0.001 AND 0.1 OR " + s +
                                          "hum NOT BETWEEN 20 AND 100");
        EXPECT_EQ(bad.AsLong(), 0) << m;
    }
}

// A few of the best known real names of schools, conferences, bowls, trophies,
// ranking services and companies; none may appear in the text we wrote. The
// real geography (city, home town and state columns) is not ours and is skipped.
TEST(LeagueTemplate, AuthoredTextNamesNothingReal) {
    static const char* const kDenied[] = {
        "Notre Dame", "Crimson Tide", "Clemson", "Auburn", "Harvard", "Yale", "Princeton", "Stanford", "Baylor",
        "Tulane", "Vanderbilt", "Purdue", "Duke", "Rutgers", "Cornell", "Gonzaga", "Villanova", "Longhorns", "Sooners",
        "Buckeyes", "Hoosiers", "Hawkeyes", "Razorbacks", "Seminoles", "Gators", "Tar Heels", "Nittany Lions",
        "Cornhuskers", "Jayhawks", "Wolverines", "Big Ten", "Big 12", "Big Twelve", "Pac-12", "Pac-10",
        "Southeastern Conference", "Atlantic Coast", "Sun Belt", "Mountain West", "Mid-American", "Conference USA",
        "Big East", "Ivy League", "American Athletic", "Rose Bowl", "Sugar Bowl", "Orange Bowl", "Cotton Bowl",
        "Fiesta Bowl", "Peach Bowl", "Citrus Bowl", "Gator Bowl", "Sun Bowl", "Liberty Bowl", "Alamo Bowl",
        "Holiday Bowl", "Outback", "Independence Bowl", "Music City", "Pinstripe", "Armed Forces Bowl", "Heisman",
        "Maxwell", "Walter Camp", "Outland", "Lombardi", "Biletnikoff", "Doak Walker", "Butkus", "Nagurski",
        "Bednarik", "Thorpe", "Groza", "Ray Guy", "Mackey", "Rimington", "Hornung", "Golden Arm", "Bear Bryant",
        "NCAA", "NFL", "ESPN", "247Sports", "Rivals", "MaxPreps", "Nike", "Adidas", "Under Armour", "Gatorade",
        "Coca-Cola", "Pepsi", "Tostitos", "Allstate", "Capital One", "Goodyear", "FedEx", "Chick-fil-A"};
    static const std::set<std::string> kGeography = {"City.CityName", "City.State", "HighSchool.Hometown",
                                                     "HighSchool.State", "JuniorCollege.State"};
    testing_support::TemplateCopy league;
    for (platform::Database* db : {&league.Setup(), &league.Stats()}) {
        for (const auto& t : db->Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")) {
            const std::string sTable = t[0].AsText();
            for (const auto& c : db->Query("SELECT name, type FROM pragma_table_info(?)", {sTable})) {
                const std::string sColumn = c[0].AsText();
                if (c[1].AsText() != "TEXT" || kGeography.count(sTable + "." + sColumn))
                    continue;
                for (const auto& v : db->Query("SELECT DISTINCT \"" + sColumn + "\" FROM \"" + sTable + "\"")) {
                    const std::string sText = v[0].AsText();
                    for (const char* sDenied : kDenied)
                        EXPECT_FALSE(NamesWord(sText, sDenied))
                            << sTable << "." << sColumn << " names \"" << sDenied << "\": " << sText;
                }
            }
        }
    }
}
