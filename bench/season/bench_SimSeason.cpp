// A whole year of the default league: created by the game from the templates
// and a fixed seed, then played through its own calendar from Training Camp
// week 1 through the regular season and the postseason, the new-year rollover
// and on to the next Training Camp, with every game's statistics, log and box
// score written. The league is made and saved outside the timing. Reports the
// games played, the seconds and the process's peak memory; a year that stops
// before the next camp, or plays no game, fails the run.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "season/modWeek.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace bench_support;

void SimSeason(benchmark::State& state) {
    BenchFolders folders;
    long lGames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!CreateLeagueFromTemplates(false)) {
            state.SkipWithError(("the league could not be created: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        ResetPeakResident();
        const long lBefore = BenchFolders::GamesPlayed();
        const std::int16_t iYear = modGlobals::g_oConfig->iYear;
        state.ResumeTiming();
        const int nSeasons = modWeek::SimSeasons(1);
        state.PauseTiming();
        lGames = BenchFolders::GamesPlayed() - lBefore;
        const auto& cfg = *modGlobals::g_oConfig;
        if (nSeasons != 1 || cfg.GetStage() != "Training Camp" || cfg.iWeek != 1 || cfg.iYear != iYear + 1 ||
            lGames == 0) {
            state.SkipWithError(("the year stopped at " + cfg.GetStage() + " week " + std::to_string(cfg.iWeek) +
                                 " after " + std::to_string(lGames) + " games: " + BenchFolders::LastMessage())
                                    .c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(lGames);
    state.counters["peak_MB"] = PeakResidentBytes() / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(SimSeason)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
