#include "persistence/modSaveFolder.h"

#include "platform/BinaryFile.h"
#include "platform/ErrorWords.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace modSaveFolder {

namespace fs = std::filesystem;
using platform::FileFormatError;
using platform::SystemFileError;

namespace {

constexpr const char* kHeader = "Sideline save manifest 1";

std::string Hex(std::uint32_t l) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(l));
    return buf;
}

std::uint32_t TextCrc(const std::string& s) {
    return platform::Crc32(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

// The names a generation cannot give its own files: the folder's bookkeeping.
bool IsReserved(const std::string& sTopLevel) {
    for (const char* s : {kManifest, kBackup, kStaged, kDropped})
        if (sTopLevel == s)
            return true;
    return sTopLevel == std::string(kManifest) + ".tmp";
}

// Why a name a manifest gives cannot be one of its generation's files; empty
// when it is a relative path of plain parts inside the generation's folder
// (only one part where bOnePart).
std::string NameFault(const std::string& sName, bool bOnePart) {
    if (sName.empty())
        return "it is empty";
    if (sName.find('\0') != std::string::npos)
        return "it holds a zero byte"; // the disk would read the name only up to it
    if (bOnePart && sName.find('/') != std::string::npos)
        return "it is not a plain file name";
    std::size_t nStart = 0;
    while (true) {
        const std::size_t nSlash = sName.find('/', nStart);
        const std::string sPart = sName.substr(nStart, nSlash - nStart);
        if (sPart.empty() || sPart == "." || sPart == "..")
            return "it leads outside the save's folder";
        if (nStart == 0 && IsReserved(sPart))
            return "it is a name the save keeps for itself";
        if (nSlash == std::string::npos)
            return std::string();
        nStart = nSlash + 1;
    }
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entries directly in a generation's folder that belong to it: the save
// file, the two databases and data/, and whatever else its manifest names.
std::set<std::string> TopLevelNames(const Manifest& m) {
    std::set<std::string> names{m.sSaveFile, kSetup, kStats, kData};
    for (const auto& f : m.files)
        names.insert(f.sName.substr(0, f.sName.find('/')));
    return names;
}

// The same for a generation whose manifest cannot be read: every save file and
// the standard names.
std::set<std::string> TopLevelNamesWithoutManifest(const fs::path& folder) {
    std::set<std::string> names{kSetup, kStats, kData};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && !e.is_symlink() && e.path().extension() == ".sav")
            names.insert(e.path().filename().string());
    return names;
}

// A path the save folder's own code renames or removes, checked to lie inside
// the folder it works on, by its name and through any link on the way to it;
// anything else is refused before it is touched, whatever a manifest or a
// later change of this code makes of a name. The folder itself and every one
// above it must be real folders: one swapped for a link would take every
// change made "inside" it to wherever the link points.
const fs::path& Inside(const fs::path& folder, const fs::path& p) {
    platform::CheckRealFolder(folder);
    const fs::path rel = p.lexically_normal().lexically_relative(folder.lexically_normal());
    bool bInside = !rel.empty() && rel != "." && *rel.begin() != "..";
    if (bInside) {
        std::error_code ecBase, ecParent;
        const fs::path base = fs::weakly_canonical(folder, ecBase);
        const fs::path up = fs::weakly_canonical(p.parent_path(), ecParent).lexically_relative(base);
        bInside = !ecBase && !ecParent && !up.empty() && *up.begin() != "..";
    }
    if (!bInside)
        throw FileFormatError(p.string() + " lies outside the save folder " + folder.string());
    return p;
}

void Rename(const fs::path& folder, const fs::path& from, const fs::path& to) {
    platform::RenameDurable(Inside(folder, from), Inside(folder, to));
}

void Remove(const fs::path& folder, const fs::path& p) { platform::RemoveAll(Inside(folder, p)); }

void Make(const fs::path& folder, const fs::path& p) { platform::MakeFolder(Inside(folder, p)); }

void WriteManifest(const fs::path& folder, const Manifest& m) {
    const std::string sText = FormatManifest(m);
    if (sText.size() > kMostManifestSize)
        throw SaveRefused("the save holds too many files for its manifest (" + std::to_string(m.files.size()) + ")");
    // What the game writes is what its reader takes: a manifest it would refuse
    // commits nothing and would leave the folder without a save it can load.
    try {
        ParseManifest(sText, kManifest);
    } catch (const FileFormatError& e) {
        throw SaveRefused(std::string("the save could not be listed in a manifest its load reads (") + e.what() + ")");
    }
    const fs::path tmp = folder / (std::string(kManifest) + ".tmp");
    platform::WriteFileDurable(tmp, std::vector<std::uint8_t>(sText.begin(), sText.end()));
    Rename(folder, tmp, folder / kManifest);
    platform::SyncFolder(folder);
}

// What SQLite keeps beside a database while it writes it: the rollback
// journal, the write-ahead log and that log's index. A save copies each
// database whole and writes none of these; one left beside a database of the
// folder (another program's, or a received folder's) would be rolled into that
// file by whatever opened it next.
constexpr const char* kBesideDatabase[] = {"-journal", "-wal", "-shm"};

// Removes them from beside the databases of a generation's folder.
void RemoveBesideDatabases(const fs::path& folder, const fs::path& at) {
    bool bRemoved = false;
    for (const char* sDatabase : {kSetup, kStats})
        for (const char* sBeside : kBesideDatabase)
            if (const fs::path p = at / (std::string(sDatabase) + sBeside); Exists(p)) {
                Remove(folder, p);
                bRemoved = true;
            }
    if (bRemoved)
        platform::SyncFolder(at);
}

// A link among them is refused by name: it would bring a file from anywhere
// into the save.
std::vector<fs::path> RegularFilesIn(const fs::path& folder) { return platform::OwnFilesIn(folder); }

// The name of a line of a manifest, refused before anything is written under it.
void CheckName(const std::string& sName) {
    if (const std::string sFault = DataNameFault(sName); !sFault.empty())
        throw SaveRefused("a file named \"" + platform::ShownName(sName) + "\" cannot be part of a save (" + sFault + ")");
}

std::string DataFilesName(const std::string& sFile) { return std::string(kData) + "/" + sFile; }

// Too many files of data/ for one save, or too many bytes, counted before any
// is copied. sHold names the folders they lie in with the verb ("x holds").
void CheckDataCount(const std::string& sHold, std::size_t nFiles) {
    if (nFiles > kMostDataFiles)
        throw SaveRefused(sHold + " " + std::to_string(nFiles) + " files, more than a save carries (" +
                          std::to_string(kMostDataFiles) + ")");
}
void CheckDataBytes(const std::string& sHold, std::uint64_t nBytes) {
    if (nBytes > kMostDataBytes)
        throw SaveRefused(sHold + " " + std::to_string(nBytes) + " bytes of files, more than a save carries (" +
                          std::to_string(kMostDataBytes) + ")");
}

// A sum of sizes that stops at the largest number rather than wrap.
void AddSize(std::uint64_t& nTotal, std::uint64_t nSize) {
    if (__builtin_add_overflow(nTotal, nSize, &nTotal))
        nTotal = UINT64_MAX;
}

// An entry directly in a data/ folder, as the folder's listing gives it (never
// through a link): a file a save can carry, with its size, or why it cannot be.
struct DataEntry {
    fs::path path;
    bool bLink = false;
    std::string sWhy; // empty: a regular file whose name a save can hold
    std::uint64_t nSize = 0;
};

std::vector<DataEntry> DataEntriesIn(const fs::path& dataFolder) {
    std::vector<DataEntry> entries;
    if (!platform::IsOwnFolder(dataFolder))
        return entries;
    platform::CheckRealFolder(dataFolder);
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        DataEntry d;
        d.path = it->path();
        const fs::file_status status = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(status)) {
            d.bLink = true;
        } else if (!fs::is_regular_file(status)) {
            d.sWhy = "it is not a file";
        } else {
            d.sWhy = DataNameFault(d.path.filename().string());
            struct stat st {};
            if (d.sWhy.empty() && ::lstat(d.path.c_str(), &st) != 0)
                throw SystemFileError("cannot read " + d.path.string(), errno);
            d.nSize = static_cast<std::uint64_t>(st.st_size);
        }
        entries.push_back(std::move(d));
    }
    if (ec)
        throw SystemFileError("cannot read the folder " + dataFolder.string(), ec);
    return entries;
}

} // namespace

const FileEntry* Manifest::Find(const std::string& sName) const {
    for (const auto& f : files)
        if (f.sName == sName)
            return &f;
    return nullptr;
}

std::string FormatManifest(const Manifest& m) {
    std::ostringstream out;
    out << kHeader << '\n'
        << "generation " << m.lGeneration << '\n'
        << "previous " << m.lPrevious << '\n'
        << "save " << m.sSaveFile << '\n';
    for (const auto& f : m.files)
        out << "file " << f.stamp.nSize << ' ' << Hex(f.stamp.lCrc) << ' ' << f.sName << '\n';
    const std::string sBody = out.str();
    return sBody + "end " + Hex(TextCrc(sBody)) + '\n';
}

Manifest ParseManifest(const std::string& sText, const std::string& sWhere) {
    auto damaged = [&](const std::string& sWhy) { return FileFormatError(sWhere + " is damaged: " + sWhy); };
    const std::size_t nEnd = sText.rfind("end ");
    if (nEnd == std::string::npos || (nEnd > 0 && sText[nEnd - 1] != '\n'))
        throw damaged("it is cut short");
    const std::string sBody = sText.substr(0, nEnd);
    if (sText.substr(nEnd) != "end " + Hex(TextCrc(sBody)) + '\n')
        throw damaged("its checksum does not match its contents");

    Manifest m;
    std::istringstream in(sBody);
    std::string sLine;
    if (!std::getline(in, sLine) || sLine != kHeader)
        throw damaged("it is not a save manifest");
    auto number = [&](const std::string& sKey) {
        if (!std::getline(in, sLine) || sLine.rfind(sKey + ' ', 0) != 0)
            throw damaged("it has no " + sKey);
        try {
            std::size_t nUsed = 0;
            const std::string sValue = sLine.substr(sKey.size() + 1);
            const long long l = std::stoll(sValue, &nUsed);
            if (nUsed != sValue.size())
                throw std::invalid_argument(sKey);
            return static_cast<std::int64_t>(l);
        } catch (const std::exception&) {
            throw damaged("its " + sKey + " is not a number");
        }
    };
    // The next save counts on from the generation: bounded here, so that
    // count never runs past the largest number.
    m.lGeneration = number("generation");
    if (m.lGeneration < 1 || m.lGeneration > kMostGeneration)
        throw damaged("its generation " + std::to_string(m.lGeneration) + " is outside 1 to " +
                      std::to_string(kMostGeneration));
    m.lPrevious = number("previous");
    if (m.lPrevious < -1 || m.lPrevious >= m.lGeneration)
        throw damaged("its previous generation " + std::to_string(m.lPrevious) + " does not come before its generation " +
                      std::to_string(m.lGeneration));
    if (!std::getline(in, sLine) || sLine.rfind("save ", 0) != 0 || sLine.size() == 5)
        throw damaged("it names no save file");
    m.sSaveFile = sLine.substr(5);
    if (const std::string sFault = NameFault(m.sSaveFile, true); !sFault.empty())
        throw damaged("it names the save file \"" + platform::ShownName(m.sSaveFile) + "\" (" + sFault + ")");
    if (!m.sSaveFile.ends_with(".sav"))
        throw damaged("it names the save file \"" + platform::ShownName(m.sSaveFile) + "\" (a save file is a .sav)");
    std::set<std::string> names;
    std::size_t nDataFiles = 0;
    const std::string sDataPrefix = DataFilesName("");
    while (std::getline(in, sLine)) {
        FileEntry f;
        char sCrc[9] = {};
        unsigned long long nSize = 0;
        int nUsed = 0;
        // The name is all that follows the one blank after the checksum, as
        // the line was written: a name may start with blanks or a tab itself.
        if (std::sscanf(sLine.c_str(), "file %llu %8[0-9a-f]%n", &nSize, sCrc, &nUsed) != 2 || nUsed == 0 ||
            static_cast<std::size_t>(nUsed) + 1 >= sLine.size() || sLine[static_cast<std::size_t>(nUsed)] != ' ')
            throw damaged("a line reads \"" + platform::ShownName(sLine) + "\"");
        f.stamp.nSize = nSize;
        f.stamp.lCrc = static_cast<std::uint32_t>(std::stoul(sCrc, nullptr, 16));
        f.sName = sLine.substr(static_cast<std::size_t>(nUsed) + 1);
        if (const std::string sFault = NameFault(f.sName, false); !sFault.empty())
            throw damaged("it names the file \"" + platform::ShownName(f.sName) + "\" (" + sFault + ")");
        // A save is made of its save file, its two databases and the files
        // directly in data/, each once; anything else is none of the game's.
        const bool bData = f.sName.rfind(sDataPrefix, 0) == 0;
        if (bData) {
            const std::string sFile = f.sName.substr(sDataPrefix.size());
            if (sFile.find('/') != std::string::npos)
                throw damaged("it names the file \"" + platform::ShownName(f.sName) + "\" (a save's data/ holds no folders)");
            if (const std::string sFault = DataNameFault(sFile); !sFault.empty())
                throw damaged("it names the file \"" + platform::ShownName(f.sName) + "\" (" + sFault + ")");
            ++nDataFiles;
        } else if (f.sName != m.sSaveFile && f.sName != kSetup && f.sName != kStats) {
            throw damaged("it names the file \"" + platform::ShownName(f.sName) + "\", which is no part of a save");
        }
        if (!names.insert(f.sName).second)
            throw damaged("it names the file \"" + platform::ShownName(f.sName) + "\" twice");
        m.files.push_back(std::move(f));
    }
    if (nDataFiles > kMostDataFiles)
        throw damaged("it lists " + std::to_string(nDataFiles) + " files of data/, more than a save carries (" +
                      std::to_string(kMostDataFiles) + ")");
    std::uint64_t nDataBytes = 0;
    for (const auto& f : m.files)
        if (f.sName.rfind(sDataPrefix, 0) == 0)
            AddSize(nDataBytes, f.stamp.nSize);
    if (nDataBytes > kMostDataBytes)
        throw damaged("it lists files of data/ that hold " + std::to_string(nDataBytes) +
                      " bytes, more than a save carries (" + std::to_string(kMostDataBytes) + ")");
    return m;
}

std::optional<Manifest> ReadManifest(const fs::path& folder, const fs::path& shownBelow) {
    const fs::path path = folder / kManifest;
    if (!Exists(path))
        return std::nullopt;
    // Every refusal starts with the manifest's path: a message quotes it
    // shown, and the whole text goes to the standard error.
    const std::string sPath = path.string();
    auto damaged = [&](const std::string& sWhole) {
        if (shownBelow.empty())
            return FileFormatError(sWhole);
        return FileFormatError(platform::ShownBelow(shownBelow, path) + sWhole.substr(sPath.size()), sWhole);
    };
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadFileBytes(path, kMostManifestSize);
    } catch (const platform::FileTooLarge&) {
        throw damaged(sPath + " is damaged: it is larger than any save manifest");
    }
    try {
        return ParseManifest(std::string(bytes.begin(), bytes.end()), sPath);
    } catch (const FileFormatError& e) {
        throw damaged(e.what());
    }
}

void CheckStamp(const FileEntry& entry, const platform::FileStamp& actual) {
    if (entry.stamp.nSize != actual.nSize)
        throw GenerationMismatch(platform::ShownName(entry.sName) + " holds " + std::to_string(actual.nSize) +
                                 " bytes where the save wrote " +
                                 std::to_string(entry.stamp.nSize));
    if (entry.stamp.lCrc != actual.lCrc)
        throw GenerationMismatch(platform::ShownName(entry.sName) + " is not the file that was saved");
}

std::string DataNameFault(const std::string& sName) {
    if (sName.empty())
        return "its name is empty";
    // A manifest holds a file a line; the next save could not list it.
    if (sName.find('\n') != std::string::npos || sName.find('\r') != std::string::npos)
        return "its name holds a line break";
    return std::string();
}

DataFiles CarriedDataFiles(const fs::path& dataFolder, const Manifest* pManifest, const fs::path& shownBelow) {
    // A path as the refusals quote it, and the whole one for the standard error.
    auto shown = [&](const fs::path& p) { return shownBelow.empty() ? p.string() : platform::ShownBelow(shownBelow, p); };
    DataFiles out;
    // The files a manifest lists are carried whatever else lies beside them
    // (each is checked against its line when it is copied).
    std::set<std::string> listed;
    const std::string sPrefix = DataFilesName("");
    if (pManifest)
        for (const auto& f : pManifest->files)
            if (f.sName.rfind(sPrefix, 0) == 0) {
                const std::string sFile = f.sName.substr(sPrefix.size());
                if (listed.insert(sFile).second)
                    out.carried.push_back({dataFolder / sFile, f.stamp.nSize});
            }
    for (const DataEntry& d : DataEntriesIn(dataFolder)) {
        const std::string sName = d.path.filename().string();
        if (d.bLink) {
            const std::string sWhy = " is a link, where a save holds only files and folders of its own";
            throw platform::LinkRefused(shown(d.path) + sWhy, d.path.string() + sWhy);
        }
        if (listed.count(sName))
            continue;
        if (!d.sWhy.empty())
            out.asLeftOut.push_back("\"" + platform::ShownName(sName) + "\" (" + d.sWhy + ")");
        else
            out.carried.push_back({d.path, d.nSize});
    }
    std::sort(out.carried.begin(), out.carried.end(),
              [](const DataFile& a, const DataFile& b) { return a.path.native() < b.path.native(); });
    std::sort(out.asLeftOut.begin(), out.asLeftOut.end());
    std::uint64_t nBytes = 0;
    for (const auto& f : out.carried)
        AddSize(nBytes, f.nSize);
    try {
        CheckDataCount(shown(dataFolder) + " holds", out.carried.size());
        CheckDataBytes(shown(dataFolder) + " holds", nBytes);
    } catch (const SaveRefused& e) {
        if (shownBelow.empty())
            throw;
        throw SaveRefused(e.what(), dataFolder.string() + ": " + e.what());
    }
    return out;
}

fs::path FindOlderSaveFile(const fs::path& folder, const std::string& sSaveFile) {
    const fs::path named = folder / sSaveFile;
    if (!sSaveFile.empty() && platform::IsOwnFile(named))
        return named;
    // A link is never taken for the save file (a load refuses the folder).
    std::vector<fs::path> saves;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".sav" && platform::IsOwnFile(e.path()))
            saves.push_back(e.path());
    return saves.empty() ? fs::path() : *std::min_element(saves.begin(), saves.end());
}

// ---------------------------------------------------------------- turning over

namespace {

// The names of the current generation's entries, whether its manifest can be
// read or not.
std::set<std::string> CurrentNames(const fs::path& folder) {
    try {
        return TopLevelNames(*ReadManifest(folder));
    } catch (const FileFormatError&) {
        return TopLevelNamesWithoutManifest(folder);
    }
}

// Checks, before the first move, every path the turn-over to the committed
// generation next will touch, so that nothing lying in the folder stops it
// half way, with no generation whole there, or takes a move through a link.
// ".old" and ".new/" are real folders, and so is backup/ unless the turn-over
// moves it aside whole; nothing in ".new/" (which goes where a load reads) is
// a link; no file lies where the new generation puts a folder. What is moved
// or removed whole is never looked into: a link is moved or removed itself,
// never followed, and ".old/" is removed unread (a save drops the backup with
// whatever another program left in it).
void CheckTurnOver(const fs::path& folder, const Manifest& next) {
    const fs::path staged = folder / kStaged;
    const fs::path dropped = folder / kDropped;
    const fs::path backup = folder / kBackup;
    auto refuse = [&](const fs::path& p, const std::string& sWhy) {
        return TurnOverRefused(platform::ShownBelow(folder.parent_path(), p) + sWhy, p.string() + sWhy);
    };
    const std::string sLink = " is a link, where a save holds only files and folders of its own";
    const std::string sNoFolder = " is not a folder, where a save keeps a folder of its own";
    auto kind = [](const fs::path& p) {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : mode_t{0};
    };
    auto checkFolder = [&](const fs::path& p) {
        const mode_t mode = kind(p);
        if (S_ISLNK(mode))
            throw refuse(p, sLink);
        if (mode != 0 && !S_ISDIR(mode))
            throw refuse(p, sNoFolder);
    };

    platform::CheckRealFolder(folder);
    // With a current generation and no ".old" yet, the backup kept so far is
    // moved aside whole; otherwise files go into backup/ or are removed there.
    const bool bCurrent = Exists(folder / kManifest);
    const bool bBackupMovedAside = bCurrent && !Exists(dropped) && Exists(backup);
    checkFolder(staged);
    checkFolder(dropped);
    if (!bBackupMovedAside)
        checkFolder(backup);
    if (const auto link = platform::FindLink(staged))
        throw refuse(*link, sLink);

    // What lies at the top when the new generation comes: the current one's
    // entries have gone into backup/ where it did not hold them yet.
    std::set<std::string> moved;
    if (bCurrent)
        for (const auto& sName : CurrentNames(folder))
            if (Exists(folder / sName) && (bBackupMovedAside || !Exists(backup / sName)))
                moved.insert(sName);
    for (const auto& sName : TopLevelNames(next)) {
        const fs::path at = folder / sName;
        std::error_code ec;
        if (const mode_t mode = kind(at);
            mode != 0 && !moved.count(sName) && S_ISDIR(kind(staged / sName)) && !fs::is_directory(at, ec))
            throw refuse(at, S_ISLNK(mode) ? sLink : sNoFolder);
    }
}

} // namespace

void Settle(const fs::path& folder) {
    const fs::path staged = folder / kStaged;
    const fs::path dropped = folder / kDropped;
    const fs::path backup = folder / kBackup;

    std::optional<Manifest> next;
    try {
        next = ReadManifest(staged);
    } catch (const FileFormatError&) {
        // A staging manifest that cannot be read never committed anything.
    }
    if (!next) {
        if (Exists(staged) || Exists(dropped)) {
            Remove(folder, staged);
            Remove(folder, dropped);
            platform::SyncFolder(folder);
        }
        return;
    }

    // The save was committed: finish its turn-over, each step only where it is
    // still to be done, once nothing in the folder can stop it half way. The
    // backup kept so far goes first (it is a generation older than the current
    // one). With no current generation (a load found it not whole and it was
    // dropped) the backup is the newest whole one, and it stays beside the new
    // save.
    CheckTurnOver(folder, *next);
    if (!Exists(dropped)) {
        if (Exists(backup) && Exists(folder / kManifest))
            Rename(folder, backup, dropped);
        else
            Make(folder, dropped);
        platform::SyncFolder(folder);
    }
    // The current generation becomes the backup, its manifest last.
    if (Exists(folder / kManifest)) {
        const std::set<std::string> names = CurrentNames(folder);
        Make(folder, backup);
        for (const auto& sName : names)
            if (Exists(folder / sName) && !Exists(backup / sName))
                Rename(folder, folder / sName, backup / sName);
        platform::SyncFolder(backup);
        Rename(folder, folder / kManifest, backup / kManifest);
        platform::SyncFolder(backup);
        platform::SyncFolder(folder);
    }
    // Nothing but the generations' own files lies beside their databases: the
    // new one's go in where no other file is.
    RemoveBesideDatabases(folder, folder);
    if (Exists(backup))
        RemoveBesideDatabases(folder, backup);
    // The new generation takes its place, its manifest last.
    for (const auto& sName : TopLevelNames(*next)) {
        if (!Exists(staged / sName))
            continue; // already moved
        if (Exists(folder / sName) && fs::is_directory(folder / sName)) {
            // A folder left over where the new one goes (the current data/ went to backup/).
            Remove(folder, dropped / sName);
            Rename(folder, folder / sName, dropped / sName);
        }
        Rename(folder, staged / sName, folder / sName);
    }
    platform::SyncFolder(folder);
    Rename(folder, staged / kManifest, folder / kManifest);
    platform::SyncFolder(folder);
    Remove(folder, staged);
    Remove(folder, dropped);
    platform::SyncFolder(folder);
}

void DropNotWhole(const fs::path& folder, std::int64_t lBackup) {
    std::optional<Manifest> kept;
    try {
        kept = ReadManifest(folder / kBackup);
    } catch (const FileFormatError&) {
        return;
    }
    if (!kept || kept->lGeneration != lBackup)
        return; // the folder is no longer as the load left it
    // A generation waiting in ".new/" loses its manifest first: without it,
    // nothing there was ever committed.
    const fs::path staged = folder / kStaged;
    if (Exists(staged / kManifest)) {
        Remove(folder, staged / kManifest);
        platform::SyncFolder(staged);
    }
    Remove(folder, staged);
    Remove(folder, folder / kDropped);
    // The current generation's files go before its manifest: until it goes, a
    // load still finds the generation not whole; once it is gone, a save finds
    // neither a current generation to turn into the backup nor an older save
    // to adopt in its place.
    std::set<std::string> names;
    try {
        const auto current = ReadManifest(folder);
        names = current ? TopLevelNames(*current) : TopLevelNamesWithoutManifest(folder);
    } catch (const FileFormatError&) {
        names = TopLevelNamesWithoutManifest(folder);
    }
    for (const auto& sName : names)
        if (Exists(folder / sName))
            Remove(folder, folder / sName);
    platform::SyncFolder(folder);
    if (Exists(folder / kManifest)) {
        Remove(folder, folder / kManifest);
        platform::SyncFolder(folder);
    }
}

void AdoptOlderSave(const fs::path& folder, const std::string& sSaveFile) {
    if (Exists(folder / kManifest))
        return;
    const fs::path sav = FindOlderSaveFile(folder, sSaveFile);
    if (sav.empty())
        return;
    // The first generation of the folder's count: the next save follows it, and
    // it becomes that save's backup.
    Manifest m;
    m.lGeneration = 1;
    m.lPrevious = -1;
    m.sSaveFile = sav.filename().string();
    CheckName(m.sSaveFile);
    for (const fs::path& p : {sav, folder / kSetup, folder / kStats})
        if (platform::IsOwnFile(p))
            m.files.push_back({p.filename().string(), platform::StampOfFile(p)});
    // What a load of the folder leaves out of data/ stays out of its generation.
    for (const auto& f : CarriedDataFiles(folder / kData, nullptr, folder.parent_path()).carried)
        m.files.push_back({DataFilesName(f.path.filename().string()), platform::StampOfFile(f.path)});
    WriteManifest(folder, m);
}

// ---------------------------------------------------------------- writing

StagedGeneration::StagedGeneration(const fs::path& folder, const std::string& sSaveFile)
    : m_folder(folder), m_staged(folder / kStaged) {
    CheckName(sSaveFile);
    if (!Exists(folder)) {
        platform::MakeFolder(folder);
        platform::SyncFolder(folder.parent_path());
    }
    Settle(folder);
    AdoptOlderSave(folder, sSaveFile);
    std::optional<Manifest> current;
    try {
        current = ReadManifest(folder);
        // With no current generation (one a load found not whole was dropped)
        // the new one follows the backup, which stays beside it.
        if (!current && !Exists(folder / kManifest))
            current = ReadManifest(folder / kBackup);
    } catch (const FileFormatError&) {
        // The current generation is damaged; the new one starts a new count.
    }
    // A folder whose count has come to the top (no save of the game's gets
    // there, a received one may) starts a new one, as a damaged one does.
    const bool bCounts = current && current->lGeneration < kMostGeneration;
    m_manifest.sSaveFile = sSaveFile;
    m_manifest.lGeneration = bCounts ? current->lGeneration + 1 : 1;
    m_manifest.lPrevious = bCounts ? current->lGeneration : -1;
    Make(m_folder, m_staged / kData);
    platform::SyncFolder(folder);
}

StagedGeneration::~StagedGeneration() {
    if (m_bCommitted)
        return;
    try {
        Remove(m_folder, m_staged);
    } catch (const std::exception&) {
        // Removed by the next save's Settle.
    }
}

// The files of a generation are written first and synced together at the
// commit: the disk then writes them in one go rather than one after another.
void StagedGeneration::AddBytes(const std::string& sName, const std::vector<std::uint8_t>& bytes) {
    AddWritten(sName, [&](platform::DurableFileWriter& w) { w.Append(bytes.data(), bytes.size()); });
}

void StagedGeneration::AddWritten(const std::string& sName,
                                  const std::function<void(platform::DurableFileWriter&)>& write) {
    CheckName(sName);
    platform::DurableFileWriter w(m_staged / sName);
    m_toSync.push_back(m_staged / sName);
    write(w);
    m_manifest.files.push_back({sName, w.Finish(false)});
}

void StagedGeneration::AddCopy(const std::string& sName, const fs::path& from) {
    CheckName(sName);
    m_toSync.push_back(m_staged / sName);
    m_manifest.files.push_back({sName, platform::CopyFileStamped(from, m_staged / sName)});
}

void StagedGeneration::AddDataFiles(const fs::path& from) {
    // Every name, the count and the bytes are checked before anything is copied.
    std::map<std::string, fs::path> files;
    std::uint64_t nBytes = 0;
    for (const auto& p : RegularFilesIn(from)) {
        CheckName(DataFilesName(p.filename().string()));
        files.emplace(p.filename().string(), p);
        AddSize(nBytes, platform::OwnFileSize(p));
    }
    // The save folder's own data/ keeps what the working folder lacks, as a
    // copy over it never drops a file; what no save can carry stays behind.
    const fs::path kept = m_folder / kData;
    bool bKept = false;
    for (const DataEntry& d : DataEntriesIn(kept))
        if (!d.bLink && d.sWhy.empty() && files.emplace(d.path.filename().string(), d.path).second) {
            AddSize(nBytes, d.nSize);
            bKept = true;
        }
    // The folders are quoted below the user data folder, shown as a message
    // may show them (the save folder's name came from whoever made it); the
    // whole paths go to the standard error.
    const auto hold = [&](auto name) {
        return bKept ? name(from) + " and " + name(kept) + " hold" : name(from) + " holds";
    };
    const std::string sHold = hold([](const fs::path& p) { return platform::ShownBelow(platform::UserDataFolder(), p); });
    try {
        CheckDataCount(sHold, files.size());
        CheckDataBytes(sHold, nBytes);
    } catch (const SaveRefused& e) {
        throw SaveRefused(e.what(), hold([](const fs::path& p) { return p.string(); }) +
                                        std::string(e.what()).substr(sHold.size()));
    }
    for (const auto& [sName, p] : files)
        AddCopy(DataFilesName(sName), p);
}

void StagedGeneration::Commit() {
    for (const auto& p : m_toSync)
        platform::SyncFile(p);
    platform::SyncFolder(m_staged / kData);
    platform::SyncFolder(m_staged);
    WriteManifest(m_staged, m_manifest);
    m_bCommitted = true;
}

void StagedGeneration::Install() {
    Settle(m_folder);
    const auto current = ReadManifest(m_folder);
    if (!current || current->lGeneration != m_manifest.lGeneration)
        throw FileFormatError("the new save could not be put in place");
}

bool StagedGeneration::Pending() const {
    try {
        const auto staged = ReadManifest(m_staged);
        return staged && staged->lGeneration == m_manifest.lGeneration;
    } catch (const FileFormatError&) {
        return false;
    }
}

// ---------------------------------------------------------------- loading

std::vector<Candidate> Candidates(const fs::path& folder, const std::string& sSaveFile) {
    std::vector<Candidate> out;
    auto add = [&](Candidate::eGeneration eWhich, const fs::path& at) {
        if (!Exists(at / kManifest))
            return;
        Candidate c;
        c.eWhich = eWhich;
        c.folder = at;
        try {
            c.manifest = ReadManifest(at, folder.parent_path());
            c.saveFile = at / c.manifest->sSaveFile;
        } catch (const FileFormatError& e) {
            c.sDamage = platform::ErrorWords(e);
        }
        out.push_back(std::move(c));
    };
    add(Candidate::eGeneration::Current, folder);
    add(Candidate::eGeneration::Staged, folder / kStaged);
    add(Candidate::eGeneration::Backup, folder / kBackup);
    if (out.empty()) {
        Candidate c;
        c.eWhich = Candidate::eGeneration::Older;
        c.folder = folder;
        c.saveFile = FindOlderSaveFile(folder, sSaveFile);
        if (!c.saveFile.empty())
            out.push_back(std::move(c));
    }
    return out;
}

} // namespace modSaveFolder
