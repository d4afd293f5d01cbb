// The game screen's live statistics: team columns, the drive panel and the
// player grids by category.
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine_test;
using namespace modSimEngine;

namespace {

class GameStatsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& p : *modGlobals::g_oPlayers)
            (p->Team == kHome ? aiHome : aiAway).push_back(p->Id);
    }
    // A game line of the n-th player of a side's roster.
    clsGameStats& Line(bool bHome, std::size_t n) {
        const std::int32_t lId = (bHome ? aiHome : aiAway).at(n);
        auto p = g_oGameStats.ItemById(lId);
        if (!p) {
            p = std::make_shared<clsGameStats>();
            p->GameId = lId;
            p->TeamId = bHome ? kHome : kAway;
            g_oGameStats.Add(p);
        }
        return *p;
    }
    std::string LastName(bool bHome, std::size_t n) const {
        return modGlobals::g_oPlayers->ItemById((bHome ? aiHome : aiAway).at(n))->GetLastName();
    }
    static std::vector<std::string> Names(const std::array<modGamePBP::GridRow, 17>& rows) {
        std::vector<std::string> v;
        for (const auto& r : rows)
            v.push_back(r.asCells[0]);
        return v;
    }
    EngineFixture f;
    std::vector<std::int32_t> aiHome, aiAway;
};

} // namespace

TEST_F(GameStatsPanel, TeamColumnsAndTheDrive) {
    G().iAwayTO = 3;
    G().iHomeTO = 3;
    auto column = modGamePBP::TeamStatsColumn(false);
    EXPECT_EQ(column, (std::array<std::string, 13>{Away().GetTeamAbbr(), "0", "0", "0/0", "0/0", "0/0", "0-0", "0/0",
                                                   "0-0", "0/0", "0/0", "3", "00:00"}));

    // The interceptions thrown are read with the yards the other side ran them back.
    g_oAwayStats.TotalHadIntercepted = 2;
    g_oHomeStats.TotalIntRetYardage = 35;
    g_oAwayStats.TotalIntRetYardage = 7;
    g_oAwayStats.TotalSacked = 3;
    g_oAwayStats.TotalYardsLost = 21;
    g_oAwayStats.ThirdDownConv = 4;
    g_oAwayStats.ThirdDownAtt = 9;
    g_oAwayStats.TimeofPos = 605;
    G().iAwayTO = 1;
    column = modGamePBP::TeamStatsColumn(false);
    EXPECT_EQ(column[8], "2-35");
    EXPECT_EQ(column[6], "3-21");
    EXPECT_EQ(column[10], "4/9");
    EXPECT_EQ(column[11], "1");
    EXPECT_EQ(column[12], "10:05");
    EXPECT_EQ(modGamePBP::TeamStatsColumn(true)[8], "0-7");

    // A drive that crossed a quarter's end and was pushed back by a penalty.
    auto& d = modUpdateStats::g_oDriveTotals;
    d = {};
    d.lStartTime = 40;
    d.iStartField = 80;
    G().iSecondsLeft = 860;
    G().sTeamWBall = "Home";
    G().sField = "Home";
    G().iYardline = 15;
    EXPECT_EQ(modGamePBP::DriveValues(), (std::array<std::string, 6>{"", "0", "-5", "0", "0", "01:20"}));
}

TEST_F(GameStatsPanel, OffenceGridSectionsAndTheLastRow) {
    // No passes yet: the headings stand one under another.
    Line(true, 0).iRBRushes = 3;
    Line(true, 0).iRBRushingYards = 12;
    auto rows = modGamePBP::LoadStats(kHome, 1);
    EXPECT_EQ(rows[0].asCells, (std::array<std::string, 4>{"Passing", "C/A", "Yds", "TD/Int"}));
    EXPECT_TRUE(rows[0].bHeading);
    EXPECT_EQ(rows[1].asCells, (std::array<std::string, 4>{"Rushing", "Att", "Yds", "TD"}));
    EXPECT_EQ(rows[2].asCells, (std::array<std::string, 4>{LastName(true, 0), "3", "12", "0"}));
    EXPECT_EQ(rows[2].lPlayerId, aiHome[0]);
    EXPECT_EQ(rows[3].asCells[0], "Receiving");
    for (std::size_t r = 4; r <= 16; ++r) {
        EXPECT_EQ(rows[r].asCells[0], "") << r;
        EXPECT_EQ(rows[r].lPlayerId, 0) << r;
    }
    // The other team's lines never show.
    EXPECT_EQ(modGamePBP::LoadStats(kAway, 1)[2].asCells[0], "Receiving");

    // Two passers and nine rushers: receiving heads row 13 and three receivers follow.
    for (std::size_t i = 0; i < 2; ++i) {
        Line(true, i).iQBAttempts = 10;
        Line(true, i).iQBCompletions = 6;
        Line(true, i).iQBYardsPassing = static_cast<std::int32_t>(100 + i);
    }
    for (std::size_t i = 0; i < 9; ++i)
        Line(true, i).iRBRushes = 1;
    for (std::size_t i = 9; i < 15; ++i) {
        Line(true, i).iWRCatches = 1;
        Line(true, i).iWRYardsReceiving = static_cast<std::int32_t>(i);
    }
    rows = modGamePBP::LoadStats(kHome, 1);
    EXPECT_EQ(rows[1].asCells, (std::array<std::string, 4>{LastName(true, 1), "6/10", "101", "0/0"}));
    EXPECT_EQ(rows[3].asCells[0], "Rushing");
    EXPECT_EQ(rows[13].asCells[0], "Receiving");
    EXPECT_EQ(rows[14].lPlayerId, aiHome[14]);
    EXPECT_EQ(rows[15].lPlayerId, aiHome[13]);
    EXPECT_EQ(rows[16].lPlayerId, aiHome[12]);

    // Passers and rushers that need more than the rows stop at the last one.
    for (std::size_t i = 0; i < 20; ++i)
        Line(true, i).iRBRushes = 2;
    rows = modGamePBP::LoadStats(kHome, 1);
    EXPECT_EQ(rows[3].asCells[0], "Rushing");
    EXPECT_NE(rows[16].lPlayerId, 0);
    const auto names = Names(rows);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Receiving"), 0);
}

TEST_F(GameStatsPanel, RushersAndReceiversAreSortedAfterEveryLineSoTiesComeOutInThatOrder) {
    // Walked in this order with 1, 3, 3 and 5 yards. Rushers and receivers are
    // sorted as the lines come, so the later of the two 3s ends up first;
    // passers are sorted once at the end, which leaves the earlier one first.
    const std::int32_t aiYards[] = {1, 3, 3, 5};
    for (std::size_t i = 0; i < 4; ++i) {
        Line(true, i).iQBAttempts = 1;
        Line(true, i).iQBYardsPassing = aiYards[i];
        Line(true, i).iRBRushes = 1;
        Line(true, i).iRBRushingYards = aiYards[i];
        Line(true, i).iWRCatches = 1;
        Line(true, i).iWRYardsReceiving = aiYards[i];
    }
    const auto rows = modGamePBP::LoadStats(kHome, 1);
    const std::int32_t aiOnce[] = {aiHome[3], aiHome[1], aiHome[2], aiHome[0]};
    const std::int32_t aiWalked[] = {aiHome[3], aiHome[2], aiHome[1], aiHome[0]};
    ASSERT_EQ(rows[5].asCells[0], "Rushing");
    ASSERT_EQ(rows[10].asCells[0], "Receiving");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[1 + i].lPlayerId, aiOnce[i]) << "passer " << i;
        EXPECT_EQ(rows[6 + i].lPlayerId, aiWalked[i]) << "rusher " << i;
        EXPECT_EQ(rows[11 + i].lPlayerId, aiWalked[i]) << "receiver " << i;
    }
}

TEST_F(GameStatsPanel, DefenceAndKickingKeys) {
    // Seventeen defenders: the sixteen with the highest keys, solo tackles weighing ten.
    for (std::size_t i = 0; i < 17; ++i)
        Line(false, i).iDefAstTackles = static_cast<double>(i + 1);
    Line(false, 0).iDefAstTackles = 0;
    Line(false, 0).iDefSoloTackles = 2;
    Line(false, 1).iDefAstTackles = 9;
    Line(false, 1).iDefSoloTackles = 1;
    Line(false, 2).iDefSacks = 1.5;
    Line(false, 2).iDefAstTackles = 0.5;
    auto rows = modGamePBP::LoadStats(kAway, 2);
    EXPECT_EQ(rows[0].asCells, (std::array<std::string, 4>{"Defense", "Tck", "Sck", "Int"}));
    EXPECT_EQ(rows[1].lPlayerId, aiAway[0]);
    EXPECT_EQ(rows[1].asCells[1], "2");
    EXPECT_EQ(rows[2].lPlayerId, aiAway[1]);
    EXPECT_EQ(rows[2].asCells[1], "10");
    EXPECT_NE(rows[16].lPlayerId, 0);
    // The lowest key (half an assisted tackle) is the one left out.
    for (const auto& r : rows)
        EXPECT_NE(r.lPlayerId, aiAway[2]);

    // Kickers rank by extra-point tries; punting averages with one decimal.
    Line(false, 20).iKFGA39 = 2;
    Line(false, 20).iKFGM39 = 1;
    Line(false, 20).iKFGLong = 37;
    Line(false, 21).iKXPA = 1;
    Line(false, 21).iKXPM = 1;
    Line(false, 22).iPNPunts = 3;
    Line(false, 22).iPNYards = 127;
    Line(false, 23).iPNPunts = 2;
    Line(false, 23).iPNYards = 80;
    rows = modGamePBP::LoadStats(kAway, 3);
    EXPECT_EQ(rows[0].asCells[0], "Kicking");
    EXPECT_EQ(rows[1].lPlayerId, aiAway[21]);
    EXPECT_EQ(rows[2].asCells, (std::array<std::string, 4>{LastName(false, 20), "1/2", "37", "0/0"}));
    EXPECT_EQ(rows[3].asCells[0], "Punting");
    EXPECT_EQ(rows[4].asCells[2], "42.3");
    EXPECT_EQ(rows[5].asCells[2], "40.0");
    EXPECT_EQ(rows[6].asCells[0], "Kick Ret");
    EXPECT_EQ(rows[7].asCells[0], "Punt Ret");
    EXPECT_EQ(rows[8].asCells[0], "");
}
