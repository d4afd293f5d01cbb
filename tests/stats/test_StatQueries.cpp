/*
 * Checks how leader lists are asked for and read back: which statement a request builds, which
 * values it binds, and which player ids come out in which order. The fixture writes one fixed set
 * of season rows, and the tests read it through List, which calls GetStatLeaders and checks the
 * shape of its result on every call. GetStatLeadersSQL is also called directly where the wording
 * of the statement matters. The season read follows from the stage and start year in the shared
 * configuration, so those are set before any list is asked for.
 */
#include "stats/modStatSupport.h"

#include "StatsDb.h"
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stats_test::Columns;
using stats_test::StatsDb;

namespace {

using Ids = std::vector<std::int32_t>;

// Seasons 2030 and 2031 (the current one) of a few players of three teams:
// teams 1 and 2 play in conference 1, team 3 in conference 2. Player 199 has
// left the league: his rows stay, he is in no list.
class StatQueries : public ::testing::Test {
protected:
    // The configuration and tables must be in place before the first row is written. The order of
    // the rows matters too: several tests expect ties to come out in the order written here.
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iYearStart = 2031;
        cfg.SetStage("Season");
        StatsDb::Db().Execute("CREATE TABLE Teams (Id INTEGER PRIMARY KEY, Conference INTEGER)");
        StatsDb::Db().Execute("INSERT INTO Teams (Id, Conference) VALUES (1, 1), (2, 1), (3, 2)");
        modDBStats::CreatePlayerStatsTable(2030);
        modDBStats::CreatePlayerStatsTable(2031);

        // Passers: completion rates 75, 80 and 50 percent; only 101 and 103
        // threw more than ten passes a game.
        Row(101, 1, {{"QBAttempts", 200}, {"QBCompletions", 150}, {"QBYardsPassing", 2000}, {"QBPassingTDs", 20},
                     {"QBPassingInts", 5}});
        Row(102, 2, {{"QBAttempts", 50}, {"QBCompletions", 40}, {"QBYardsPassing", 300}, {"QBPassingTDs", 2}});
        Row(103, 3, {{"QBAttempts", 120}, {"QBCompletions", 60}, {"QBYardsPassing", 1000}, {"QBPassingTDs", 6},
                     {"QBPassingInts", 8}});
        Row(199, 1, {{"QBAttempts", 300}, {"QBCompletions", 290}, {"QBYardsPassing", 5000}, {"QBPassingTDs", 50}});
        // Rushers: 202 gained the most but carried only ten times a game.
        Row(201, 1, {{"RBRushes", 150}, {"RBRushingYards", 700}});
        Row(202, 3, {{"RBRushes", 100}, {"RBRushingYards", 900}});
        Row(203, 2, {{"RBRushes", 130}, {"RBRushingYards", 500}});
        // A punter, a kickoff man and one who did a little of both.
        Row(301, 1, {{"PUPunts", 30}, {"PUYards", 1200}});
        Row(302, 2, {{"Kickoffs", 40}, {"KOYards", 2400}});
        Row(303, 3, {{"PUPunts", 5}, {"PUYards", 250}, {"Kickoffs", 5}, {"KOYards", 320}});
        // A kickoff returner and a punt returner.
        Row(401, 1, {{"STKickoffReturns", 25}, {"STKickoffRetYards", 500}});
        Row(402, 2, {{"STPuntReturns", 25}, {"STPuntRetYards", 200}});
        // Linemen, and two tacklers level on total tackles.
        Row(501, 1, {{"OLRunBlocks", 5}, {"OLPancakes", 1}});
        Row(502, 2, {{"OLPancakes", 3}});
        Row(601, 1, {{"DefSoloTackles", 10}});
        Row(602, 3, {{"DefSoloTackles", 4}, {"DefAstTackles", 6}});
        // Two interceptors level on interceptions, the higher id written first.
        Row(702, 1, {{"DefInts", 3}});
        Row(701, 2, {{"DefInts", 3}});

        // Row writes to 2031 only, so the one row of 2030 is added directly. It lets a test tell
        // the two seasons apart: a passing list of 2030 holds 101 and nobody else.
        StatsDb::AddRow("PlayerStats2030", 101, {{"TeamId", 1}, {"Games", 10}, {"QBAttempts", 10}});

        // Everyone with a 2031 row except 199 becomes a player of the league.
        for (std::int32_t lId : {101, 102, 103, 201, 202, 203, 301, 302, 303, 401, 402, 501, 502, 601, 602, 701, 702})
            StatsDb::AddPlayer(lId, 1);
    }
    // The configuration is shared by the whole program; releasing it keeps one test's stage and
    // year out of the next.
    void TearDown() override { modGlobals::g_oConfig.Release(); }

    // Every row gets ten games, which fixes the qualifying marks: more than 100 passes (Games*10)
    // or more than 120 rushes (Games*12). The line is taken by value, so the additions stay here.
    static void Row(std::int32_t lId, int iTeam, Columns line) {
        line.emplace_back("TeamId", iTeam);
        line.emplace_back("Games", 10);
        StatsDb::AddRow("PlayerStats2031", lId, line);
    }

    // The listed ids, from position 1.
    static Ids List(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                    std::int16_t iDirection = 1, std::int16_t iConference = 0, std::int16_t iTeam = 0,
                    std::int16_t iLimit = 0) {
        // The list and the count start with junk, so the checks below fail if GetStatLeaders
        // appends to what it is given or leaves the count alone.
        std::vector<std::int32_t> alIds{7, 7, 7};
        std::int16_t iCount = -1;
        modStatSupport::GetStatLeaders(iColumn, sCategory, iQualify, alIds, iCount, iDirection, iConference, iTeam,
                                       iLimit);
        EXPECT_FALSE(alIds.empty());
        // Position 0 is a filler holding 0 and the leaders start at 1, so the count is one less
        // than the size. An empty list still has the filler.
        EXPECT_EQ(alIds.at(0), 0);
        EXPECT_EQ(static_cast<std::size_t>(iCount) + 1, alIds.size());
        return Ids(alIds.begin() + 1, alIds.end());
    }

    // Constructed with the fixture, before SetUp writes through StatsDb::Db(), and destroyed after
    // TearDown.
    StatsDb db;
};

TEST_F(StatQueries, StatementOfAConferenceListBindsItsValues) {
    // The rushing leaders of conference 3 in 2006 by yards, qualifiers only.
    const auto q = modStatSupport::GetStatLeadersSQL(2, "Rushing", 1, 1, 3, 0, 2006);
    // The text is compared character for character, double space included. The conference travels
    // as a bound value, while the season is part of the table name, which SQL cannot bind.
    EXPECT_EQ(q.sSql, "Select PlayerStats2006.PlayerId from PlayerStats2006, Teams where TeamId = Teams.Id and "
                      "Conference = ? and  RBRushes > 0 and RBRushes > Games*12 Order by RBRushingYards DESC");
    ASSERT_EQ(q.aParams.size(), 1u);
    EXPECT_EQ(q.aParams[0].AsLong(), 3);

    // A team's list; a conference wins over a team.
    const auto t = modStatSupport::GetStatLeadersSQL(4, "Passing", 0, 2, 0, 5, 2031);
    EXPECT_EQ(t.sSql, "Select PlayerStats2031.PlayerId from PlayerStats2031 where TeamId = ? And  QBAttempts > 0 "
                      "Order by QBYardsPassing ASC");
    ASSERT_EQ(t.aParams.size(), 1u);
    EXPECT_EQ(t.aParams[0].AsLong(), 5);
    const auto c = modStatSupport::GetStatLeadersSQL(4, "Passing", 0, 1, 2, 5, 2031);
    // One value only: the conference 2 is bound and the team 5 is dropped, not added as a second
    // condition.
    ASSERT_EQ(c.aParams.size(), 1u);
    EXPECT_EQ(c.aParams[0].AsLong(), 2);

    // Kicking has no qualifier to add.
    EXPECT_EQ(modStatSupport::GetStatLeadersSQL(1, "Kicking", 1, 1, 0, 0, 2031).sSql,
              "Select PlayerStats2031.PlayerId from PlayerStats2031 where (KXPA+KFGA29+KFGA39+KFGA49+KFGA50) > 0 "
              "Order by KXPM DESC");
}

// One request and the ids it must list, in order. The name is printed when the case fails.
struct ListCase {
    const char* sName;
    std::int16_t iColumn;
    const char* sCategory;
    std::int16_t iQualify, iDirection, iConference, iTeam;
    Ids expected;
};

TEST_F(StatQueries, ListsFilterAndOrderOnTheSeasonRows) {
    // Direction 1 is the natural order of a column, not always descending: interceptions thrown
    // put the fewest first, and 2 turns it round. Completion rates need real division, since
    // 40/50, 150/200 and 60/120 would all be 0 as integers. The tacklers tie at 10 and 4 + 6.
    // Player 303, with five punts and five kickoffs in ten games, qualifies for neither list.
    // Category names match exactly, letter case included.
    const std::vector<ListCase> cases{
        {"completion rate by real division", 3, "Passing", 0, 1, 0, 0, {102, 101, 103}},
        {"completion rate reversed", 3, "Passing", 0, 2, 0, 0, {103, 101, 102}},
        {"passing qualifiers", 3, "Passing", 1, 1, 0, 0, {101, 103}},
        {"interceptions fewest first", 8, "Passing", 0, 1, 0, 0, {102, 101, 103}},
        {"one conference", 4, "Passing", 0, 1, 1, 0, {101, 102}},
        {"one team", 4, "Passing", 0, 1, 0, 3, {103}},
        {"a conference ignores the team", 4, "Passing", 0, 1, 2, 1, {103}},
        {"rushing yards, everybody", 2, "Rushing", 0, 1, 0, 0, {202, 201, 203}},
        {"rushing yards, qualifiers", 2, "Rushing", 1, 1, 0, 0, {201, 203}},
        {"punts qualify punters", 1, "Punting/Kickoffs", 1, 1, 0, 0, {301}},
        {"kickoffs qualify kickoff men", 11, "Punting/Kickoffs", 1, 1, 0, 0, {302}},
        {"kickoff returns qualify kick returners", 5, "Kick/Punt Returns", 1, 1, 0, 0, {401}},
        {"punt returns qualify punt returners", 6, "Kick/Punt Returns", 1, 1, 0, 0, {402}},
        {"punt return yards fewest first", 7, "Kick/Punt Returns", 0, 1, 0, 0, {401, 402}},
        {"pancakes", 2, "Offensive Line", 1, 1, 0, 0, {502, 501}},
        {"a code without a column lists in the table's order", 7, "Offensive Line", 0, 1, 0, 0, {501, 502}},
        {"equal tackles in the table's order", 1, "Defense", 0, 1, 0, 0, {601, 602}},
        {"equal tackles reversed, still in the table's order", 1, "Defense", 0, 2, 0, 0, {601, 602}},
        // No player-id key parts equals: the row written first comes first.
        {"equal interceptions in the table's order", 1, "Defensive Turnovers", 0, 1, 0, 0, {702, 701}},
        {"no activity in the category", 1, "Defensive Turnovers", 0, 1, 0, 3, {}},
        {"unknown category", 1, "passing", 0, 1, 0, 0, {}},
        {"code below 1", 0, "Passing", 0, 1, 0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(c.iColumn, c.sCategory, c.iQualify, c.iDirection, c.iConference, c.iTeam), c.expected)
            << c.sName;
    // A request that cannot be understood gives an empty statement, which GetStatLeaders turns
    // into an empty list. A trailing space is enough to miss the category.
    EXPECT_TRUE(modStatSupport::GetStatLeadersSQL(0, "Passing", 0, 1, 0, 0, 2031).sSql.empty());
    EXPECT_TRUE(modStatSupport::GetStatLeadersSQL(1, "Passing ", 0, 1, 0, 0, 2031).sSql.empty());
}

TEST_F(StatQueries, LimitPassesOverPlayersWhoLeft) {
    // 199 threw for the most yards but is no longer in the league.
    EXPECT_EQ(List(4, "Passing", 0, 1, 0, 0, 1), (Ids{101}));
    // The limit counts players listed, not rows read: a limit inside the statement would spend its
    // first place on 199 and return one id too few.
    EXPECT_EQ(List(4, "Passing", 0, 1, 0, 0, 2), (Ids{101, 103}));

    std::vector<std::int32_t> alIds;
    std::int16_t iCount = 0, iLimit = 0;
    modStatSupport::GetStatLeaders(4, "Passing", 0, alIds, iCount, 1, 0, 0, iLimit);
    // The limit is passed by reference, and 0 comes back as the 10000 that was used in its place.
    EXPECT_EQ(iLimit, 10000);
    EXPECT_EQ(iCount, 3);
}

TEST_F(StatQueries, PasserRatingIsRatedFromTheRows) {
    // Ratings: 101 187.0, 102 143.6, 103 about 123.2; 199 would top them all.
    EXPECT_EQ(List(14, "Passing", 0, 1, 0, 0, 2), (Ids{101, 102}));
    // The lowest two, worst first. The limit must apply after sorting, or this would be the first
    // two rows read and not 103 and 102.
    EXPECT_EQ(List(14, "Passing", 0, 2, 0, 0, 2), (Ids{103, 102}));
    EXPECT_EQ(List(14, "Passing", 1, 1), (Ids{101, 103}));
    // The rating is no column of the table, so the statement fetches whole rows without an Order
    // by, and the ranking happens after reading.
    EXPECT_EQ(modStatSupport::GetStatLeadersSQL(14, "Passing", 1, 1, 0, 0, 2031).sSql,
              "Select PlayerStats2031.* from PlayerStats2031 where QBAttempts > 0 and QBAttempts > Games*10");
}

TEST_F(StatQueries, SeasonFollowsTheStage) {
    // In the offseason the season is the start year less one, 2031 - 1 = 2030. In training camp it
    // is the start year itself, whose table may still be empty.
    modGlobals::g_oConfig->SetStage("Offseason");
    EXPECT_EQ(List(1, "Passing", 0), (Ids{101})); // the 2030 season
    EXPECT_EQ(modStatSupport::StatSeasonYear(), 2030);

    // A new season's table holds no activity yet; a season without a table lists nobody.
    modGlobals::g_oConfig->SetStage("Training Camp");
    modGlobals::g_oConfig->iYearStart = 2032;
    modDBStats::CreatePlayerStatsTable(2032);
    EXPECT_EQ(List(1, "Passing", 0), Ids{});
    modGlobals::g_oConfig->iYearStart = 2040;
    EXPECT_EQ(List(1, "Passing", 0), Ids{});
}

// Runs 15 * 2 * 2 * 3 = 180 requests for each category. Some codes go past the columns a category
// has, such as 7 for the offensive line; they must still make a statement the database accepts.
TEST_F(StatQueries, EveryRequestRunsWithoutADatabaseError) {
    for (std::int16_t iCategory = 1; iCategory <= modStatSupport::kLeaderCategories; ++iCategory) {
        const std::string sCategory = modStatSupport::LeaderCategoryName(iCategory);
        // Name and index must map back to each other, since lists are asked for by name and the
        // loop counts by index.
        EXPECT_EQ(modStatSupport::LeaderCategoryIndex(sCategory), iCategory);
        for (std::int16_t iColumn = 1; iColumn <= 15; ++iColumn)
            for (std::int16_t iQualify : {0, 1})
                for (std::int16_t iDirection : {1, 2})
                    for (auto [iConference, iTeam] : {std::pair<std::int16_t, std::int16_t>{0, 0}, {1, 0}, {0, 2}})
                        EXPECT_NO_THROW(List(iColumn, sCategory, iQualify, iDirection, iConference, iTeam))
                            << sCategory << " " << iColumn;
    }
}

} // namespace
