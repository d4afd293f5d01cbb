#include "support/TestLeague.h"

#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modMultiplayer.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/Random.h"


#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// One league as created: its two databases and its save file.
struct CachedLeague {
    fs::path folder;
    fs::path Setup() const { return folder / "setup.dat"; }
    fs::path Stats() const { return folder / "stats.dat"; }
    fs::path Save() const { return folder / "league.sav"; }
};

// The leagues live beside the build's program folder, one folder per test
// executable build and kind, so that every test process of one executable
// (ctest starts one per test) shares one creation. A new build of the
// executable makes its own and removes those of older builds.
fs::path CacheRoot() { return TempFolders::AssetSource().parent_path() / "test-leagues"; }

std::string ExecutableName() { return fs::read_symlink("/proc/self/exe").filename().string(); }

std::string ExecutableKey() {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const auto stamp = fs::last_write_time(exe).time_since_epoch().count();
    return exe.filename().string() + "-" + std::to_string(fs::file_size(exe)) + "-" + std::to_string(stamp);
}

// A cached file written whole or not at all: a full disk must not leave a
// league that every later test process takes for complete.
void WriteWhole(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("the test league's file " + file.string() + " could not be written");
}

// Creates one league from the shipped templates into the folder.
void CreateInto(eLeague eWhich, const fs::path& folder) {
    // The build sees no test's host: it shows nothing and asks nothing.
    platform::IHost* pHost = &platform::Host();
    platform::SetHost(nullptr);
    {
        BuiltProgramFolder folders;
        OpenTemplateCopies(eWhich);
        CreateLeagueHere();
        const auto bytes = modBinary::BuildSaveFile();
        WriteWhole(folder / "league.sav", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        fs::copy_file(modDatabase::SetupDatabasePath(), folder / "setup.dat");
        fs::copy_file(modDatabase::StatsDatabasePath(), folder / "stats.dat");
        modGlobals::ResetGameData(0);
    }
    platform::SetHost(pHost);
}

class LeagueCache {
public:
    const CachedLeague& Get(eLeague eWhich) {
        auto it = m_leagues.find(eWhich);
        if (it == m_leagues.end())
            it = m_leagues.emplace(eWhich, Load(eWhich)).first;
        return it->second;
    }

private:
    static CachedLeague Load(eLeague eWhich) {
        const std::string sKind = eWhich == eLeague::Default ? "default" : "small";
        CachedLeague league{CacheRoot() / (ExecutableKey() + "-" + sKind)};
        if (!fs::is_regular_file(league.folder / "complete")) {
            fs::create_directories(CacheRoot());
            // Made whole beside its place and then renamed into it: a process
            // that finds the folder finds it complete.
            const fs::path building = CacheRoot() / (".building-" + std::to_string(::getpid()) + "-" + sKind);
            fs::remove_all(building);
            fs::create_directories(building);
            CreateInto(eWhich, building);
            WriteWhole(building / "complete", "1");
            std::error_code ec;
            fs::rename(building, league.folder, ec);
            if (ec)
                fs::remove_all(building, ec); // another process put its own there first
            RemoveOlderBuilds(league.folder.filename().string(), sKind);
        }
        return league;
    }

    static void RemoveOlderBuilds(const std::string& sCurrent, const std::string& sKind) {
        std::error_code ec;
        const std::string sPrefix = ExecutableName() + "-";
        for (const auto& e : fs::directory_iterator(CacheRoot(), ec)) {
            const std::string sName = e.path().filename().string();
            if (sName != sCurrent && sName.rfind(sPrefix, 0) == 0 &&
                sName.size() > sKind.size() && sName.compare(sName.size() - sKind.size(), sKind.size(), sKind) == 0)
                fs::remove_all(e.path(), ec);
        }
    }

    std::map<eLeague, CachedLeague> m_leagues;
};

LeagueCache& Cache() {
    static LeagueCache cache;
    return cache;
}

} // namespace

modLeagueSetup::NewLeagueSettings TestLeagueSettings() {
    modLeagueSetup::NewLeagueSettings s;
    s.sLeagueName = "Test League";
    s.sLeagueAbbr = "TL";
    s.sSaveName = "TestLeague";
    s.iUserTeam = 1;
    s.iAlmaMater = 1;
    return s;
}

void OpenTemplateCopies(eLeague eWhich) {
    platform::EnsureUserFolders();
    fs::copy_file(TempFolders::AssetSource() / "psetup.dat", modDatabase::SetupDatabasePath());
    fs::copy_file(TempFolders::AssetSource() / "pstats.dat", modDatabase::StatsDatabasePath());
    modGlobals::ResetGameData(0);
    modMultiplayer::ImportsSaved(); // no earlier test's import is put back by this one's loads
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    if (eWhich == eLeague::Small)
        MakeSmallTemplate(modDatabase::g_dbStats);
}

void CreateLeagueHere(std::uint64_t seed) {
    modLeagueSetup::CountPlayerPhotos();
    const auto settings = TestLeagueSettings();
    modLeagueSetup::ApplyNewLeagueSettings(settings);
    modGlobals::g_oConfig->SetStage("Training Camp");
    modGlobals::g_oConfig->iWeek = 1;
    modGlobals::g_oConfig->SetSkin("Default");
    modLeagueSetup::LoadConferences();
    platform::Randomize(seed);
    modLeagueSetup::CreateNewLeague();
    modLeagueSetup::SetUserHeadCoach(settings);
}

SmallTemplateProgramFolder::SmallTemplateProgramFolder() {
    const fs::path source = AssetSource();
    for (const auto& e : fs::directory_iterator(source))
        if (e.is_directory())
            fs::create_directory_symlink(e.path(), ProgramFolder() / e.path().filename());
    fs::copy_file(source / "psetup.dat", ProgramFolder() / "psetup.dat");
    fs::copy_file(source / "pstats.dat", ProgramFolder() / "pstats.dat");
    platform::Database db;
    db.Open(ProgramFolder() / "pstats.dat");
    MakeSmallTemplate(db);
}

TestLeague::TestLeague(eLeague eWhich) {
    const CachedLeague& league = Cache().Get(eWhich);
    platform::EnsureUserFolders();
    fs::copy_file(league.Setup(), modDatabase::SetupDatabasePath(), fs::copy_options::overwrite_existing);
    fs::copy_file(league.Stats(), modDatabase::StatsDatabasePath(), fs::copy_options::overwrite_existing);
    modGlobals::ResetGameData(0);
    modMultiplayer::ImportsSaved(); // no earlier test's import is put back by this one's loads
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    // Fresh files: what SQLite told of those of an earlier league is not of these.
    modDatabase::SetWorkingFilesToldDamaged(false);
    // Loaded as a save is: read whole and checked, then installed.
    if (modBinary::LoadGameFile(league.Save()) != 1)
        throw std::runtime_error("the test league " + league.folder.string() + " could not be loaded");
}

TestLeague::~TestLeague() {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

} // namespace testing_support
