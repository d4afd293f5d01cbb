// The position change on the default bench league: every player projected to
// each of the fifteen targets per iteration (target under 0.5 s), and one move
// with its overall routine per iteration (target under 50 us), each move on a
// fresh copy of a player so every iteration does the whole work.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "league/modPlayerPos.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace bench_support;

struct Bench {
    BenchFolders folders;
    std::vector<std::shared_ptr<clsPlayer>> players;
    Bench() {
        BuildLeague(LeagueSize{});
        for (const auto& p : *modGlobals::g_oPlayers)
            if (p->Team > 0 && p->pos >= 1 && p->pos <= 17) players.push_back(p);
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void PositionChangeProjectAll(benchmark::State& state) {
    const auto& players = TheBench().players;
    if (players.empty()) {
        state.SkipWithError("no players in the league");
        return;
    }
    long lProjected = 0;
    for (auto _ : state) {
        long lSum = 0;
        for (const auto& p : players)
            for (std::int16_t iTarget = 1; iTarget <= 15; ++iTarget) {
                std::int16_t iCurrent = 0, iFuture = 0, iWeight = 0;
                if (modPlayerPos::Project(*p, iTarget, 3, iCurrent, iFuture, iWeight)) ++lProjected;
                lSum += iCurrent + iFuture + iWeight;
            }
        benchmark::DoNotOptimize(lSum);
    }
    if (lProjected != static_cast<long>(players.size()) * 15 * static_cast<long>(state.iterations()))
        state.SkipWithError("a projection did not run");
    state.counters["players"] = static_cast<double>(players.size());
}
BENCHMARK(PositionChangeProjectAll)->Unit(benchmark::kMillisecond);

void PositionChangeMove(benchmark::State& state) {
    const auto& players = TheBench().players;
    if (players.empty()) {
        state.SkipWithError("no players in the league");
        return;
    }
    std::size_t i = 0;
    long lMoved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const clsPlayer& source = *players[i];
        i = (i + 1) % players.size();
        clsPlayer copy = source; // a copied player owns copies of the rating sets
        const auto iTarget = static_cast<std::int16_t>(source.pos == 13 ? 14 : 13);
        state.ResumeTiming();
        if (modPlayerPos::Move(copy, iTarget, 195) && copy.pos == iTarget) ++lMoved;
        benchmark::DoNotOptimize(copy.CurrOverall);
    }
    if (lMoved != static_cast<long>(state.iterations())) state.SkipWithError("a move did not happen");
}
BENCHMARK(PositionChangeMove)->Unit(benchmark::kMicrosecond);

} // namespace
