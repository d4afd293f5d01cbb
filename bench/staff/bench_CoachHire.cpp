// The hiring screen's sort (CoachHireSort): every free offensive coordinator
// of a league of 200 teams ordered by a column of the "Stats" view, which
// reads last season's coordinator and team histories, and the grid's first
// page filled. Two free coaches a team and job wait on the market, each with
// last season's row.
#include "support/BenchLeague.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "staff/clsCoachHireModel.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace bench_support;

constexpr int kTeams = 200;
constexpr int kFreePerTeam = 2;

void BuildMarket() {
    BuildLeague(LeagueSize{kTeams, 85, 2000});
    auto& config = *modGlobals::g_oConfig;
    const std::int16_t iLastSeason = static_cast<std::int16_t>(config.iYearStart - 1);
    auto& db = modDatabase::g_dbStats;
    platform::Database::Transaction transaction(db);
    std::int32_t lId = 5000000;
    for (const auto& t : *modGlobals::g_oTeams) {
        db.Execute("Insert into TeamHistory (TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, "
                   "OffenseYards, OffenseRank, DefenseYards, DefenseRank) values (?, ?, ?, 4, 5, 3, ?, ?, ?, ?)",
                   {t->Id, iLastSeason, t->Id % 9, 300.0 + t->Id, t->Id, 350.0 - t->Id % 50, t->Id});
        for (int k = 0; k < kFreePerTeam; ++k)
            for (std::int16_t iJob = 1; iJob <= 3; ++iJob) {
                auto c = std::make_shared<clsCoach>();
                c->Id = lId++;
                c->iJob = iJob;
                c->SalaryReq = 150000 + (c->Id % 40) * 12500;
                c->iBirthYear = static_cast<std::int16_t>(config.iYear - 30 - c->Id % 35);
                c->lFirstName = c->Id % 200 + 1;
                c->lLastName = c->Id % 500 + 1;
                modGlobals::g_oCoaches->Add(c);
                const char* sTable = iJob == 1 ? "OffCoord" : iJob == 2 ? "DefCoord" : "STCoach";
                db.Execute(std::string("Insert into ") + sTable + " (CoachId, TeamId, Season) values (?, ?, ?)",
                           {c->Id, t->Id, iLastSeason});
            }
    }
    transaction.Commit();
}

void CoachHireSort(benchmark::State& state) {
    BenchFolders folders;
    BuildMarket();
    clsCoachHireModel model;
    model.LoadCoachScreen();
    model.ChooseType("Stats");
    for (auto _ : state)
        model.SortData(5);
    if (model.Count() < kTeams * kFreePerTeam || model.GridRow(clsCoachHireModel::kRows).asCell[4].empty())
        state.SkipWithError("the market's coordinators were not listed with their seasons");
    state.counters["Coaches"] = static_cast<double>(model.Count());
}

BENCHMARK(CoachHireSort)->Unit(benchmark::kMillisecond);

} // namespace
