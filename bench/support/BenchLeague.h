#pragma once
// The league the benchmarks measure: built from the shipped templates with a
// fixed seed through the game's own code (teams from the template's rows,
// players from the player generators, depth charts from the depth-chart staff)
// and filled the way a league stands a few weeks into a season, so that every
// block of the save file carries about what a played league carries.
//
// Until league creation exists this stands in for it; once it does, BuildLeague
// calls it and keeps its signature.
#include "../../tests/support/SmallTemplate.h" // the tests' own

#include <cstdint>
#include <filesystem>
#include <string>

namespace bench_support {

struct LeagueSize {
    int iTeams = 120;          // the template holds 120; more repeat its first rows
    int iPlayersPerTeam = 85;
    int iRecruits = 2000;
};

// The program folder the build laid out and a fresh user data folder under the
// system's temporary folder, removed again at the end of the scope; meanwhile a
// host without a screen that keeps the last message the game showed.
class BenchFolders {
public:
    BenchFolders();
    ~BenchFolders();
    BenchFolders(const BenchFolders&) = delete;
    BenchFolders& operator=(const BenchFolders&) = delete;
    const std::filesystem::path& DataFolder() const { return m_data; }
    // The last message the game showed (why a save or load failed).
    static const std::string& LastMessage();
    // The games the week's simulation reported played since the start.
    static long GamesPlayed();

private:
    std::filesystem::path m_data;
};

// Makes the working setup.dat and stats.dat from the templates, opens them and
// builds the league in memory (the previous league is reset first). The same
// size and seed give the same league.
void BuildLeague(const LeagueSize& size, std::uint64_t seed = 20240611);

// Closes the working databases, lays setup.dat and stats.dat out afresh from
// the templates and opens them. A league of more teams than the template's 120
// repeats the template's first rows under the ids that follow.
inline constexpr int kTemplateTeams = 120;
void MakeWorkingDatabases(int iTeams = kTemplateTeams);

// The small league of twelve teams the tests also play (tests/support).
using testing_support::MakeSmallTemplate;

// The 200-team league built once for the whole executable, in folders of its
// own; later calls find it built. For benchmarks that only read the league.
void Build200TeamsOnce();

// Creates a league as the create-league screen does (the game's own creation
// from the templates, or the small league's cut of them, with fixed settings
// and the seed) and writes its first save. False when it could not be saved.
bool CreateLeagueFromTemplates(bool bSmall, std::uint64_t seed = 20240611);

// Peak resident memory of the process since the last ResetPeakResident, in
// bytes: what the process held at its fullest, the open league included.
void ResetPeakResident();
double PeakResidentBytes();

// The process's processor seconds (on a shared machine they vary far less than
// the wall clock) and the steady wall clock, in seconds.
double CpuSeconds();
double WallSeconds();

} // namespace bench_support
