// Creating the default league as the create-league screen does when the user
// presses Create: the shipped templates laid into the working databases, a
// fixed seed, the entries checked (the template validator included), the whole
// league built and its first save written, the save folder turned over. The
// templates are laid out and the previous save removed outside the timing, as
// the screen does that when it opens. PeakRSS is the process's peak resident
// memory while the benchmark ran.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "league/clsCreateLeagueModel.h"
#include "persistence/modGameFlows.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

using namespace bench_support;

constexpr std::uint64_t kSeed = 20240611;

void CreateLeague(benchmark::State& state) {
    BenchFolders folders;
    ResetPeakResident();
    std::int64_t nPlayers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clsCreateLeagueModel model;
        model.sSaveName = "BenchLeague";
        std::filesystem::remove_all(modGameFlows::SaveFolderOf(model.sSaveName));
        modGameFlows::g_sSaveFolder.clear();
        modGameFlows::g_sSaveFile.clear();
        modGlobals::ResetGameData(0);
        if (!model.Load()) {
            state.SkipWithError(("the templates could not be laid out: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        platform::Randomize(kSeed);
        state.ResumeTiming();
        if (!model.Create()) {
            state.SkipWithError(("the league could not be created: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        nPlayers = modGlobals::g_oPlayers->Count();
    }
    state.counters["Teams"] = static_cast<double>(modGlobals::g_oTeams->Count());
    state.counters["Players"] = static_cast<double>(nPlayers);
    state.counters["PeakRSS"] = benchmark::Counter(PeakResidentBytes(), benchmark::Counter::kDefaults,
                                                   benchmark::Counter::OneK::kIs1024);
}

BENCHMARK(CreateLeague)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
