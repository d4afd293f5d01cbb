#include "persistence/modGameFlows.h"

#include "common/modAudio.h"
#include "common/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modMultiplayer.h"
#include "platform/BinaryFile.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "stats/modDBStats.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace modGameFlows {

std::string g_sSaveFolder;
std::string g_sSaveFile;

namespace {

namespace fs = std::filesystem;

SavePicker& Picker() {
    static SavePicker picker;
    return picker;
}

const char* const kNoSave = "No Save available. Create a league first.";
const char* const kSaveError =
    "There was an error in saving your game. Make sure you don't have either the setup.dat or stats.dat file opened "
    "by another program and that you don't have two instances of Sideline running (check your running programs).";

// The generation a save keeps: the save file and the two database copies.
struct Generation {
    fs::path sav, setup, stats;
};
Generation GenerationIn(const fs::path& folder, const std::string& sFile) {
    return {folder / sFile, folder / "setup.dat", folder / "stats.dat"};
}

void CopyFileIfExists(const fs::path& from, const fs::path& to) { modLeagueSetup::CopyFileIfExists(from.string(), to.string()); }

// Copies every file directly in one folder into another, overwriting.
void CopyFiles(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from))
        return;
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
        if (e.is_regular_file())
            fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing);
}

void RemoveQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// Both working databases closed for the life of the scope, open again after it.
class DatabasesClosed {
public:
    DatabasesClosed() {
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
    }
    ~DatabasesClosed() {
        try {
            modDatabase::OpenSetupDatabase();
            modDatabase::OpenStatsDatabase();
        } catch (const std::exception&) {
            // A database that cannot be opened again is reported by its next user.
        }
    }
    DatabasesClosed(const DatabasesClosed&) = delete;
    DatabasesClosed& operator=(const DatabasesClosed&) = delete;
};

// The pictures, style sheets and empty folders of a save's pages. Nothing here
// is part of the saved league, so a failure is passed over.
void RefreshSaveAssets(const fs::path& folder, bool bRefreshHelmets) {
    std::error_code ec;
    for (const char* s : {"playercard", "reports", "htmlfiles", "helmets", "fac", "players"})
        fs::create_directories(folder / s, ec);
    fs::remove(folder / "htmlfiles" / "styles.css", ec);
    CopyFileIfExists(platform::AssetPath("\\htmlfiles\\styles.css"), folder / "htmlfiles" / "styles.css");
    for (const char* s : {"sidelinecol.jpg", "sidelinelogo.jpg", "checkmark.jpg"})
        if (!fs::exists(folder / "htmlfiles" / s, ec))
            CopyFileIfExists(platform::AssetPath(std::string("\\htmlfiles\\") + s), folder / "htmlfiles" / s);
    // Each team's helmet under the name the pages use; a load refreshes them all.
    for (const auto& p : *modGlobals::g_oTeams) {
        std::string sName;
        for (char c : p->GetTeamAbbr())
            sName += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const fs::path target = platform::ChildPath(folder / "helmets", sName + "-t.gif");
        const std::string sSource = modNavigation::GetHelmetPath(p->GetTeamAbbr());
        if (!sSource.empty() && (bRefreshHelmets || !fs::exists(target, ec)))
            CopyFileIfExists(sSource, target);
    }
    CopyFileIfExists(platform::AssetPath("\\reports\\styles.css"), folder / "reports" / "styles.css");
    if (!fs::exists(folder / "fac" / "alumni.jpg", ec)) {
        try {
            CopyFiles(platform::AssetPath("\\graphics\\fac"), folder / "fac");
        } catch (const std::exception&) {
        }
    }
}

// The save file of a save folder: the one named after the save, else the first
// .sav in name order; empty when there is none.
fs::path FindSaveFile(const fs::path& folder, const std::string& sSaveName) {
    const fs::path named = folder / (platform::SafeFileName(sSaveName) + ".sav");
    if (fs::is_regular_file(named))
        return named;
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".sav")
            found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found.empty() ? fs::path() : found.front();
}

// The statistics-database fix-ups of a freshly loaded league.
void LoadFixUps(std::int16_t iFileVersion) {
    if (!modDatabase::TableExists("RecruitRanking"))
        modDBStats::CreateRecruitRankingTable();
    platform::Host().ProgressMessage("Updating Data archives");
    platform::Host().DoEvents();
    modDBStats::RebuildStatQueries();
    if (iFileVersion < 150) {
        auto& db = modDatabase::g_dbStats;
        db.Execute("Update Conference set Prestige = 1 where id < 6 or id = 10 or id = 11");
        db.Execute("Update Conference set Prestige = 2 where id = 6 or id = 9 or id = 13");
        db.Execute("Update Conference set Prestige = 3 where id = 8 or id = 12");
        db.Execute("Update Conference set Prestige = 4 where id = 7");
    }
}

} // namespace

void SetSavePicker(SavePicker picker) { Picker() = std::move(picker); }

fs::path SavesFolder() { return platform::DataPath("saves"); }

fs::path SaveFolderOf(const std::string& sSaveName) { return platform::ChildPath(SavesFolder(), sSaveName); }

std::vector<std::string> ListSaveGames() {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(SavesFolder(), ec))
        return names;
    for (const auto& e : fs::directory_iterator(SavesFolder(), ec))
        if (e.is_directory())
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// ---------------------------------------------------------------- new league

void NewLeague() {
    if (modGlobals::g_oConfig->iYear < 1) {
        modGlobals::ResetGameData(0);
        return;
    }
    {
        platform::ProgressScope progress(100, "Clearing Old Season");
        platform::Host().DoEvents();
        modGlobals::ResetGameData(0);
    }
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
}

// ---------------------------------------------------------------- save

std::int16_t SaveGame() {
    platform::ProgressScope progress(4500, "Saving Game");
    platform::Host().DoEvents();
    const std::string sSaveName = modGlobals::g_oLeague->GetSaveName();
    const std::string sFile = platform::SafeFileName(sSaveName) + ".sav";
    const fs::path folder = SaveFolderOf(sSaveName);

    // The league is turned into bytes first: a league that cannot be saved
    // leaves the save folder untouched.
    std::vector<std::uint8_t> bytes;
    try {
        bytes = modBinary::BuildSaveFile();
    } catch (const std::exception& e) {
        platform::Host().ShowMessage("There was an error in saving your game. Make sure you don't have two instances "
                                     "of Sideline running (check your running programs).\n(" +
                                     std::string(e.what()) + ")");
        return 0;
    }

    const Generation current = GenerationIn(folder, sFile);
    const Generation staged{folder / (sFile + ".new"), folder / "setup.dat.new", folder / "stats.dat.new"};
    const fs::path backupFolder = folder / "backup";
    const Generation backup = GenerationIn(backupFolder, sFile);
    const fs::path dataStaged = folder / "data.new";
    try {
        fs::create_directories(backupFolder);
        platform::WriteFileAtomic(staged.sav, bytes);
        {
            DatabasesClosed closed;
            fs::copy_file(modDatabase::SetupDatabasePath(), staged.setup, fs::copy_options::overwrite_existing);
            fs::copy_file(modDatabase::StatsDatabasePath(), staged.stats, fs::copy_options::overwrite_existing);
        }
        RemoveQuietly(dataStaged);
        fs::create_directories(dataStaged);
        CopyFiles(folder / "data", dataStaged);
        CopyFiles(platform::DataPath("current\\data"), dataStaged);

        // Everything is written: the previous save becomes the backup, the new one takes its place.
        for (const fs::path& p : {backup.sav, backup.setup, backup.stats})
            fs::remove(p);
        const std::pair<const fs::path*, const fs::path*> moves[] = {
            {&current.sav, &backup.sav}, {&current.setup, &backup.setup}, {&current.stats, &backup.stats}};
        for (const auto& [from, to] : moves)
            if (fs::exists(*from))
                fs::rename(*from, *to);
        fs::rename(staged.sav, current.sav);
        fs::rename(staged.setup, current.setup);
        fs::rename(staged.stats, current.stats);
        RemoveQuietly(folder / "data");
        fs::rename(dataStaged, folder / "data");
    } catch (const std::exception&) {
        for (const fs::path& p : {staged.sav, staged.setup, staged.stats, dataStaged})
            RemoveQuietly(p);
        platform::Host().ShowMessage(kSaveError);
        return 0;
    }
    g_sSaveFolder = folder.filename().string();
    g_sSaveFile = sFile;
    RefreshSaveAssets(folder, false);
    return 1;
}

// ---------------------------------------------------------------- load

std::int16_t LoadGame(std::int16_t iFromTitle) {
    (void)iFromTitle; // the shell brings the title screen forward itself
    modAudio::PlaySoundFile(true, "\\audio\\interface\\open.wav");
    if (!Picker())
        return 0;
    const auto sChoice = Picker()(eSavePick::Load, "Please select the save game to load.", ListSaveGames());
    if (!sChoice)
        return 0; // declined: nothing happens
    return LoadSave(*sChoice);
}

std::int16_t LoadSave(const std::string& sSaveName) {
    const fs::path folder = SaveFolderOf(sSaveName);
    if (!fs::is_directory(folder)) {
        platform::Host().ShowMessage(kNoSave);
        return 0;
    }
    const fs::path file = FindSaveFile(folder, sSaveName);
    if (file.empty()) {
        platform::Host().ShowMessage(kNoSave);
        return 0;
    }

    // Read and check the whole save against copies of its own databases before
    // anything of the open league changes.
    const fs::path stagedSetup = platform::DataPath("current\\setup.dat.load");
    const fs::path stagedStats = platform::DataPath("current\\stats.dat.load");
    std::unique_ptr<modBinary::SaveGameData> pData;
    {
        platform::ProgressScope progress(6557, "Loading save game");
        platform::Host().DoEvents();
        try {
            for (const char* s : {"setup.dat", "stats.dat"})
                if (!platform::Database::TestDatabase(folder / s))
                    throw platform::FileFormatError(std::string("its league database ") + s + " is missing or damaged");
            fs::create_directories(stagedSetup.parent_path());
            fs::copy_file(folder / "setup.dat", stagedSetup, fs::copy_options::overwrite_existing);
            fs::copy_file(folder / "stats.dat", stagedStats, fs::copy_options::overwrite_existing);
            platform::Database dbSetup, dbStats;
            dbSetup.Open(stagedSetup);
            dbStats.Open(stagedStats);
            // The tables the load reads besides the save file.
            for (const char* sTable : {"League", "Conference", "Teams"})
                if (!dbStats.TableExists(sTable))
                    throw platform::FileFormatError(std::string("its stats.dat has no table ") + sTable);
            for (const char* sTable : {"City", "Morale"})
                if (!dbSetup.TableExists(sTable))
                    throw platform::FileFormatError(std::string("its setup.dat has no table ") + sTable);
            platform::BinaryReader r = platform::BinaryReader::FromFile(file);
            pData = modBinary::ReadSaveFile(r, dbStats, dbSetup);
        } catch (const std::exception& e) {
            RemoveQuietly(stagedSetup);
            RemoveQuietly(stagedStats);
            platform::Host().ShowMessage("The save game " + sSaveName + " could not be loaded; nothing was changed.\n(" +
                                         e.what() + ")");
            return 0;
        }
    }

    // The save is sound: it replaces the open league.
    try {
        platform::ProgressScope progress(6557, "Loading save game");
        if (modGlobals::g_oConfig->iYear > 0)
            progress.Message("Clearing Old Season");
        platform::Host().DoEvents();
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        fs::rename(stagedSetup, modDatabase::SetupDatabasePath());
        fs::rename(stagedStats, modDatabase::StatsDatabasePath());
        progress.Message("Loading background files");
        platform::Host().DoEvents();
        const fs::path workData = platform::DataPath("current\\data");
        RemoveQuietly(workData);
        fs::create_directories(workData);
        CopyFiles(folder / "data", workData);
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        modMultiplayer::ClearDeletedEmails();
        modLeagueSetup::CountPlayerPhotos();
        modBinary::InstallGame(*pData);
        LoadFixUps(modGlobals::g_oConfig->iVersion);
    } catch (const std::exception& e) {
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        modGlobals::g_oConfig->iYear = 0;
        platform::Host().ShowMessage("The save game " + sSaveName + " could not be loaded.\n(" + std::string(e.what()) +
                                     ")");
        return 0;
    }
    g_sSaveFolder = folder.filename().string();
    g_sSaveFile = file.filename().string();
    RefreshSaveAssets(folder, true);
    return 1;
}

// ---------------------------------------------------------------- delete

void DeleteSavedGame() {
    if (!Picker())
        return;
    const auto sChoice = Picker()(eSavePick::Delete, "Please select the game to delete.", ListSaveGames());
    if (!sChoice)
        return; // declined: nothing happens
    DeleteSave(*sChoice);
}

void DeleteSave(const std::string& sSaveName) {
    try {
        const fs::path folder = SaveFolderOf(sSaveName);
        if (!fs::is_directory(folder)) {
            platform::Host().ShowMessage(kNoSave);
            return;
        }
        if (!fs::is_regular_file(folder / (platform::SafeFileName(sSaveName) + ".sav")))
            return;
        if (platform::Host().AskYesNo("Are you sure you want to delete the " + sSaveName + " game?") != 1)
            return;
        platform::ProgressScope progress(100, "Removing save files");
        // The folder is a direct child of saves/; a link there is removed, never followed.
        fs::remove_all(folder);
    } catch (const std::exception&) {
        // As before: a save that cannot be removed stays listed.
    }
}

} // namespace modGameFlows
