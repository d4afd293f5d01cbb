// The budget and scouting screens' models: salary steps and the remainder, the
// stage and week rules, saving and suggesting, the map's hit test and recruit
// tables, the service list, detail and suggestion. The tables they are checked
// against are written down apart from the code (data/screens.txt,
// data/budget_groups.txt).
#include "BudgetFixture.h"
#include "StaffData.h"

#include "common/modRecruitScouting.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "staff/clsBudgetModel.h"
#include "staff/clsServiceModel.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace staff_test;

namespace {

void SetWeek(const char* sStage, std::int16_t iWeek) {
    modGlobals::g_oConfig->SetStage(sStage);
    modGlobals::g_oConfig->iWeek = iWeek;
}

// A recruit of the class and, for the ranked ones, his player record.
void AddRecruit(std::int32_t lId, std::int16_t iPos, const char* sState, double dFuture = -1,
                std::int16_t iIneligible = 0) {
    auto r = std::make_shared<clsRecruit>();
    r->Id = lId;
    r->iPos = iPos;
    r->iState = modRecruitScouting::GetStateIndex(sState);
    r->iIneligible = iIneligible;
    modGlobals::g_oRecruits->Add(r);
    if (dFuture >= 0) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->FutureOverall = dFuture;
        modGlobals::g_oPlayers->Add(p);
    }
}

class BudgetScreen : public BudgetFixture {
protected:
    void SetUp() override {
        BudgetFixture::SetUp();
        SetWeek("Training Camp", 1);
        Team(1).ScoutService = 8; // 300,000
        Service(8).dCost = 300000.4;
    }
    testing_support::ScriptedHost host;
    clsBudgetModel model;
    void Open() {
        model.LoadBudget();
        model.LoadTeamBudget("1");
    }
};

TEST_F(BudgetScreen, TheBoxesStepsAndFormats) {
    Open();
    const auto steps = Rows("screens.txt", "step");
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(clsBudgetModel::kBoxes));
    for (const auto& w : steps) {
        std::vector<std::int32_t> want;
        for (std::size_t i = 1; i < w.size(); ++i)
            want.push_back(std::stoi(w[i]));
        EXPECT_EQ(model.Choices(std::stoi(w[0])), want) << "box " << w[0];
    }
    EXPECT_EQ(clsBudgetModel::StepText(15000), "15,000");
    EXPECT_EQ(clsBudgetModel::StepText(100000), "100,000");
    // Nothing stored: no pick, counted as 0; the coordinators' salaries shown.
    EXPECT_EQ(model.aBoxes[1].lChosen, 0);
    EXPECT_EQ(model.asCoordinator[0], "400,000");
    EXPECT_EQ(model.asCoordinator[2], "150,000");
    EXPECT_EQ(model.sTotal, "2,000,000");
    EXPECT_EQ(model.sRemain, "750,000"); // less 950,000 of coordinators and the saved service rounded
    // A stored amount off the steps stays listed and counted; a pick off the list is refused.
    Team(1).Trainer = 62000;
    Open();
    EXPECT_EQ(model.Choices(14), (std::vector<std::int32_t>{40000, 55000, 62000, 70000, 85000, 100000}));
    EXPECT_EQ(model.lRemain, 688000);
    EXPECT_FALSE(model.Pick(14, 0));
    EXPECT_FALSE(model.Pick(1, 20000));
    // A vacant post shows "0" and counts nothing.
    Team(1).STCoach = 0;
    Open();
    EXPECT_EQ(model.asCoordinator[2], "0");
    EXPECT_EQ(model.lRemain, 838000);
}

TEST_F(BudgetScreen, AZeroRemainderSavesANegativeOneRefusesAndKeepsThePicks) {
    Open();
    // 750,000 to spend: two steps of 100,000, then 550,000 over the rest.
    ASSERT_TRUE(model.Pick(14, 100000));
    ASSERT_TRUE(model.Pick(15, 100000));
    EXPECT_EQ(model.lRemain, 550000);
    EXPECT_EQ(Team(1).Trainer, 0); // nothing written until Save
    Team(1).StaffBudget -= 550000;
    model.SumBudget();
    EXPECT_EQ(model.sRemain, "0");
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(Team(1).Trainer, 100000);
    EXPECT_EQ(Team(1).StrCoach, 100000);
    EXPECT_EQ(Team(1).Tutors, 0); // no pick, nothing written

    ASSERT_TRUE(model.Pick(1, 15000));
    Team(1).StaffBudget += 14999;
    model.SumBudget();
    EXPECT_EQ(model.sRemain, "-1");
    host.ExpectMessage("You cannot save with a negative balance.");
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(Team(1).GetScoutRegionSalary(1), 0);
    EXPECT_EQ(model.aBoxes[1].lChosen, 15000);
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(BudgetScreen, TheStageAndWeekDecideBoxesRemainderAndButtons) {
    struct Case {
        const char* sStage;
        std::int16_t iWeek;
        bool bBoxes, bRemain, bButtons;
    };
    const Case cases[] = {{"Training Camp", 1, true, true, true},  {"Offseason", 1, true, true, false},
                          {"Season", 1, true, false, false},       {"Training Camp", 2, false, true, false},
                          {"Offseason", 18, false, true, false},   {"Season", 7, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sStage) + " week " + std::to_string(c.iWeek));
        SetWeek(c.sStage, c.iWeek);
        Open();
        EXPECT_EQ(model.aBoxes[19].bEnabled, c.bBoxes);
        EXPECT_EQ(model.sTotal, "2,000,000");
        EXPECT_EQ(model.sRemain, c.bRemain ? "750,000" : "-");
        EXPECT_EQ(clsBudgetModel::CanChange(), c.bButtons);
        if (!c.bButtons) {
            // Ignored, silently.
            model.aBoxes[14].lChosen = 40000;
            EXPECT_FALSE(model.Save());
            EXPECT_FALSE(model.Suggest());
            EXPECT_EQ(Team(1).Trainer, 0);
        }
    }
}

TEST_F(BudgetScreen, SuggestWritesTheComputersChoiceAtOnceAndKeepsTheService) {
    Open();
    for (std::int16_t r = 1; r <= 5; ++r)
        Team(1).SetServBonus(r, r == 2 ? 777 : 0);
    platform::ScriptedRandom source({0.0}); // the support roll: 1
    platform::RandomSourceScope scope(source);
    EXPECT_TRUE(model.Suggest());
    EXPECT_EQ(source.Remaining(), 0u);
    const clsTeam& t = Team(1);
    EXPECT_EQ(t.ScoutService, 8);
    EXPECT_EQ(t.GetServBonus(2), 777);
    EXPECT_GT(t.Trainer, 0);
    EXPECT_GT(t.GetScoutRecruitSalary(1), 0);
    // The boxes show what was written.
    EXPECT_EQ(model.aBoxes[14].lChosen, t.Trainer);
    EXPECT_EQ(model.aBoxes[6].lChosen, t.GetScoutRecruitSalary(1));
    EXPECT_EQ(model.aBoxes[19].lChosen, t.ScoutAdvanced);
    EXPECT_EQ(model.lRemain, t.StaffBudget - t.GetStaffSalary() - 300000);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(BudgetScreen, TheMapsRecruitTables) {
    // Quarterbacks (1): the Midwest's ranked one is the best, the West's next,
    // the Atlantic East has one outside the top places and the others none.
    AddRecruit(1, 1, "OH", 80);
    AddRecruit(2, 1, "CA", 60);
    AddRecruit(3, 1, "NY", 90); // ranked below the top places
    AddRecruit(4, 8, "TX");     // a centre, unranked
    AddRecruit(5, 6, "TX", 0.5); // a tackle scoring below a region without one
    AddRecruit(6, 1, "OH", -1, 1000); // ineligible: not counted
    auto& recruits = *modGlobals::g_oRecruits;
    recruits.SetDMSRank(1, 1);
    recruits.SetDMSRank(2, 2);
    recruits.SetDMSRank(3, 5);
    recruits.SetDMSRank(clsRecruitMapModel::kQualityPlaces + 1, 3);
    clsRecruitMapModel map(true, true);
    map.LoadRecruits();
    EXPECT_EQ(map.Count(1, 0), 3);
    EXPECT_EQ(map.Count(1, 3), 1);
    EXPECT_EQ(map.Count(1, 1), 1);
    EXPECT_EQ(map.Quality(1, 3), 1);
    EXPECT_EQ(map.Quality(1, 5), 2);
    EXPECT_GE(map.Quality(1, 1), 3); // scores 1.0 like the regions without any
    EXPECT_EQ(map.Quality(1, 0), 0);
    // A region's average below 1.0 ranks last, under the regions without one.
    EXPECT_EQ(map.Quality(6, 4), 5);
    // Row 6 counts the centres and row 8 the tackles.
    for (const auto& w : Rows("screens.txt", "row"))
        EXPECT_EQ(clsRecruitMapModel::RowPosition(std::stoi(w[0])), std::stoi(w[1])) << "row " << w[0];
    EXPECT_EQ(map.Count(clsRecruitMapModel::RowPosition(6), 4), 1);
    EXPECT_EQ(map.Count(clsRecruitMapModel::RowPosition(8), 4), 1);

    // After the signing the budget screen's tables are empty; the scouting
    // screen's are not.
    SetWeek("Offseason", 18);
    map.LoadRecruits();
    EXPECT_EQ(map.Count(1, 0), 0);
    EXPECT_EQ(map.Quality(1, 3), 0);
    clsRecruitMapModel scouting(false, false);
    scouting.LoadRecruits();
    EXPECT_EQ(scouting.Count(1, 0), 3);
}

// The region the written-down rules give a point, 0 when none holds.
std::int16_t RuleRegion(const std::vector<Words>& rules, int x, int y) {
    const auto within = [](int v, const std::string& sAbove, const std::string& sBelow) {
        return (sAbove == "-" || v > std::stoi(sAbove)) && (sBelow == "-" || v < std::stoi(sBelow));
    };
    for (const auto& w : rules)
        if (within(x, w[1], w[2]) && within(y, w[3], w[4]))
            return static_cast<std::int16_t>(std::stoi(w[0]));
    return 0;
}

TEST_F(BudgetScreen, TheMapsHitRulesOnAndBesideEachEdge) {
    const auto rules = Rows("screens.txt", "hit");
    ASSERT_EQ(rules.size(), 19u);
    int iChecked = 0;
    for (const auto& w : rules) {
        // A point inside the rule, then each of its limits and the points beside them.
        const int xLo = w[1] == "-" ? 0 : std::stoi(w[1]), xHi = w[2] == "-" ? 6000 : std::stoi(w[2]);
        const int yLo = w[3] == "-" ? 0 : std::stoi(w[3]), yHi = w[4] == "-" ? 4000 : std::stoi(w[4]);
        const int xMid = (xLo + xHi) / 2, yMid = (yLo + yHi) / 2;
        for (const int x : {xLo - 1, xLo, xLo + 1, xMid, xHi - 1, xHi, xHi + 1})
            for (const int y : {yMid, yLo - 1, yLo, yLo + 1, yHi - 1, yHi, yHi + 1}) {
                EXPECT_EQ(clsRecruitMapModel::RegionAt(x, y), RuleRegion(rules, x, y)) << x << ", " << y;
                ++iChecked;
            }
    }
    EXPECT_GT(iChecked, 0);
    // A point no rule covers.
    ASSERT_EQ(RuleRegion(rules, 2200, 1000), 0);
    EXPECT_EQ(clsRecruitMapModel::RegionAt(2200, 1000), 0);
    for (const auto& w : Rows("screens.txt", "pointer")) {
        const auto iRegion = static_cast<std::int16_t>(std::stoi(w[0]));
        const auto place = clsRecruitMapModel::PointerPlace(iRegion);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->iLeft, std::stoi(w[1]));
        EXPECT_EQ(place->iTop, std::stoi(w[2]));
        std::string sCaption;
        for (std::size_t i = 3; i < w.size(); ++i)
            sCaption += (i > 3 ? " " : "") + w[i];
        EXPECT_EQ(clsRecruitMapModel::RegionCaption(iRegion), sCaption);
    }
    EXPECT_FALSE(clsRecruitMapModel::PointerPlace(0));
    EXPECT_EQ(clsRecruitMapModel::RegionCaption(0), "All recruits");
}

TEST_F(BudgetScreen, HoveringTheMapOnBothScreens) {
    // Pointing at the West, fixing the Midwest, leaving, then an uncovered point.
    const auto walk = [](clsRecruitMapModel& map) {
        map.MoveOverMap(4000, 500); // Midwest
        map.Stick();
        map.MoveOverMap(1000, 500); // West
        map.MoveOffMap();
        EXPECT_EQ(map.iShown, 3);
        map.MoveOverMap(2200, 1000); // uncovered
        return map.iShown;
    };
    clsRecruitMapModel budget(true, true), scouting(false, false);
    // The budget screen shows the fixed region there, the scouting screen the
    // region last hovered.
    EXPECT_EQ(walk(budget), 3);
    EXPECT_EQ(walk(scouting), 5);
    EXPECT_TRUE(budget.bPointerVisible);
    budget.MoveOverViewAll();
    budget.Stick();
    budget.MoveOffMap();
    EXPECT_EQ(budget.iShown, 0);
    EXPECT_FALSE(budget.bPointerVisible);
}

// --- The scouting screen ---

class ServiceScreen : public BudgetFixture {
protected:
    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
    clsServiceModel model;
    void SetUp() override {
        BudgetFixture::SetUp();
        SetWeek("Training Camp", 1);
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        modDatabase::g_dbSetup.ExecuteScript("CREATE TABLE RecruitService (Id INTEGER PRIMARY KEY, Name TEXT, "
                                             "\"Rank\" INTEGER, Region INTEGER, Cost REAL, Description TEXT, "
                                             "Founder TEXT);");
        for (std::int16_t i = 1; i <= 15; ++i) {
            Service(i).SetName("Service " + std::to_string(i));
            modDatabase::g_dbSetup.Execute("INSERT INTO RecruitService VALUES (?, ?, 1, 1, 0, ?, ?)",
                                           {i, "Service", i == 8 ? "" : "Fine reports.", "Ann Lee"});
        }
        // The staff salaries leave 250,000 for a service.
        clsTeam& t = Team(1);
        t.Trainer = 50000;
        t.StaffBudget = t.GetStaffSalary() + 250000;
        t.ScoutService = 9; // 100,000
    }
    void TearDown() override {
        modDatabase::g_dbSetup.Close();
        BudgetFixture::TearDown();
    }
};

TEST_F(ServiceScreen, OpeningShowsTheSavedServiceAndEachShownChangesTheRemainder) {
    model.LoadServiceOptions("1");
    EXPECT_EQ(model.g_iService, 9);
    EXPECT_EQ(model.iMarkerRow, 9);
    EXPECT_EQ(model.sName, "Service 9");
    EXPECT_EQ(model.sCost, "100,000");
    EXPECT_EQ(model.sRemain, "150,000");
    EXPECT_EQ(model.sFounder, " Ann Lee");
    EXPECT_EQ(model.sDescription, " Fine reports.");
    EXPECT_EQ(model.sRegion, " Midwest");
    EXPECT_EQ(model.aRows[1].sName, "Service 1");
    EXPECT_EQ(model.aRows[3].iRank, 3);
    const auto markers = Rows("screens.txt", "marker");
    for (const auto& w : markers)
        EXPECT_EQ(clsServiceModel::MarkerTop(static_cast<std::int16_t>(std::stoi(w[0]))), std::stoi(w[1]));

    model.PointToService(8);
    model.LoadService(8);
    EXPECT_EQ(model.sRemain, "-50,000");
    EXPECT_EQ(model.sDescription, " None");
    EXPECT_EQ(model.sQuality, "Average");
    model.LoadService(1);
    EXPECT_EQ(model.sRemain, "200,000");
    EXPECT_EQ(model.sRegion, " Atlantic East");
    EXPECT_EQ(model.sQuality, "Very Good");

    // Outside the first week of camp the remainder stays "-".
    SetWeek("Offseason", 1);
    clsServiceModel later;
    later.LoadServiceOptions("1");
    EXPECT_EQ(later.sRemain, "-");
    later.LoadService(8);
    EXPECT_EQ(later.sRemain, "-");
    EXPECT_FALSE(later.Save());
    EXPECT_FALSE(later.Suggest());
    EXPECT_EQ(Team(1).ScoutService, 9);
}

TEST_F(ServiceScreen, SaveWritesOnlyTheServiceAndRefusesANegativeRemainder) {
    model.LoadServiceOptions("1");
    Team(1).SetServBonus(3, 15000);
    model.PointToService(7);
    model.LoadService(7); // 200,000 of 250,000
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(Team(1).ScoutService, 7);
    EXPECT_EQ(Team(1).GetServBonus(3), 15000);
    Service(7).dCost = 250000; // exactly all the money
    model.LoadService(7);
    EXPECT_EQ(model.sRemain, "0");
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(model.Save());
    model.LoadService(8);
    host.ExpectMessage("You cannot save with a negative balance.");
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(Team(1).ScoutService, 7);
}

TEST_F(ServiceScreen, SuggestTakesTheDearestAffordableOfTheRegionElseTheCheapest) {
    // The Midwest's: 7 at 200,000, 8 at 300,000, 9 at 100,000; every other
    // region's far cheaper, one far dearer.
    Service(2).dCost = 900000;
    struct Case {
        std::int32_t lMoney;
        std::int16_t iWant;
    };
    const Case cases[] = {{1000000, 8}, {300000, 8}, {299999, 7}, {200000, 7}, {100000, 9}, {99999, 9}, {0, 9}};
    for (const Case& c : cases) {
        clsTeam& t = Team(1);
        t.StaffBudget = t.GetStaffSalary() + c.lMoney;
        clsServiceModel m;
        m.LoadServiceOptions("1");
        EXPECT_TRUE(m.Suggest());
        EXPECT_EQ(m.g_iService, c.iWant) << c.lMoney;
        EXPECT_EQ(m.iMarkerRow, c.iWant) << c.lMoney;
        EXPECT_EQ(t.ScoutService, 9); // shown, not saved
    }
    // The cheapest when none is covered leaves a remainder that refuses the save.
    host.ExpectMessage("You cannot save with a negative balance.");
    clsServiceModel poor;
    poor.LoadServiceOptions("1");
    poor.Suggest();
    EXPECT_EQ(poor.sRemain, "-100,000");
    EXPECT_FALSE(poor.Save());
}

TEST_F(ServiceScreen, SuggestCountsTheRemainderShownPlusTheSavedServicesCost) {
    // 250,000 for a service, the saved 9 costing 100,000. With a cheap service
    // shown the money is its remainder plus the saved one's cost: 300,000, and
    // the suggestion 8 then leaves the budget 50,000 short.
    Service(1).dCost = 50000;
    struct Case {
        std::int16_t iShown, iWant;
        const char* sRemain;
    } const cases[] = {{1, 8, "-50,000"}, {9, 7, "50,000"}, {8, 9, "150,000"}};
    for (const Case& c : cases) {
        clsServiceModel m;
        m.LoadServiceOptions("1");
        m.PointToService(c.iShown);
        m.LoadService(c.iShown);
        EXPECT_TRUE(m.Suggest());
        EXPECT_EQ(m.g_iService, c.iWant) << c.iShown;
        EXPECT_EQ(m.sRemain, c.sRemain) << c.iShown;
    }
}

TEST_F(ServiceScreen, ASavedServiceAbove15ShowsNoMarkerCostsNothingAndIsSaved) {
    Team(1).ScoutService = 16;
    model.LoadServiceOptions("1");
    EXPECT_EQ(model.iMarkerRow, 0);
    EXPECT_EQ(model.g_iService, 16);
    EXPECT_EQ(model.sRemain, "250,000");
    EXPECT_TRUE(model.sLogo.empty());
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(Team(1).ScoutService, 16);
    // Clicking a row afterwards points at it.
    model.PointToService(4);
    model.LoadService(4);
    EXPECT_EQ(model.iMarkerRow, 4);
}

} // namespace

TEST_F(BudgetScreen, EachPositionGroupBoxPaysTheScoutOfItsPositions) {
    const testing_support::ReferenceTables ref("tests/staff/data/budget_groups.txt");
    for (const testing_support::ReferenceRow& row : ref.Table("groups")) {
        // Only this group's scout is to be paid, at the step that grades sharpest.
        for (std::int16_t g = 1; g <= 8; ++g)
            Team(1).SetScoutRecruitSalary(g, 0);
        Open();
        const int iBox = row.Int(0);
        const auto iGroup = static_cast<std::int16_t>(row.Int(1));
        const std::string& sQuoted = row.Text(2);
        EXPECT_EQ(model.aBoxes[static_cast<std::size_t>(iBox)].sCaption, sQuoted.substr(1, sQuoted.size() - 2))
            << row.Where(2);
        ASSERT_TRUE(model.Pick(iBox, 50000)) << row.Where(0);
        host.ExpectMessage("Your changes have been saved.");
        ASSERT_TRUE(model.Save()) << row.Where(0);
        for (std::int16_t g = 1; g <= 8; ++g)
            EXPECT_EQ(Team(1).GetScoutRecruitSalary(g), g == iGroup ? 50000 : 0) << row.Where(1) << " group " << g;
        // With 40,000 for the region the group's scout lifts the grade from 5 to 1.
        Team(1).SetScoutRegionSalary(2, 40000);
        Team(1).SetServBonus(2, 0);
        std::vector<int> aiPositions;
        for (const std::string& s : testing_support::cells::Split(row.Text(3), ','))
            aiPositions.push_back(std::stoi(s));
        for (std::int16_t iPos = 0; iPos <= 18; ++iPos) {
            const bool bHis = std::find(aiPositions.begin(), aiPositions.end(), iPos) != aiPositions.end();
            EXPECT_EQ(Team(1).GetRecruitScout(iPos, 2), bHis ? 1 : 5) << row.Where(3) << " position " << iPos;
        }
        Team(1).SetScoutRegionSalary(2, 0);
    }
}
