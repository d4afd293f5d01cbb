// The computer's spending of every staff budget leaving Training Camp week 1
// (CpuBudgets) and the athletic directors' budgets of the rollover
// (TeamBudgets), over a league of 200 teams. The league's services are the
// fifteen a made league holds, three a region.
#include "support/BenchLeague.h"

#include "season/modRanking.h"
#include "core/modGlobals.h"
#include "platform/Random.h"
#include "staff/modStaff.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace bench_support;

constexpr int kTeams = 200;

void BuildStaffLeague() {
    BuildLeague(LeagueSize{kTeams, 85, 2000});
    auto& services = modGlobals::g_oRecruitServices;
    services.Release();
    // Ranks cycle 1 to 3 inside each region while the region moves on every three services:
    // service 5 gets rank 2, region 2 and a cost of 250000 - 100000 = 150000.
    for (std::int16_t i = 1; i <= 15; ++i) {
        auto s = std::make_shared<clsRecruitService>();
        s->Id = i;
        s->SetName("Scouting Service " + std::to_string(i));
        s->iRank = static_cast<std::int16_t>((i - 1) % 3 + 1);
        s->iRegion = static_cast<std::int16_t>((i - 1) / 3 + 1);
        s->dCost = 250000.0 - 50000.0 * s->iRank;
        services->Add(s);
    }
    // The remainder keeps the result within 1 to 15, the Ids given above, so every team points at
    // a service that exists; team 44 gets 15, team 45 gets 1.
    for (const auto& t : *modGlobals::g_oTeams)
        t->ScoutService = static_cast<std::int16_t>(1 + t->Id % 15);
}

std::int64_t ScoutTotal() {
    std::int64_t l = 0;
    for (const auto& t : *modGlobals::g_oTeams)
        l += t->ScoutAdvanced;
    return l;
}

void CpuBudgets(benchmark::State& state) {
    BenchFolders folders;
    BuildStaffLeague();
    // A fixed seed starts every run from the same random sequence, which keeps timings comparable.
    platform::Randomize(11);
    for (auto _ : state) {
        // Clearing the amounts is left out of the timing, and it makes the total checked after the
        // loop that of the last iteration alone.
        state.PauseTiming();
        for (const auto& t : *modGlobals::g_oTeams)
            t->ScoutAdvanced = 0;
        state.ResumeTiming();
        modStaff::SetCpuBudgets();
    }
    // The floor is an average of 15000 a team, 3,000,000 over the league.
    if (ScoutTotal() < 15000LL * kTeams)
        state.SkipWithError("a team's scouts were not paid");
    state.counters["Teams"] = static_cast<double>(modGlobals::g_oTeams->Count());
}

void TeamBudgets(benchmark::State& state) {
    BenchFolders folders;
    BuildStaffLeague();
    platform::Randomize(12);
    for (auto _ : state) {
        state.PauseTiming();
        // Zero marks a cost as not yet set; the check after the loop relies on it.
        for (const auto& t : *modGlobals::g_oTeams)
            t->RecPerOffer = 0;
        state.ResumeTiming();
        modRanking::SetTeamBudgets();
    }
    for (const auto& t : *modGlobals::g_oTeams)
        if (t->RecPerOffer == 0) {
            state.SkipWithError("a team's offer cost was not set");
            break;
        }
    state.counters["Teams"] = static_cast<double>(modGlobals::g_oTeams->Count());
}

BENCHMARK(CpuBudgets)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamBudgets)->Unit(benchmark::kMillisecond);

} // namespace
