// Simulating the league: one quick week of the regular season with every write
// (the games, their logs and statistics, the week's upkeep), one game alone
// (the engine with the game's own storing around it), and that game's snaps
// alone (the coin toss through overtime, with no log file and nothing stored;
// the set-up before them and the clean-up after them are not timed). The league is the
// benchmark league from a fixed seed, of 120 teams and of 200; the computer
// sets every team's lineup and plan, the user's too, so that an injury in one
// iteration cannot leave a gap that refuses the next. Each iteration plays the
// same week again: the calendar is set back before it, and an iteration whose
// week does not move on, or plays fewer games than scheduled, fails the run.
#include "support/BenchLeague.h"

#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "season/clsSchedule.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

constexpr std::int16_t kWeek = 3;

void PrepareLeague(int iTeams) {
    static BenchFolders folders;
    static int iBuilt = 0;
    if (iBuilt != iTeams) {
        LeagueSize size;
        size.iTeams = iTeams;
        BuildLeague(size);
        iBuilt = iTeams;
    }
    auto& cfg = *modGlobals::g_oConfig;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        modGlobals::g_oOptions->SetHumanRosterAI(0, pTeam->Id);
        modGlobals::g_oOptions->SetHumanGameplanAI(0, pTeam->Id);
    }
    cfg.iWeek = kWeek;
    modSimEngine::g_iNoProgress = 1;
}

void SimWeek(benchmark::State& state) {
    PrepareLeague(static_cast<int>(state.range(0)));
    ResetPeakResident();
    platform::Randomize(7);
    auto& cfg = *modGlobals::g_oConfig;
    const long lGames = modGlobals::g_oWeekSchedule[kWeek].Count();
    for (auto _ : state) {
        state.PauseTiming();
        cfg.iWeek = kWeek;
        const long lBefore = BenchFolders::GamesPlayed();
        state.ResumeTiming();
        modSimEngine::SimWeek();
        state.PauseTiming();
        const long lPlayed = BenchFolders::GamesPlayed() - lBefore;
        if (cfg.iWeek != kWeek + 1 || lPlayed < lGames || !modSimEngine::g_asFailedGames.empty()) {
            state.SkipWithError(("week " + std::to_string(kWeek) + " played " + std::to_string(lPlayed) + " of " +
                                 std::to_string(lGames) + " games and left the calendar at week " +
                                 std::to_string(cfg.iWeek) + ": " + BenchFolders::LastMessage())
                                    .c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(lGames);
    state.counters["peak_MB"] = PeakResidentBytes() / (1024.0 * 1024.0);
}

// The week's first game, in the benchmark league from the seed; none skips the run.
std::shared_ptr<clsSchedule> FirstGame(benchmark::State& state, std::uint64_t lSeed) {
    PrepareLeague(kTemplateTeams);
    platform::Randomize(lSeed);
    auto pGame = modGlobals::g_oWeekSchedule[kWeek].Item(1);
    if (!pGame)
        state.SkipWithError("the week has no game");
    return pGame;
}

// A fresh game state for the game, as the week gives each of its games.
void NewGameInfo(const clsSchedule& oGame) {
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modSimProbabilities::InitPlayMatchupTable();
    modGlobals::g_oGameInfo->GameId = oGame.GameId;
}

// What a game changes of its players (its injuries, and the game-day form
// each set-up adds to, which a week's upkeep sets afresh), put back after
// each iteration so that the same game can be played a thousand times over.
struct PlayerMarks {
    std::shared_ptr<clsPlayer> p;
    std::int16_t iReport, iHealth;
    double dTime, dGameScore;
};

std::vector<PlayerMarks> TakePlayerMarks(std::initializer_list<std::int16_t> aiTeams) {
    std::vector<PlayerMarks> v;
    for (const std::int16_t iTeam : aiTeams)
        for (const auto& pEntry : *modGlobals::g_oTeams->ItemById(iTeam)->RosterPlayer())
            if (auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId))
                v.push_back({p, p->InjuryReport, p->Health, p->TimeInjured, p->dGameScore});
    return v;
}

void PutBack(const std::vector<PlayerMarks>& aMarks) {
    for (const auto& m : aMarks) {
        m.p->InjuryReport = m.iReport;
        m.p->Health = m.iHealth;
        m.p->TimeInjured = m.dTime;
        m.p->dGameScore = m.dGameScore;
    }
}

// What a counted game adds to its two teams' season, put back after each
// iteration: a thousand games' totals outgrow what a season's can hold.
struct TeamMarks {
    std::shared_ptr<clsTeam> p;
    std::int32_t lAttendance;
    std::int16_t iHomeGames;
    clsTeamStanding oStanding;
    clsTeamStats oStats, oOppStats;
};

std::vector<TeamMarks> TakeTeamMarks(std::initializer_list<std::int16_t> aiTeams) {
    std::vector<TeamMarks> v;
    for (const std::int16_t iTeam : aiTeams) {
        const auto p = modGlobals::g_oTeams->ItemById(iTeam);
        v.push_back({p, p->lAttendance, p->iHomeGames, *p->TeamStanding(), *p->TeamStats(), *p->OppTeamStats()});
    }
    return v;
}

void PutBack(const std::vector<TeamMarks>& aMarks) {
    for (const auto& m : aMarks) {
        m.p->lAttendance = m.lAttendance;
        m.p->iHomeGames = m.iHomeGames;
        *m.p->TeamStanding() = m.oStanding;
        *m.p->TeamStats() = m.oStats;
        *m.p->OppTeamStats() = m.oOppStats;
    }
}

void SimGame(benchmark::State& state) {
    const auto pGame = FirstGame(state, 11);
    if (!pGame)
        return;
    modSimEngine::g_asFailedGames.clear();
    // Each iteration's week rows are taken out again before the next, as a
    // week holds one row of each player: played a thousand times over, the
    // same game would store into a week table, and an index, a thousand
    // times its size.
    auto& db = modDatabase::g_dbStats;
    const std::string sWeekTable = modSimEngine::NumberedTable("Week", kWeek, "Stats");
    const long long llRowsBefore = db.TableExists(sWeekTable)
                                       ? db.QueryValue("SELECT IFNULL(MAX(rowid), 0) FROM " + sWeekTable).AsLong()
                                       : 0;
    // The players' injuries and the teams' season are put back too: the same
    // game each time, not one of ever more injured teams (and a league left
    // as it was found).
    const auto aMarks = TakePlayerMarks({pGame->HomeId, pGame->AwayId});
    const auto aTeams = TakeTeamMarks({pGame->HomeId, pGame->AwayId});
    long long llStored = 0;
    for (auto _ : state) {
        NewGameInfo(*pGame);
        modSimEngine::SimGame(pGame->HomeId, pGame->AwayId, 1, 0);
        state.PauseTiming();
        llStored += db.Execute("DELETE FROM " + sWeekTable + " WHERE rowid > ?", {llRowsBefore});
        PutBack(aMarks);
        PutBack(aTeams);
        state.ResumeTiming();
    }
    if (!modSimEngine::g_asFailedGames.empty())
        state.SkipWithError(("the game failed: " + modSimEngine::g_asFailedGames.front()).c_str());
    else if (llStored < static_cast<long long>(state.iterations()))
        state.SkipWithError("the game stored no week rows");
    else
        state.counters["week_rows"] = static_cast<double>(llStored) / static_cast<double>(state.iterations());
}

void Snaps(benchmark::State& state) {
    const auto pGame = FirstGame(state, 13);
    if (!pGame)
        return;
    const auto aMarks = TakePlayerMarks({pGame->HomeId, pGame->AwayId});
    long lActions = 0, lGames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewGameInfo(*pGame);
        std::optional<modSimEngine::SnapsOnlyGame> oGame;
        try {
            oGame.emplace(pGame->HomeId, pGame->AwayId);
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the game could not be set up: ") + e.what()).c_str());
            break;
        }
        state.ResumeTiming();
        const int iActions = oGame->Play();
        state.PauseTiming();
        const auto& g = *modGlobals::g_oGameInfo;
        const long lPlays = modSimEngine::g_oHomeStats.GetTotalPlays() + modSimEngine::g_oAwayStats.GetTotalPlays();
        if (iActions < 100 || lPlays < 100 || g.iQuarter < 4) {
            state.SkipWithError(("the game ran " + std::to_string(iActions) + " actions and " +
                                 std::to_string(lPlays) + " plays to quarter " + std::to_string(g.iQuarter))
                                    .c_str());
            break;
        }
        lActions += iActions;
        ++lGames;
        oGame.reset();
        PutBack(aMarks);
        state.ResumeTiming();
    }
    if (lGames > 0)
        state.counters["actions"] = static_cast<double>(lActions) / static_cast<double>(lGames);
}

} // namespace

BENCHMARK(SimWeek)->Arg(kTemplateTeams)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SimGame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Snaps)->Unit(benchmark::kMillisecond)->MinTime(1.0);
