// The defensive play diagrams on the 200-team bench league: the models of
// every play of the defensive catalogue for one team, its chart's starters on
// the labels (label mode 0), per iteration. The game draws one a snap; with
// the offence's two must stay under 50 ms together.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/modDefPlayDiag.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace bench_support;

struct Bench {
    BenchFolders folders;
    std::vector<std::int16_t> aiPlays;
    Bench() {
        LeagueSize size;
        size.iTeams = 200;
        BuildLeague(size);
        for (const auto& p : *modGlobals::g_oDefPlays)
            if (p->Formation > 0)
                aiPlays.push_back(p->Id);
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void DefPlayDiagramsAll(benchmark::State& state) {
    const auto& aiPlays = TheBench().aiPlays;
    if (aiPlays.size() != 162) {
        state.SkipWithError("the defensive catalogue is not whole");
        return;
    }
    modDefPlayDiag::DefPlayDiagram d;
    long lDrawn = 0;
    for (auto _ : state) {
        for (std::int16_t id : aiPlays) {
            modDefPlayDiag::DrawDefPlay(d, id, "1", 0);
            if (d.aLabels[1].lPlayerId > 0 && d.aRoutes[1].bVisible)
                ++lDrawn;
        }
        benchmark::DoNotOptimize(d);
    }
    if (lDrawn != static_cast<long>(aiPlays.size()) * static_cast<long>(state.iterations()))
        state.SkipWithError("a play was not drawn with its players");
    state.counters["plays"] = static_cast<double>(aiPlays.size());
}
BENCHMARK(DefPlayDiagramsAll)->Unit(benchmark::kMillisecond);

} // namespace
