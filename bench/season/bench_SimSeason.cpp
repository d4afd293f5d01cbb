// A whole year of the default league: created by the game from the templates
// and a fixed seed, then played through its own calendar from Training Camp
// week 1 through the regular season and the postseason, the new-year rollover
// and on to the next Training Camp, with every game's statistics, log and box
// score written. The league is made and saved outside the timing. Reports the
// games played, the seconds and the process's peak memory, and the slowest
// step of the year's run (a week played or advanced; a stage change can pass two
// weeks in one step): its CPU and wall seconds as counters, its place among the
// run's steps (1 is Training Camp week 1) as a counter and the week it started
// from as the label. A year that stops before the next camp, or plays no game,
// fails the run.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "season/modWeek.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace bench_support;

// The week the league stands in, as the calendar names it.
std::string SimSeasonWeekName() {
    const auto& cfg = *modGlobals::g_oConfig;
    return cfg.GetStage() + " week " + std::to_string(cfg.iWeek);
}

// The slowest step of a run by CPU, timed by the run's after-week call.
struct SimSeasonSlowestWeek {
    double dCpu = 0, dWall = 0;
    int iPlace = 0;
    std::string sName;
};

void SimSeason(benchmark::State& state) {
    BenchFolders folders;
    long lGames = 0;
    SimSeasonSlowestWeek slowest;
    for (auto _ : state) {
        state.PauseTiming();
        if (!CreateLeagueFromTemplates(false)) {
            state.SkipWithError(("the league could not be created: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        ResetPeakResident();
        const long lBefore = BenchFolders::GamesPlayed();
        const std::int16_t iYear = modGlobals::g_oConfig->iYear;
        slowest = {};
        int iPlace = 0;
        std::string sWeek = SimSeasonWeekName();
        state.ResumeTiming();
        double dCpu = CpuSeconds(), dWall = WallSeconds();
        const int nSeasons = modWeek::SimSeasons(1, {}, [&] {
            const double dCpuNow = CpuSeconds(), dWallNow = WallSeconds();
            ++iPlace;
            if (dCpuNow - dCpu > slowest.dCpu)
                slowest = {dCpuNow - dCpu, dWallNow - dWall, iPlace, sWeek};
            sWeek = SimSeasonWeekName();
            dCpu = CpuSeconds();
            dWall = WallSeconds();
        });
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
    state.counters["slowest_week_cpu_s"] = slowest.dCpu;
    state.counters["slowest_week_wall_s"] = slowest.dWall;
    state.counters["slowest_week_place"] = slowest.iPlace;
    state.SetLabel("slowest: " + slowest.sName);
}

} // namespace

BENCHMARK(SimSeason)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
