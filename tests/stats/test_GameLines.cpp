// The players' lines of a game: made on demand for whoever is credited, the
// starters marked before the kickoff, and the depth charts put back after it.
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine_test;
using namespace modSimEngine;

TEST(GameLines, MadeOnDemandOnTheRightSide) {
    EngineFixture f;
    EXPECT_EQ(g_oGameStats.Item("0"), nullptr);
    EXPECT_EQ(g_oGameStats.Count(), 0);
    // Nobody the league knows: only his id.
    const auto pStranger = g_oGameStats.Item("123");
    ASSERT_NE(pStranger, nullptr);
    EXPECT_EQ(pStranger->GameId, 123);
    EXPECT_EQ(pStranger->TeamId, 0);
    EXPECT_EQ(pStranger->iWeek, 0);
    EXPECT_EQ(g_oGameStats.Count(), 1);
    // A player of a third team is put on the away side.
    auto p = std::make_shared<clsPlayer>();
    p->Id = 5555;
    p->Team = 9;
    modGlobals::g_oPlayers->Add(p);
    const auto pThird = g_oGameStats.Item("5555");
    EXPECT_EQ(pThird->TeamId, kAway);
    EXPECT_EQ(pThird->OppId, kHome);
    EXPECT_EQ(pThird->iHome, 0);
    EXPECT_EQ(pThird->iWeek, kWeek);
    // A home player's line, and the same line the second time.
    const std::int32_t lHome = Home().OffDepth()->GetQB(1);
    const auto pHome = g_oGameStats.Line(lHome);
    EXPECT_EQ(pHome->iHome, 1);
    EXPECT_EQ(pHome->OppId, kAway);
    EXPECT_EQ(g_oGameStats.Line(lHome), pHome);
    EXPECT_EQ(g_oGameStats.Count(), 3);
}

TEST(GameLines, StartersMarkedAnEmptyPlaceSkipped) {
    EngineFixture f;
    clsTeam& t = Home();
    const std::int32_t lMLB = t.DefDepth()->GetMLB(1);
    const std::int32_t lBackup = t.OffDepth()->GetQB(2);
    t.DefDepth()->SetMLB(1, 0);
    EXPECT_EQ(modUpdateStats::SetStarters(t), 1);
    EXPECT_EQ(g_oGameStats.Line(t.OffDepth()->GetQB(1))->iStart, 1);
    EXPECT_EQ(g_oGameStats.Line(t.STDepth()->GetK(1))->iStart, 1);
    EXPECT_EQ(g_oGameStats.Line(t.STDepth()->GetP(1))->iStart, 1);
    EXPECT_EQ(g_oGameStats.Line(lBackup)->iStart, 0);
    EXPECT_EQ(g_oGameStats.Line(lMLB)->iStart, 0);
    EXPECT_EQ(g_oGameStats.Item("0"), nullptr);
}

TEST(GameLines, ChartsComeBackAsTheyStoodAtKickoff) {
    EngineFixture f;
    clsTeam& t = Home();
    t.DefDepth()->SetSS(5, 0);
    clsOffDepth oOff;
    clsDefDepth oDef;
    clsSTDepth oST;
    modUpdateStats::CopyDepthCharts(t.Id, oOff, oDef, oST);
    const std::int32_t lQB = t.OffDepth()->GetQB(1), lQB2 = t.OffDepth()->GetQB(2);
    const std::int32_t lCover = t.STDepth()->GetCoverage(12);
    // During the game: an injury moves the backup up, a rested starter, a filled empty place.
    t.OffDepth()->SetQB(1, lQB2);
    t.OffDepth()->SetQB(2, lQB);
    t.DefDepth()->SetSS(5, 4242);
    t.STDepth()->SetCoverage(12, 0);
    t.OffDepth()->SetLockPos(1, 1); // the coach's lock is his, not the game's
    modRosterAI::RestoreDepthCharts(t.Id, oOff, oDef, oST);
    EXPECT_EQ(t.OffDepth()->GetQB(1), lQB);
    EXPECT_EQ(t.OffDepth()->GetQB(2), lQB2);
    EXPECT_EQ(t.DefDepth()->GetSS(5), 0);
    EXPECT_EQ(t.STDepth()->GetCoverage(12), lCover);
    EXPECT_EQ(t.OffDepth()->GetLockPos(1), 1);
}
