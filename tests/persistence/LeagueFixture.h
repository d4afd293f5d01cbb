#pragma once
// A small league for the persistence tests: temporary program and user data
// folders, working databases made from a small schema of the tables the save
// and coach files touch (Teams, City, League, Conference, Emails), and a league
// in memory with two teams and a little of everything the save file carries,
// every field set to a value of its own.
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace persistence_test {

// The two teams of the small league.
constexpr std::int16_t kTeamA = 3;
constexpr std::int16_t kTeamB = 7;

// Makes setup.dat and stats.dat at the two paths with rows for the given team ids.
void CreateDatabases(const std::filesystem::path& setup, const std::filesystem::path& stats,
                     const std::vector<std::int16_t>& aiTeams);

// Fills the global league (after a reset) with the small league.
void BuildSmallLeague();

class LeagueFixture {
public:
    // The temporary folders lie under base when it is given and exists.
    explicit LeagueFixture(const std::filesystem::path& base = {});
    ~LeagueFixture();

    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;
};

// A save file of today's format with its players' Long count taken out, as files
// before that count were laid: the count precedes the first player of the list
// in memory when the file was made.
void StripPlayerCount(std::vector<std::uint8_t>& b);

} // namespace persistence_test
