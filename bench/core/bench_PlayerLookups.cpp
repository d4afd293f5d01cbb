// The database look-ups a player makes for his school, home state and injury,
// one look-up per iteration over the players of the default league in turn
// (the injured ones for the injury).
// "/Pass" runs the look-ups as a pass over many players does: inside one
// transaction of the setup database.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

struct Bench {
    BenchFolders folders;
    std::vector<std::shared_ptr<clsPlayer>> players, injured;
    Bench() {
        BuildLeague(LeagueSize{});
        players.assign(modGlobals::g_oPlayers->begin(), modGlobals::g_oPlayers->end());
        // Every fifth player came from a junior college; every seventh is hurt.
        for (const auto& p : players) {
            if (p->Id % 5 == 0)
                p->lJC = 1 + p->Id % 60;
            if (p->Id % 7 == 0) {
                p->Health = static_cast<std::int16_t>(1 + p->Id % 70);
                p->InjuryReport = 2;
                injured.push_back(p);
            }
        }
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

template <class Lookup>
void Run(benchmark::State& state, Lookup lookup, bool bInjured = false) {
    const auto& players = bInjured ? TheBench().injured : TheBench().players;
    std::optional<platform::Database::Transaction> pass;
    if (state.range(0) == 1)
        pass.emplace(modDatabase::g_dbSetup);
    std::size_t i = 0;
    for (auto _ : state) {
        const clsPlayer& p = *players[i];
        i = (i + 1) % players.size();
        auto s = lookup(p);
        benchmark::DoNotOptimize(s);
    }
    if (pass)
        pass->Commit();
    state.SetItemsProcessed(state.iterations());
}

void HighSchool(benchmark::State& state) { Run(state, [](const clsPlayer& p) { return p.GetHighSchool(); }); }
void HighSchoolState(benchmark::State& state) {
    Run(state, [](const clsPlayer& p) { return p.GetHighSchoolState(1); });
}
void JCState(benchmark::State& state) { Run(state, [](const clsPlayer& p) { return p.GetJCState(1); }); }
void HomeState(benchmark::State& state) { Run(state, [](const clsPlayer& p) { return p.GetState(); }); }
void Injury(benchmark::State& state) { Run(state, [](const clsPlayer& p) { return p.GetInjury(); }, true); }

void Variants(benchmark::internal::Benchmark* b) {
    b->ArgName("Pass")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(HighSchool)->Apply(Variants);
BENCHMARK(HighSchoolState)->Apply(Variants);
BENCHMARK(JCState)->Apply(Variants);
BENCHMARK(HomeState)->Apply(Variants);
BENCHMARK(Injury)->Apply(Variants);

} // namespace
