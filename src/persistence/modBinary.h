#pragma once
// The save file: everything of a league that lives in memory and not in the two
// databases, written in one pass as a fixed sequence of blocks (save name,
// configuration, options, per-team lists, staff, playbooks, teams, players,
// coaches, recruits, record books, game plans and trackers, formations, rankings,
// the schedule and the pending game requests). Each record's layout lives in its
// own modRec* file.
//
// Reading goes through the file twice. The first pass checks all of it where it
// lies and builds nothing, so the open league stays as it is; only a file found
// sound is read a second time, into the league itself.
#include "persistence/modRecTeam.h"
#include "persistence/modSaveVersions.h"
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"

#include <cstdint>
#include <limits>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace modBinary {

// The format version this program writes; files of a later version are refused.
constexpr std::int16_t kFormatVersion = modSaveVersions::kCurrent;

constexpr int kTeamSlots = 201;   // team ids 1 to 200
constexpr int kWeekSlots = 22;    // weeks 1 to 21
constexpr int kAwardLists = 14;   // award candidate lists kept in the file
constexpr int kRecordKinds = 7;   // record-book kinds 1 to 6
constexpr int kLegacyGameLists = 17;

// A calendar value the file carries in block 4 and nothing else uses; it keeps
// what the last file read held (0 until then) so a save writes it back.
extern std::int16_t g_iCalendarReserved;

// The open league as the bytes of a save file (sets the configuration's format
// version first). A value that does not fit its field is a FileFormatError.
std::vector<std::uint8_t> BuildSaveFile();
// The same bytes handed to out in pieces of a few megabytes as they are made,
// in order, so that the file can go to the disk while the rest is made and no
// buffer of the whole file is needed. An error may come after some pieces.
void WriteSaveFile(const platform::BinaryWriter::DrainTo& out);

// The largest save file the format can hold: every count at the most the game
// can keep. A larger file is refused before anything of it is read.
std::uint64_t MaxSaveFileSize();
// The most a save file is read at: the largest league the game makes, after
// many decades, with room to spare (and never more than MaxSaveFileSize). A
// manifest can be rewritten to claim any size; this bound cannot.
std::uint64_t MostSaveFileSize();

// The bytes of a save file, once its size was found within MostSaveFileSize and
// within nMost (the size its manifest recorded, when it has one). A missing,
// unreadable or oversized file is a FileFormatError.
std::vector<std::uint8_t> ReadSaveFileBytes(const std::filesystem::path& path,
                                            std::uint64_t nMost = std::numeric_limits<std::uint64_t>::max());

// Writes the open league to the save file at path. The file is replaced only
// once all of it was written; on a failure the previous file stays as it was
// and the user is told. Returns 1 when the file was written, else 0.
std::int16_t SaveGameFile(const std::filesystem::path& path);

// A save file read through and found sound, not yet the open league: its bytes,
// its format version, and its teams' rows of the databases it was checked with.
class CheckedSave {
public:
    std::int16_t Version() const { return m_iVersion; }
    // The league's first and current season, which its stored views span.
    std::int16_t CareerStart() const { return m_iCareerStart; }
    std::int16_t Year() const { return m_iYear; }
    std::size_t Size() const { return ByteCount(); }

private:
    friend CheckedSave CheckSaveFile(std::vector<std::uint8_t> bytes, std::string sName, platform::Database& dbStats,
                                     platform::Database& dbSetup);
    friend CheckedSave CheckSaveFile(std::shared_ptr<const platform::MappedFile> pFile, std::string sName,
                                     platform::Database& dbStats, platform::Database& dbSetup);
    friend void InstallGame(const CheckedSave& save);

    const std::uint8_t* Bytes() const { return m_pMapped ? m_pMapped->Data() : m_bytes.data(); }
    std::size_t ByteCount() const { return m_pMapped ? m_pMapped->Size() : m_bytes.size(); }

    std::vector<std::uint8_t> m_bytes;
    std::shared_ptr<const platform::MappedFile> m_pMapped; // in place of the bytes, read from the file
    std::string m_sName;
    std::int16_t m_iVersion = 0;
    std::int16_t m_iCareerStart = 0;
    std::int16_t m_iYear = 0;
    modRecTeam::TeamRows m_rows;
};

// Reads a whole save file and checks it: every count against the bytes left and
// the format's limits, every value against its field's range, every key that
// files an item in a list for doubles, every team against the given databases
// (the save's copies). Builds nothing and changes nothing of the open league; a
// damaged, truncated or foreign file is a FileFormatError whose text says what
// is wrong.
CheckedSave CheckSaveFile(std::vector<std::uint8_t> bytes, std::string sName, platform::Database& dbStats,
                          platform::Database& dbSetup);
// The same of a file mapped in place of its bytes: both passes hand back the
// pages they have read, so that an old league's save (every player it has had)
// never lies in memory whole beside the league.
CheckedSave CheckSaveFile(std::shared_ptr<const platform::MappedFile> pFile, std::string sName,
                          platform::Database& dbStats, platform::Database& dbSetup);

// A load that failed after the league that was open had been let go: the
// league is then empty.
class LeagueClosedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes a checked save the open league. First the league is reset and what the
// file does not carry (name pools, league row, play catalogue, morale rules) is
// rebuilt from the open databases; when any of that fails, the league that was
// open is put back exactly as it was and the error goes on. Only then is that
// league let go, so that the two are never in memory together, and the save's
// league built from its checked bytes, the fix-ups of its version made and, in a
// single-player league, every other team's roster handed to the computer. That
// part meets no damaged file and no database; should it fail all the same (the
// memory runs out), the league is left empty and a LeagueClosedError says why.
// The fix-ups of the version on the league database are the caller's, before.
void InstallGame(const CheckedSave& save);

// Reads the save file at path with the open working databases and installs it:
// 1 when the league was loaded, 0 when the file could not be read (the open
// league is then left as it was and the reason is shown). The databases are
// taken as they are: their fix-ups for older files are the game flows'.
std::int16_t LoadGameFile(const std::filesystem::path& path);

} // namespace modBinary
