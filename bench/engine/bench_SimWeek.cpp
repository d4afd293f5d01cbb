// Simulating the league: one quick week of the regular season with every write
// (the games, their logs and statistics, the week's upkeep), and one game alone
// (the engine with the game's own storing around it). The league is the
// default one from a fixed seed; the same week is played again each iteration,
// as the week counter moves only with the calendar.
#include "support/BenchLeague.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace bench_support;

constexpr std::int16_t kWeek = 3;

void PrepareLeague() {
    static BenchFolders folders;
    static bool bBuilt = false;
    if (!bBuilt) {
        BuildLeague(LeagueSize{});
        bBuilt = true;
    }
    modGlobals::g_oConfig->iWeek = kWeek;
    modSimEngine::g_iNoProgress = 1;
}

void SimWeek(benchmark::State& state) {
    PrepareLeague();
    ResetPeakResident();
    platform::Randomize(7);
    const auto lGames = modGlobals::g_oWeekSchedule[kWeek].Count();
    for (auto _ : state)
        modSimEngine::SimWeek();
    state.counters["games"] = static_cast<double>(lGames);
    state.counters["failed"] = static_cast<double>(modSimEngine::g_asFailedGames.size());
    state.counters["peak_MB"] = PeakResidentBytes() / (1024.0 * 1024.0);
}

void SimGame(benchmark::State& state) {
    PrepareLeague();
    platform::Randomize(11);
    const auto pGame = modGlobals::g_oWeekSchedule[kWeek].Item(1);
    if (!pGame) {
        state.SkipWithError("the week has no game");
        return;
    }
    for (auto _ : state) {
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        modSimProbabilities::InitPlayMatchupTable();
        modGlobals::g_oGameInfo->GameId = pGame->GameId;
        modSimEngine::SimGame(pGame->HomeId, pGame->AwayId, 1, 0);
    }
    state.counters["failed"] = static_cast<double>(modSimEngine::g_asFailedGames.size());
}

} // namespace

BENCHMARK(SimWeek)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SimGame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
