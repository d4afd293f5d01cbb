// The recruiting board's list of a full pool: 4000 recruits ranked nationally
// in a league of 200 teams, each recruit with ten schools, narrowed to one
// interest level the user's service sees and sorted by "Interest", as the
// board builds it when it opens. One iteration is one opening's list.
#include "RecruitPool.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "support/BenchLeague.h"

#include <benchmark/benchmark.h>

namespace {

using bench_recruit_pool::BuildPool;

void RecruitBoardList(benchmark::State& state) {
    bench_support::BenchFolders folders;
    // The panel reads the selected recruit's school.
    modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
    modDatabase::g_dbSetup.ExecuteScript(
        "CREATE TABLE HighSchool (ID INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT);"
        "CREATE TABLE JuniorCollege (ID INTEGER PRIMARY KEY, JuniorCollege TEXT, State TEXT);");
    BuildPool();
    modGlobals::g_aiRecruitBoard.fill(0);
    modGlobals::g_asRecruitBoard.fill("");
    modGlobals::g_aiRecruitBoard[clsRecruitBoardModel::SlotInterest] = 7;
    modGlobals::g_aiRecruitBoard[clsRecruitBoardModel::SlotShowCommitted] = 1;
    clsRecruitBoardModel board;
    board.Load();
    for (auto _ : state) {
        board.LoadRecruitPlayer();
        benchmark::DoNotOptimize(board.Count());
    }
    if (board.Count() == 0 || board.SortColumn() != "Interest")
        state.SkipWithError("the board listed nobody");
    state.counters["listed"] = board.Count();
    modGlobals::g_aiRecruitBoard.fill(0);
    modGlobals::g_asRecruitBoard.fill("");
    modGlobals::ResetGameData(0);
    modDatabase::g_dbSetup.Close();
}

} // namespace

BENCHMARK(RecruitBoardList)->Unit(benchmark::kMillisecond);
