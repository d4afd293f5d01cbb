// What a league reads back from its databases (league row, conferences with
// their divisions, team ids, morale rules), the tables it makes, and the
// people services: name pools and names, face pictures, athletic-director
// numbers, high-school pick lists and the cities of a state.
#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "core/modGlobals.h"
#include "data/TemplateCopy.h"
#include "league/modCreateTeam.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "recruiting/ModRecruitSetup.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace modGlobals;

namespace {

namespace fs = std::filesystem;

// Fresh template copies as the open working databases, and an empty league.
class LeagueCreationLoading : public ::testing::Test {
protected:
    // Members are built before this body runs, so the template copies are in place when the
    // databases are opened.
    LeagueCreationLoading() {
        ResetGameData(0);
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
    }
    // The databases are closed here, before the templates member is destroyed, so no copy is
    // removed while it is still open.
    ~LeagueCreationLoading() override {
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        ResetGameData(0);
    }
    platform::Database& StatsDb() { return modDatabase::g_dbStats; }
    platform::Database& SetupDb() { return modDatabase::g_dbSetup; }

    testing_support::TemplateCopy templates;
};

// Gives the middle of the nth hundredth, so that rounding cannot tip it into a neighbouring roll:
// 35 becomes 0.345, which lies between 0.34 and 0.35.
double LoadingRoll(int n) { return (n - 0.5) / 100.0; }

void AddName(clsNameList& list, std::int32_t lId, std::int16_t iChances) {
    auto p = std::make_shared<clsName>();
    p->Id = lId;
    p->iChances = iChances;
    list.Add(p);
}

} // namespace

TEST_F(LeagueCreationLoading, LeagueRowGivesNameAndAbbreviation) {
    // A value that is not in the table shows whether the load really wrote the abbreviation.
    g_oLeague->SetLeagueAbbr("OLD");
    modLeagueSetup::LoadLeagueInfo();
    EXPECT_EQ(g_oLeague->GetLeagueName(), "New College League");
    EXPECT_EQ(g_oLeague->GetLeagueAbbr(), "NCL");
    EXPECT_EQ(g_oConferences->Count(), 12);

    // Without a league row the name becomes "TFL", but the abbreviation keeps whatever it held
    // before.
    StatsDb().Execute("DELETE FROM League");
    g_oLeague->SetLeagueAbbr("OLD");
    modLeagueSetup::LoadLeagueInfo();
    EXPECT_EQ(g_oLeague->GetLeagueName(), "TFL");
    EXPECT_EQ(g_oLeague->GetLeagueAbbr(), "OLD");
}

TEST_F(LeagueCreationLoading, ConferencesTakeTheirDivisionsFromTheTeams) {
    // Conference 1 declares two divisions: its teams' values 3 and 7 become slots 1 and 2.
    StatsDb().Execute("UPDATE Teams SET Division = CASE WHEN Id <= 5 THEN 7 ELSE 3 END WHERE Conference = 1");
    // Conference 2 declares two but its teams share one value: slot 2 stays empty.
    StatsDb().Execute("UPDATE Teams SET Division = 4 WHERE Conference = 2");
    // Conference 5 declares one: the teams column counts, whatever the teams carry.
    StatsDb().Execute("UPDATE Teams SET Division = 9 WHERE Conference = 5");
    // No conference here has 77 teams, so finding that number later proves it was read from the
    // teams column and not counted.
    StatsDb().Execute("UPDATE Conference SET teams = 77, ChampGame = 0 WHERE Id = 5");
    StatsDb().Execute("UPDATE Conference SET Divs = 0, teams = 8 WHERE Id = 9");
    modLeagueSetup::LoadConferences();

    const auto& confs = *g_oConferences;
    ASSERT_EQ(confs.Count(), 12);
    EXPECT_EQ(confs.Item(1)->Id, 1); // in id order
    const auto p1 = confs.ItemById(1);
    // The lower division value takes the first slot. Of the 14 teams, the five with ids up to 5
    // carry 7 and the other nine carry 3, so slot 1 holds 3 with nine teams and slot 2 holds 7
    // with five.
    EXPECT_EQ(p1->GetDivIds(1), 3);
    EXPECT_EQ(p1->GetDivIds(2), 7);
    EXPECT_EQ(p1->GetDivNum(1), 9);
    EXPECT_EQ(p1->GetDivNum(2), 5);
    EXPECT_EQ(p1->GetTotalTeams(), 14);
    EXPECT_EQ(p1->iChampGame, 1);
    const auto p2 = confs.ItemById(2);
    EXPECT_EQ(p2->GetDivIds(1), 4);
    EXPECT_EQ(p2->GetDivNum(1), 13);
    EXPECT_EQ(p2->GetDivIds(2), 0);
    EXPECT_EQ(p2->GetDivNum(2), 0);
    const auto p5 = confs.ItemById(5);
    // With a single division, the slot keeps id 0 although the teams carry 9.
    EXPECT_EQ(p5->GetDivIds(1), 0);
    EXPECT_EQ(p5->GetDivNum(1), 77);
    EXPECT_EQ(p5->iChampGame, 0);
    // Zero declared divisions are treated like one: slot 1 takes the 8 from the teams column.
    EXPECT_EQ(confs.ItemById(9)->GetDivNum(1), 8);
    EXPECT_EQ(confs.ItemById(12)->iIndepRule, 117);

    // Loading again replaces the list rather than adding to it.
    const auto pBefore = g_oConferences.Shared();
    modLeagueSetup::LoadConferences();
    // pBefore keeps the old list alive, so the new one cannot get the same address by chance.
    EXPECT_NE(g_oConferences.Shared(), pBefore);
    EXPECT_EQ(g_oConferences->Count(), 12);
}

// GetTeamIds does not empty the vector it is given. Two calls over 120 teams leave 240 ids, and
// index 120 is the first team again, so a caller who wants one set must pass an empty vector.
TEST_F(LeagueCreationLoading, TeamIdsAreAppended) {
    std::vector<std::int16_t> ids;
    modLeagueSetup::GetTeamIds(ids);
    modLeagueSetup::GetTeamIds(ids);
    ASSERT_EQ(ids.size(), 240u);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[120], 1);
}

TEST_F(LeagueCreationLoading, TeamPlayersTableHasItsColumnsDefaultsAndKey) {
    modOffseason::CreateTeamPlayersTable(12);
    // Only the key is given, so the other columns show their defaults when the row is read back.
    StatsDb().Execute("INSERT INTO Team12Players (PlayerId) VALUES (5)");
    const auto row = StatsDb().QueryRow("SELECT * FROM Team12Players");
    ASSERT_TRUE(row);
    const std::vector<std::string> columns = {"PlayerId", "FirstName", "LastName", "Pos", "StartYear", "FinishYear",
                                              "TeamHOF"};
    EXPECT_EQ(row->Columns(), columns);
    for (std::size_t i = 1; i < columns.size(); ++i)
        EXPECT_EQ((*row)[i].AsLong(), 0);
    // The key refuses the same player twice in one team's table.
    EXPECT_THROW(StatsDb().Execute("INSERT INTO Team12Players (PlayerId) VALUES (5)"), platform::DatabaseError);
    // Creating the table a second time throws, so it may be made only once for each team.
    EXPECT_THROW(modOffseason::CreateTeamPlayersTable(12), platform::DatabaseError);
}

TEST_F(LeagueCreationLoading, MoraleRulesKeepTheTablesOrderAndStopAtARepeatedId) {
    modLeagueSetup::LoadMoraleTable();
    const std::int32_t n = g_oMoraleList->Count();
    ASSERT_GT(n, 0);
    // This query has no ORDER BY, so its first row is the table's own first row, which must also
    // be first in the list.
    const auto first = SetupDb().QueryRow("SELECT Id, Phrase, EgoMax FROM Morale");
    EXPECT_EQ(g_oMoraleList->Item(1)->Id, (*first)[0].AsLong());
    EXPECT_EQ(g_oMoraleList->Item(1)->sPhrase, (*first)[1].AsText());
    EXPECT_EQ(g_oMoraleList->Item(1)->lEgoMax, (*first)[2].AsLong());

    // A table whose rows repeat an Id: the load stops there, the rules before it stay.
    SetupDb().ExecuteScript("CREATE TABLE Morale2 AS SELECT * FROM Morale WHERE Id IN (SELECT Id FROM Morale LIMIT 3);"
                          "DROP TABLE Morale; CREATE TABLE Morale AS SELECT * FROM Morale2;"
                          "INSERT INTO Morale SELECT * FROM Morale2 LIMIT 1;");
    ResetGameData(0);
    // The three rules go in and the fourth row, which repeats the first Id, throws. The load does
    // not take back what it has added, so a caller who catches this is left with a partly filled
    // list.
    EXPECT_THROW(modLeagueSetup::LoadMoraleTable(), KeyedListError);
    EXPECT_EQ(g_oMoraleList->Count(), 3);

    SetupDb().Execute("DELETE FROM Morale");
    ResetGameData(0);
    // An empty table is no error and simply gives an empty list.
    modLeagueSetup::LoadMoraleTable();
    EXPECT_EQ(g_oMoraleList->Count(), 0);
}

TEST_F(LeagueCreationLoading, MoraleRulesRefuseAMissingColumnOrAnEmptyCell) {
    // The table cut to its first three rows, then spoilt as each case says.
    const struct {
        const char* sSpoil;
        const char* sMessage;
        std::int32_t lRulesKept;
    } cases[] = {
        {"UPDATE Morale SET EgoMax = NULL WHERE rowid = 2", "The Morale table, row 2, has no value in its EgoMax column.", 1},
        {"UPDATE Morale SET Phrase = NULL WHERE rowid = 3", "The Morale table, row 3, has no value in its Phrase column.", 2},
        {"UPDATE Morale SET Id = NULL WHERE rowid = 1", "The Morale table, row 1, has no value in its Id column.", 0},
        {"ALTER TABLE Morale DROP COLUMN Injured", "The Morale table, row 1, has no Injured column.", 0},
    };
    // Keeps an unspoilt copy from which each case rebuilds its table.
    SetupDb().ExecuteScript("CREATE TABLE MoraleAll AS SELECT * FROM Morale;");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sSpoil);
        // A table made by CREATE TABLE AS carries no key or NOT NULL rule, so even Id can be set
        // to NULL. Its rows are numbered afresh from 1, which makes the rowid in each case match
        // the row named in the message.
        SetupDb().ExecuteScript("DROP TABLE Morale; CREATE TABLE Morale AS SELECT * FROM MoraleAll LIMIT 3;");
        SetupDb().Execute(c.sSpoil);
        ResetGameData(0);
        try {
            modLeagueSetup::LoadMoraleTable();
            ADD_FAILURE() << "the table was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.sMessage);
        }
        // Rows before the bad one stay loaded: a fault in row 2 keeps one rule and a fault in row
        // 3 keeps two. The missing column is noticed at row 1, so nothing is kept.
        EXPECT_EQ(g_oMoraleList->Count(), c.lRulesKept);
    }
}

TEST_F(LeagueCreationLoading, NamesFoundInAnyCaseOrAddedOnce) {
    // False looks in the last names and true in the first names. A name not yet in the table is
    // added, and its new id is returned.
    const std::int32_t lSmith = modLeagueSetup::FindOrAddName(false, "Quackenbush");
    EXPECT_EQ(modLeagueSetup::FindOrAddName(false, "quackenbush"), lSmith);
    EXPECT_EQ(StatsDb().QueryValue("SELECT COUNT(*) FROM LastNames WHERE LName = 'Quackenbush'").AsLong(), 1);
    // The same word among the first names is a separate entry and must get an id of its own kind.
    EXPECT_NE(modLeagueSetup::FindOrAddName(true, "Quackenbush"), 0);
}

TEST_F(LeagueCreationLoading, HighSchoolsWeighByPrestige) {
    modLeagueSetup::RegionPickLists lists;
    ModRecruitSetup::LoadHighSchools(1, lists);
    // Delaware is place 2 of the Atlantic East; school 14 has prestige 1, school 15 prestige 5.
    const auto& de = lists[2];
    // A school's weight is the number of times it stands in the list. An even draw from it
    // therefore takes school 14 eighty times as often as school 15.
    EXPECT_EQ(std::count(de.begin(), de.end(), 14), 80);
    EXPECT_EQ(std::count(de.begin(), de.end(), 15), 1);
    // Places count from 1, so slot 0 stays empty while all 15 places of this region have schools.
    for (std::size_t i = 1; i <= 15; ++i)
        EXPECT_FALSE(lists[i].empty()) << i;
    EXPECT_TRUE(lists[0].empty());
}

TEST_F(LeagueCreationLoading, TheCitiesOfDCAreFoundByItsFullName) {
    const auto dc = modGlobalFunctions::GetStateCities("DC");
    ASSERT_FALSE(dc.empty());
    for (const auto& row : dc)
        EXPECT_EQ(row["State"].AsText(), "District of Columbia");
    EXPECT_EQ(modGlobalFunctions::GetStateCities("OH").front()["State"].AsText(), "Ohio");
    // An unknown code gives an empty result and does not throw.
    EXPECT_TRUE(modGlobalFunctions::GetStateCities("XX").empty());
}

TEST_F(LeagueCreationLoading, ATeamOutOfReachOfHighSchoolsIsRefusedWithItsName) {
    g_oConfig->iYear = 2015;
    modLeagueSetup::NamePool names = {1, 2, 3};
    modLeagueSetup::HighSchoolPicks picks;
    // The first index of picks is the region, from 1 to 5, and the second is the place within it.
    for (std::int16_t i = 1; i <= 5; ++i)
        ModRecruitSetup::LoadHighSchools(i, picks[static_cast<std::size_t>(i)]);
    picks[2][1].clear(); // Alabama, in the region of team 1 (Florida), without schools
    modOffseason::CreateTeamPlayersTable(1);
    try {
        modCreateTeam::CreateTeam(1, names, names, picks);
        ADD_FAILURE() << "the team was made";
    } catch (const std::runtime_error& e) {
        // Only the team's name is looked for, so the rest of the message may change without
        // failing the test.
        EXPECT_NE(std::string(e.what()).find("Tarpon Bay"), std::string::npos) << e.what();
    }
    // A team id that is not in the table is refused with the same type of exception.
    EXPECT_THROW(modCreateTeam::CreateTeam(999, names, names, picks), std::runtime_error);
}

TEST(LeagueCreationPeople, NamePoolsRepeatEachNameByItsWeight) {
    ResetGameData(0);
    AddName(*g_oFirstNames, 7, 3);
    AddName(*g_oFirstNames, 8, 0);
    AddName(*g_oFirstNames, 9, 1);
    AddName(*g_oLastNames, 4, 2);
    // The first pool starts with an entry to show that names are added after what is already
    // there. Id 7 with weight 3 follows three times, id 8 with weight 0 is left out and id 9 comes
    // once.
    modLeagueSetup::NamePool first = {1}, last;
    modLeagueSetup::BuildNamePools(first, last);
    EXPECT_EQ(first, (modLeagueSetup::NamePool{1, 7, 7, 7, 9}));
    EXPECT_EQ(last, (modLeagueSetup::NamePool{4, 4}));
    ResetGameData(0);
}

TEST(LeagueCreationPeople, FacePicturesAreCountedPerGroupAndSet) {
    testing_support::TempFolders folders;
    const fs::path fac = folders.ProgramFolder() / "graphics" / "fac";
    fs::create_directories(fac);
    auto touch = [&fac](const std::string& sName) { std::ofstream(fac / sName).put('x'); };
    for (int i = 1; i <= 20; ++i)
        touch("qb" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "b.jpg");
    for (int i = 500; i <= 509; ++i)
        touch("qb" + std::to_string(i) + "b.jpg");
    touch("qb001a.jpg");  // another mood: not counted
    touch("qbabcb.jpg");  // no number: not counted
    touch("k003b.jpg");   // kickers and punters share the group
    // Counting twice must give the same numbers, so each count has to start from zero and not add
    // to the last.
    for (int iTwice = 0; iTwice < 2; ++iTwice) {
        modLeagueSetup::CountPlayerPhotos();
        EXPECT_EQ(modLeagueSetup::GetPhotoCount(1, false), 20);
        EXPECT_EQ(modLeagueSetup::GetPhotoCount(1, true), 10);
        // Positions 16 and 17 both report the single k picture.
        EXPECT_EQ(modLeagueSetup::GetPhotoCount(16, false), 1);
        EXPECT_EQ(modLeagueSetup::GetPhotoCount(17, false), 1);
        EXPECT_EQ(modLeagueSetup::GetPhotoCount(2, false), 0);
    }

    testing_support::ScriptedHost host;
    clsPlayer qb;
    qb.pos = 1;
    {
        // A roll of 35 takes the second set, then picture 500 + int(10 * 0.75).
        platform::ScriptedRandom draws({LoadingRoll(35), 0.75});
        platform::RandomSourceScope scope(draws);
        modLeagueSetup::AssignPlayerPhoto(qb);
        EXPECT_EQ(qb.GetPhoto(), "qb507");
        EXPECT_EQ(host.DoEventsCalls(), 1);
    }
    {
        // A roll of 36 is the first that takes the first set, and a draw of 0.0 gives its lowest
        // picture, 1.
        platform::ScriptedRandom draws({LoadingRoll(36), 0.0});
        platform::RandomSourceScope scope(draws);
        modLeagueSetup::AssignPlayerPhoto(qb);
        EXPECT_EQ(qb.GetPhoto(), "qb001");
    }
    // A running back finds no picture in either set, yet makes every try: a
    // roll, then 1999 draws, each with a breath, and his photo stays.
    for (const double dRoll : {LoadingRoll(10), LoadingRoll(95)}) {
        clsPlayer rb;
        rb.pos = 2;
        rb.SetPhoto("rb042");
        // One roll and 1999 draws make 2000 values, the first of them replaced by the roll. The
        // rolls 10 and 95 send the search to one set each.
        std::vector<double> script(2000, 0.5);
        script[0] = dRoll;
        platform::ScriptedRandom draws(script);
        platform::RandomSourceScope scope(draws);
        // The host has been counting since the start of the test, so only the difference belongs
        // to this call.
        const int iBreaths = host.DoEventsCalls();
        modLeagueSetup::AssignPlayerPhoto(rb);
        EXPECT_EQ(rb.GetPhoto(), "rb042");
        // Nothing left in the script proves that the search neither stopped early nor drew again
        // for the other set.
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(host.DoEventsCalls() - iBreaths, 1999);
    }
}

TEST(LeagueCreationPeople, AthleticDirectorsTakeConsecutiveNumbersFromARandomStart) {
    ResetGameData(0);
    for (std::int16_t i = 1; i <= 100; ++i) {
        auto t = std::make_shared<clsTeam>();
        t->Id = i;
        g_oTeams->Add(t);
    }
    // 36 times this draw is 35.5, cut to 35, so the first team gets number 36. The next wraps
    // round to 1, and team 37 comes back to 36. Team 100 is 99 steps on, which is two full rounds
    // and 27 more, and so gets 27.
    platform::ScriptedRandom draws({35.5 / 36});
    platform::RandomSourceScope scope(draws);
    modLeagueSetup::AssignADPersonalities();
    EXPECT_EQ(g_oTeams->Item(1)->AthleticDir, 36);
    EXPECT_EQ(g_oTeams->Item(2)->AthleticDir, 1);
    EXPECT_EQ(g_oTeams->Item(37)->AthleticDir, 36);
    EXPECT_EQ(g_oTeams->Item(100)->AthleticDir, 27);
    ResetGameData(0);
}

TEST(LeagueCreationDriver, ConferencesWithoutPrestigeTakeTheDefaultLevels) {
    testing_support::TemplateCopy templates;
    platform::SetProgramFolder(testing_support::TempFolders::AssetSource()); // the name files
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    ResetGameData(0);
    testing_support::MakeSmallTemplate(modDatabase::g_dbStats);
    // A prestige of 0 counts as not set. It is written after the template is cut down and before
    // the league is created, so that creation finds the gap and fills it.
    modDatabase::g_dbStats.Execute("UPDATE Conference SET Prestige = 0 WHERE Id = 1");
    testing_support::CreateLeagueHere();
    // Conference 1 takes level 1; the independents (12) take level 3 with it.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Prestige FROM Conference WHERE Id = 1").AsLong(), 1);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Prestige FROM Conference WHERE Id = 12").AsLong(), 3);
    // Closed by hand because this test has no fixture, and before the template copies go out of
    // scope.
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    ResetGameData(0);
}
