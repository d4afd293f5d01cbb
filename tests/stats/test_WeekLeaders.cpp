/*
 * Tests the week leaders screen's model on two levels. The first two tests call its static text
 * builders with fixed input and compare the strings, so they need no league. The fixture tests run
 * on a small league held in global state: SetUp marks a week 5 game as played, Weekly puts rows
 * into a week's statistics table, and after that Open or a Choose call makes the model list them.
 * Groups and card rows count from 1, while ChooseType and ChooseWeek take positions from 0.
 */
#include "stats/clsWeekLeadersModel.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "stats/clsPlayerSeasonStats.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testing_support;

std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(WeekLeadersLines, LinesKeepTheirColumns) {
    clsPlayerSeasonStats pass;
    pass.iQBCompletions = 21;
    pass.iQBAttempts = 30;
    pass.iQBYardsPassing = 287;
    pass.iQBPassingTDs = 3;
    const std::string sPass = clsWeekLeadersModel::StatsLine(1, 1, pass);
    // The last figure is the college passer rating, worked out from the four totals: (8.4 * 287 +
    // 330 * 3 + 100 * 21) / 30 = 183.36, shown as 183.4.
    EXPECT_EQ(sPass, Sp(6) + "21" + Sp(14) + "30" + Sp(14) + "287" + Sp(15) + "3" + Sp(14) + "183.4");
    EXPECT_EQ(sPass.size(), 76u);

    clsPlayerSeasonStats rush;
    rush.iRBRushes = 25;
    rush.iRBRushingYards = 134;
    rush.iRBRushingTDs = 2;
    rush.iRBLongestRun = 41;
    // The average is derived too: 134 / 25 = 5.36, kept to two decimals.
    EXPECT_EQ(clsWeekLeadersModel::StatsLine(1, 2, rush),
              Sp(5) + "25" + Sp(14) + "134" + Sp(13) + "5.36" + Sp(14) + "2" + Sp(16) + "41");

    clsPlayerSeasonStats sacks;
    sacks.iDefSacks = 1.5;
    sacks.iDefSackYL = 9;
    // Sacks can be halves. Both 1.5 and 2 end at the seventh character, and a whole number drops
    // its decimals, so the blanks before it go from four to six. The cut at 7 keeps the later
    // columns out of the check.
    EXPECT_EQ(clsWeekLeadersModel::StatsLine(2, 1, sacks).substr(0, 7), Sp(4) + "1.5");
    sacks.iDefSacks = 2;
    EXPECT_EQ(clsWeekLeadersModel::StatsLine(2, 1, sacks).substr(0, 7), Sp(6) + "2");
    EXPECT_EQ(clsWeekLeadersModel::StatsLine(4, 1, sacks), "");
}

TEST(WeekLeadersLines, StatementsOrderOnlyByTheCategory) {
    // Players level on the category come as the table gives them: no key of
    // the screen's own is added.
    EXPECT_EQ(clsWeekLeadersModel::Statement(5, 1, 1),
              "Select * from Week5Stats where QBYardsPassing > 0 Order by QBYardsPassing DESC");
    // The arguments are week, type and group. DefStuffs belongs to this category's own order and
    // separates players level on sacks.
    EXPECT_EQ(clsWeekLeadersModel::Statement(12, 2, 1),
              "Select * from Week12Stats where DefSacks > 0 Order by DefSacks DESC, DefStuffs DESC");
    // No single column holds this category, so the sum of four stands in both the filter and the
    // order; a player with 0 in all four drops out.
    EXPECT_EQ(clsWeekLeadersModel::Statement(21, 3, 3),
              "Select * from Week21Stats where (KFGM29 + KFGM39 + KFGM49 + KFGM50) > 0 Order by (KFGM29 + KFGM39 + "
              "KFGM49 + KFGM50) DESC");
    EXPECT_EQ(clsWeekLeadersModel::Statement(5, 4, 1), "");
}

// The small league in its season: week 5's first game played by teams 1
// (home) and 2, with players of both in the week's statistics.
class WeekLeaders : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 5;
        Play(5, 1);
    }

    // Plays the week's first game with a 24-17 home win; the teams' ids.
    static std::pair<std::int16_t, std::int16_t> Play(std::int16_t iWeek, std::int32_t lPOG) {
        const auto pGame = modGlobals::g_oWeekSchedule[iWeek].Item(1);
        // A week without games is left untouched, and the tests that need the game assert it for
        // themselves.
        if (!pGame)
            return {0, 0};
        pGame->SetHomeScore(1, 24);
        pGame->SetAwayScore(1, 17);
        // A nonzero lPOG makes the game count as played; at 0 GetTeamResult answers "0" whatever
        // the score.
        pGame->lPOG = lPOG;
        return {pGame->HomeId, pGame->AwayId};
    }

    // The players of a team by roster order.
    static std::vector<std::int32_t> PlayersOf(std::int16_t iTeam) {
        std::vector<std::int32_t> ids;
        for (const auto& p : *modGlobals::g_oPlayers)
            if (p->Team == iTeam)
                ids.push_back(p->Id);
        return ids;
    }

    static void Weekly(std::int16_t iWeek, std::int32_t lId, const std::string& sColumn, double dValue) {
        // The column name is pasted into the text because SQL placeholders can stand only for
        // values; the id and the figure are bound.
        modDatabase::g_dbStats.Execute("INSERT INTO Week" + std::to_string(iWeek) + "Stats (PlayerId, " + sColumn +
                                           ") VALUES (?, ?)",
                                       {static_cast<long long>(lId), dValue});
    }

    // Members are built in this order, before SetUp runs, so the league is there first and
    // outlives the model.
    TestLeague league{eLeague::Small};
    clsWeekLeadersModel model;
};

TEST_F(WeekLeaders, WeeksOfferedFollowThePlayedGames) {
    model.Open();
    ASSERT_EQ(model.Weeks().size(), 5u);
    EXPECT_EQ(model.Weeks().back(), "Week 5");
    EXPECT_EQ(model.Week(), 5);
    EXPECT_EQ(model.Types().size(), 3u);
    EXPECT_EQ(model.Type(), 1);
    EXPECT_EQ(model.Caption(), "Week 5 offensive leaders (" + std::to_string(modGlobals::g_oConfig->iYear) + ")");

    // The list ends at the current week if its game is played, else one week earlier: week 7 is
    // unplayed, so six weeks are offered and the last one is chosen.
    modGlobals::g_oConfig->iWeek = 7; // week 7 not played yet
    model.Open();
    EXPECT_EQ(model.Weeks().size(), 6u);
    EXPECT_EQ(model.Week(), 6);

    // From week 22 the list still stops at 20 until a game of week 21 is played, which then adds
    // the twenty-first entry.
    modGlobals::g_oConfig->iWeek = 22;
    model.Open();
    EXPECT_EQ(model.Weeks().size(), 20u);
    EXPECT_EQ(model.Week(), 20);
    if (modGlobals::g_oWeekSchedule[21].Item(1)) {
        Play(21, 1);
        model.Open();
        EXPECT_EQ(model.Weeks().size(), 21u);
    }
}

TEST_F(WeekLeaders, GroupsListTheTopTenOfTheWeek) {
    const auto pGame = modGlobals::g_oWeekSchedule[5].Item(1);
    ASSERT_TRUE(pGame);
    const auto home = PlayersOf(pGame->HomeId);
    // The rows below use home[0] to home[12], thirteen different players.
    ASSERT_GE(home.size(), 13u);
    // Eleven punt returners of the home team, the best one no longer in the league.
    for (int i = 0; i < 12; ++i)
        Weekly(5, home[static_cast<std::size_t>(i)], "STPuntRetYards", 100 - i);
    // This id has no player in the league. Its 500 yards would lead the list, so the model must
    // pass over the row without leaving a gap.
    Weekly(5, 99999999, "STPuntRetYards", 500);
    Weekly(5, home[12], "STKickoffRetYards", 40);

    model.Open();
    model.ChooseType(1);
    EXPECT_EQ(model.Week(), 5);
    EXPECT_EQ(model.TypeTitle(), "Defensive leaders");
    model.ChooseType(2);
    EXPECT_EQ(model.TypeTitle(), "Special teams leaders");
    const auto& punts = model.GroupAt(2);
    EXPECT_EQ(punts.sTitle, "Punt returns");
    EXPECT_EQ(punts.sHeading, "PuntRet         Yards          Ave           Long           TD");
    // With 100 yards home[0] comes first, and home[9] with 91 takes the tenth row.
    EXPECT_EQ(model.CardPlayerAt(2, 1), home[0]);
    EXPECT_EQ(model.CardPlayerAt(2, 10), home[9]); // the eleventh never shows
    EXPECT_EQ(model.CardPlayerAt(2, 0), 0);
    const auto pHome = modGlobals::g_oTeams->ItemById(pGame->HomeId);
    EXPECT_EQ(punts.aRows[1].sSchool, pHome->GetTeamName());
    // The first nine characters hold the outcome and score; the opponent's name follows them.
    EXPECT_EQ(punts.aRows[1].sResult.substr(0, 9), "W, 24-17 ");
    EXPECT_FALSE(punts.aRows[1].sDot.empty());

    // One kick returner: the rows below him are blank and open nothing.
    const auto& kicks = model.GroupAt(1);
    EXPECT_EQ(kicks.aRows[1].lId, home[12]);
    EXPECT_EQ(kicks.aRows[2].lId, 0);
    EXPECT_EQ(kicks.aRows[2].sName, "");

    // Another week keeps the type; a week whose table cannot be read lists nobody.
    model.ChooseWeek(0);
    EXPECT_EQ(model.Type(), 3);
    EXPECT_EQ(model.CardPlayerAt(2, 1), 0);
    // Position 0 was week 1, so going back to position 4 makes the model read week 5 anew and meet
    // the lost table. The group keeps its title although its rows are empty.
    modDatabase::g_dbStats.Execute("DROP TABLE Week5Stats");
    model.ChooseWeek(4);
    EXPECT_EQ(model.CardPlayerAt(2, 1), 0);
    EXPECT_EQ(model.GroupAt(2).sTitle, "Punt returns");
}

TEST_F(WeekLeaders, ResultsNameTheOpponentAndHisRank) {
    const auto pGame = modGlobals::g_oWeekSchedule[5].Item(1);
    ASSERT_TRUE(pGame);
    const std::int16_t iHome = pGame->HomeId, iAway = pGame->AwayId;
    const std::string sHome = modGlobals::g_oTeams->ItemById(iHome)->GetTeamName();
    const std::string sAway = modGlobals::g_oTeams->ItemById(iAway)->GetTeamName();
    // The two ranks lie on either side of the limit: 25 is shown before the name, 26 is left out.
    modGlobals::g_oRankings->ItemById(iAway)->MediaPollRank = 26;
    modGlobals::g_oRankings->ItemById(iHome)->MediaPollRank = 25;
    EXPECT_EQ(clsWeekLeadersModel::GetTeamResult(5, iHome, pGame->GameId), "W, 24-17 " + sAway);
    // The team's own score comes first, so the same game reads 17-24 for the visitors, and "at"
    // marks the away side.
    EXPECT_EQ(clsWeekLeadersModel::GetTeamResult(5, iAway, pGame->GameId), "L, 17-24 at #25 " + sHome);
    EXPECT_EQ(clsWeekLeadersModel::GetTeamResult(5, iHome, 0), "0");
    EXPECT_EQ(clsWeekLeadersModel::GetTeamResult(5, iHome, 987654), "0");
    pGame->lPOG = 0;
    EXPECT_EQ(clsWeekLeadersModel::GetTeamResult(5, iHome, pGame->GameId), "0");
}

} // namespace
