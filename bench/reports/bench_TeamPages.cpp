// Update team reports on the default league after its regular season (played
// once from a fixed seed, not timed): seven pages for each of its teams.
#include "PlayedSeason.h"

#include "core/clsTeamList.h"
#include "reports/modGameReports.h"

#include <benchmark/benchmark.h>

namespace {

void TeamReports(benchmark::State& state) {
    if (!bench_support::PrepareSeason()) {
        state.SkipWithError("the season could not be played");
        return;
    }
    modScreenReports::ReportResult r;
    for (auto _ : state)
        r = modGameReports::UpdateTeamReports();
    if (!r.Ok() || r.iPagesWritten != 7 * modGlobals::g_oTeams->Count()) {
        state.SkipWithError("the team pages were not written whole");
        return;
    }
    state.counters["teams"] = modGlobals::g_oTeams->Count();
    state.counters["pages"] = r.iPagesWritten;
}

} // namespace

BENCHMARK(TeamReports)->Unit(benchmark::kMillisecond)->Iterations(3);
