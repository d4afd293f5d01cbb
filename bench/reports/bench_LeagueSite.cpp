// The league site of the default league after its regular season, played once
// from a fixed seed and not timed: Create website with the cards its pages
// link to, and Update record reports.
#include "support/BenchLeague.h"

#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "platform/Random.h"
#include "reports/modScreenReports.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench_support;

// Answers the site's question yes; shows nothing.
class YesHost : public platform::HeadlessHost {
public:
    int AskYesNo(const std::string&) override { return 1; }
};

bool PrepareSeason() {
    static BenchFolders folders;
    static YesHost host;
    static bool bBuilt = false;
    static bool bPlayed = false;
    if (!bBuilt) {
        BuildLeague(LeagueSize{});
        bBuilt = true;
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iAutosave = 0;
        cfg.SetStage("Season");
        cfg.iWeek = 1;
        modSimEngine::g_iNoProgress = 1;
        platform::Randomize(2015);
        while (cfg.iWeek <= 15) {
            const std::int16_t iBefore = cfg.iWeek;
            modSimEngine::SimWeek();
            if (cfg.iWeek == iBefore)
                break;
        }
        bPlayed = cfg.iWeek == 16;
    }
    platform::SetHost(&host);
    return bPlayed;
}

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
