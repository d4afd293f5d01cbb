// The league's recruiting services: the cost moves by rank and roll
// (data/services.txt), the places by cost, names and refusals.
#include "StaffData.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "staff/modStaff.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace staff_test;

namespace {

struct Row {
    std::int16_t iId;
    std::string sName;
    std::int16_t iRank, iRegion;
    double dCost;
};

class StaffServices : public ::testing::Test {
protected:
    testing_support::TempFolders folders;
    void SetUp() override {
        modGlobals::ResetGameData(0);
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        modDatabase::g_dbSetup.ExecuteScript("CREATE TABLE RecruitService (Id INTEGER PRIMARY KEY, Name TEXT, "
                                             "\"Rank\" INTEGER, Region INTEGER, Cost REAL, Description TEXT, "
                                             "Founder TEXT);");
    }
    void TearDown() override {
        modDatabase::g_dbSetup.Close();
        modGlobals::ResetGameData(0);
    }
    static void Table(const std::vector<Row>& rows) {
        modDatabase::g_dbSetup.Execute("DELETE FROM RecruitService");
        for (const Row& r : rows)
            modDatabase::g_dbSetup.Execute("INSERT INTO RecruitService (Id, Name, \"Rank\", Region, Cost) VALUES "
                                           "(?, ?, ?, ?, ?)",
                                           {r.iId, r.sName, r.iRank, r.iRegion, r.dCost});
    }
    // Loads the table with one roll per row.
    static void Load(std::vector<double> rolls) {
        platform::ScriptedRandom source(std::move(rolls));
        platform::RandomSourceScope scope(source);
        modStaff::LoadRecruitServices();
        EXPECT_EQ(source.Remaining(), 0u);
    }
    static clsRecruitServiceList& Services() { return *modGlobals::g_oRecruitServices; }
};

} // namespace

TEST_F(StaffServices, EachRanksRollMovesTheCostAtItsEdges) {
    for (std::int16_t iRank = 1; iRank <= 3; ++iRank) {
        std::vector<Row> rows;
        std::vector<double> rolls;
        std::vector<double> want;
        for (const auto& w : Rows("services.txt", "move")) {
            if (std::stoi(w[0]) != iRank)
                continue;
            const Range r = ParseRange(w[1]);
            for (const std::int32_t lRoll : {r.lo, r.hi}) {
                rows.push_back({static_cast<std::int16_t>(rows.size() + 1), "S", iRank, 1, 100000});
                rolls.push_back(U(1, 100, lRoll));
                want.push_back(100000 + std::stod(w[2]));
            }
        }
        Table(rows);
        Load(rolls);
        ASSERT_EQ(Services().Count(), static_cast<std::int32_t>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Services().Item(static_cast<std::int32_t>(i + 1))->dCost, want[i])
                << "rank " << iRank << " row " << i;
    }
}

TEST_F(StaffServices, PlacesGoByCostAndTiesFollowTheSelectionsSwaps) {
    // A, B, C at 100,000, 100,000 and 150,000 after their moves (+5,000 each)
    // come out C, B, A; a rank outside 1 to 3 keeps cost 0 and comes last,
    // though the roll is still drawn.
    Table({{1, "A", 1, 1, 95000}, {2, "B", 1, 2, 95000}, {3, "Junk", 7, 3, 500000}, {4, "C", 1, 4, 145000}});
    Load({kTop, kTop, kTop, kTop});
    EXPECT_EQ(Services().Item("3")->dCost, 0.0);
    const std::int16_t aiWant[] = {4, 2, 1, 3, 0};
    for (std::int16_t p = 1; p <= 5; ++p)
        EXPECT_EQ(Services().GetRankId(p), aiWant[p - 1]) << "place " << p;
}

TEST_F(StaffServices, FifteenServicesLeavePlacesSixteenToTwentyEmptyAndNamesAreCutAndTrimmed) {
    std::vector<Row> rows;
    for (std::int16_t i = 1; i <= 15; ++i)
        rows.push_back({i, "Service " + std::to_string(i) + "   ", static_cast<std::int16_t>((i - 1) % 3 + 1),
                        static_cast<std::int16_t>((i - 1) / 3 + 1), 100000.0 + 10000 * i});
    rows[0].sName = std::string(49, 'x') + "yz";
    Table(rows);
    Load(std::vector<double>(15, kTop));
    EXPECT_EQ(Services().Item("1")->GetName(), std::string(49, 'x') + "y");
    EXPECT_EQ(Services().Item("2")->GetName(), "Service 2");
    EXPECT_EQ(Services().Item("15")->iRegion, 5);
    for (std::int16_t p = 1; p <= 15; ++p)
        EXPECT_EQ(Services().GetRankId(p), 16 - p);
    for (std::int16_t p = 16; p <= 20; ++p)
        EXPECT_EQ(Services().GetRankId(p), 0);
}

TEST_F(StaffServices, ATableOfMoreThanTwentyServicesIsRefusedAndTheListKept) {
    Table({{1, "Kept", 1, 1, 100000}});
    Load({0.0});
    std::vector<Row> rows;
    for (std::int16_t i = 1; i <= 21; ++i)
        rows.push_back({i, "S", 1, 1, 100000});
    Table(rows);
    platform::ScriptedRandom source({});
    platform::RandomSourceScope scope(source);
    try {
        modStaff::LoadRecruitServices();
        ADD_FAILURE() << "21 services loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("21"), std::string::npos) << e.what();
    }
    ASSERT_EQ(Services().Count(), 1);
    EXPECT_EQ(Services().Item("1")->GetName(), "Kept");
    EXPECT_EQ(Services().GetRankId(1), 1);
}
