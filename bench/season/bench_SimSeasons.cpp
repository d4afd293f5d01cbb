// Three years of the default league in one process, as Sim multiple seasons
// plays them: created by the game from the templates and a fixed seed, then
// played from Training Camp through three seasons, postseasons and new years
// to the third camp after, without a save or a load between (a load opens the
// working databases afresh, so it would hide whatever a new year leaves
// behind). Reports each season's wall seconds and CPU seconds, the disk syncs
// it asked for and its games as counters, with the third season's time over
// the first's. A run that stops short of a season's camp, or a season that
// plays no game, fails.
#include "support/BenchLeague.h"
#include "support/DiskSyncs.h"

#include "core/modGlobals.h"
#include "season/modWeek.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using namespace bench_support;

constexpr int kSeasons = 3;

// Where one season's figures start, and what it came to.
struct SeasonMark {
    double dWall = 0, dCpu = 0;
    long lSyncs = 0, lGames = 0;
    static SeasonMark Now() {
        return {WallSeconds(), CpuSeconds(), DiskSyncs(), BenchFolders::GamesPlayed()};
    }
    SeasonMark Since(const SeasonMark& start) const {
        return {dWall - start.dWall, dCpu - start.dCpu, lSyncs - start.lSyncs, lGames - start.lGames};
    }
};

void SimSeasons(benchmark::State& state) {
    BenchFolders folders;
    std::array<SeasonMark, kSeasons> seasons{};
    for (auto _ : state) {
        state.PauseTiming();
        if (!CreateLeagueFromTemplates(false)) {
            state.SkipWithError(("the league could not be created: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        ResetPeakResident();
        const std::int16_t iYear = modGlobals::g_oConfig->iYear;
        int iSeason = 0;
        bool bOver = false;
        state.ResumeTiming();
        SeasonMark start = SeasonMark::Now();
        const int nSeasons = modWeek::SimSeasons(kSeasons, {}, [&] {
            const auto& cfg = *modGlobals::g_oConfig;
            if (cfg.GetStage() != "Training Camp" || cfg.iWeek != 1)
                return;
            if (iSeason >= kSeasons) {
                bOver = true;
                return;
            }
            seasons[static_cast<std::size_t>(iSeason++)] = SeasonMark::Now().Since(start);
            start = SeasonMark::Now();
        });
        state.PauseTiming();
        const auto& cfg = *modGlobals::g_oConfig;
        std::string sWrong;
        if (nSeasons != kSeasons || iSeason != kSeasons || bOver || cfg.GetStage() != "Training Camp" ||
            cfg.iWeek != 1 || cfg.iYear != iYear + kSeasons)
            sWrong = "the run stopped at " + cfg.GetStage() + " week " + std::to_string(cfg.iWeek) + " of " +
                     std::to_string(cfg.iYear) + " after " + std::to_string(iSeason) + " seasons";
        for (int i = 0; i < iSeason && sWrong.empty(); ++i)
            if (seasons[static_cast<std::size_t>(i)].lGames == 0)
                sWrong = "season " + std::to_string(i + 1) + " played no game";
        if (!sWrong.empty()) {
            state.SkipWithError((sWrong + ": " + BenchFolders::LastMessage()).c_str());
            break;
        }
        state.ResumeTiming();
    }
    for (int i = 0; i < kSeasons; ++i) {
        const SeasonMark& s = seasons[static_cast<std::size_t>(i)];
        const std::string sSeason = "season" + std::to_string(i + 1);
        state.counters[sSeason + "_s"] = s.dWall;
        state.counters[sSeason + "_cpu_s"] = s.dCpu;
        state.counters[sSeason + "_syncs"] = static_cast<double>(s.lSyncs);
        state.counters[sSeason + "_games"] = static_cast<double>(s.lGames);
    }
    if (seasons[0].dWall > 0) {
        state.counters["season3_over_1"] = seasons[kSeasons - 1].dWall / seasons[0].dWall;
        state.counters["season3_over_1_cpu"] = seasons[kSeasons - 1].dCpu / seasons[0].dCpu;
    }
    state.counters["peak_MB"] = PeakResidentBytes() / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(SimSeasons)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
