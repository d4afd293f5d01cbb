// The staff screens' heavier work.
//
// BudgetRecruitTables: the map's recruit tables of the budget and scouting
// screens for a whole class of 4000 recruits, ranked nationally, each with his
// player record: the counts by position and region, and the quality dots
// from the national top places. One iteration is one screen's load.
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "staff/clsRecruitMapModel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRecruits = 4000;

void BuildClass() {
    modGlobals::ResetGameData(0);
    auto& c = *modGlobals::g_oConfig;
    c.SetStage("Training Camp");
    c.iWeek = 1;
    static const char* const kStates[] = {"GA", "OH", "TX", "CA", "NY", "FL", "PA", "MI", "WA", "KS"};
    for (int i = 1; i <= kRecruits; ++i) {
        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = i;
        pPlayer->FutureOverall = 40 + (i * 37) % 60;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto r = std::make_shared<clsRecruit>();
        r->Id = i;
        r->iPos = static_cast<std::int16_t>(1 + i % 18);
        r->iState = modRecruitScouting::GetStateIndex(kStates[(i * 7) % 10]);
        modGlobals::g_oRecruits->Add(r);
        modGlobals::g_oRecruits->SetDMSRank(static_cast<std::int16_t>(i), i);
    }
}

void BudgetRecruitTables(benchmark::State& state) {
    BuildClass();
    clsRecruitMapModel map(true, true);
    for (auto _ : state) {
        map.LoadRecruits();
        benchmark::DoNotOptimize(map.Count(1, 0));
    }
    int iCounted = 0;
    for (std::int16_t p = 1; p <= clsRecruitMapModel::kPositions; ++p)
        iCounted += map.Count(p, 0);
    if (iCounted != kRecruits || map.Quality(1, 1) == 0)
        state.SkipWithError("the tables did not cover the class");
    state.counters["recruits"] = iCounted;
    modGlobals::ResetGameData(0);
}

} // namespace

BENCHMARK(BudgetRecruitTables)->Unit(benchmark::kMillisecond);
