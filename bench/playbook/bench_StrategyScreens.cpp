// The formation and strategy screens' models on the 200-team bench league. Open: each
// screen model opened for one team (boxes, totals, fit dots, the opening
// formation with its figures), under 2 ms in all. Suggest: each model's
// Suggest with no saved mix, so the generator runs, under 5 ms in all.
#include "core/modGlobals.h"
#include "playbook/clsDefFormationModel.h"
#include "playbook/clsDefStrategyModel.h"
#include "playbook/clsOffFormationModel.h"
#include "playbook/clsOffStrategyModel.h"
#include "season/modWeek.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using bench_support::Build200TeamsOnce;

// One screen model opened for a team; true when it showed a formation with its figures.
using Opener = std::function<bool(const std::string& sTeam)>;

// The screens the Open benchmark opens, one entry each.
std::vector<std::pair<const char*, Opener>> ScreenOpeners() {
    return {
        {"OffForm",
         [](const std::string& sTeam) {
             clsOffFormationModel m;
             m.g_sTeamId = sTeam;
             m.LoadFormationInfo();
             benchmark::DoNotOptimize(m.Total(1));
             return m.iShown > 0;
         }},
        {"DefForm",
         [](const std::string& sTeam) {
             clsDefFormationModel m;
             m.g_sTeamId = sTeam;
             m.LoadFormationInfo();
             benchmark::DoNotOptimize(m.Total(1));
             return m.iShown > 0;
         }},
        {"OffStrategy",
         [](const std::string& sTeam) {
             clsOffStrategyModel m;
             m.LoadOffensiveStrategy(sTeam);
             benchmark::DoNotOptimize(m.FormTotal(1));
             return m.SelectedFormation() > 0 && !m.FormationStats().asValue[1].empty();
         }},
        {"DefStrategy",
         [](const std::string& sTeam) {
             clsDefStrategyModel m;
             m.LoadDefensiveStrategy(sTeam);
             benchmark::DoNotOptimize(m.FormTotal(modDefFocus::eDefColumn::Normal));
             return m.SelectedFormation() > 0 && !m.FormationStats().asValue[1].empty();
         }},
    };
}

void StrategyScreensOpen(benchmark::State& state) {
    Build200TeamsOnce();
    const auto openers = ScreenOpeners();
    int iShown = 0;
    for (auto _ : state) {
        iShown = 0;
        for (const auto& [sName, open] : openers)
            iShown += open("1") ? 1 : 0;
    }
    if (iShown != static_cast<int>(openers.size()))
        state.SkipWithError("a screen opened without its formation");
    state.counters["Screens"] = iShown;
}
BENCHMARK(StrategyScreensOpen)->Unit(benchmark::kMillisecond);

void StrategyScreensSuggest(benchmark::State& state) {
    Build200TeamsOnce();
    clsOffStrategyModel off;
    clsDefStrategyModel def;
    off.LoadOffensiveStrategy("1");
    def.LoadDefensiveStrategy("1");
    bool bSaved = true;
    for (auto _ : state) {
        // No saved mix: each Suggest generates and saves a new one.
        state.PauseTiming();
        modWeek::ClearSavedFormationMixes();
        state.ResumeTiming();
        off.Suggest();
        def.Suggest();
        bSaved = bSaved && modGlobals::g_SavedOffMix["1"].iSaved == 1 && modGlobals::g_SavedDefMix["1"].iSaved == 1;
    }
    if (!bSaved)
        state.SkipWithError("a Suggest saved no mix");
}
BENCHMARK(StrategyScreensSuggest)->Unit(benchmark::kMillisecond);

} // namespace
