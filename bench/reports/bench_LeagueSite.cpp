// The league site of the default league after its regular season, played once
// from a fixed seed and not timed: Create website with the cards its pages
// link to, and Update record reports.
#include "PlayedSeason.h"

#include "reports/modScreenReports.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench_support;

void CreateWebsite(benchmark::State& state) {
    if (!PrepareSeason()) {
        state.SkipWithError("the season could not be played");
        return;
    }
    modScreenReports::ReportResult r;
    for (auto _ : state)
        r = modScreenReports::CreateWebsite();
    if (!r.Ok() || r.iPagesWritten < 30 || r.iCardsWritten == 0) {
        state.SkipWithError("the site was not written whole");
        return;
    }
    state.counters["pages"] = r.iPagesWritten;
    state.counters["cards"] = r.iCardsWritten;
}

void RecordReports(benchmark::State& state) {
    if (!PrepareSeason()) {
        state.SkipWithError("the season could not be played");
        return;
    }
    modScreenReports::ReportResult r;
    for (auto _ : state)
        r = modScreenReports::UpdateRecordReports();
    if (!r.Ok() || r.iPagesWritten == 0) {
        state.SkipWithError("the record pages were not written");
        return;
    }
    state.counters["pages"] = r.iPagesWritten;
}

} // namespace

BENCHMARK(CreateWebsite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RecordReports)->Unit(benchmark::kMillisecond)->Iterations(3);
