// The play diagrams of a whole catalogue: for one team of the 200-team bench
// league, the diagram of every play, composed in label mode 0 as the playbook
// screens ask for them. A watched game draws two a snap; the whole catalogue
// should take well under 50 ms.
#include "core/modGlobals.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsDefPlayList.h"
#include "playbook/clsOffPlayList.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench_support::Build200TeamsOnce;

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
    Build200TeamsOnce();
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

// Every defensive play's diagram for the team, its starters on the labels; the
// number of plays drawn with a player on every label and all their pictures shown.
int DrawDefenceCatalogue(const std::string& sTeam) {
    int iDrawn = 0;
    modDefPlayDiag::DefPlayDiagram d;
    for (const auto& pPlay : *modGlobals::g_oDefPlays) {
        if (pPlay->Formation < 1)
            continue;
        modDefPlayDiag::DrawDefPlay(d, pPlay->Id, sTeam, 0);
        bool bWhole = true;
        for (std::size_t i = 1; i <= 11; ++i)
            bWhole = bWhole && d.aLabels[i].lPlayerId > 0 && d.aRoutes[i].bVisible;
        iDrawn += bWhole ? 1 : 0;
    }
    return iDrawn;
}

void DefPlayDiagramsAll(benchmark::State& state) {
    Build200TeamsOnce();
    int iDrawn = 0;
    for (auto _ : state) {
        iDrawn = DrawDefenceCatalogue("1");
        benchmark::DoNotOptimize(iDrawn);
    }
    if (iDrawn != 162)
        state.SkipWithError("a defensive play was not drawn whole");
    state.counters["Plays"] = iDrawn;
}
BENCHMARK(DefPlayDiagramsAll)->Unit(benchmark::kMillisecond);

} // namespace
