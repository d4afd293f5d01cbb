// A league saved and loaded calls the same plays from the same seed: the game
// plans, the coach's playbooks and the strategy survive the save file whole.
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modBinary.h"
#include "platform/Random.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modSituation.h"
#include "staff/modStaff.h"

#include <gtest/gtest.h>

#include <vector>

using namespace persistence_test;
using namespace modGlobals;
namespace fs = std::filesystem;

namespace {

// Both teams' calls in every situation of downs 1 to 3, from one seed.
std::vector<std::int16_t> CallEverySituation(std::uint64_t seed) {
    platform::Randomize(seed);
    std::vector<std::int16_t> calls;
    const auto k = [](int v) { return static_cast<std::int16_t>(v); };
    for (std::int16_t iTeam : {kTeamA, kTeamB}) {
        const auto pTeam = g_oTeams->ItemById(iTeam);
        modSituation::ForEachSituation(3, [&](int d, int di, int f, int s, int t) {
            calls.push_back(pTeam->ChooseOffPlay(k(d), k(di), k(f), k(s), k(t)));
            calls.push_back(pTeam->ChooseDefPlay(k(d), k(di), k(f), k(s), k(t)));
        });
    }
    return calls;
}

} // namespace

TEST(PlayCallingReplayTest, ALeagueSavedAndLoadedCallsTheSamePlaysFromTheSameSeed) {
    LeagueFixture fx;
    platform::Randomize(11);
    for (std::int16_t iTeam : {kTeamA, kTeamB}) {
        const auto pTeam = g_oTeams->ItemById(iTeam);
        const auto pCoach = g_oCoaches->ItemById(pTeam->HeadCoach);
        pCoach->iOffPlayBook = 0; // a new head coach: the default books
        pCoach->iDefPlayBook = 0;
        modStaff::CreateCoachPlaybooks(*pCoach, iTeam);
        modGameplan::CreateDefaultGameplans(iTeam);
        pTeam->iOffGameplan = iTeam == kTeamA ? 1 : 4;
        pTeam->iDefGameplan = iTeam == kTeamA ? 3 : 2;
        pTeam->iUseOffPlaybook = 0;
        pTeam->iUseDefPlaybook = 0;
        modFormations::GenerateTeamStrategy(std::to_string(iTeam));
    }
    const std::vector<std::int16_t> before = CallEverySituation(2024);
    for (std::int16_t iPlay : before)
        ASSERT_NE(iPlay, 0);

    const fs::path path = fx.folders.DataFolder() / "calls.sav";
    ASSERT_EQ(modBinary::SaveGameFile(path), 1);
    ResetGameData(0);
    ASSERT_EQ(modBinary::LoadGameFile(path), 1);
    EXPECT_EQ(CallEverySituation(2024), before);
}
