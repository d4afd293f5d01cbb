// Whole fills of generated rosters: every computer team can take the field.
#include "DepthChartFixture.h"
#include "PlannedRoster.h"

#include "platform/Random.h"

#include <set>

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

// Builds rosters from a seed, fills all the charts of the team and puts the result to two judges:
// ValidateDepthCharts and the coverage check below. The seed also picks the stage, week and
// defence, so a failure can be repeated from the seed in its message.
class DepthChartGeneratedRosters : public DepthChartTest {
protected:
    // The coverage unit: twelve different players, none a quarterback and none
    // holding a job that a chart counts as taken.
    void ExpectSoundCoverage(std::uint64_t seed) {
        // A set drops repeats, so twelve ids after twelve inserts prove that no player holds two
        // places.
        std::set<std::int32_t> players;
        for (std::int16_t i = 1; i <= 12; ++i) {
            const std::int32_t lId = ST().GetCoverage(i);
            players.insert(lId);
            const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
            ASSERT_TRUE(pPlayer) << "seed " << seed << " place " << i;
            EXPECT_NE(pPlayer->pos, QB) << "seed " << seed;
            EXPECT_EQ(ST().PlayerTaken(lId) + Off().PlayerTaken(lId) + Def().PlayerTaken(lId), 0) << "seed " << seed;
        }
        EXPECT_EQ(players.size(), 12u) << "seed " << seed;
    }
};

TEST_F(DepthChartGeneratedRosters, EveryFilledTeamPassesTheCheck) {
    std::int32_t lNextId = 10000;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Each seed needs a fresh fixture, or players and charts of the previous seed would leak
        // into this fill.
        SetUp();
        modGlobals::g_oConfig->SetStage(seed % 2 ? "Training Camp" : "Season");
        modGlobals::g_oConfig->iWeek = static_cast<std::int16_t>(seed % 18);
        // Cycles through 1 to 7; seed 200 gives 200 % 7 + 1 = 5.
        Team().iDefense = static_cast<std::int16_t>(seed % 7 + 1);
        platform::Randomize(seed);
        AddPlannedRoster(Team(), lNextId);
        FillDepthCharts(kTeamId, 0);
        ASSERT_EQ(ValidateDepthCharts(kTeam), 1) << "seed " << seed;
        ExpectSoundCoverage(seed);
        // An ASSERT in the helper leaves only the helper, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(DepthChartGeneratedRosters, ALargeRosterStaysWithinTheSlots) {
    std::int32_t lNextId = 10000;
    platform::Randomize(3);
    AddPlannedRoster(Team(), lNextId);
    AddPlannedRoster(Team(), lNextId); // 150 players
    FillDepthCharts(kTeamId, 0);
    EXPECT_EQ(ValidateDepthCharts(kTeam), 1);
    ExpectSoundCoverage(3);
}

} // namespace
