// The statistics archives and the passer-rating leaders over ten seasons of the
// default league: every player's season line in each of the ten season tables,
// drawn once from a fixed seed, the views rebuilt over them. SeasonArchive and
// CareerArchive build, run and read whole the league-wide "Defense" archive on
// its default column, as the leaders screen opens it; PasserRatingLeaders lists
// the current season's passers by rating.
#include "support/BenchLeague.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Database.h"
#include "platform/Random.h"
#include "stats/modDBStats.h"
#include "stats/modStatSupport.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kSeasons = 10;

int Draw(int iMost) { return static_cast<int>(platform::Rnd() * (iMost + 1)); }

// A season line as play leaves it: games for everybody, and the counts of the
// player's side of the ball for about half of them.
void WriteSeasons() {
    auto& cfg = *modGlobals::g_oConfig;
    auto& db = modDatabase::g_dbStats;
    cfg.iCareerStart = static_cast<std::int16_t>(cfg.iYear - (kSeasons - 1));
    platform::Randomize(20261217);
    platform::Database::Transaction tx(db);
    for (int iYear = cfg.iCareerStart; iYear <= cfg.iYear; ++iYear) {
        const std::string sTable = "PlayerStats" + std::to_string(iYear);
        if (!db.TableExists(sTable))
            modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(iYear));
        const std::string sSql =
            "INSERT OR REPLACE INTO " + sTable +
            " (PlayerId, TeamId, FirstName, LastName, pos, Games, GameStarted, QBAttempts, QBCompletions, "
            "QBYardsPassing, QBPassingTDs, QBPassingInts, RBRushes, RBRushingYards, WRAttempts, WRCatches, "
            "WRYardsReceiving, OLRunBlocks, OLPancakes, DefSoloTackles, DefAstTackles, DefSacks, DefStuffs, "
            "DefPassDefenses, DefInts) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?)";
        for (const auto& p : *modGlobals::g_oPlayers) {
            const bool bPlays = platform::Rnd() < 0.5;
            const bool bPasser = p->pos == 1 && bPlays;
            const bool bRunner = (p->pos == 2 || p->pos == 3) && bPlays;
            const bool bReceiver = (p->pos == 4 || p->pos == 5) && bPlays;
            const bool bLine = p->pos >= 6 && p->pos <= 10 && bPlays;
            const bool bDefense = p->pos >= 11 && p->pos <= 16 && bPlays;
            const int iAttempts = bPasser ? 50 + Draw(350) : 0;
            const int iCatches = bReceiver ? Draw(70) : 0;
            db.Execute(sSql, std::vector<platform::DbValue>{
                                 static_cast<long long>(p->Id), p->Team, static_cast<long long>(p->lFirstName),
                                 static_cast<long long>(p->lLastName), p->pos, 12, bPlays ? Draw(12) : 0, iAttempts,
                                 iAttempts * (50 + Draw(20)) / 100, iAttempts * (5 + Draw(5)), Draw(iAttempts / 12),
                                 Draw(iAttempts / 25), bRunner ? 20 + Draw(250) : 0, bRunner ? Draw(1500) : 0,
                                 iCatches + (bReceiver ? Draw(30) : 0), iCatches, iCatches * (8 + Draw(10)),
                                 bLine ? Draw(60) : 0, bLine ? Draw(30) : 0, bDefense ? Draw(80) : 0,
                                 bDefense ? Draw(40) : 0, bDefense ? Draw(10) : 0, bDefense ? Draw(15) : 0,
                                 bDefense ? Draw(12) : 0, bDefense ? Draw(5) : 0});
        }
    }
    tx.Commit();
    modDBStats::RebuildStatQueries();
}

void Prepare() {
    static BenchFolders folders;
    static bool bBuilt = false;
    if (!bBuilt) {
        BuildLeague(LeagueSize{});
        modGlobals::g_oConfig->SetStage("Season");
        WriteSeasons();
        bBuilt = true;
    }
}

void RunArchive(benchmark::State& state, bool bCareer) {
    Prepare();
    const std::int16_t iColumn = modStatSupport::DefaultArchiveColumn(modStatSupport::LeaderCategoryIndex("Defense"));
    std::size_t nRows = 0;
    for (auto _ : state) {
        // Defense has no qualifiers: the builder turns the switch off.
        std::int16_t iQualify = 1;
        const auto q = bCareer ? modStatSupport::GetCareerArchiveSQL(iColumn, "Defense", iQualify, 1, 0)
                               : modStatSupport::GetSeasonArchiveSQL(iColumn, "Defense", iQualify, 1, 0, 5, 0);
        const auto rows = modDatabase::g_dbStats.Query(q.sSql, q.aParams);
        nRows = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    if (nRows == 0)
        state.SkipWithError("the archive listed nobody");
    state.counters["Rows"] = static_cast<double>(nRows);
}

void SeasonArchive(benchmark::State& state) { RunArchive(state, false); }
void CareerArchive(benchmark::State& state) { RunArchive(state, true); }

void PasserRatingLeaders(benchmark::State& state) {
    Prepare();
    std::int16_t iCount = 0;
    for (auto _ : state) {
        std::vector<std::int32_t> alIds;
        std::int16_t iLimit = 0;
        modStatSupport::GetStatLeaders(14, "Passing", 0, alIds, iCount, 1, 0, 0, iLimit);
        benchmark::DoNotOptimize(alIds.data());
    }
    if (iCount == 0)
        state.SkipWithError("no passer was listed");
    state.counters["Passers"] = iCount;
}

} // namespace

BENCHMARK(SeasonArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(CareerArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(PasserRatingLeaders)->Unit(benchmark::kMillisecond);
