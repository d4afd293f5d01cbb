// The recruiting board's list of a full pool: 4000 recruits ranked nationally
// in a league of 200 teams, each recruit with ten schools, narrowed to one
// interest level the user's service sees and sorted by "Interest", as the
// board builds it when it opens. One iteration is one opening's list.
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/BenchLeague.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitBoardModel.h"
#include "recruiting/clsRecruitList.h"
#include "staff/clsRecruitService.h"
#include "staff/clsRecruitServiceList.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTeams = 200, kRecruits = 4000;

void BuildPool() {
    modGlobals::ResetGameData(0);
    auto& c = *modGlobals::g_oConfig;
    c.SetStage("Offseason");
    c.iWeek = 8;
    c.iTeamSelected = 1;
    static const char* const kStates[] = {"GA", "OH", "TX", "CA", "NY", "FL", "PA", "MI"};
    auto service = std::make_shared<clsRecruitService>();
    service->Id = 1;
    service->iRank = 2;
    modGlobals::g_oRecruitServices->Add(service);
    for (int t = 1; t <= kTeams; ++t) {
        auto p = std::make_shared<clsTeam>();
        p->Id = static_cast<std::int16_t>(t);
        p->SetState(kStates[t % 8]);
        p->SetTeamName("Team " + std::to_string(t));
        p->ScoutService = 1;
        p->CurRecBudget = 50000;
        modGlobals::g_oTeams->Add(p);
    }
    for (int i = 1; i <= kRecruits; ++i) {
        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = i;
        pPlayer->pos = static_cast<std::int16_t>(1 + i % 17);
        pPlayer->Team = -1;
        pPlayer->iYear = 1;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto r = std::make_shared<clsRecruit>();
        r->Id = i;
        r->iPos = pPlayer->pos;
        r->iYear = 1;
        r->iDMRank = static_cast<std::int16_t>(i);
        r->iState = modRecruitScouting::GetStateIndex(kStates[(i * 7) % 8]);
        for (std::int16_t k = 1; k <= 5; ++k) r->SetStars(k, 1 + i % 5);
        // Ten schools, the user's among them for every third recruit.
        for (std::int16_t k = 1; k <= 10; ++k) {
            const int iTeam = (i * 13 + k * 17) % kTeams + 1;
            r->SetSchoolList(k, static_cast<std::int16_t>(i % 3 == 0 && k == 1 + i % 10 ? 1 : iTeam));
            r->SetInterestList(k, k);
        }
        modGlobals::g_oRecruits->Add(r);
        modGlobals::g_oRecruits->SetDMSRank(static_cast<std::int16_t>(i), i);
    }
}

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
