#pragma once
// The multiplayer coach file: one human team's week of decisions, exported by its
// coach from his copy of the league and imported by the commissioner into the
// master copy. Also the list of the e-mails the user deleted, which the file
// carries so the master copy deletes them too.
//
// The file is laid out field for field as the game has always written it, with
// no version and no signature: the commissioner takes what a coach's copy of
// the game writes, and refuses a file that is damaged, too large, of another
// week, or holding values the game never produces.
#include "platform/BinaryFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace modMultiplayer {

constexpr std::int32_t kMaxDeletedEmails = 500;

// Ids of the e-mails deleted in the inbox, entries 1 to the count.
extern std::array<std::int32_t, kMaxDeletedEmails + 1> g_alDeletedEmailIds;
extern std::int32_t g_lDeletedEmailCount;

// Appends a deleted e-mail id (the inbox calls it); beyond the list's 500 ids
// nothing more is kept.
void AddDeletedEmail(std::int32_t lId);
// Empties the list (loading or creating a league).
void ClearDeletedEmails();

// <user data>/multiplayer/<league abbreviation>/Team<id>.coa
std::filesystem::path CoachFilePath(std::int16_t iTeam);

// The largest coach file the format can hold; a larger file is not read.
std::uint64_t MaxCoachFileSize();

// Writes the team's coach file and tells the coach where it lies. A league
// left not whole is refused first, as its saves are, and nothing is written or
// removed. Otherwise the team's earlier file is removed first; in the season
// the export then stops, with the reason, unless the team's game plans and
// lineup pass their checks.
void ExportCoachFile(std::int16_t iTeam);

// The import's result when the league's own files were found damaged as the
// file was brought in: the coach's file is not to blame and stays where it is.
constexpr std::int16_t kLeagueFilesDamaged = -6;

// Imports the team's coach file into the league: 1 imported, -1 no file, -2
// another league, -3 another week, -4 another team, -5 another stage, 0 a file
// that cannot be read as a coach file or holds what the game never writes,
// kLeagueFilesDamaged the league's files damaged (nothing is changed then, and
// the reason is shown, or handed to psWhy for the caller's own message; for
// damage psWhy holds the words that follow "was not imported: ", with what to
// do). Chart, uniform, roster and player entries for players who no longer
// play for the team are left out of an import, and its message names them.
// An imported file is set aside as Team<id>.old and noted, in this process's
// memory only, as imported since the league's last save.
std::int16_t ImportCoachFile(std::int16_t iTeam, std::string* psWhy = nullptr);

// A save of the league succeeded: the files imported into it are kept by it,
// and their .old files stay set aside.
void ImportsSaved();

// A load replaced the league: what was imported since its last save is gone
// with it, so each such file goes back under its own name (Team<id>.old to
// Team<id>.coa), to be imported again, and one message says so. A file is
// never moved over a newer Team<id>.coa its coach has sent since, nor through
// a link: such a file is named, with what to do, in the same message.
void PutBackUnsavedImports();

} // namespace modMultiplayer
