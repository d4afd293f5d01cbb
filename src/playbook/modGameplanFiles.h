#pragma once
// The game plan files: one plan of a team written to gameplan/ of the user data
// folder and read back as a new plan of any team, in this league or another.
// An offensive plan goes to "<name>.ogp", a defensive one to "<name>.dgp"; each
// file is the plan's save-file record and nothing else, so its kind is told by
// its extension alone.
//
// A file comes from outside the league, so it is read whole, checked against
// the plan record's ranges and decoded before any plan is made: a file of the
// wrong size, an unreadable one, a value the record refuses (the league could
// then not be saved) or an Id below 1 adds nothing and names the file. The
// routines show nothing themselves: they hand back the message the screen
// shows once it has refreshed.
#include "playbook/clsDefGameplan.h"
#include "playbook/clsOffGamePlan.h"

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace modGameplanFiles {

constexpr std::size_t kOffFileSize = 5792;
constexpr std::size_t kDefFileSize = 3488;
// The kinds the pick dialog lists: 1 offence (.ogp), 2 defence (.dgp).
constexpr std::int16_t kOffKind = 1;
constexpr std::int16_t kDefKind = 2;

// gameplan/ of the user data folder.
std::filesystem::path GameplanFolder();
// Where a plan of this name is written: its trimmed name made safe as one file
// name inside gameplan/, and the kind's extension.
std::filesystem::path OffFilePath(const std::string& sPlanName);
std::filesystem::path DefFilePath(const std::string& sPlanName);

// The file of a plan, byte for byte.
std::vector<std::uint8_t> OffFileBytes(clsOffGamePlan& plan);
std::vector<std::uint8_t> DefFileBytes(clsDefGameplan& plan);
// A file's bytes checked and decoded into a plan in no list; a FileFormatError
// names the file (sName) and what is wrong with it.
clsOffGamePlan DecodeOffFile(const std::vector<std::uint8_t>& bytes, const std::string& sName);
clsDefGameplan DecodeDefFile(const std::vector<std::uint8_t>& bytes, const std::string& sName);

// What an operation did: the plan added (0 none), the file and the message to
// show (empty: none).
struct FileResult {
    std::int16_t iId = 0;
    std::filesystem::path path;
    std::string sMessage;
};

// Writes the team's plan iPlan (as stored, not as a screen shows it) over any
// file of its name; nothing and no message when the team has no such plan. A
// failed write names the file and leaves an older file whole.
FileResult StoreOffGameplan(std::int16_t iTeam, std::int16_t iPlan);
FileResult StoreDefGameplan(std::int16_t iTeam, std::int16_t iPlan);

// The file pick: the kind in, the chosen file's full path out; no value when
// the user cancelled.
using Picker = std::function<std::optional<std::string>(std::int16_t iKind)>;

// Adds the plan of the picked file to the end of the team's list under its own
// Id, or the first free Id above it; the active plan stays. Nothing happens
// without a message when the pick names no file.
FileResult GetOffGameplan(std::int16_t iTeam, const Picker& pick);
FileResult GetDefGameplan(std::int16_t iTeam, const Picker& pick);

} // namespace modGameplanFiles
