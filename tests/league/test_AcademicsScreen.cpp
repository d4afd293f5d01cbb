// The academic probation screen's model: the list, its columns, the hours boxes
// and the pool.
#include "league/DevFixture.h"

#include "league/clsAcademicsModel.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace league_test;

namespace {

// The user's team 1 with a pool of 20 hours; its players on probation unless a
// test says otherwise.
class AcademicsScreen : public ::testing::Test {
protected:
    AcademicsScreen() : team(league.AddTeam(1)) {
        modGlobals::g_oConfig->iTeamSelected = 1;
        team.iSeasonHours = 20;
    }
    // The default average of 1.8 is under 2.0 and puts the player on the list. The value decides
    // his place among players of the same depth rank.
    clsPlayer& Add(std::int32_t lId, std::int16_t iPos, double dGPA = 1.8, double dValue = 50) {
        clsPlayer& p = league.AddPlayer(lId, iPos);
        DevLeague::NamePlayer(p, "Pat", "Lee" + std::to_string(lId));
        p.dGPA = dGPA;
        p.SetCurrValue(dValue, 1);
        return p;
    }
    // The model reads players, charts and pool when it loads, so a test sets these up first and
    // opens the list afterwards.
    void Open() { model.LoadAcademicList(1); }

    testing_support::TempFolders folders; // a double-click writes the player's card page
    DevLeague league;
    // Bound to the team that league creates, so league must be declared before it.
    clsTeam& team;
    clsAcademicsModel model;
};

// The order goes by depth rank first and by value within a rank. Players 5 and 2 are first on
// their charts and come in as 80 before 40, then the second entries 3 and 6 as 70 before 45.
// Player 1 is on no chart and comes last in spite of his 60.
TEST_F(AcademicsScreen, ListsProbationStartersFirstThenByValue) {
    Add(1, 1, 1.5, 60);           // a reserve quarterback
    Add(2, 4, 1.99, 40);          // starting receiver
    Add(3, 4, 1.7, 70);           // second-string receiver
    Add(4, 4, 2.0);               // not on probation
    Add(5, 13, 1.7, 80);          // starting corner, the better starter
    Add(6, 14, 1.9, 45);          // at FS entry 2 (rank 2), but starting at SCB: a starter by role
    team.OffDepth()->SetSE(1, 2);
    team.OffDepth()->SetFL(2, 3);
    team.DefDepth()->SetPCB(1, 5);
    team.DefDepth()->SetFS(2, 6);
    team.DefDepth()->SetSCB(1, 6);
    Open();
    EXPECT_EQ(model.Ids(), (std::vector<std::int32_t>{5, 2, 3, 6, 1}));
    EXPECT_EQ(model.GridRow(1).sRole, "Starter");
    EXPECT_EQ(model.GridRow(3).sRole, "2nd string");
    EXPECT_EQ(model.GridRow(4).sRole, "Starter") << "starts at SCB though his depth rank is 2";
    EXPECT_EQ(model.GridRow(5).sRole, "Reserve");
    // A row past the end of the list can be asked for and answers with id 0.
    EXPECT_EQ(model.GridRow(6).lId, 0);
    EXPECT_EQ(model.TotalText(), "20");
}

TEST_F(AcademicsScreen, ARowShowsThePlayerAsTheStaffSeesHim) {
    clsPlayer& p = Add(7, 16);
    p.iNumber = 7;
    p.Height = 74;
    p.iScholarship = 1;
    p.iSuspend = 1;
    p.PlayerAttr().SetWorkEthic(7, 1);
    p.PlayerAttr().SetIntelligence(55, 1);
    team.STDepth()->SetK(3, 7);
    Open();
    const auto& row = model.GridRow(1);
    EXPECT_EQ(row.sNum, "07");
    EXPECT_EQ(row.sName, "P. Lee7");
    EXPECT_EQ(row.sPos, "K");
    // 74 inches are 6 feet and 2 inches.
    EXPECT_EQ(row.sHt, "6-2");
    EXPECT_EQ(row.sSchol, "Yes");
    EXPECT_EQ(row.sGPA, "1.80");
    // Ratings are padded on the left with three spaces for one digit, one space for two and none
    // for three, as the 100 below shows.
    EXPECT_EQ(row.sWE, "   7");
    EXPECT_EQ(row.sInt, " 55");
    EXPECT_EQ(row.sRole, "3rd string");
    EXPECT_NE(row.sStatus.find("academic.gif"), std::string::npos);
    EXPECT_EQ(row.sStats, "") << "no season row";
    EXPECT_EQ(clsAcademicsModel::FormatRating(100), "100");
    EXPECT_EQ(model.NameDoubleClick(1), 7);
    // There is no second row, so the double-click yields 0 in place of a player id.
    EXPECT_EQ(model.NameDoubleClick(2), 0);
}

TEST_F(AcademicsScreen, SeasonLinesByPosition) {
    league.OpenStatsDatabase();
    struct Case {
        std::int16_t iPos;
        DevLeague::Line line;
        const char* sLine;
    };
    // Several lines add up more than one column: 5 + 7 field goals of 6 + 9 tries, 5 + 2 tackles,
    // 300 + 45 yards. The passer rating follows the college formula: (8.4 * 1000 + 330 * 5 + 100 *
    // 60) / 100 = 160.5. The punter's 170 and 150 yards are divided by 4 punts.
    const Case cases[] = {
        {16, {{"KFGM29", 5}, {"KFGM39", 7}, {"KFGA29", 6}, {"KFGA49", 9}}, "12/15 FG"},
        {9, {{"DefSacks", 2.5}, {"DefSoloTackles", 5}, {"DefAstTackles", 2}}, "2.5 Sck, 7 Tak"},
        {2, {{"RBRushingYards", 300}, {"WRYardsReceiving", 45}, {"RBRushingTDs", 3}, {"WRReceivingTDs", 1}}, "345 Yds, 4 TD"},
        {1, {{"QBYardsPassing", 1000}, {"QBAttempts", 100}, {"QBCompletions", 60}, {"QBPassingTDs", 5}}, "1000 Yds, 160.5 Rat"},
        {13, {{"DefPassDefenses", 6}, {"DefInts", 2}}, "6 PD, 2 Int"},
        {17, {{"PUPunts", 4}, {"PUYards", 170}, {"PUNetYards", 150}}, "42.5 Avg, 37.5 NET"},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        Add(lId, c.iPos);
        league.AddSeasonRow(lId, 1, c.line);
        ++lId;
    }
    Open();
    for (std::int16_t r = 1; r <= model.Count(); ++r) {
        const auto& row = model.GridRow(r);
        // The grid has its own order, so the expected line is looked up by player id; ids start at
        // 1 and the cases at 0.
        EXPECT_EQ(row.sStats, cases[row.lId - 1].sLine) << row.sPos;
    }
}

// A box and its row are two things: leaving a box corrects the text, but a number out of range is
// not taken over into the row's hours at that moment. The total follows the rows and not the
// texts.
TEST_F(AcademicsScreen, HoursBoxesTakeWholeNumbersFromZeroToFifteen) {
    Add(1, 2).iAcadHours = 5;
    Add(2, 2);
    Open();
    EXPECT_EQ(model.HoursText(1), "5");

    model.SetHoursText(1, "20");
    model.LeaveHours(1);
    EXPECT_EQ(model.HoursText(1), "15");
    EXPECT_EQ(model.TotalText(), "20") << "the row keeps its hours until the box is taken again";

    model.SetHoursText(2, "-3");
    model.LeaveHours(2);
    EXPECT_EQ(model.HoursText(2), "0");
    EXPECT_EQ(model.PendingHours(2), 0) << "negative hours would add to the pool";

    // Text that is no plain number, exponents included, becomes 0, while a number far too large
    // for an hour count still ends at 15.
    for (const char* sText : {"abc", "1e1", "99999999999"}) {
        model.SetHoursText(2, sText);
        model.LeaveHours(2);
        EXPECT_EQ(model.HoursText(2), std::string(sText) == "99999999999" ? "15" : "0") << sText;
    }
    model.SetHoursText(2, " 4 ");
    model.LeaveHours(2);
    // Row 1 still counts with its old 5 hours, so just the 4 new ones of row 2 come off: 20 - 4 =
    // 16.
    EXPECT_EQ(model.TotalText(), "16");

    // Saving takes every box again: 15 and 4 of a pool of 20 with 5 given back.
    league.host.ExpectMessage("Changes saved");
    model.Save();
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->iAcadHours, 15);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(2)->iAcadHours, 4);
    // 20 + 5 - 15 - 4 = 6: the hours a player held before go back to the pool before the new ones
    // are taken.
    EXPECT_EQ(team.iSeasonHours, 6);
    EXPECT_EQ(model.TotalText(), "6");

    model.SetHoursText(1, "letters");
    league.host.ExpectMessage("Changes saved");
    model.Save();
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->iAcadHours, 0);
    // Player 1's 15 hours come back and player 2 keeps his 4, so 6 + 15 = 21.
    EXPECT_EQ(team.iSeasonHours, 21) << "the hours taken back return to the pool";
}

TEST_F(AcademicsScreen, TypedDecimalsBecomeWholeHoursHalvesToEven) {
    struct Case { const char* sText; std::int16_t iPending; const char* sBox; };
    const Case cases[] = {
        {"2.5", 2, "2.5"}, {"3.5", 4, "3.5"}, {"2.6", 3, "2.6"}, {"0.4", 0, "0.4"},
        {"-0.4", 0, "-0.4"}, {"15.4", 15, "15.4"},
        {"15.5", 7, "15"}, // 16 once whole: not taken, the row keeps its hours
        {"-0.6", 7, "0"},  // -1 once whole
    };
    Add(1, 2).iAcadHours = 7;
    for (const Case& c : cases) {
        // Nothing is saved in this loop, so loading again brings the row back to the player's 7
        // hours for each case.
        Open();
        model.SetHoursText(1, c.sText);
        model.LeaveHours(1);
        EXPECT_EQ(model.PendingHours(1), c.iPending) << c.sText;
        EXPECT_EQ(model.HoursText(1), c.sBox) << c.sText;
    }
}

TEST_F(AcademicsScreen, ThePoolMayEndAtZeroButNotBelow) {
    team.iSeasonHours = 15;
    Add(1, 2);
    Add(2, 2);
    Open();
    model.SetHoursText(1, "15");
    model.SetHoursText(2, "1");
    // The message has to be announced before Save, which shows it while it runs.
    league.host.ExpectMessage("You cannot spend more hours than you have on academics. Please change the allocation to "
                              "have a total of zero or greater.");
    model.Save();
    // 15 - 15 - 1 = -1. The total shows the overdrawn pool, but neither the team nor the players
    // are changed by the refused save.
    EXPECT_EQ(model.TotalText(), "-1");
    EXPECT_EQ(team.iSeasonHours, 15);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->iAcadHours, 0);

    // Only the second box is corrected. The first still holds its 15, so the next save comes to
    // exactly 0 and goes through.
    model.SetHoursText(2, "0");
    league.host.ExpectMessage("Changes saved");
    model.Save();
    EXPECT_EQ(team.iSeasonHours, 0);
}

TEST_F(AcademicsScreen, MoreThanThirtyOnProbationShowsTheThirtyWithTheLowestKeys) {
    // Ids 1 to 33 by falling current value: the higher value comes first.
    for (std::int32_t lId = 1; lId <= 33; ++lId) Add(lId, 2, 1.5, 90 - lId);
    Open();
    // The grid holds 30 rows. The values run from 89 for id 1 down to 57 for id 33, so the cut
    // falls on the three lowest values.
    EXPECT_EQ(model.Count(), 30);
    EXPECT_EQ(model.GridRow(1).lId, 1);
    EXPECT_EQ(model.GridRow(30).lId, 30);
    for (std::int32_t lId = 31; lId <= 33; ++lId)
        EXPECT_EQ(std::count(model.Ids().begin(), model.Ids().end(), lId), 0) << lId << " is past the grid";
    // Saving touches only the rows shown.
    modGlobals::g_oPlayers->ItemById(31)->iAcadHours = 4;
    model.SetHoursText(30, "2");
    model.LeaveHours(30);
    EXPECT_EQ(model.TotalText(), "18");
    league.host.ExpectMessage("Changes saved");
    model.Save();
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(30)->iAcadHours, 2);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(31)->iAcadHours, 4);
    // Only the 2 hours of row 30 are charged. The 4 hours of player 31 neither count against the
    // pool nor get overwritten.
    EXPECT_EQ(team.iSeasonHours, 18);
}

TEST_F(AcademicsScreen, NobodyOnProbationShowsAnEmptyGridAndThePool) {
    Add(1, 2, 2.5);
    Open();
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.GridRow(1).lId, 0);
    // The pool is shown even when there is no row to spend it on.
    EXPECT_EQ(model.TotalText(), "20");
    EXPECT_EQ(clsAcademicsModel::Caption(2012), "Academic probation screen (2012)");
}

} // namespace
