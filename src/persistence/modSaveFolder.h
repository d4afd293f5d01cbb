#pragma once
// The files of one save folder, kept whole however the program is stopped.
//
// A save is one generation: the save file, setup.dat, stats.dat and the files of
// data/. A new generation is written into the folder's staging area ".new/",
// every file synced to disk, and then its manifest, written last, names the
// generation and holds each file's size and CRC-32. The moment the manifest is
// on disk the save is complete (committed). Only then the folder is turned
// over: the current generation moves into backup/ (the one kept there before
// is dropped), and the new one takes its place, its manifest last. Every step
// of that turn-over can be repeated, so a turn-over cut short is finished by
// the next load or save (Settle). At every moment the folder holds a complete
// generation, old or new, and never a mix that would load as one.
//
// A load takes the newest complete generation whose files match their
// manifest: the current one, else one still waiting in ".new/" (when it could
// not be finished), else backup/. A folder without any manifest was written by
// an older version of the game and is loaded as it stands.
#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace modSaveFolder {

inline constexpr const char* kManifest = "save.manifest";
inline constexpr const char* kBackup = "backup";
inline constexpr const char* kData = "data";
inline constexpr const char* kSetup = "setup.dat";
inline constexpr const char* kStats = "stats.dat";
// The staging area of a save being written and the backup being dropped.
inline constexpr const char* kStaged = ".new";
inline constexpr const char* kDropped = ".old";
// The largest manifest read: a line for each file, well above what a save
// with thousands of files in data/ needs. A larger one is damaged unread, and
// a save that would need one fails before it is committed.
inline constexpr std::uint64_t kMostManifestSize = 1 << 20;
// The most files a save's data/ carries: the game puts none there itself, and
// this many lines of the longest names the disk allows still fit a manifest.
inline constexpr std::size_t kMostDataFiles = 3000;
// The most bytes the files of a save's data/ hold in all, by the sizes they
// give (a sparse file counts at its size): the game puts no file there itself,
// and a received folder past it would have every load and save copy it whole.
inline constexpr std::uint64_t kMostDataBytes = std::uint64_t{64} << 20;
// The highest generation a manifest may name: a save a second for thirty
// million years, and far enough below the largest number that the next
// generation can always be counted. A save into a folder that has come to it
// starts a new count.
inline constexpr std::int64_t kMostGeneration = 1'000'000'000'000'000;

// What a save will not carry, or cannot be written to, with the reason: the
// save fails saying so, and no other program is to blame.
class SaveRefused : public platform::FileFormatError {
public:
    using platform::FileFormatError::FileFormatError;
};

// A file of a generation: its name relative to the generation's folder
// ("setup.dat", "data/notes.txt") and what it held when it was written.
struct FileEntry {
    std::string sName;
    platform::FileStamp stamp;
};

struct Manifest {
    std::int64_t lGeneration = 0;
    std::int64_t lPrevious = -1; // the generation this one replaced; -1 none
    std::string sSaveFile;       // the save file's name
    std::vector<FileEntry> files;

    const FileEntry* Find(const std::string& sName) const;
};

// The manifest's own text, which ends with a checksum of everything before it.
std::string FormatManifest(const Manifest& m);
// Reads that text back; anything else (damaged, cut short) is a FileFormatError.
// It names only the files a save is made of: the save file (a ".sav"),
// setup.dat, stats.dat and files directly in data/, each once, within the
// bounds of data/, with a generation the next save can follow.
Manifest ParseManifest(const std::string& sText, const std::string& sWhere);
// The manifest in a folder: nothing when there is none; a damaged one is a
// FileFormatError. Given shownBelow (the saves folder), its text quotes the
// manifest's path below it through ShownName, and its whole text the full path.
std::optional<Manifest> ReadManifest(const std::filesystem::path& folder,
                                     const std::filesystem::path& shownBelow = {});

// A file that does not match its generation's manifest (missing, another size,
// another checksum): that generation is not whole.
class GenerationMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Compares a file as read with its entry in the manifest.
void CheckStamp(const FileEntry& entry, const platform::FileStamp& actual);

// Why a file of data/ of that name cannot be part of a save ("its name holds a
// line break"); empty when it can.
std::string DataNameFault(const std::string& sName);

// The files of a generation's data/ folder a load carries into the league:
// those its manifest lists (at the sizes it gives), and beside them every
// regular file whose name a save can hold, listed or not, as the working data
// folder is carried whole into and out of a save. Every other entry there is
// left out, named with the reason ("\"x\" (it is not a file)"). A link is a
// LinkRefused; more than kMostDataFiles files or kMostDataBytes bytes to
// carry is a SaveRefused, found before anything is copied. Given shownBelow
// (the saves folder), these name the folder and the link by their paths below
// it through ShownName, their whole texts the full paths.
struct DataFile {
    std::filesystem::path path;
    std::uint64_t nSize = 0;
};
struct DataFiles {
    std::vector<DataFile> carried;
    std::vector<std::string> asLeftOut;
};
DataFiles CarriedDataFiles(const std::filesystem::path& dataFolder, const Manifest* pManifest,
                           const std::filesystem::path& shownBelow = {});

// A folder whose committed save the turn-over cannot put in place: one of the
// folders it moves files between is a link or no folder (".old" among them),
// a link lies in the committed generation in ".new/", or a file lies where
// the new generation puts a folder. Found before anything is moved, so the
// folder is as it was; its text names the path below the saves folder,
// shown, its whole text the full path.
class TurnOverRefused : public SaveRefused {
public:
    using SaveRefused::SaveRefused;
};

// Finishes a save whose turn-over was cut short, and removes what an unfinished
// save left behind. A folder it cannot finish is a TurnOverRefused, found
// before its first move; any other error is a FileFormatError, met on the way,
// and the folder is then one the next Settle takes up where this one stopped.
void Settle(const std::filesystem::path& folder);

// Drops a folder's current generation, and one still waiting in ".new/", once
// a load has found them not whole and taken generation lBackup from backup/:
// the save that follows then keeps that backup beside it, where turning the
// folder over would have put the generation the load refused into backup/ and
// dropped the whole one. Nothing happens unless backup/ still holds lBackup.
// Errors are FileFormatErrors; whatever is dropped by then was not whole.
void DropNotWhole(const std::filesystem::path& folder, std::int64_t lBackup);

// Gives a folder written by an older version (a save file, no manifest) a
// manifest of the files it holds that a load of it carries, so that it can be
// kept as a backup like any generation. Nothing happens in a folder that has a manifest or no save file.
void AdoptOlderSave(const std::filesystem::path& folder, const std::string& sSaveFile);

// The save file of a folder without a manifest: the one of the given name, else
// the first ".sav" in name order; empty when there is none.
std::filesystem::path FindOlderSaveFile(const std::filesystem::path& folder, const std::string& sSaveFile);

// A new generation being written into ".new/". Nothing of the folder's current
// generation changes until Install; a StagedGeneration dropped before Commit
// removes what it wrote.
class StagedGeneration {
public:
    // Settles the folder first. The new generation follows the current one.
    StagedGeneration(const std::filesystem::path& folder, const std::string& sSaveFile);
    ~StagedGeneration();
    StagedGeneration(const StagedGeneration&) = delete;
    StagedGeneration& operator=(const StagedGeneration&) = delete;

    void AddBytes(const std::string& sName, const std::vector<std::uint8_t>& bytes);
    // A file written piece by piece: write hands its pieces to the writer.
    void AddWritten(const std::string& sName, const std::function<void(platform::DurableFileWriter&)>& write);
    void AddCopy(const std::string& sName, const std::filesystem::path& from);
    // Copies every file directly in the working data folder into data/, once a
    // generation, and beside them the regular files of the save folder's own
    // data/ that the working folder does not hold (a file is never dropped from
    // a save; links and entries no save can hold there are passed over). A
    // working file's name a save cannot hold, or more files or bytes than a
    // save carries, is a SaveRefused, found before anything is copied.
    void AddDataFiles(const std::filesystem::path& from);
    // Writes the manifest: from here the save is complete.
    void Commit();
    // Turns the folder over to the committed generation; an error when it did
    // not become the folder's current one.
    void Install();
    // Whether the committed generation still waits, whole, in ".new/" (the next
    // load or save puts it in place).
    bool Pending() const;

    const std::filesystem::path& StagingFolder() const { return m_staged; }

private:
    std::filesystem::path m_folder, m_staged;
    Manifest m_manifest;
    // The files written so far, synced together before the manifest.
    std::vector<std::filesystem::path> m_toSync;
    bool m_bCommitted = false;
};

// What a load can take from a folder, best first.
struct Candidate {
    enum class eGeneration { Current, Staged, Backup, Older };
    eGeneration eWhich = eGeneration::Current;
    std::filesystem::path folder;     // where its files lie
    std::filesystem::path saveFile;   // its save file
    std::optional<Manifest> manifest; // none for an older save, or when damaged
    std::string sDamage;              // why its manifest cannot be read, when it cannot
};
std::vector<Candidate> Candidates(const std::filesystem::path& folder, const std::string& sSaveFile);

} // namespace modSaveFolder
