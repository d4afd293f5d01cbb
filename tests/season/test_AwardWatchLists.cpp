#include "season/RankingFixture.h"

#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using ranking_test::RankingLeague;

namespace {

void AddReturner(std::int32_t lId, std::int16_t iKick, std::int16_t iPunt) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->PlayerSkills().KickReturn = iKick;
    p->PlayerSkills().PuntReturn = iPunt;
    modGlobals::g_oPlayers->Add(p);
}

} // namespace

TEST(AwardWatchList, ReturnersByTheBetterReturnSkillWithoutRepeats) {
    struct Case {
        int iDraw; // 1 to 3 added to 4 teams / 2.75
        std::vector<int> listed;
    };
    for (const auto& c : {Case{3, {1, 2, 3}}, Case{1, {1}}}) {
        RankingLeague league(4);
        AddReturner(1, 90, 50);
        AddReturner(2, 80, 0);
        AddReturner(3, 0, 70);
        AddReturner(4, 60, 0);
        // Team 1's returner does both jobs: one entry. Team 2 has two returners.
        RankingLeague::Team(1).STDepth()->SetKR(1, 1);
        RankingLeague::Team(1).STDepth()->SetPR(1, 1);
        RankingLeague::Team(2).STDepth()->SetKR(1, 2);
        RankingLeague::Team(2).STDepth()->SetPR(1, 3);
        // Team 3 names player 1 again: he is listed once and the list goes on.
        RankingLeague::Team(3).STDepth()->SetKR(1, 4);
        RankingLeague::Team(3).STDepth()->SetPR(1, 1);
        // Team 4 has no returners: an empty entry that lists nobody.
        platform::ScriptedRandom rnd({ranking_test::Draw(c.iDraw, 1, 3)});
        platform::RandomSourceScope scope(rnd);
        modRanking::FillAwardWatchList(11);
        const auto& list = modGlobals::g_oAwardFinalists[11];
        EXPECT_EQ(list.Count(), static_cast<std::int32_t>(c.listed.size())) << c.iDraw;
        for (int lId : c.listed)
            EXPECT_TRUE(list.Exists(lId)) << c.iDraw << " player " << lId;
        EXPECT_FALSE(list.Exists(0));
    }
}
