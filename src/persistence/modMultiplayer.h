#pragma once
// The multiplayer coach file: one human team's week of decisions, exported by its
// coach from his copy of the league and imported by the commissioner into the
// master copy. Also the list of the e-mails the user deleted, which the file
// carries so the master copy deletes them too.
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

// Writes the team's coach file (in the season only after its game plans and
// lineup pass their checks) and tells the coach where it lies.
void ExportCoachFile(std::int16_t iTeam);

// Imports the team's coach file into the league: 1 imported, -1 no file, -2
// another league, -3 another week, -4 another team, -5 another stage, 0 a file
// that is damaged or does not fit this league (nothing is changed then, and
// the reason is shown).
std::int16_t ImportCoachFile(std::int16_t iTeam);

} // namespace modMultiplayer
