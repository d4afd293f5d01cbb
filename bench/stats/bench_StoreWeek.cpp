// Storing a week of player statistics: the 60 games of a 120-team league, each
// game's lines (every dressed player of both rosters, about half of them with
// a part in the game) carried into the season and weekly tables in the game's
// own transaction, as the game flow stores them after every game.
#include "support/BenchLeague.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Database.h"
#include "stats/modUpdateStats.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace bench_support;

void FillLines(const clsTeam& oTeam, const clsTeam& oOpp, bool bHome) {
    int n = 0;
    for (const auto& e : *oTeam.RosterPlayer()) {
        auto p = std::make_shared<clsGameStats>();
        p->GameId = e->lId;
        p->TeamId = oTeam.Id;
        p->OppId = oOpp.Id;
        p->iHome = bHome ? 1 : 0;
        if (n++ % 2 == 0) {
            p->iStart = n < 44 ? 1 : 0;
            p->iRBRushes = 3;
            p->iRBRushingYards = 14;
            p->iRBLongestRun = 8;
            p->iDefSoloTackles = 2;
            p->dScore = 3.5;
        }
        modSimEngine::g_oGameStats.Add(p);
    }
}

void StoreWeek(benchmark::State& state) {
    static BenchFolders folders;
    static bool bBuilt = false;
    if (!bBuilt) {
        BuildLeague(LeagueSize{});
        bBuilt = true;
    }
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 5;
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    auto& db = modDatabase::g_dbStats;
    const auto& teams = *modGlobals::g_oTeams;
    for (auto _ : state) {
        state.PauseTiming();
        db.Execute("DELETE FROM Week5Stats");
        state.ResumeTiming();
        for (long i = 1; i + 1 <= teams.Count(); i += 2) {
            state.PauseTiming();
            modSimEngine::NewDriverState();
            modSimEngine::g_oHomeTeam = teams.Item(i);
            modSimEngine::g_oAwayTeam = teams.Item(i + 1);
            modGlobals::g_oGameInfo->GameId = static_cast<std::int32_t>(500 + i);
            FillLines(*modSimEngine::g_oHomeTeam, *modSimEngine::g_oAwayTeam, true);
            FillLines(*modSimEngine::g_oAwayTeam, *modSimEngine::g_oHomeTeam, false);
            state.ResumeTiming();
            platform::Database::Transaction oGame(db);
            modUpdateStats::SavePlayerStats();
            oGame.Commit();
        }
    }
}

} // namespace

BENCHMARK(StoreWeek)->Unit(benchmark::kMillisecond)->Iterations(3);
