// Saving and loading a whole league, and the save file alone, on the default
// league of 120 teams and on the largest of 200. The whole save and load are
// the game's own flows: the save file, the database copies, every sync and the
// turn-over of the save folder; a load reads the save back while a league of
// the same size is open; "grown75k" is the default league with the 75,000
// players of about thirty seasons in its list; "kept" is a league saved by a
// played run (the save folder named by SIDELINE_BENCH_SAVE, e.g. one the soak
// run kept), registered only when that is set, with the load's page check of
// its two databases alone ("CheckPages/kept"), the same check as the load in a
// fresh process makes it, keeping what it finds sound ("FreshLoadCheck/kept"),
// and the save after a week of the season played ("SaveAfterWeek/kept"), whose
// check of its copies compares them with what the save before found sound.
// PeakRSS is the process's peak resident memory while the benchmark ran, the
// open league included.
#include "support/BenchLeague.h"

#include "core/clsPlayer.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modGameFlowsPages.h"
#include "persistence/modSaveFolder.h"
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "season/modWeek.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace bench_support;

constexpr const char* kSaveFolder = "Bench League";

// One league at a time, kept between the benchmarks of its size.
struct Bench {
    BenchFolders folders;
    int iTeams = 0;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

// Players in the list of a league that has played about thirty seasons: its
// graduates stay there for the history, off every roster.
constexpr std::int32_t kGrownPlayers = 75'000;
constexpr int kGrown = -120; // the default league, grown

std::string g_sKeptFolder; // the kept league's folder while it is the open one

void UseLeague(int iTeams) {
    Bench& b = TheBench();
    g_sKeptFolder.clear();
    if (b.iTeams == iTeams)
        return;
    modGameFlows::g_sSaveFolder.clear();
    modGameFlows::g_sSaveFile.clear();
    LeagueSize size;
    size.iTeams = iTeams < 0 ? -iTeams : iTeams;
    BuildLeague(size);
    if (iTeams < 0) {
        const auto& players = *modGlobals::g_oPlayers;
        const std::int32_t lCurrent = players.Count();
        std::int32_t lId = 0;
        for (const auto& p : players)
            lId = std::max(lId, p->Id);
        for (std::int32_t i = 0; players.Count() < kGrownPlayers; ++i) {
            auto p = std::make_shared<clsPlayer>(*players.Item(1 + i % lCurrent));
            p->Id = ++lId;
            modGlobals::g_oPlayers->Add(p);
        }
    }
    b.iTeams = iTeams;
    if (modGameFlows::SaveGame() != 1)
        throw std::runtime_error("the bench league could not be saved: " + BenchFolders::LastMessage());
}

void ReportPeak(benchmark::State& state) {
    state.counters["PeakRSS"] = benchmark::Counter(PeakResidentBytes(), benchmark::Counter::kDefaults,
                                                   benchmark::Counter::OneK::kIs1024);
}

void SaveGame(benchmark::State& state, int iTeams) {
    UseLeague(iTeams);
    ResetPeakResident();
    for (auto _ : state)
        if (modGameFlows::SaveGame() != 1)
            state.SkipWithError(("the save failed: " + BenchFolders::LastMessage()).c_str());
    ReportPeak(state);
}

void LoadGame(benchmark::State& state, int iTeams) {
    UseLeague(iTeams);
    ResetPeakResident();
    for (auto _ : state)
        if (modGameFlows::LoadSave(kSaveFolder) != 1)
            state.SkipWithError(("the load failed: " + BenchFolders::LastMessage()).c_str());
    ReportPeak(state);
}

// The save file alone: the open league turned into its bytes.
void BuildSaveFile(benchmark::State& state, int iTeams) {
    UseLeague(iTeams);
    ResetPeakResident();
    std::size_t nBytes = 0;
    for (auto _ : state) {
        auto bytes = modBinary::BuildSaveFile();
        nBytes = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["FileBytes"] = benchmark::Counter(static_cast<double>(nBytes), benchmark::Counter::kDefaults,
                                                     benchmark::Counter::OneK::kIs1024);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(nBytes));
    ReportPeak(state);
}

// The save file alone: its bytes checked through, then made the open league in
// place of the one that was open (no files copied, nothing synced).
void ReadSaveFile(benchmark::State& state, int iTeams) {
    UseLeague(iTeams);
    const auto bytes = modBinary::BuildSaveFile();
    ResetPeakResident();
    for (auto _ : state) {
        state.PauseTiming(); // the copy of the bytes is the benchmark's, not the load's
        auto copy = bytes;
        state.ResumeTiming();
        const auto save =
            modBinary::CheckSaveFile(std::move(copy), "bench.sav", modDatabase::g_dbStats, modDatabase::g_dbSetup);
        modBinary::InstallGame(save);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    ReportPeak(state);
}

// The first of those two steps: the whole file checked where it lies.
void CheckSaveFile(benchmark::State& state, int iTeams) {
    UseLeague(iTeams);
    const auto bytes = modBinary::BuildSaveFile();
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = bytes;
        state.ResumeTiming();
        auto save = modBinary::CheckSaveFile(std::move(copy), "bench.sav", modDatabase::g_dbStats, modDatabase::g_dbSetup);
        benchmark::DoNotOptimize(save.Version());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

// A played league's save folder, copied into the saves folder and loaded once;
// then saved and loaded back as a coach would, with the league's own history.

void UseKeptLeague(const std::filesystem::path& kept) {
    Bench& b = TheBench();
    if (!g_sKeptFolder.empty())
        return;
    b.iTeams = 0;
    g_sKeptFolder = kept.filename().string();
    std::filesystem::copy(kept, modGameFlows::SavesFolder() / g_sKeptFolder, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    if (modGameFlows::LoadSave(g_sKeptFolder) != 1)
        throw std::runtime_error("the kept league could not be loaded: " + BenchFolders::LastMessage());
}

// One save and one load of it, by name for callgrind's --toggle-collect (the
// first load, which opens the league, is not one of them).
[[gnu::noinline]] std::int16_t SaveKeptOnce() { return modGameFlows::SaveGame(); }
[[gnu::noinline]] std::int16_t LoadKeptOnce() { return modGameFlows::LoadSave(g_sKeptFolder); }

void SaveKept(benchmark::State& state, std::filesystem::path kept) {
    UseKeptLeague(kept);
    ResetPeakResident();
    for (auto _ : state)
        if (SaveKeptOnce() != 1)
            state.SkipWithError(("the save failed: " + BenchFolders::LastMessage()).c_str());
    ReportPeak(state);
}

void LoadKept(benchmark::State& state, std::filesystem::path kept) {
    UseKeptLeague(kept);
    ResetPeakResident();
    for (auto _ : state)
        if (LoadKeptOnce() != 1)
            state.SkipWithError(("the load failed: " + BenchFolders::LastMessage()).c_str());
    ReportPeak(state);
}

// The load's page check of the kept league's two databases, as the load runs
// it on their copies. FileBytes is the size of both files, RecordBytes what
// their pages in use hold (the free pages cost the check next to nothing), and
// the rate is over the file bytes.
[[gnu::noinline]] void CheckKeptOnce(platform::Database& dbSetup, platform::Database& dbStats) {
    modGameFlows::CheckPages(dbSetup, "setup.dat");
    modGameFlows::CheckPages(dbStats, "stats.dat");
}

void CheckKeptPages(benchmark::State& state, std::filesystem::path kept) {
    UseKeptLeague(kept);
    const std::filesystem::path folder = modGameFlows::SavesFolder() / g_sKeptFolder;
    platform::Database dbSetup, dbStats;
    dbSetup.Open(folder / "setup.dat");
    dbStats.Open(folder / "stats.dat");
    double dFile = 0, dRecords = 0;
    for (platform::Database* p : {&dbSetup, &dbStats}) {
        const double dPage = static_cast<double>(p->QueryValue("PRAGMA page_size").AsLong());
        dFile += dPage * static_cast<double>(p->QueryValue("PRAGMA page_count").AsLong());
        dRecords += dPage * static_cast<double>(p->QueryValue("PRAGMA page_count").AsLong() -
                                                p->QueryValue("PRAGMA freelist_count").AsLong());
    }
    for (auto _ : state) {
        try {
            CheckKeptOnce(dbSetup, dbStats);
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the kept league's pages failed their check: ") + e.what()).c_str());
            break;
        }
    }
    state.counters["FileBytes"] = benchmark::Counter(dFile, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
    state.counters["RecordBytes"] =
        benchmark::Counter(dRecords, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(dFile));
}

// The load's page check of the kept league's two databases as a load in a
// fresh process makes it: nothing found sound before, everything it finds
// kept for the next check.
[[gnu::noinline]] void FreshLoadCheckOnce(platform::Database& dbSetup, platform::Database& dbStats,
                                          const std::filesystem::path& folder) {
    modGameFlows::ForgetSoundPages();
    for (auto [pDb, sFile] : {std::pair{&dbSetup, modSaveFolder::kSetup}, std::pair{&dbStats, modSaveFolder::kStats}}) {
        bool bDamaged = true;
        std::string sWords;
        const modGameFlows::SoundPagesKey key{folder, sFile};
        if (!modGameFlows::PagesSound(*pDb, (folder / sFile).string(), bDamaged, sWords, &key))
            throw std::runtime_error(std::string(sFile) + " failed its check: " + sWords);
    }
}

void FreshLoadCheck(benchmark::State& state, std::filesystem::path kept) {
    UseKeptLeague(kept);
    const std::filesystem::path folder = modGameFlows::SavesFolder() / g_sKeptFolder;
    platform::Database dbSetup, dbStats;
    dbSetup.Open(folder / "setup.dat");
    dbStats.Open(folder / "stats.dat");
    for (auto _ : state) {
        try {
            FreshLoadCheckOnce(dbSetup, dbStats, folder);
        } catch (const std::exception& e) {
            state.SkipWithError((std::string("the kept league's pages failed their check: ") + e.what()).c_str());
            break;
        }
        if (!modGameFlows::LastPageCheck().bWhole) {
            state.SkipWithError("the check was not the whole one of a fresh process");
            break;
        }
    }
    state.counters["pages"] = modGameFlows::LastPageCheck().nPages;
    modGameFlows::ForgetSoundPages(); // the folder's files are the saves' again
}

// One week of the open league, played as a season run plays it and the run
// stopped after it, as its stop button stops it (a week of Training Camp is
// advanced, a Season week played).
void PlayAWeek() {
    modWeek::SimSeasons(1, {}, [] { modSimEngine::g_iSimSeason = 0; });
}

// Its week is the benchmark's own, so that no build takes it for SaveKeptOnce.
[[gnu::noinline]] std::int16_t SaveAfterWeekOnce(std::int16_t iWeek) {
    benchmark::DoNotOptimize(iWeek);
    return modGameFlows::SaveGame();
}

// The kept league played into its season and saved there; then each
// iteration plays a week and saves (the save alone is timed). The counters
// give what the check of the staged stats.dat compared: its pages, those
// changed since the save before, and the tables SQLite checked again.
void SaveAfterWeek(benchmark::State& state, std::filesystem::path kept) {
    UseKeptLeague(kept);
    for (int i = 0; i < 12 && modGlobals::g_oConfig->GetStage() != "Season"; ++i)
        PlayAWeek();
    if (modGlobals::g_oConfig->GetStage() != "Season" || SaveKeptOnce() != 1) {
        state.SkipWithError(("the kept league did not reach its season: " + BenchFolders::LastMessage()).c_str());
        return;
    }
    ResetPeakResident();
    modGameFlows::PageCheckCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
        PlayAWeek();
        if (modGlobals::g_oConfig->iWeek != iWeek + 1) {
            state.SkipWithError(("the week was not played: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        state.ResumeTiming();
        if (SaveAfterWeekOnce(modGlobals::g_oConfig->iWeek) != 1) {
            state.SkipWithError(("the save failed: " + BenchFolders::LastMessage()).c_str());
            break;
        }
        counts = modGameFlows::LastPageCheck();
        if (counts.bWhole || counts.nPages == 0) {
            state.SkipWithError("the save's check did not compare its copy with the save before");
            break;
        }
    }
    state.counters["pages"] = counts.nPages;
    state.counters["changed"] = counts.nChanged;
    state.counters["tables"] = counts.nTablesChecked;
    ReportPeak(state);
}

// Every benchmark of one size runs before the next size, so each league is built once.
const bool kRegistered = [] {
    for (int iTeams : {120, 200, kGrown}) {
        for (auto [sName, fn] : {std::pair{"SaveGame", &SaveGame}, {"LoadGame", &LoadGame},
                                 {"BuildSaveFile", &BuildSaveFile}, {"ReadSaveFile", &ReadSaveFile},
                                 {"CheckSaveFile", &CheckSaveFile}})
            benchmark::RegisterBenchmark(
                (std::string(sName) + '/' + (iTeams == kGrown ? std::string("grown75k") : std::to_string(iTeams))).c_str(),
                fn, iTeams)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    if (const char* pKept = std::getenv("SIDELINE_BENCH_SAVE"); pKept && *pKept) {
        const std::filesystem::path kept = std::filesystem::absolute(pKept);
        benchmark::RegisterBenchmark("SaveGame/kept", &SaveKept, kept)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("LoadGame/kept", &LoadKept, kept)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("CheckPages/kept", &CheckKeptPages, kept)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("FreshLoadCheck/kept", &FreshLoadCheck, kept)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        // Last: it plays the kept league on. A season has 15 weeks to play.
        benchmark::RegisterBenchmark("SaveAfterWeek/kept", &SaveAfterWeek, kept)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    }
    return true;
}();

} // namespace
