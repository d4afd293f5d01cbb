// The game plan screens' models on the 200-team bench league.
//
// GameplanScreensOpen: what opening the offensive and the defensive game plan
// screen computes for one team: the results panel, the plan list and the grid
// of the active plan, every column summed; and the two playbook screens on
// their largest type (the most plays to list, fit and total). Target: under 2 ms.
// GameplanScreensSave: a save with all three situation bands at "No
// preference", the twelve columns written into all 36 situations of downs 1
// to 3 and the plan list refilled. Target: under 1 ms.
#include "core/modGlobals.h"
#include "playbook/clsGameplanModel.h"
#include "playbook/clsPlaybookModel.h"
#include "playbook/modGameplan.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::int16_t kTeam = 1;

using bench_support::Build200TeamsOnce;

// The type of a playbook with the most plays, by the selector's text.
std::string LargestType(bool bOffense) {
    clsPlaybookModel m(bOffense);
    m.LoadPlaybook(std::to_string(kTeam));
    std::string sLargest;
    std::int16_t iMost = -1;
    for (const std::string& sType : m.TypeNames()) {
        m.ChooseType(sType);
        if (m.PlayCount() > iMost) {
            iMost = m.PlayCount();
            sLargest = sType;
        }
    }
    return sLargest;
}

void GameplanScreensOpen(benchmark::State& state) {
    Build200TeamsOnce();
    clsGameplanModel off(true), def(false);
    clsPlaybookModel offBook(true), defBook(false);
    const std::string sOffType = LargestType(true), sDefType = LargestType(false);
    for (auto _ : state) {
        off.Load(kTeam);
        def.Load(kTeam);
        benchmark::DoNotOptimize(off.Total(12));
        benchmark::DoNotOptimize(def.Total(12));
        offBook.LoadPlaybook(std::to_string(kTeam));
        offBook.ChooseType(sOffType);
        defBook.LoadPlaybook(std::to_string(kTeam));
        defBook.ChooseType(sDefType);
        benchmark::DoNotOptimize(offBook.Total() + defBook.Total());
    }
    if (off.ShownPlan() == 0 || def.ShownPlan() == 0 || off.Total(1).empty() || def.Total(1).empty())
        state.SkipWithError("no plan was shown");
    if (offBook.PlayCount() == 0 || defBook.PlayCount() == 0)
        state.SkipWithError("a playbook listed no play");
    state.counters["Plays"] = static_cast<double>(offBook.PlayCount() + defBook.PlayCount());
    state.counters["Plans"] = static_cast<double>(off.Plans().size() + def.Plans().size());
}
BENCHMARK(GameplanScreensOpen)->Unit(benchmark::kMicrosecond);

void GameplanScreensSave(benchmark::State& state) {
    Build200TeamsOnce();
    clsGameplanModel m(true);
    m.Load(kTeam);
    for (int b = clsGameplanModel::kField; b <= clsGameplanModel::kTime; ++b)
        m.SelectSituation(b, static_cast<int>(m.SituationItems(b).size()) - 1);
    const char* const kColumn[5] = {"40", "20", "20", "10", "10"};
    bool bSaved = true;
    for (auto _ : state) {
        for (int c = 1; c <= clsGameplanModel::kColumns; ++c)
            for (int r = 1; r <= 5; ++r) m.SetCell(r, c, kColumn[r - 1]);
        bSaved = m.Save() && bSaved;
    }
    const auto pPlan = modGameplan::OffGameplans(kTeam)->ItemById(m.ShownPlan());
    if (!bSaved || !pPlan || pPlan->GetOffGameplanLP(3, 1, 3, 4, 3) != 10 || pPlan->GetOffGameplanIR(1, 4, 1, 1, 1) != 40)
        state.SkipWithError("the save did not write all 36 situations");
    state.counters["Situations"] = 36;
}
BENCHMARK(GameplanScreensSave)->Unit(benchmark::kMicrosecond);

} // namespace
