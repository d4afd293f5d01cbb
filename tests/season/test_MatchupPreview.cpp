// The matchup preview's texts: headers, breakdowns, advantage levels and the
// key matchup.
#include "core/clsName.h"
#include "core/clsPlayer.h"
#include "season/ScheduleFixture.h"
#include "season/clsMatchupModel.h"
#include "stats/modDBStats.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

namespace {

using M = clsMatchupModel;

class MatchupPreview : public ::testing::Test {
protected:
    void SetUp() override {
        league.AddConference(1, 2);
        league.AddTeam(1, 1);
        league.AddTeam(2, 1);
        // Dropping the table first gives each test an empty one with the columns that
        // CreatePlayerStatsTable defines, whether or not one was there already.
        league.Db().ExecuteScript("DROP TABLE IF EXISTS PlayerStats2010;");
        modDBStats::CreatePlayerStatsTable(2010);
    }
    // Dereferences the lookup directly, so it is meant for teams 1 and 2, which SetUp has added.
    static clsTeam& Team(std::int16_t i) { return *modGlobals::g_oTeams->ItemById(i); }
    // One id serves the player and both of his name entries, so a player's names are found through
    // lFirstName and lLastName without further bookkeeping.
    static void AddPlayer(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos, const std::string& sLast) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->Team = iTeam;
        p->pos = iPos;
        p->lFirstName = lId;
        p->lLastName = lId;
        modGlobals::g_oPlayers->Add(p);
        // Goes over pointers to the two name lists so that the address can tell them apart: the
        // first-name list gets "Al", the other gets sLast.
        for (auto* pool : {&modGlobals::g_oFirstNames, &modGlobals::g_oLastNames}) {
            auto n = std::make_shared<clsName>();
            n->Id = lId;
            n->SetName(pool == &modGlobals::g_oFirstNames ? "Al" : sLast);
            (*pool)->Add(n);
        }
    }
    season_test::ScheduleLeague league;
};

// Builds a tracker for the breakdown tests. Play type is fixed at 1, and yards are a total over
// the runs, not an average.
clsPlayTracker Tracker(std::int16_t iId, std::int16_t iFormation, std::int16_t iRuns, double dRushYards) {
    clsPlayTracker t;
    t.Id = iId;
    t.Formation = iFormation;
    t.PlayType = 1;
    t.iRuns = iRuns;
    t.dRushYards = dRushYards;
    return t;
}

} // namespace

// Values sit on both sides of two limits: rank 25 is printed and 26 becomes NR, while a name of 17
// letters is kept and one of 18 gives way to the short "T2". The header puts names in capitals,
// but the selector rows keep their case.
TEST_F(MatchupPreview, HeaderRecordNamesAndYardsPerGame) {
    modGlobals::g_oRankings->ItemById(1)->MediaPollRank = 25;
    modGlobals::g_oRankings->ItemById(2)->MediaPollRank = 26;
    Team(1).TeamStanding()->TotalWins = 3;
    Team(1).TeamStanding()->TotalLosses = 1;
    Team(1).SetTeamName(std::string(17, 'a'));
    Team(2).SetTeamName(std::string(18, 'b'));
    M::Side a = M::LoadMatchupInfo(1);
    M::Side h = M::LoadMatchupInfo(2);
    EXPECT_EQ(a.sRecord, "3-1 (25)");
    EXPECT_EQ(h.sRecord, "0-0 (NR)");
    EXPECT_EQ(a.sName, std::string(17, 'A'));
    EXPECT_EQ(h.sName, "T2");
    EXPECT_EQ(a.sNick, "NICK1");
    EXPECT_EQ(a.sConf, "Conference 1");
    EXPECT_EQ(a.sBanner, std::string(17, 'A') + " NICK1    " + std::string(17, 'A') + " NICK1    " +
                             std::string(17, 'A') + " NICK1");
    // The selectors keep each row's team, by the same name rule.
    EXPECT_EQ(M::TeamRows(), (std::vector<std::pair<std::string, std::int16_t>>{{std::string(17, 'a'), 1}, {"T2", 2}}));
    // Two teams of one name stay two rows with their own teams.
    Team(2).SetTeamName(std::string(17, 'a'));
    // The rows are a list of pairs and not a map keyed by name, so equal names do not merge.
    EXPECT_EQ(M::TeamRows(),
              (std::vector<std::pair<std::string, std::int16_t>>{{std::string(17, 'a'), 1}, {std::string(17, 'a'), 2}}));

    // Before the first game "0"; after games without a yard "0.0".
    EXPECT_EQ(a.sTotalOffense, "0");
    EXPECT_EQ(a.sTotalDefense, "0");
    Team(1).TeamStats()->Games = 2;
    // A Side is a copy taken when it is loaded, so the new game count shows only after loading
    // again. The checks on "0" above still read the copy from before the first game.
    a = M::LoadMatchupInfo(1);
    EXPECT_EQ(a.sTotalOffense, "0.0");
    EXPECT_EQ(a.sTotalDefense, "0.0");
    EXPECT_EQ(a.asOffense[0], "-");
}

// Every band's ends, and one step past them, against the copy written down
// apart from the code.
TEST(MatchupPreviewReference, AdvantageLevelsFollowTheWrittenTable) {
    const testing_support::ReferenceTables ref("tests/season/data/matchup_tables.txt");
    for (const auto& row : ref.Table("advantage levels")) {
        const auto iLevel = static_cast<std::int16_t>(row.Int(2));
        const std::string& sFrom = row.Text(0);
        // An open-ended row has a limit in place of a range. The limit itself must fall in another
        // band, and a value 10000 further on must still give the same level, so nothing is cut off
        // far out.
        if (sFrom.rfind("above ", 0) == 0) {
            // Both "above " and "below " are six characters long, so the number starts at index 6
            // in either branch.
            const int iLimit = std::stoi(sFrom.substr(6));
            EXPECT_EQ(M::FindAdv(iLimit + 1), iLevel) << row.Where(0);
            EXPECT_EQ(M::FindAdv(iLimit + 10000), iLevel) << row.Where(0);
            EXPECT_NE(M::FindAdv(iLimit), iLevel) << row.Where(0);
            continue;
        }
        if (sFrom.rfind("below ", 0) == 0) {
            const int iLimit = std::stoi(sFrom.substr(6));
            EXPECT_EQ(M::FindAdv(iLimit - 1), iLevel) << row.Where(0);
            EXPECT_EQ(M::FindAdv(iLimit - 10000), iLevel) << row.Where(0);
            EXPECT_NE(M::FindAdv(iLimit), iLevel) << row.Where(0);
            continue;
        }
        // A closed band includes both ends. A row from 31 to 60 at level 2, for example, would
        // check 31 and 60 for that level and 30 and 61 for a different one.
        const int iFrom = row.Int(0), iTo = row.Int(1);
        EXPECT_EQ(M::FindAdv(iFrom), iLevel) << row.Where(0);
        EXPECT_EQ(M::FindAdv(iTo), iLevel) << row.Where(1);
        EXPECT_NE(M::FindAdv(iFrom - 1), iLevel) << row.Where(0);
        EXPECT_NE(M::FindAdv(iTo + 1), iLevel) << row.Where(1);
    }
}

// The bands mirror each other around zero: 30 gives 1 and 31 gives 2, just as -31 gives -2.
TEST_F(MatchupPreview, FindAdvBandsAndTheirPictures) {
    const std::pair<int, int> cases[] = {{0, 0},   {15, 0},    {-15, 0},  {16, 1},   {-16, -1},  {30, 1},
                                         {31, 2},  {60, 2},    {61, 3},   {100, 3},  {101, 4},   {150, 4},
                                         {151, 5}, {-150, -4}, {-151, -5}, {-61, -3}, {-31, -2}, {9999, 5}};
    for (const auto& [iTotal, iLevel] : cases)
        EXPECT_EQ(M::FindAdv(iTotal), iLevel) << iTotal;
    // A positive level takes an "l" picture and a negative one an "r" picture with the sign
    // dropped. Level 6 is beyond what the bands produce and gives an empty path.
    EXPECT_TRUE(M::AdvPicture(0).ends_with("graphics/screens/matchup/advantage-indicator-none.gif"));
    EXPECT_TRUE(M::AdvPicture(5).ends_with("advantage-indicator-5l.gif"));
    EXPECT_TRUE(M::AdvPicture(-1).ends_with("advantage-indicator-1r.gif"));
    EXPECT_EQ(M::AdvPicture(6), "");
}

TEST_F(MatchupPreview, BreakdownCells) {
    // Team 1: formation 4 ran every one of its 4 plays for nothing; formation 2 none.
    auto& off = modGlobals::g_aoOffTrackers[1];
    off.Add(std::make_shared<clsPlayTracker>(Tracker(10, 4, 4, 0)));
    off.Add(std::make_shared<clsPlayTracker>(Tracker(11, 2, 0, 0)));
    // The share is a formation's runs over this total: 4 of 4 is 100 per cent. Formation 2 has no
    // runs and so gets no row, which leaves b[1] blank.
    Team(1).TeamStats()->TotalRushes = 4;
    M::Breakdown b = M::LoadOffBreakdown(1);
    EXPECT_EQ(b[0].sPercent, "100");
    EXPECT_EQ(b[0].sYds, "0");
    EXPECT_FALSE(b[0].sFormation.empty());
    EXPECT_EQ(b[1].sFormation, "");
    EXPECT_EQ(b[7].sYds, "");

    // A share under one per cent, and a defence that allowed nothing.
    auto& def = modGlobals::g_aoDefTrackers[1];
    def.Add(std::make_shared<clsPlayTracker>(Tracker(30, 3, 1, 0)));
    def.Add(std::make_shared<clsPlayTracker>(Tracker(31, 5, 3, 15)));
    // The defence is measured against the opponents' rushes. Formation 5 has 3 of 120, or 2.5 per
    // cent, and 15 / 3 = 5.0 yards. Formation 3 has 1 of 120, shown as .8 without a leading zero.
    // The tracker with more runs comes first although it was added second.
    Team(1).OppTeamStats()->TotalRushes = 120;
    b = M::LoadDefBreakdown(1);
    EXPECT_EQ(b[0].sPercent, "2.5");
    EXPECT_EQ(b[0].sYds, "5.0");
    EXPECT_EQ(b[1].sPercent, ".8");
    EXPECT_EQ(b[1].sYds, ".0");
    EXPECT_EQ(b[2].sFormation, "");
}

// GetKeyMatchup takes the home team first, so team 2 is at home and team 1 away throughout. The
// steps build on each other: every call sees the starters, weeks and stats set before it, so their
// order matters.
TEST_F(MatchupPreview, KeyMatchupChoiceAndSentences) {
    // Nobody starts: the box stays empty.
    modGlobals::g_oConfig->iWeek = 1;
    M::KeyMatchup k = M::GetKeyMatchup(2, 1);
    EXPECT_EQ(k.asMatchup, (std::array<std::string, 3>{}));
    EXPECT_EQ(k.asDesc, (std::array<std::string, 3>{}));

    // A starter the player list does not hold: empty as well.
    Team(1).OffDepth()->SetQB(1, 77);
    k = M::GetKeyMatchup(2, 1);
    EXPECT_EQ(k.asMatchup, (std::array<std::string, 3>{}));

    // Week 1, equal overalls: the away quarterback comes first; no games, no descriptions.
    AddPlayer(77, 1, 1, "Passer");
    AddPlayer(78, 2, 2, "Runner");
    Team(2).OffDepth()->SetRB(1, 78);
    k = M::GetKeyMatchup(2, 1);
    EXPECT_EQ(k.asMatchup[1], "School 1 QB Al Passer");
    EXPECT_EQ(k.asMatchup[2], "School 2 secondary.");
    EXPECT_EQ(k.asDesc, (std::array<std::string, 3>{}));

    // Later weeks: the season line. A passer without a touchdown pass and little running.
    modGlobals::g_oConfig->iWeek = 3;
    // Removing the runner leaves the passer as the one starter, so the choice no longer depends on
    // comparing the two.
    Team(2).OffDepth()->SetRB(1, 0);
    Team(1).TeamStats()->Games = 2;
    Team(2).TeamStats()->Games = 2;
    // Completions are 20 / 40 = 50 per cent, and the college passing formula gives (8.4 x 300 +
    // 100 x 20 - 200 x 1) / 40 = 108. The 40 rushing yards over 2 games are exactly 20 a game,
    // which is not enough for the sentence about running.
    league.Db().ExecuteScript("INSERT INTO PlayerStats2010 (PlayerId, TeamId, Games, QBAttempts, QBCompletions, "
                              "QBYardsPassing, QBPassingTds, QBPassingInts, QBGreatPass, RBRushes, RBRushingYards) "
                              "VALUES (77, 1, 2, 40, 20, 300, 0, 1, 3, 5, 40);");
    k = M::GetKeyMatchup(2, 1);
    EXPECT_EQ(k.asDesc[1], "Passer has completed 20 of 40 passes (50%) for 300 yards with 0 touchdowns and 1 "
                           "interceptions. This adds up to a QB rating of 108. He has made 3 exceptional passes.");
    EXPECT_TRUE(k.asDesc[2].starts_with("The Nick2 defense ")) << k.asDesc[2];
    // The yards and rank are not fixed by this test, so just the wording around them is checked.
    EXPECT_NE(k.asDesc[2].find(" passing yards per game and ranks No. "), std::string::npos);

    // One touchdown, and more than 20 yards a game on the ground.
    league.Db().ExecuteScript("UPDATE PlayerStats2010 SET QBPassingTds = 1, RBRushes = 9, RBRushingYards = 42, "
                              "RBRushingTDs = 2 WHERE PlayerId = 77;");
    // The updated row is read afresh by this call. Now 42 / 2 = 21 yards a game passes the mark of
    // 20, so the running sentence appears at the end, with 42 / 9 = 4.67 yards a carry.
    k = M::GetKeyMatchup(2, 1);
    EXPECT_NE(k.asDesc[1].find(" with 1 touchdown and 1 interceptions."), std::string::npos) << k.asDesc[1];
    EXPECT_TRUE(k.asDesc[1].ends_with(" He has also run for 42 yards on 9 carries (4.67 ypc) with 2 rushing touchdowns."))
        << k.asDesc[1];
}
