#pragma once
// The format versions of the save file and what a load does for files older
// than the one this program writes. Every fix-up lives in one table, in version
// order, each with the reason it exists; a load runs the table once the save's
// league and databases are in place. The fix-ups of the league database run
// before the open league is replaced (a database that fails then still leaves
// that league as it was), those of the league in memory right after it is
// installed.
#include "platform/Database.h"

#include <cstdint>

namespace modSaveVersions {

// The versions whose files read differently from today's, named by what
// changed with them.
enum class eSaveVersion : std::int16_t {
    // Files of exactly this version were written before the academics and
    // injury settings existed.
    NoAcademicsOrInjurySetting = 42,
    // From this version on the record books carry their entries; older files
    // keep only the books' keys. Files of exactly this version were written
    // before the conference-movement setting existed.
    RecordBookEntries = 110,
    // From this version on the "Run N Gun" style has no formation 4 any more,
    // and the conferences have their present prestige levels.
    RunNGunFormations = 150,
    ConferencePrestige = 150,
    // From this version on the file ends with the pending game requests of the
    // bid table, so that a request stored before a save is answered after the
    // load. Older files end with the schedule and, before it, old game lists,
    // and load with no requests pending.
    BidTable = 151,
    // From this version on the players are preceded by their count as a Long:
    // every graduate stays in the list for the history, so a league passes the
    // configuration record's Integer count after about ten seasons. That field
    // keeps what fits in it; older files count their players only there.
    PlayerCountWide = 152,
    // The version this program writes.
    Current = PlayerCountWide,
};

constexpr std::int16_t kCurrent = static_cast<std::int16_t>(eSaveVersion::Current);

// Whether a file of version iFileVersion holds what version e brought.
constexpr bool Holds(std::int16_t iFileVersion, eSaveVersion e) {
    return iFileVersion >= static_cast<std::int16_t>(e);
}

// The fix-ups of a file of version iFileVersion on the league database.
void FixUpDatabase(std::int16_t iFileVersion, platform::Database& dbStats);
// The fix-ups of a file of version iFileVersion on the league in memory
// (modGlobals), once it is installed.
void FixUpLeague(std::int16_t iFileVersion);

} // namespace modSaveVersions
