// The recruit view's list of a full pool: 4000 recruits of a 200-team league
// walked in national order through its filters, sorted by "Interest" as the
// user's service shows it, and its first page of 34 rows filled. One
// iteration is one opening of the screen and one header click.
#include "RecruitPool.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruitViewModel.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

namespace {

void RecruitViewList(benchmark::State& state) {
    bench_support::BenchFolders folders;
    // The rows read each recruit's school.
    modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
    modDatabase::g_dbSetup.ExecuteScript(
        "CREATE TABLE HighSchool (ID INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT, Prestige INTEGER);"
        "CREATE TABLE JuniorCollege (ID INTEGER PRIMARY KEY, JuniorCollege TEXT, State TEXT, Prestige INTEGER);");
    bench_recruit_pool::BuildPool();
    modGlobals::g_iReady = 1;
    std::int16_t iListed = 0;
    bool bSorted = true, bFilled = true;
    for (auto _ : state) {
        clsRecruitViewModel view;
        view.Load();
        view.Sort("Interest");
        iListed = view.Count();
        bSorted = bSorted && view.SortColumn() == "SeasonInterest";
        bFilled = bFilled && view.GridRow(clsRecruitViewModel::kRows).bFilled;
        benchmark::DoNotOptimize(view.GridRow(1).lId);
    }
    if (iListed != 4000 || !bSorted || !bFilled) state.SkipWithError("the recruit view did not list and sort the class");
    state.counters["listed"] = iListed;
    modGlobals::ResetGameData(0);
    modDatabase::g_dbSetup.Close();
}

} // namespace

BENCHMARK(RecruitViewList)->Unit(benchmark::kMillisecond);
