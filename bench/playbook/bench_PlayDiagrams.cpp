// The play diagrams of a whole catalogue: for one team of the 200-team bench
// league, the diagram of every play, composed in label mode 0 as the playbook
// screens ask for them. A watched game draws two a snap; the whole catalogue
// should take well under 50 ms.
#include "core/modGlobals.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modOffPlayDiag.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BuildOnce() {
    static bench_support::BenchFolders folders;
    static const bool bBuilt = [] {
        bench_support::LeagueSize size;
        size.iTeams = 200;
        bench_support::BuildLeague(size);
        return true;
    }();
    (void)bBuilt;
}

// Every offensive play's diagram for the team; the number of pictures found.
int DrawOffenceCatalogue(const std::string& sTeam) {
    int iPictures = 0;
    modOffPlayDiag::OffPlayDiagram d;
    for (const auto& pPlay : *modGlobals::g_oOffPlays) {
        if (pPlay->Formation < 1)
            continue;
        modOffPlayDiag::DrawOffPlay(d, pPlay->Id, sTeam, 0, 0);
        for (const DiagramElement& e : d.aRoutes)
            iPictures += e.bVisible && !e.sPicture.empty() ? 1 : 0;
    }
    return iPictures;
}

void PlayDiagramsAll(benchmark::State& state) {
    BuildOnce();
    int iPictures = 0;
    for (auto _ : state) {
        iPictures = DrawOffenceCatalogue("1");
        benchmark::DoNotOptimize(iPictures);
    }
    if (iPictures == 0)
        state.SkipWithError("no diagram found its pictures");
    state.counters["Pictures"] = iPictures;
}
BENCHMARK(PlayDiagramsAll)->Unit(benchmark::kMillisecond);

} // namespace
