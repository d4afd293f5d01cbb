#include "persistence/modGameFlows.h"

#include "common/modAudio.h"
#include "common/modGlobalFunctions.h"
#include "league/modLeagueSetup.h"
#include "common/modNavigation.h"
#include "core/LeagueWhole.h"
#include "core/clsMoraleList.h"
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlowsPages.h"
#include "persistence/modMultiplayer.h"
#include "persistence/modSaveFolder.h"
#include "persistence/modSaveSchema.h"
#include "persistence/modSaveVersions.h"
#include "platform/BinaryFile.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/MappedFile.h"
#include "platform/OpenFd.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "stats/modDBStats.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace modGameFlows {

std::string g_sSaveFolder;
std::string g_sSaveFile;

namespace {

namespace fs = std::filesystem;

// The save name the league had when it was loaded from g_sSaveFolder or last
// saved there: while the league keeps that name it keeps that folder.
std::string& FolderSaveName() {
    static std::string s;
    return s;
}

// The generation of g_sSaveFolder's backup/ the open league was loaded from,
// when the load found the newer ones there not whole: the next save into that
// folder drops those, so that the backup stays beside it.
std::optional<std::int64_t>& LoadedBackup() {
    static std::optional<std::int64_t> l;
    return l;
}

SavePicker& Picker() {
    static SavePicker picker;
    return picker;
}

const char* const kNoSave = "No Save available. Create a league first.";
constexpr std::size_t kSaveNameWidth = 20; // the save name at the start of a save file
const char* const kSaveError =
    "There was an error in saving your game. Make sure you don't have either the setup.dat or stats.dat file opened "
    "by another program and that you don't have two instances of Sideline running (check your running programs).";

void CopyFileIfExists(const fs::path& from, const fs::path& to) { modLeagueSetup::CopyFileIfExists(from.string(), to.string()); }

void RemoveQuietly(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

constexpr const char* kCreating = ".creating-";
constexpr const char* kReplaced = ".replaced-";

// Whether a folder holds a whole save: its generation is committed and in place.
bool HoldsWholeSave(const fs::path& folder) {
    try {
        return modSaveFolder::ReadManifest(folder).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

// Finishes or undoes what a first save of a new league left half done in the
// saves folder, so that one whole save of each name is listed. A new league's
// save is made whole in ".creating-<name>"; over an existing save, that save
// steps aside to ".replaced-<name>" and the new one takes its name. Cut short
// between the two, the new save is put in place when it is whole, else the
// old one comes back; a new save that never got its name takes it when the
// name is free and is dropped otherwise (the save it was to replace stays).
void RecoverNewLeagueSaves() {
    // Through a saves folder swapped for a link, nothing is moved or removed.
    try {
        platform::CheckRealFolder(SavesFolder());
    } catch (const std::exception&) {
        return;
    }
    std::error_code ec;
    std::vector<std::string> asNames;
    for (const auto& e : fs::directory_iterator(SavesFolder(), ec)) {
        const std::string sEntry = e.path().filename().string();
        for (const char* sPrefix : {kReplaced, kCreating})
            if (sEntry.rfind(sPrefix, 0) == 0 && sEntry.size() > std::char_traits<char>::length(sPrefix))
                asNames.push_back(sEntry.substr(std::char_traits<char>::length(sPrefix)));
    }
    std::sort(asNames.begin(), asNames.end());
    asNames.erase(std::unique(asNames.begin(), asNames.end()), asNames.end());
    for (const std::string& sName : asNames) {
        const fs::path folder = SavesFolder() / sName;
        const fs::path staging = SavesFolder() / (kCreating + sName);
        const fs::path replaced = SavesFolder() / (kReplaced + sName);
        try {
            if (!fs::exists(folder, ec)) {
                if (fs::exists(staging, ec) && HoldsWholeSave(staging))
                    platform::RenameDurable(staging, folder);
                else if (fs::exists(replaced, ec))
                    platform::RenameDurable(replaced, folder);
                platform::SyncFolder(SavesFolder());
            }
            platform::RemoveAll(staging);
            platform::RemoveAll(replaced);
        } catch (const std::exception&) {
            // Tried again at the next list of the saves.
        }
    }
}

// Every file directly in one folder, into another: a link to the same file
// where the disk allows one (the pictures never change), else a copy.
void LinkOrCopyFiles(const fs::path& from, const fs::path& to) {
    platform::MakeRealFolder(to);
    for (const auto& p : platform::OwnFilesIn(from)) {
        const fs::path target = to / p.filename();
        std::error_code linkError;
        fs::create_hard_link(p, target, linkError);
        if (linkError)
            platform::CopyFileReplacing(p, target);
    }
}

// Whether two files hold the same bytes; false when either cannot be read.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const auto nA = fs::file_size(a, ec);
    if (ec || nA != fs::file_size(b, ec) || ec)
        return false;
    try {
        return platform::ReadFileBytes(a) == platform::ReadFileBytes(b);
    } catch (const std::exception&) {
        return false;
    }
}

// The folders of a save that the game writes its pages, logs and pictures
// into: the first six are made with the save, the others by the pages that
// need them.
constexpr const char* kPageFolders[] = {"playercard", "reports", "htmlfiles", "helmets", "fac",
                                        "players",    "gamelogs", "boxscores", "stats"};
constexpr std::size_t kMadeWithTheSave = 6;

// Makes a save's page folders sound before the league goes in (or is saved):
// whatever lies at the name of one and is not a real folder (a file, a pipe, a
// link) is removed, never followed, and a folder put in its place (it holds
// nothing of the league's, and left there it would stop every page written
// into it); the folders made with the save are made when missing. An error
// is a SaveRefused naming the entry. The save folder and every folder above it
// are real folders first (a link is refused by name): through one swapped for
// a link, what lies at a page folder's name would be removed wherever the link
// points.
void MakePageFolders(const fs::path& folder) {
    platform::CheckRealFolder(folder);
    for (std::size_t i = 0; i < std::size(kPageFolders); ++i) {
        const fs::path p = folder / kPageFolders[i];
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        try {
            if (fs::exists(st) && !fs::is_directory(st)) {
                platform::RemoveAll(p);
                platform::MakeFolder(p);
            } else if (i < kMadeWithTheSave) {
                platform::MakeRealFolder(p);
            }
        } catch (const std::exception& e) {
            const bool bReplaced = fs::exists(st) && !fs::is_directory(st);
            // Quoted below the saves folder, shown (the save folder's name is
            // anyone's to give); the full path goes to the standard error.
            const std::string sWhy = (bReplaced ? " is not a folder, and no folder could be put in its place ("
                                                : " could not be made (") +
                                     platform::ErrorWords(e) + ")";
            throw modSaveFolder::SaveRefused(platform::ShownBelow(SavesFolder(), p) + sWhy, p.string() + sWhy);
        }
    }
}

// A copy of one of the program's assets into a save. Whatever lies at its
// name and is not a regular file of its own (a pipe, a folder) goes first: the
// page window opens these files, and the copy alone would pass over a folder.
void CopyAsset(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(to, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) {
        try {
            platform::RemoveAll(to);
        } catch (const std::exception&) {
            return; // passed over with the copy
        }
    }
    CopyFileIfExists(from, to);
}

// Whether an asset is to be copied where the save keeps a copy only when it
// has none: also when what it has there is no regular file.
bool LacksAsset(const fs::path& p) { return !platform::IsOwnFile(p); }

// The pictures and style sheets of a save's pages, into the folders
// MakePageFolders made. Nothing here is part of the saved league, so a failed
// copy is passed over.
void RefreshSaveAssets(const fs::path& folder, bool bRefreshHelmets) {
    std::error_code ec;
    fs::remove(folder / "htmlfiles" / "styles.css", ec);
    CopyAsset(platform::AssetPath("\\htmlfiles\\styles.css"), folder / "htmlfiles" / "styles.css");
    for (const char* s : {"sidelinecol.jpg", "sidelinelogo.jpg", "checkmark.jpg"})
        if (LacksAsset(folder / "htmlfiles" / s))
            CopyAsset(platform::AssetPath(std::string("\\htmlfiles\\") + s), folder / "htmlfiles" / s);
    // Each team's helmet under the name the pages use; a load brings back any
    // that differs from the program's own.
    for (const auto& p : *modGlobals::g_oTeams) {
        const fs::path target = folder / "helmets" / SaveHelmetName(p->GetTeamAbbr());
        const std::string sSource = modNavigation::GetHelmetPath(p->GetTeamAbbr());
        if (!sSource.empty() && (bRefreshHelmets ? !SameFile(sSource, target) : LacksAsset(target)))
            CopyAsset(sSource, target);
    }
    CopyAsset(platform::AssetPath("\\reports\\styles.css"), folder / "reports" / "styles.css");
    // The faces all go in when the save has none; otherwise only one whose
    // copy is no regular file is copied again.
    try {
        const fs::path faces = platform::AssetPath("\\graphics\\fac");
        if (LacksAsset(folder / "fac" / "alumni.jpg")) {
            if (fs::is_directory(faces, ec))
                for (const auto& p : platform::OwnFilesIn(faces))
                    CopyAsset(p, folder / "fac" / p.filename());
        } else {
            for (const auto& p : platform::OtherEntriesIn(folder / "fac"))
                if (fs::is_regular_file(faces / p.filename(), ec))
                    CopyAsset(faces / p.filename(), p);
        }
    } catch (const std::exception&) {
    }
}

// What a load left out of a save's data/ folder, by name.
std::string LeftOutMessage(const std::string& sShownFolder, const std::vector<std::string>& asLeftOut) {
    const std::string sList = modGlobalFunctions::ListedNames(asLeftOut, 10);
    return "The save game " + sShownFolder + " was loaded without " +
           (asLeftOut.size() == 1 ? std::string("this entry") : "these " + std::to_string(asLeftOut.size()) + " entries") +
           " of its data folder, which are no part of the save: " + sList + ".";
}

// The folder of a listed save: the name exactly as the saves folder holds it,
// never passed through the safe file-name helper again (that would turn "a:b"
// into "a_b", another save). A name that is not one entry directly inside
// saves/ names no save.
std::optional<fs::path> ListedSaveFolder(const std::string& sFolder) {
    if (sFolder.empty() || sFolder == "." || sFolder == ".." || sFolder.find('/') != std::string::npos ||
        sFolder.find('\0') != std::string::npos)
        return std::nullopt;
    const fs::path folder = SavesFolder() / sFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return std::nullopt;
    return folder;
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A save name as its save file stores it: in the file's code page, cut to the
// width of its field, without the blanks around it.
std::string AsStored(const std::string& sSaveName) {
    std::string s = platform::Utf8ToCp1252(sSaveName);
    if (s.size() > kSaveNameWidth)
        s.resize(kSaveNameWidth);
    return Trim(platform::Cp1252ToUtf8(s));
}

// The save name at the start of a save file; empty when it cannot be read.
std::string StoredSaveName(const fs::path& sav) {
    int fd = -1;
    try {
        fd = platform::OpenRegularFile(sav);
    } catch (const std::exception&) {
        return std::string();
    }
    std::string s(kSaveNameWidth, ' ');
    const ssize_t n = ::read(fd, s.data(), s.size());
    ::close(fd);
    if (n != static_cast<ssize_t>(s.size()))
        return std::string();
    return Trim(platform::Cp1252ToUtf8(s));
}

// The name of the league saved in a folder when it is not sSaveName's: two
// names that map to one folder ("a:b" and "a_b") must not replace each other's
// save unasked. Nothing when the folder holds no save or one of that name.
std::optional<std::string> OtherLeaguesSave(const fs::path& folder, const std::string& sSaveName) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return std::nullopt;
    for (const auto& c : modSaveFolder::Candidates(folder, ""))
        if (!c.saveFile.empty() && platform::IsOwnFile(c.saveFile)) {
            const std::string sStored = StoredSaveName(c.saveFile);
            if (sStored == AsStored(sSaveName))
                return std::nullopt;
            return sStored.empty() ? folder.filename().string() : sStored;
        }
    return std::nullopt;
}

// Working files replaced by those of a save being loaded. The files replaced
// stay aside until the load is through, so that a failed load can put them back.
class WorkingFiles {
public:
    void Replace(const fs::path& working, const fs::path& incoming) {
        const fs::path aside = working.string() + ".prev";
        RemoveQuietly(aside);
        std::error_code ec;
        const bool bHad = fs::exists(working, ec);
        if (bHad)
            fs::rename(working, aside);
        m_replaced.push_back({working, aside, bHad});
        fs::rename(incoming, working);
    }
    void Undo() {
        for (auto it = m_replaced.rbegin(); it != m_replaced.rend(); ++it) {
            RemoveQuietly(it->working);
            std::error_code ec;
            if (it->bHad)
                fs::rename(it->aside, it->working, ec);
        }
        m_replaced.clear();
    }
    void Keep() {
        for (const auto& r : m_replaced)
            RemoveQuietly(r.aside);
        m_replaced.clear();
    }

private:
    struct Replaced {
        fs::path working, aside;
        bool bHad = false;
    };
    std::vector<Replaced> m_replaced;
};

// The most a file of a save can hold, whatever its manifest says: what the
// largest league the game makes needs after a century of seasons, with room to
// spare. The league's setup (cities, schools, names) barely grows; its
// statistics grow by a season table of at most 200 teams' players a year and
// the week tables of one season, some tens of megabytes; the game puts nothing
// of its own into data/.
std::uint64_t MostFileSize(const std::string& sName, const std::string& sSaveFile) {
    constexpr std::uint64_t kMiB = 1 << 20;
    if (sName == modSaveFolder::kSetup)
        return 256 * kMiB;
    if (sName == modSaveFolder::kStats)
        return 4096 * kMiB;
    if (sName == sSaveFile)
        return modBinary::MostSaveFileSize();
    return 64 * kMiB;
}

// Where a save's databases and data files are copied while it is checked.
struct Incoming {
    fs::path setup = platform::DataPath("current\\setup.dat.load");
    fs::path stats = platform::DataPath("current\\stats.dat.load");
    fs::path data = platform::DataPath("current\\data.load");
    fs::path save = platform::DataPath("current\\save.load");
    void Remove() const {
        for (const fs::path& p : {setup, stats, data, save})
            RemoveQuietly(p);
    }
};

} // namespace


namespace {

// What a league's files hold that the load refuses of them, found where it
// reads them: damage (SQLite's words for a damaged file, pages the page check
// refuses, contents that disagree with one another or with the league the save
// file holds) or what another program made of a file otherwise than the game
// does (a schema the game does not make, a file kept to vacuum itself, a table
// the load reads gone). Never a failure of the disk or of memory. sFile names
// the database it lies in, when it lies in one.
class FilesRefused : public platform::FileFormatError {
public:
    FilesRefused(const std::string& sWords, bool bDamaged, const char* sFile)
        : platform::FileFormatError(sWords), m_bDamaged(bDamaged), m_sFile(sFile) {}
    bool Damaged() const { return m_bDamaged; }
    const char* File() const { return m_sFile; }

private:
    bool m_bDamaged;
    const char* m_sFile;
};

// Whether a database's error tells of its file's damage: by SQLite's result
// code (the connection marks itself at a damaged file's), else by its words.
bool TellsOfDamage(const std::exception& e, const platform::Database& db) {
    return db.ToldDamaged() || TellsOfDamagedPages(e);
}

// The first 100 bytes of a database file, its header; fewer when the file is shorter.
std::vector<std::uint8_t> FileHeader(const fs::path& file) {
    std::vector<std::uint8_t> header(100, 0);
    const platform::OpenFd fd(platform::OpenRegularFile(file));
    const ssize_t n = ::pread(fd.Get(), header.data(), header.size(), 0);
    if (n < 0)
        throw platform::SystemFileError("cannot read " + file.string(), errno);
    header.resize(static_cast<std::size_t>(n));
    return header;
}

// The header of a database file as the game keeps its own: read and written
// by the file format every SQLite can (a later one's version opens the file
// read-only, and the load's first write into it fails), its text in the
// encoding of the league template it is checked against (read in another,
// every text and the schema's own would read as something else). A template
// that cannot be read is the schema check's to refuse.
void CheckHeader(const fs::path& file, const fs::path& templateFile, const char* sFile) {
    const std::vector<std::uint8_t> header = FileHeader(file);
    // The encoding's number (1 UTF-8, 2 and 3 UTF-16), which SQLite reads as
    // UTF-8 when it is 0.
    auto encoding = [](const std::vector<std::uint8_t>& h) {
        const std::uint32_t l = FileNumber(h.data() + 56);
        return l == 0 ? 1u : l;
    };
    std::vector<std::uint8_t> tmpl;
    try {
        tmpl = FileHeader(templateFile);
    } catch (const std::exception&) {
    }
    std::string sFault;
    if (header.size() < 100)
        sFault = "a header of " + std::to_string(header.size()) + " bytes";
    else if (header[18] < 1 || header[18] > 2 || header[19] < 1 || header[19] > 2)
        sFault = "the file format versions " + std::to_string(header[18]) + " and " + std::to_string(header[19]);
    else if (tmpl.size() == 100 && encoding(header) != encoding(tmpl))
        sFault = "the text encoding " + std::to_string(encoding(header)) + ", where its template gives " +
                 std::to_string(encoding(tmpl));
    if (sFault.empty())
        return;
    platform::ToStandardError(file.string() + " gives " + sFault + " in its header");
    throw FilesRefused(std::string(sFile) + " holds a damaged page", true, sFile);
}

// The two databases of a league and where they are read from.
struct LeagueDatabases {
    platform::Database& dbSetup;
    platform::Database& dbStats;
    const fs::path& setup;
    const fs::path& stats;
    const fs::path& where; // the folder whose files they are, for the standard error
    bool bKeep;            // whether the load's writes into them stay
    // The folder whose files they are or are to be: what the last check of
    // those found sound spares checking again what has not changed since.
    const fs::path& keyFolder;
};

// Reads a league's two databases and its save file as the load takes them
// before the league goes in: the load on the copies of a generation, every
// save on the copies of the working files it stages, so that whatever a save
// puts in place the load takes. The schema the game makes, in a file kept as
// the game keeps its own; every page sound; the tables the load reads; the
// save file against the databases (checkSave, with the two open); the rules
// the install reads of them (the morale table); and the load's own writes
// into them (a built view of another text dropped). Without bKeep those
// writes are made inside a transaction that is given up, so that the files
// stay byte for byte as they were. What the files hold that the load refuses
// is a FilesRefused; a failure of the disk or of memory goes on as it is.
modBinary::CheckedSave ReadLeagueFiles(const LeagueDatabases& d,
                                       const std::function<modBinary::CheckedSave()>& checkSave) {
    using modSaveFolder::kSetup;
    using modSaveFolder::kStats;
    auto damaged = [](const char* sFile) {
        return FilesRefused(std::string(sFile) + " holds a damaged page", true, sFile);
    };
    // A database's error while it is read: damage is the file's, anything
    // else the disk's or memory's.
    auto judge = [&](const std::exception& e, platform::Database& db, const char* sFile) {
        if (!TellsOfDamage(e, db))
            throw;
        platform::ToStandardError((d.where / sFile).string() + ": " + e.what());
        throw damaged(sFile);
    };
    // Only the schema the game makes, before anything of the copies is read.
    // Its own pages are read first: one damaged there is the copy's, when the
    // copy's pages fail their check too (the program's template is read as well).
    for (const auto& [pDb, copy, sTemplate, sFile] : {std::tuple{&d.dbSetup, &d.setup, "\\psetup.dat", kSetup},
                                                      std::tuple{&d.dbStats, &d.stats, "\\pstats.dat", kStats}}) {
        platform::Host().DoEvents();
        try {
            CheckHeader(*copy, platform::AssetPath(sTemplate), sFile);
            pDb->Open(*copy);
            modSaveSchema::CheckDatabase(*pDb, platform::AssetPath(sTemplate), sFile);
        } catch (const FilesRefused&) {
            throw;
        } catch (const platform::SystemFileError&) {
            throw;
        } catch (const platform::FileFormatError& e) {
            throw FilesRefused(platform::ErrorWords(e), false, sFile); // none of the game's making
        } catch (const std::exception& e) {
            if (!TellsOfDamage(e, *pDb))
                throw;
            bool bDamaged = true;
            std::string sWords;
            if (pDb->IsOpen() && (PagesSound(*pDb, (d.where / sFile).string(), bDamaged, sWords) || !bDamaged))
                throw;
            platform::ToStandardError((d.where / sFile).string() + ": " + e.what());
            throw damaged(sFile);
        }
    }
    // Then every page of them: a damaged one, sealed into a manifest anyone
    // can write, would fail only when the game first reads it.
    for (const auto& [pDb, sFile] : {std::pair{&d.dbSetup, kSetup}, std::pair{&d.dbStats, kStats}}) {
        platform::Host().DoEvents();
        bool bDamaged = true;
        std::string sWords;
        const SoundPagesKey key{d.keyFolder, sFile};
        if (PagesSound(*pDb, (d.where / sFile).string(), bDamaged, sWords, &key))
            continue;
        if (bDamaged)
            throw damaged(sFile);
        throw std::runtime_error("the pages of " + (d.where / sFile).string() + " could not be checked: " + sWords);
    }
    for (const auto& [pDb, sFile] : {std::pair{&d.dbSetup, kSetup}, std::pair{&d.dbStats, kStats}}) {
        try {
            CheckTablesTheLoadReads(*pDb, sFile);
        } catch (const platform::FileFormatError& e) {
            throw FilesRefused(platform::ErrorWords(e), false, sFile);
        }
    }
    // The save file against the databases, and the rules the install reads
    // of them: what disagrees is damage, whichever file holds it.
    std::optional<modBinary::CheckedSave> save;
    try {
        save.emplace(checkSave());
    } catch (const platform::SystemFileError&) {
        throw;
    } catch (const platform::FileFormatError& e) {
        throw FilesRefused(platform::ErrorWords(e), true, nullptr);
    } catch (const std::exception& e) {
        if (!TellsOfDamage(e, d.dbStats) && !TellsOfDamage(e, d.dbSetup))
            throw;
        throw FilesRefused(platform::ErrorWords(e), true, nullptr);
    }
    try {
        clsMoraleList rules;
        modLeagueSetup::ReadMoraleTable(d.dbSetup, rules);
    } catch (const platform::DatabaseError& e) {
        judge(e, d.dbSetup, kSetup);
    } catch (const std::runtime_error& e) {
        throw FilesRefused(e.what(), true, kSetup);
    }
    // The views go only now, once the rest of the file is found sound, over
    // the seasons of the league in the save file.
    for (const auto& [pDb, sFile] : {std::pair{&d.dbStats, kStats}, std::pair{&d.dbSetup, kSetup}}) {
        try {
            std::optional<platform::Database::Transaction> given;
            if (!d.bKeep)
                given.emplace(*pDb); // never committed
            modSaveSchema::DropForeignViews(*pDb, pDb == &d.dbStats ? modDBStats::StatsViewStatements(
                                                                          *pDb, save->CareerStart(), save->Year())
                                                                    : modDBStats::SetupViewStatements());
        } catch (const platform::DatabaseError& e) {
            judge(e, *pDb, sFile);
        }
    }
    return std::move(*save);
}

// Reads one generation of a save: its files are copied beside the working
// ones, checked against its manifest (a file that does not match is a
// GenerationMismatch), and the copies and the save file are read as the load
// takes them (ReadLeagueFiles: what they hold that the load refuses is a
// FilesRefused). Nothing of the open league changes.
// What of its data/ folder the generation leaves out is added to asLeftOut.
modBinary::CheckedSave ReadGeneration(const modSaveFolder::Candidate& c, const Incoming& in,
                                      std::vector<std::string>& asLeftOut) {
    using modSaveFolder::kSetup;
    using modSaveFolder::kStats;
    if (!c.manifest && !c.sDamage.empty())
        throw modSaveFolder::GenerationMismatch(c.sDamage);
    in.Remove();
    platform::MakeRealFolder(in.data);
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const platform::MappedFile> pMapped;
    if (c.manifest) {
        const modSaveFolder::Manifest& m = *c.manifest;
        // Every file's size is compared with the manifest's, and with the most
        // its kind of file can hold, before any of it is read or copied: a
        // file larger than the save wrote is not read, and neither is one a
        // rewritten manifest claims to be huge.
        for (const auto& f : m.files)
            if (!platform::IsOwnFile(c.folder / f.sName))
                throw modSaveFolder::GenerationMismatch(platform::ShownName(f.sName) + " is missing");
        for (const auto& f : m.files) {
            std::uint64_t nSize = 0;
            try {
                nSize = platform::OwnFileSize(c.folder / f.sName);
            } catch (const platform::FileFormatError& e) {
                throw modSaveFolder::GenerationMismatch(platform::ShownName(f.sName) + " cannot be read: " +
                                                        platform::ErrorWords(e));
            }
            modSaveFolder::CheckStamp(f, {nSize, f.stamp.lCrc});
            const std::uint64_t nMost = MostFileSize(f.sName, m.sSaveFile);
            if (nSize > nMost)
                throw modSaveFolder::GenerationMismatch(platform::ShownName(f.sName) + " holds " + std::to_string(nSize) +
                                                        " bytes, more than any save's can (" + std::to_string(nMost) + ")");
        }
        for (const char* s : {kSetup, kStats})
            if (!m.Find(s))
                throw modSaveFolder::GenerationMismatch(std::string(s) + " is missing");
        // Its data/ within a save's bounds before anything is copied: the files
        // it lists, and the plain files beside them that it carries as well.
        const auto dataFiles = modSaveFolder::CarriedDataFiles(c.folder / modSaveFolder::kData, &m, SavesFolder());
        const modSaveFolder::FileEntry* pSave = m.Find(m.sSaveFile);
        if (!pSave)
            throw modSaveFolder::GenerationMismatch(platform::ShownName(m.sSaveFile) + " is not part of that save");
        // The save file is copied beside the databases' copies and read from
        // there in place: an old league's file is large, and held whole it
        // would lie in memory beside the league the whole load.
        modSaveFolder::CheckStamp(
            *pSave, platform::CopyFileStamped(c.saveFile, in.save, std::min(pSave->stamp.nSize, modBinary::MostSaveFileSize())));
        pMapped = std::make_shared<const platform::MappedFile>(in.save, pSave->stamp.nSize);
        // Each copy stops at the size the manifest gives: a file that grows
        // meanwhile is not copied on.
        auto copy = [&](const modSaveFolder::FileEntry& f, const fs::path& to) {
            try {
                modSaveFolder::CheckStamp(f, platform::CopyFileStamped(c.folder / f.sName, to, f.stamp.nSize));
            } catch (const platform::FileTooLarge&) {
                throw modSaveFolder::GenerationMismatch(platform::ShownName(f.sName) + " is larger than the save wrote");
            }
        };
        copy(*m.Find(kSetup), in.setup);
        copy(*m.Find(kStats), in.stats);
        // A file the manifest does not list has no line to be checked against;
        // it is copied at most at the size it had when it was counted.
        for (const auto& f : dataFiles.carried) {
            const std::string sFile = f.path.filename().string();
            if (const auto* pEntry = m.Find(std::string(modSaveFolder::kData) + "/" + sFile))
                copy(*pEntry, in.data / sFile);
            else
                platform::CopyFileStamped(f.path, in.data / sFile, f.nSize);
        }
        asLeftOut.insert(asLeftOut.end(), dataFiles.asLeftOut.begin(), dataFiles.asLeftOut.end());
    } else {
        // The first save into the folder lists this file in a manifest, a name
        // a line: one that cannot stand there would load, and then stop every
        // save of the league. The folder is refused before anything is read.
        const std::string sFile = c.saveFile.filename().string();
        if (const std::string sFault = modSaveFolder::DataNameFault(sFile); !sFault.empty())
            throw platform::FileFormatError("its save file \"" + platform::ShownName(sFile) +
                                            "\" cannot be part of a save (" + sFault +
                                            "), so no save into its folder could keep the league");
        for (const char* s : {kSetup, kStats}) {
            if (!platform::IsOwnFile(c.folder / s))
                throw platform::FileFormatError(std::string("its league database ") + s + " is missing or damaged");
            if (platform::OwnFileSize(c.folder / s) > MostFileSize(s, ""))
                throw platform::FileFormatError(std::string("its league database ") + s + " is larger than any league's");
            if (!platform::Database::TestDatabase(c.folder / s))
                throw platform::FileFormatError(std::string("its league database ") + s + " is missing or damaged");
        }
        // Only the files of its data/ that a save can carry on: the others
        // would stop every later save.
        const auto dataFiles = modSaveFolder::CarriedDataFiles(c.folder / modSaveFolder::kData, nullptr, SavesFolder());
        bytes = modBinary::ReadSaveFileBytes(c.saveFile);
        platform::CopyFileStamped(c.folder / kSetup, in.setup, MostFileSize(kSetup, ""));
        platform::CopyFileStamped(c.folder / kStats, in.stats, MostFileSize(kStats, ""));
        for (const auto& f : dataFiles.carried)
            platform::CopyFileStamped(f.path, in.data / f.path.filename(), f.nSize);
        asLeftOut.insert(asLeftOut.end(), dataFiles.asLeftOut.begin(), dataFiles.asLeftOut.end());
    }
    // The save file's name, anyone's to give, as its refusals quote it.
    const std::string sShownFile = platform::ShownName(c.saveFile.filename().string());
    platform::Database dbSetup, dbStats;
    return ReadLeagueFiles(
        {dbSetup, dbStats, in.setup, in.stats, c.folder, true, c.folder}, [&]() {
            return pMapped ? modBinary::CheckSaveFile(std::move(pMapped), sShownFile, dbStats, dbSetup)
                           : modBinary::CheckSaveFile(std::move(bytes), sShownFile, dbStats, dbSetup);
        });
}

// Whether a generation's reading failed for what its files hold, not for the
// disk or memory: the game's own checks of them, or SQLite's words for damage.
bool LiesInTheFiles(const std::exception& e) {
    if (dynamic_cast<const platform::SystemFileError*>(&e))
        return false;
    return dynamic_cast<const platform::FileFormatError*>(&e) ||
           dynamic_cast<const modSaveFolder::GenerationMismatch*>(&e) || TellsOfDamagedPages(e);
}

// The statistics-database fix-ups of a league being loaded, made before it
// replaces the open league: a database that fails leaves that league as it was.
void LoadFixUps(const modBinary::CheckedSave& save) {
    if (!modDatabase::TableExists("RecruitRanking"))
        modDBStats::CreateRecruitRankingTable();
    platform::Host().ProgressMessage("Updating Data archives");
    platform::Host().DoEvents();
    // Over the loaded league's seasons: its settings replace the open ones
    // only when it is installed, after these fix-ups.
    modDBStats::RebuildLoadedStatQueries(save.CareerStart(), save.Year());
    modSaveVersions::FixUpDatabase(save.Version(), modDatabase::g_dbStats);
}

} // namespace

void SetSavePicker(SavePicker picker) { Picker() = std::move(picker); }

fs::path SavesFolder() { return platform::DataPath("saves"); }

std::string SaveHelmetName(const std::string& sAbbr) {
    std::string sName;
    for (char c : sAbbr)
        sName += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return platform::SafeFileName(sName + "-t.gif");
}

fs::path SaveFolderOf(const std::string& sSaveName) { return platform::ChildPath(SavesFolder(), sSaveName); }

std::vector<std::string> ListSaveGames() {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(SavesFolder(), ec))
        return names;
    RecoverNewLeagueSaves();
    for (const auto& e : fs::directory_iterator(SavesFolder(), ec)) {
        const std::string sName = e.path().filename().string();
        // A name with a leading dot is a folder a save is being made in,
        // never a save (a save's folder name never starts with one).
        if (e.is_directory() && !sName.empty() && sName.front() != '.')
            names.push_back(sName);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string CheckTypedText(const std::string& sBox, const std::string& sText, const std::string& sChoose) {
    const std::string sMisfits = platform::Cp1252Misfits(sText);
    if (sMisfits.empty())
        return std::string();
    // Each quoted on its own, as any typed text is: a direction mark or a line
    // separator the file cannot keep either must not turn the message round,
    // and the characters must not read as a word of the sentence.
    return "The " + sBox + " cannot hold these characters: " + platform::ListedCharacters(sMisfits) +
           ".\nPlease choose " + sChoose + " without them.";
}

std::string CheckSaveName(const std::string& sSaveName) { return CheckTypedText("save name", sSaveName); }

// ---------------------------------------------------------------- new league

void NewLeague() {
    // The next league saves into a folder of its own name.
    g_sSaveFolder.clear();
    g_sSaveFile.clear();
    LoadedBackup().reset();
    ForgetSoundPages(); // nothing the checks found sound describes the next league's files
    modGlobals::MarkLeagueWhole(); // the open league, whole or not, is let go
    // What was imported into it since its last save goes with it: the coach
    // files go back under their names, to be imported again.
    modMultiplayer::PutBackUnsavedImports();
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

namespace {

// A copy of a working database that the save's own check found damaged.
class CopyDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A copy of a working database that another program made otherwise than the
// game does (a table, trigger or view the game does not make, a file kept to
// vacuum itself): the load would refuse it.
class CopyForeign : public modSaveFolder::SaveRefused {
public:
    using modSaveFolder::SaveRefused::SaveRefused;
};

// Whether the open league was ever saved: a league just created has no save
// of its own to go back to (one of its name may be another league's).
bool HasASave() { return !g_sSaveFolder.empty(); }

// Why a save failed. What the game itself will not save (a link or an entry
// where it keeps its own, a file the save cannot hold, a league the file
// cannot hold) is said as it is: no other program is to blame. Any other
// failure of the disk is the one the user is told to look for.
void ShowSaveFailure(const std::exception& e, const std::optional<std::string>& sUnsavable) {
    if (dynamic_cast<const CopyDamaged*>(&e)) {
        platform::ToStandardError(e.what());
        platform::Host().ShowMessage(HasASave() ? kDamagedCopySaveRefused : kDamagedCopyNewLeagueSaveRefused);
    }
    else if (dynamic_cast<const CopyForeign*>(&e)) {
        platform::Host().ShowMessage("The league cannot be saved: " + std::string(e.what()) +
                                     ", and the game would not load such a save. " +
                                     (HasASave() ? kLoadTheLastSave : kCreateItAgain));
    }
    else if (dynamic_cast<const platform::LinkRefused*>(&e) || dynamic_cast<const modSaveFolder::SaveRefused*>(&e)) {
        // Its paths are quoted as a message shows them; the whole text, with
        // the full paths, goes to the standard error.
        if (const auto* pFile = dynamic_cast<const platform::FileFormatError*>(&e); pFile->HasWhole())
            platform::ToStandardError(pFile->Whole());
        platform::Host().ShowMessage("There was an error in saving your game: " + std::string(e.what()) + ".");
    }
    else if (sUnsavable)
        platform::Host().ShowMessage("There was an error in saving your game: " + *sUnsavable + ".");
    else
        platform::Host().ShowMessage(kSaveError);
}

// The load's reading of the generation a save has staged (its save file and
// the copies of the working databases), made before the save is committed: a
// save never puts in place what its load would refuse. Damage in a page no
// step of the game reads is told by no statement; copied unseen, it would
// take the place of the last whole save, and the save after that would drop
// the one before it. Damage found (the pages, SQLite's words, contents that
// disagree with the league) marks the working file it came from, as SQLite's
// word would: every save is then refused until a save is loaded or a league
// is created. What the load would refuse as another program's (a trigger, a
// file that vacuums itself) refuses the save by name. The copies are checked
// as the files of folder, where the save puts them: what the last check of
// those found sound spares checking again what has not changed since.
void CheckStagedCopies(const fs::path& staged, const std::string& sSaveFile, const fs::path& folder) {
    platform::Database dbSetup, dbStats;
    const fs::path setup = staged / modSaveFolder::kSetup, stats = staged / modSaveFolder::kStats;
    try {
        ReadLeagueFiles({dbSetup, dbStats, setup, stats, staged, false, folder}, [&]() {
            const fs::path sav = staged / sSaveFile;
            auto pFile = std::make_shared<const platform::MappedFile>(sav, platform::OwnFileSize(sav));
            return modBinary::CheckSaveFile(std::move(pFile), platform::ShownName(sSaveFile), dbStats, dbSetup);
        });
    } catch (const FilesRefused& e) {
        if (!e.Damaged())
            throw CopyForeign(e.what());
        platform::ToStandardError(staged.string() + ": " + e.what());
        const std::string_view sFile = e.File() ? e.File() : "";
        if (sFile != modSaveFolder::kStats)
            modDatabase::g_dbSetup.SetToldDamaged(true);
        if (sFile != modSaveFolder::kSetup)
            modDatabase::g_dbStats.SetToldDamaged(true);
        throw CopyDamaged(std::string("the copy of its ") + (sFile.empty() ? "files" : std::string(sFile)) +
                          " is damaged: " + e.what());
    }
}

std::int16_t SaveOpenLeague() {
    platform::Host().DoEvents();
    const std::string sSaveName = modGlobals::g_oLeague->GetSaveName();
    // A league keeps the folder it was loaded from or saved into, whatever its
    // save name reads back as (a name the save file could not hold comes back
    // changed); a new league, or one given another save name, takes the folder
    // of its name.
    const bool bNewLeague = g_sSaveFolder.empty() || sSaveName != FolderSaveName();
    if (bNewLeague) {
        const std::string sRefusal = CheckSaveName(sSaveName);
        if (!sRefusal.empty()) {
            platform::Host().ShowMessage(sRefusal);
            return 0;
        }
    }
    const std::string sFolder = bNewLeague ? platform::SafeFileName(sSaveName) : g_sSaveFolder;
    const fs::path folder = SavesFolder() / sFolder;
    const std::string sFile = platform::SafeFileName(sSaveName) + ".sav";

    if (bNewLeague) {
        // What a first save of this name left half done is settled first, so
        // that the folder asked about is the one the saves list shows.
        RecoverNewLeagueSaves();
        if (const auto sOther = OtherLeaguesSave(folder, sSaveName))
            if (platform::Host().AskYesNo("The save folder " + sFolder + " already holds the saved game " +
                                          platform::ShownName(*sOther) +
                                          ". Do you want to replace it with " + sSaveName + "?") != 1)
                return 0;
    }

    // The save file goes to the disk piece by piece while the league is turned
    // into its bytes. A league that cannot be saved stops the new generation
    // before anything of it is committed, and the save folder stays as it was.
    std::error_code ec;
    const bool bFolderExisted = fs::exists(folder, ec);
    // The first save into a folder of its own is made whole beside the saves
    // and then takes the folder's name, as a new league's first save is: a
    // folder that appeared under its name before the save was whole would be
    // listed, holding no save, when the program was stopped on the way.
    const fs::path staging = bFolderExisted ? folder : SavesFolder() / (kCreating + sFolder);
    std::optional<std::string> sUnsavable;
    bool bStagingChecked = false; // nothing is removed through a saves folder that is not a real one
    try {
        if (bFolderExisted) {
            MakePageFolders(folder);
            // The league came from the backup, the generations after it found
            // not whole: those go, and the backup stays beside the new save.
            if (LoadedBackup() && sFolder == g_sSaveFolder)
                modSaveFolder::DropNotWhole(folder, *LoadedBackup());
        } else {
            platform::CheckRealFolder(SavesFolder());
            bStagingChecked = true;
            platform::RemoveAll(staging);
        }
        modSaveFolder::StagedGeneration gen(staging, sFile);
        gen.AddWritten(sFile, [&](platform::DurableFileWriter& out) {
            bool bWriting = false;
            try {
                modBinary::WriteSaveFile([&](const std::uint8_t* p, std::size_t n) {
                    bWriting = true;
                    out.Append(p, n);
                    bWriting = false;
                });
            } catch (const std::exception& e) {
                if (!bWriting)
                    sUnsavable = platform::ErrorWords(e);
                throw;
            }
        });
        {
            WorkingFilesWhole whole;
            gen.AddCopy(modSaveFolder::kSetup, modDatabase::SetupDatabasePath());
            gen.AddCopy(modSaveFolder::kStats, modDatabase::StatsDatabasePath());
        }
        CheckStagedCopies(gen.StagingFolder(), sFile, folder);
        // The league's data files are the working ones, those its save carried
        // into it when it was loaded, over the plain files the save's data/
        // holds besides.
        gen.AddDataFiles(platform::DataPath("current\\data"));
        gen.Commit();
        try {
            gen.Install();
        } catch (const std::exception&) {
            // A committed save still waiting whole in the folder is put in
            // place by the next load or save.
            if (!gen.Pending())
                throw;
        }
        if (!bFolderExisted) {
            platform::RenameDurable(staging, folder);
            try {
                platform::SyncFolder(SavesFolder());
            } catch (const std::exception&) {
                // The save is in place; the disk keeps its name with the next change.
            }
        }
    } catch (const std::exception& e) {
        if (bStagingChecked)
            RemoveQuietly(staging); // the first save into a folder of its own left nothing behind
        ShowSaveFailure(e, sUnsavable);
        return 0;
    }
    g_sSaveFolder = sFolder;
    g_sSaveFile = sFile;
    FolderSaveName() = sSaveName;
    LoadedBackup().reset();
    modMultiplayer::ImportsSaved();
    if (!bFolderExisted) {
        // The folder the save just made: nothing lies there but the save.
        try {
            MakePageFolders(folder);
        } catch (const std::exception&) {
            // Each page written there says so if its folder is still missing.
        }
    }
    RefreshSaveAssets(folder, false);
    return 1;
}

// A league an error left part-way through an action is never saved: the
// refusal says so, and the save folder stays as it was.
bool RefusedAsNotWhole() {
    if (modGlobals::LeagueIsWhole())
        return false;
    platform::Host().ShowMessage(modGlobals::kNotWholeSaveRefused);
    return true;
}

// A working database inside a transaction holds work its file does not: the
// change that began it never ended. Copying the file would leave that work
// out while the league in memory counts it, and closing the database to copy
// it would give the work up unseen; so the save is refused and the league,
// which no longer matches its files, is not whole.
bool RefusedAsUnfinished() {
    if (!modDatabase::g_dbSetup.InTransaction() && !modDatabase::g_dbStats.InTransaction())
        return false;
    modGlobals::MarkLeagueNotWhole();
    platform::Host().ShowMessage(kUnfinishedSaveRefused);
    return true;
}

// SQLite has told a working database damaged: copied into the save, the
// file would take the place of the whole generation the folder holds, and
// the save after would drop that one from its backup. The save is refused
// and the folder stays as it is; the last save loaded puts whole files in
// place of the damaged ones (or, found damaged itself, offers its backup).
bool RefusedAsDamaged() {
    if (!modDatabase::WorkingFilesToldDamaged())
        return false;
    platform::Host().ShowMessage(HasASave() ? kDamagedSaveRefused : kDamagedNewLeagueSaveRefused);
    return true;
}

bool SaveRefusedAtOnce() { return RefusedAsDamaged() || RefusedAsNotWhole() || RefusedAsUnfinished(); }

} // namespace

std::int16_t SaveGame() {
    if (SaveRefusedAtOnce())
        return 0;
    platform::ProgressScope progress(4500, "Saving Game");
    return SaveOpenLeague();
}

std::int16_t SaveGameInRun() {
    if (SaveRefusedAtOnce())
        return 0;
    platform::Host().ProgressMessage("Saving Game");
    return SaveOpenLeague();
}

std::int16_t SaveNewLeague() {
    if (SaveRefusedAtOnce())
        return 0;
    platform::ProgressScope progress(4500, "Saving Game");
    platform::Host().DoEvents();
    const std::string sSaveName = modGlobals::g_oLeague->GetSaveName();
    const std::string sRefusal = CheckSaveName(sSaveName);
    if (!sRefusal.empty()) {
        platform::Host().ShowMessage(sRefusal);
        return 0;
    }
    const std::string sFolder = platform::SafeFileName(sSaveName);
    const fs::path folder = SavesFolder() / sFolder;
    const fs::path staging = SavesFolder() / (kCreating + sFolder);
    const fs::path replaced = SavesFolder() / (kReplaced + sFolder);
    const std::string sFile = sFolder + ".sav";
    bool bSavesChecked = false;
    try {
        // What an earlier new league of this name left half done is settled
        // first: never is a save dropped that is the only whole one of its name.
        // Nothing is removed through a saves folder that is not a real one.
        platform::CheckRealFolder(SavesFolder());
        bSavesChecked = true;
        if (fs::is_directory(SavesFolder()))
            RecoverNewLeagueSaves();
        platform::RemoveAll(staging);
        platform::MakeFolder(staging);
        {
            modSaveFolder::StagedGeneration gen(staging, sFile);
            // The file goes to the disk in pieces as the league is turned into
            // its bytes, as every later save does: a buffer of the whole file
            // costs more to take from the system than to write.
            gen.AddWritten(sFile, [](platform::DurableFileWriter& out) {
                modBinary::WriteSaveFile([&](const std::uint8_t* p, std::size_t n) { out.Append(p, n); });
            });
            {
                WorkingFilesWhole whole;
                gen.AddCopy(modSaveFolder::kSetup, modDatabase::SetupDatabasePath());
                gen.AddCopy(modSaveFolder::kStats, modDatabase::StatsDatabasePath());
            }
            CheckStagedCopies(gen.StagingFolder(), sFile, folder);
            gen.AddDataFiles(platform::DataPath("current\\data"));
            gen.Commit();
            gen.Install();
        }
        // The faces of the new folder's pages share the program's pictures.
        MakePageFolders(staging);
        LinkOrCopyFiles(platform::AssetPath("\\graphics\\fac"), staging / "fac");
        RefreshSaveAssets(staging, true);
        // The whole new folder takes the old one's place; the old one goes
        // only once the new one is there.
        std::error_code ec;
        const bool bHadFolder = fs::exists(folder, ec);
        if (bHadFolder)
            platform::RenameDurable(folder, replaced);
        try {
            platform::RenameDurable(staging, folder);
        } catch (const std::exception&) {
            if (bHadFolder)
                fs::rename(replaced, folder, ec);
            throw;
        }
        // The new save is in place: the old one is dropped now, or by the next
        // list of the saves when it cannot be.
        try {
            platform::SyncFolder(SavesFolder());
            platform::RemoveAll(replaced);
        } catch (const std::exception&) {
        }
    } catch (const std::exception& e) {
        if (bSavesChecked)
            RemoveQuietly(staging);
        ShowSaveFailure(e, std::nullopt);
        return 0;
    }
    g_sSaveFolder = sFolder;
    g_sSaveFile = sFile;
    FolderSaveName() = sSaveName;
    LoadedBackup().reset();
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

std::int16_t LoadSave(const std::string& sFolder) {
    const auto folder = ListedSaveFolder(sFolder);
    if (!folder) {
        platform::Host().ShowMessage(kNoSave);
        return 0;
    }
    // The folder's name is anyone's to choose: the messages quote it shown.
    const std::string sShown = platform::ShownName(sFolder);
    auto refuse = [&](const std::string& sWhy) {
        platform::Host().ShowMessage("The save game " + sShown + " could not be loaded; nothing was changed.\n(" +
                                     sWhy + ")");
        return std::int16_t{0};
    };
    // A save folder holds only the game's own files and folders, never a link:
    // one would make the load, and the pages and saves after it, read or write
    // outside the folder (and carry the user's files into the next save). Nor
    // is a folder above it one.
    // The backup a save's turn-over was dropping is never read: the save that
    // dropped it removes it whole, or the turn-over finished below does, so
    // what lies in it (links another program left beside its databases among
    // them) is nothing the load judges the folder by.
    try {
        platform::CheckRealFolder(SavesFolder());
        if (const auto link = platform::FindLink(*folder, {modSaveFolder::kDropped})) {
            // Quoted below the saves folder, shown; the whole path is for the standard error.
            const std::string sWhy = " is a link, where a save holds only files and folders of its own";
            platform::ToStandardError(link->string() + sWhy);
            return refuse(platform::ShownBelow(SavesFolder(), *link) + sWhy);
        }
    } catch (const std::exception& e) {
        // A folder the walk cannot finish could hide a link below it.
        return refuse(platform::ErrorWords(e));
    }
    try {
        modSaveFolder::Settle(*folder);
    } catch (const modSaveFolder::TurnOverRefused& e) {
        // A committed save that cannot be put in place, found before anything moved.
        return refuse(platform::ErrorWords(e));
    } catch (const std::exception&) {
        // A save whose turn-over cannot be finished is read as it stands.
    }
    const auto candidates = modSaveFolder::Candidates(*folder, sFolder + ".sav");
    if (candidates.empty()) {
        platform::Host().ShowMessage(kNoSave);
        return 0;
    }

    // Read and check the newest whole generation against copies of its own
    // databases before anything of the open league changes. A generation
    // whose reading fails for what its files hold (damage of any kind, a
    // schema or contents the game does not make), before the swap or after
    // it, is not whole: the load goes on to the next one. A failure of the
    // disk or of memory refuses the load, nothing changed.
    const Incoming incoming;
    const modSaveFolder::Candidate* pUsed = nullptr;
    std::string sDamage;
    std::vector<std::string> asLeftOut;
    bool bFoldersMade = false;
    auto notWhole = [&](const std::exception& e) {
        sDamage += (sDamage.empty() ? "" : "; ") + platform::ErrorWords(e);
    };
    for (const auto& c : candidates) {
        std::optional<modBinary::CheckedSave> save;
        {
            platform::ProgressScope progress(6557, "Loading save game");
            platform::Host().DoEvents();
            asLeftOut.clear();
            try {
                save.emplace(ReadGeneration(c, incoming, asLeftOut));
            } catch (const std::exception& e) {
                incoming.Remove();
                if (!LiesInTheFiles(e))
                    return refuse(platform::ErrorWords(e));
                notWhole(e);
                continue;
            }
        }
        // The league's pages go into folders of the save: what lies at one of
        // their names and is not a folder gives way to one (pages, logs and
        // pictures are made anew by the game), or the load goes no further.
        if (!bFoldersMade) {
            try {
                MakePageFolders(*folder);
                bFoldersMade = true;
            } catch (const std::exception& e) {
                incoming.Remove();
                return refuse(platform::ErrorWords(e));
            }
        }

        // The generation is sound: it replaces the open league. Whatever fails
        // from here puts the working files and the league back as they were
        // (the install puts the league back itself).
        const bool bWasOpen = modDatabase::g_dbStats.IsOpen();
        const bool bWasToldDamaged = modDatabase::WorkingFilesToldDamaged();
        WorkingFiles working;
        try {
            platform::ProgressScope progress(6557, "Loading save game");
            if (modGlobals::g_oConfig->iYear > 0)
                progress.Message("Clearing Old Season");
            platform::Host().DoEvents();
            modDatabase::CloseSetupDatabase();
            modDatabase::CloseStatsDatabase();
            working.Replace(modDatabase::SetupDatabasePath(), incoming.setup);
            working.Replace(modDatabase::StatsDatabasePath(), incoming.stats);
            modDatabase::SetWorkingFilesToldDamaged(false); // the save's own, found whole
            progress.Message("Loading background files");
            platform::Host().DoEvents();
            working.Replace(platform::DataPath("current\\data"), incoming.data);
            modDatabase::OpenSetupDatabase();
            modDatabase::OpenStatsDatabase();
            LoadFixUps(*save);
            modBinary::InstallGame(*save);
        } catch (const std::exception& e) {
            // SQLite's word on the generation's own files, before they go.
            const bool bFiles = LiesInTheFiles(e) || modDatabase::WorkingFilesToldDamaged();
            modDatabase::CloseSetupDatabase();
            modDatabase::CloseStatsDatabase();
            working.Undo();
            modDatabase::SetWorkingFilesToldDamaged(bWasToldDamaged); // the files it was told of are back
            incoming.Remove();
            save.reset();
            const bool bClosed = dynamic_cast<const modBinary::LeagueClosedError*>(&e) != nullptr;
            if (bWasOpen && !bClosed) {
                try {
                    modDatabase::OpenSetupDatabase();
                    modDatabase::OpenStatsDatabase();
                } catch (const std::exception&) {
                }
            }
            if (bClosed) {
                platform::Host().ShowMessage("The save game " + sShown +
                                             " could not be loaded, and the league that was open had to be closed.\n(" +
                                             platform::ErrorWords(e) + ")");
                return 0;
            }
            if (!bFiles)
                return refuse(platform::ErrorWords(e));
            notWhole(e);
            continue;
        }
        pUsed = &c;
        save.reset();
        RemoveQuietly(incoming.save);
        working.Keep();
        break;
    }
    if (!pUsed) {
        // An older version's folder has its one copy: its reason is the refusal's.
        if (candidates.front().eWhich == modSaveFolder::Candidate::eGeneration::Older)
            return refuse(sDamage);
        return refuse("no copy of it is whole: " + sDamage);
    }
    modGlobals::MarkLeagueWhole(); // whatever broke the league before is gone with it
    // The save is the open league: the shell shown on it reads the databases
    // again, and what that meets is the screen's, not the load's.
    modGlobals::ChangeMade();
    modMultiplayer::ClearDeletedEmails();
    modMultiplayer::PutBackUnsavedImports();
    modLeagueSetup::CountPlayerPhotos();
    g_sSaveFolder = sFolder;
    g_sSaveFile = pUsed->saveFile.filename().string();
    FolderSaveName() = modGlobals::g_oLeague->GetSaveName();
    LoadedBackup().reset();
    if (pUsed->eWhich == modSaveFolder::Candidate::eGeneration::Backup && pUsed->manifest)
        LoadedBackup() = pUsed->manifest->lGeneration;
    RefreshSaveAssets(*folder, true);
    if (sDamage.empty()) // the only way past the current generation without a reason
        sDamage = std::string("its ") + modSaveFolder::kManifest + " is missing";
    if (pUsed->eWhich == modSaveFolder::Candidate::eGeneration::Backup)
        platform::Host().ShowMessage("The last save of " + sShown + " is damaged (" + sDamage +
                                     "). The save before it, kept in its backup, was loaded instead.");
    else if (pUsed->eWhich == modSaveFolder::Candidate::eGeneration::Staged)
        platform::Host().ShowMessage("The last save of " + sShown +
                                     " was interrupted before it was put in place; it was loaded as it was written.");
    if (!asLeftOut.empty())
        platform::Host().ShowMessage(LeftOutMessage(sShown, asLeftOut));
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

void DeleteSave(const std::string& sFolder) {
    std::optional<fs::path> folder;
    try {
        folder = ListedSaveFolder(sFolder);
        if (!folder) {
            platform::Host().ShowMessage(kNoSave);
            return;
        }
        if (modSaveFolder::Candidates(*folder, sFolder + ".sav").empty())
            return;
        const std::string sQuestion = "Are you sure you want to delete the " + platform::ShownName(sFolder) + " game?";
        if (platform::Host().AskYesNo(sQuestion) != 1)
            return;
    } catch (const std::exception&) {
        return; // as before: nothing was removed, and the save stays listed
    }
    try {
        platform::ProgressScope progress(100, "Removing save files");
        // The folder is a direct child of saves/; a link there is removed,
        // never followed, and a tree of any depth goes whole.
        platform::RemoveAll(*folder);
    } catch (const std::exception& e) {
        // What is left stays listed; the user is told why it is there.
        platform::Host().ShowMessage("The save game " + platform::ShownName(sFolder) + " could not be deleted whole.\n(" +
                                     platform::ErrorWords(e) + ")");
    }
}

namespace {

// A working file copies whole as it stands, its connection open, when it
// keeps a rollback journal: every commit is then in the file. A write-ahead
// log holds commits apart from it.
bool CopiesWholeOpen(platform::Database& db) {
    if (!db.IsOpen())
        return false;
    try {
        return db.QueryValue("PRAGMA journal_mode").AsText() != "wal";
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

WorkingFilesWhole::WorkingFilesWhole() {
    if (modDatabase::g_dbSetup.InTransaction() || modDatabase::g_dbStats.InTransaction())
        throw modSaveFolder::SaveRefused("a change to the league's files was left unfinished, so they cannot be "
                                         "copied whole");
    // The season rows a week's games left held in memory are the league's as
    // much as any row of the file: they go into it before it is copied (a
    // file closed for the copy writes them as it closes).
    try {
        for (platform::Database* pDb : {&modDatabase::g_dbSetup, &modDatabase::g_dbStats})
            if (pDb->IsOpen())
                pDb->WriteHeldRows();
    } catch (const std::exception& e) {
        throw modSaveFolder::SaveRefused(platform::ErrorWords(e) + ", so they cannot be copied whole");
    }
    if (!CopiesWholeOpen(modDatabase::g_dbSetup) || !CopiesWholeOpen(modDatabase::g_dbStats)) {
        m_closed.emplace();
        return;
    }
    // Another program's writer puts its pages into the file before it
    // commits once they outgrow its cache, and to write the file at all it
    // must have it to itself. A read held on each file keeps every writer
    // out of it until the copy is made; one that is in it already (its pages
    // lie in the file, or it is about to commit) refuses the read, and the
    // files are not copied.
    try {
        for (auto [pDb, pRead] : {std::pair{&modDatabase::g_dbSetup, &m_setupRead},
                                  std::pair{&modDatabase::g_dbStats, &m_statsRead}}) {
            pRead->emplace(*pDb);
            pDb->QueryValue("SELECT COUNT(*) FROM sqlite_master");
        }
    } catch (const std::exception& e) {
        m_statsRead.reset();
        m_setupRead.reset();
        throw modSaveFolder::SaveRefused(platform::ErrorWords(e) + ", so they cannot be copied whole");
    }
}

} // namespace modGameFlows
