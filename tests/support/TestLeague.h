#pragma once
// Leagues for tests. Each kind is created once per build of a test executable
// (and shared by all its test processes), by the game's own creation from the
// shipped templates with fixed settings and a fixed seed, and kept beside the
// build's program folder as its databases and save file; every TestLeague
// then gets a fresh copy in temporary folders: the working databases in
// current/ and the league in memory, read and installed as a save is loaded.
//
//   Default  the shipped template: 120 teams in 12 conferences.
//   Small    two conferences, a dozen teams: conference 1 with two divisions
//            of four (teams 1-4 and 5-8), the independents (teams 9-12).
//
// The user coaches team 1 in both. Build the league before a test installs
// a scripted random source: the build draws from the game's own source.
#include "league/modLeagueSetup.h"
#include "platform/Database.h"
#include "support/SmallTemplate.h"
#include "support/TempFolders.h"

#include <cstdint>

namespace testing_support {

enum class eLeague { Default, Small };

// The seed and settings every test league is created with.
inline constexpr std::uint64_t kLeagueSeed = 20150;
modLeagueSetup::NewLeagueSettings TestLeagueSettings();

// Fresh copies of the shipped templates laid out and opened as the working
// databases (in the current user data folder), the game data reset; for the
// small league its stats template made small.
void OpenTemplateCopies(eLeague eWhich);

// Creates a league in the working databases, which must be open fresh
// template copies (edited as the test wishes): the test settings, the seed,
// the game's creation. Nothing is saved.
void CreateLeagueHere(std::uint64_t seed = kLeagueSeed);

// A program folder whose league templates make the small league: the built
// folder's assets, its stats template turned into the small league's. For
// tests that create a league through the create-league screen.
class SmallTemplateProgramFolder : public TempFolders {
public:
    SmallTemplateProgramFolder();
};

class TestLeague {
public:
    explicit TestLeague(eLeague eWhich = eLeague::Default);
    ~TestLeague();
    TestLeague(const TestLeague&) = delete;
    TestLeague& operator=(const TestLeague&) = delete;

    const TempFolders& Folders() const { return m_folders; }

private:
    BuiltProgramFolder m_folders;
};

} // namespace testing_support
