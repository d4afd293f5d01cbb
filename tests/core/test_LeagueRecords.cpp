/*
 * Exercises the coach and conference records: scores derived from a coach's job, the words and
 * codes for ratings, names looked up by id, and totals joined with database rows. The records draw
 * names, the current year, the season stage and teams from modGlobals, and history, colleges and
 * divisions from two databases in modDatabase. All of this is shared process state, so the fixture
 * resets it around each test. A test must fill the globals and open the databases before calling a
 * getter that reads them.
 */
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace {

class LeagueRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    // GoogleTest runs this after a failed assertion too, so no pooled name or open database
    // reaches the next test.
    void TearDown() override {
        modDatabase::CloseStatsDatabase();
        modDatabase::CloseSetupDatabase();
        modGlobals::ResetGameData(0);
    }
};

// Scout levels count downwards: level 1 leaves 90 - 18 in the score, level 2 leaves only 90 - 36.
clsCoach OffensiveCoordinator() {
    clsCoach c;
    c.iJob = 1;
    c.ScoutQB = c.ScoutRB = c.ScoutWR = c.ScoutOL = 1;
    c.DevQB = c.DevRB = c.DevWR = c.DevOL = 80;
    c.OffGameplan = 70;
    c.Motivation = 60;
    return c;
}

void AddName(GlobalObject<clsNameList>& pool, std::int32_t lId, const std::string& sName) {
    auto p = std::make_shared<clsName>();
    p->Id = lId;
    p->SetName(sName);
    pool->Add(p);
}

} // namespace

TEST_F(LeagueRecordsTest, ScoreRatioAndOverallByJob) {
    clsCoach oc = OffensiveCoordinator();
    // (90 - 18) + 80/3.5 + 80/4.5 + 10 + 10 + 35 + 12
    EXPECT_NEAR(oc.GetCoachScore(), 179.635, 0.001);
    oc.Salary = 250000;
    // The ratio is score per 100,000 of salary: 179.635 / 2.5.
    EXPECT_NEAR(oc.GetCoachRatio(), 71.854, 0.001);
    EXPECT_EQ(oc.GetOverall(), 53); // (80 + 1 + 70 + 60) / 4 = 52.75
    oc.Salary = 0;                  // a coach who never drew a salary
    // Salary is the divisor, so zero needs its own result instead of infinity.
    EXPECT_EQ(oc.GetCoachRatio(), 0.0);

    clsCoach dc;
    dc.iJob = 2;
    dc.ScoutDL = dc.ScoutLB = dc.ScoutDB = 2;
    dc.DevDL = dc.DevLB = dc.DevDB = 60;
    dc.DefGameplan = 50, dc.Motivation = 40;
    // Half the gameplan and a fifth of the motivation count for either coordinator: 25 and 8 here,
    // 35 and 12 above.
    EXPECT_NEAR(dc.GetCoachScore(), (90 - 36) + 45 + 25 + 8, 1e-9);
    EXPECT_EQ(dc.GetOverall(), 38); // (60 + 2 + 50 + 40) / 4

    clsCoach st;
    st.iJob = 3;
    st.ScoutST = 5;
    EXPECT_EQ(st.GetCoachScore(), 0.0);
    st.ScoutST = 1;
    EXPECT_EQ(st.GetCoachScore(), 20.0);
    // Halves go to the even neighbour: 170 / 4 = 42.5 and 174 / 4 = 43.5.
    st.Motivation = 100, st.STGameplan = 69, st.DevST = 0, st.ScoutST = 1;
    EXPECT_EQ(st.GetOverall(), 42);
    st.STGameplan = 73;
    EXPECT_EQ(st.GetOverall(), 44);

    clsCoach hc = OffensiveCoordinator();
    hc.iJob = 4;
    hc.Salary = 500000;
    // Job 4 gets neither score nor overall, even with the same ratings that gave job 1 its
    // 179.635.
    EXPECT_EQ(hc.GetCoachScore(), 0.0);
    EXPECT_EQ(hc.GetOverall(), 0);
}

TEST_F(LeagueRecordsTest, RatingWordsAndStyles) {
    const std::vector<std::tuple<std::int16_t, const char*, const char*>> cases = {
        {81, "Very Good", "Good"}, {80, "Good", "Good"}, {66, "Good", "Average"}, {56, "Average", "Below Average"},
        {55, "Average", "Awful"},  {36, "Below Average", "Awful"}, {35, "Awful", "Awful"},
    };
    // Levels 81/80 and 36/35 straddle a step of the skill scale, 56/55 one of the development
    // scale. The scales differ: 66 is Good as a skill but Average as development.
    for (const auto& [iLevel, sSkill, sDev] : cases) {
        EXPECT_EQ(clsCoach::GetSkillRat(iLevel), sSkill) << iLevel;
        EXPECT_EQ(clsCoach::GetDevRat(iLevel), sDev) << iLevel;
    }
    for (std::int16_t i = 1; i <= 5; ++i)
        EXPECT_EQ(clsCoach::GetScoutValue(clsCoach::GetScoutDesc(i)), i);
    EXPECT_EQ(clsCoach::GetScoutDesc(0), "Awful");
    EXPECT_EQ(clsCoach::GetScoutValue("very good"), 5);

    clsCoach c;
    c.SetCoachDefense("4-2-5");
    EXPECT_EQ(c.PrefDefense, 7);
    c.SetCoachDefense("4-2-6");
    EXPECT_EQ(c.PrefDefense, 1);
    c.SetCoachOffense("Option");
    EXPECT_EQ(c.PrefOffense, 6);
    // Matching is by exact case: "option" misses "Option" and ends at 5, as the unknown "4-2-6"
    // ends at 1.
    c.SetCoachOffense("option");
    EXPECT_EQ(c.PrefOffense, 5);
}

TEST_F(LeagueRecordsTest, NamesComeFromThePoolsWithFallbacks) {
    AddName(modGlobals::g_oFirstNames, 1, "Bartholomew-Alexander"); // 21 characters
    AddName(modGlobals::g_oLastNames, 2, "Quill");
    clsCoach c;
    c.lFirstName = 1, c.lLastName = 2;
    // First names are cut at 15 characters; the hyphen is the twelfth, so three letters of the
    // second part remain.
    EXPECT_EQ(c.GetFullName(), "Bartholomew-Ale Quill");
    EXPECT_EQ(c.GetAbbrName(), "B. Quill");
    c.lFirstName = 9;
    // Id 9 is in neither pool; each name falls back on its own, so the real surname stays here.
    EXPECT_EQ(c.GetFullName(), "John Quill");
    c.lLastName = 9;
    EXPECT_EQ(c.GetAbbrName(), "J. Smith");

    modGlobals::g_oConfig->iYear = 2020;
    c.iBirthYear = 1961;
    EXPECT_EQ(c.GetAge(), 59);
}

TEST_F(LeagueRecordsTest, CareerRecordAddsHisTeamsStandingOnlyDuringTheSeason) {
    testing_support::TempFolders folders;
    modDatabase::g_dbStats.Open(folders.Root() / "stats.dat", true);
    modDatabase::g_dbStats.ExecuteScript(R"(
        CREATE TABLE TeamHistory (TeamId INT, CoachId INT, SeasonWins INT, SeasonLosses INT, ConfWins INT, ConfLosses INT,
                                  PostseasonWins INT, PostseasonLosses INT, ConfChamp INT, LeagueChamp INT, CPURank INT);
        INSERT INTO TeamHistory VALUES (12, 30, 20, 4, 12, 2, 2, 1, 1, 1, 3);
        INSERT INTO TeamHistory VALUES (40, 30, 14, 8, 7, 5, 0, 1, 1, 0, 20);
    )");
    modDatabase::g_dbSetup.Open(folders.Root() / "setup.dat", true);
    modDatabase::g_dbSetup.ExecuteScript("CREATE TABLE Colleges (Id INTEGER PRIMARY KEY, College TEXT);"
                                         "INSERT INTO Colleges VALUES (8, 'Riverside State');");

    // The coach's Team must equal this Id for his record to pick up the standing.
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = 12;
    pTeam->TeamStanding()->TotalWins = 5, pTeam->TeamStanding()->TotalLosses = 1;
    pTeam->TeamStanding()->ConfWins = 3, pTeam->TeamStanding()->PostseasonLosses = 1;
    modGlobals::g_oTeams->Add(pTeam);

    clsCoach c;
    c.Id = 30, c.Team = 12, c.iCollege = 8;
    std::array<std::string, 6> sResult;
    modGlobals::g_oConfig->SetStage("Training Camp");
    c.GetHeadCoachRecord(sResult);
    // Slot 0 stays empty; slots 1 to 5 hold overall, conference and postseason records, then
    // league and conference titles. Wins 20 + 14 and losses 4 + 8 give 34-12.
    EXPECT_EQ(sResult, (std::array<std::string, 6>{"", "34-12", "19-7", "2-2", "1", "2"}));
    modGlobals::g_oConfig->SetStage("Season");
    c.GetHeadCoachRecord(sResult);
    // The standing adds 5-1 overall, 3-0 in conference and 0-1 in the postseason, so 34-12 becomes
    // 39-13. Titles still come from the history rows alone.
    EXPECT_EQ(sResult, (std::array<std::string, 6>{"", "39-13", "22-7", "2-3", "1", "2"}));

    clsCoach newcomer;
    newcomer.Id = 31; // no history, no team
    newcomer.GetHeadCoachRecord(sResult);
    // The array still holds the other coach's figures, so this also shows that each slot is
    // overwritten.
    EXPECT_EQ(sResult, (std::array<std::string, 6>{"", "0-0", "0-0", "0-0", "0", "0"}));

    EXPECT_EQ(c.GetCollege(), "Riverside State");
    newcomer.iCollege = 99;
    EXPECT_EQ(newcomer.GetCollege(), "");
}

TEST_F(LeagueRecordsTest, ConferenceCountsItsDivisionsAndReadsTheirNames) {
    testing_support::TempFolders folders;
    modDatabase::g_dbStats.Open(folders.Root() / "stats.dat", true);
    modDatabase::g_dbStats.ExecuteScript("CREATE TABLE Division (Id INTEGER PRIMARY KEY, Name TEXT);"
                                         "INSERT INTO Division VALUES (3, 'Coastal');");
    clsConference conf;
    // Both setters take the value first and the division slot, counted from 1, second.
    conf.SetDivIds(3, 1), conf.SetDivNum(7, 1);
    conf.SetDivIds(4, 2), conf.SetDivNum(6, 2);
    EXPECT_EQ(conf.GetTotalTeams(), 13);
    EXPECT_EQ(conf.GetDivName(1), "Coastal");
    // Slot 2 refers to division 4, which has no row, so its name reads as empty.
    EXPECT_EQ(conf.GetDivName(2), "");
    conf.SetConfName("The Great Lakes Athletic Conference");
    EXPECT_EQ(conf.GetConfName(), "The Great Lakes Athl");
}
