// Stand-in until game statistics are built: the statistics steps the game flow calls before, during and after a game. The drive tallies, the starters (a team without a quarterback fails) and the standings keep the least the game flow and the week need; the box score, grades, season rows and league files write nothing yet.
#pragma once
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"

#include <cstdint>

class clsTeam;

namespace modUpdateStats {

// The running tallies of the current drive and where it started.
struct DriveTotals {
    std::int32_t lStartClock = 0;
    std::int16_t iStartQuarter = 0;
    std::int16_t iStartYards = 0; // yards to the goal line
    std::int16_t iPlays = 0;
    std::int16_t iYards = 0;
};
extern DriveTotals g_oDriveTotals;

// Zeroes the tallies of the current drive; the game flow sets its start right after.
void ClearDriveTotals();
// Sets the start of the current drive (clock, quarter, yards to the goal line).
void SetDriveStart(std::int32_t lClock, std::int16_t iQuarter, std::int16_t iYards);

// Copies every slot of the team's three charts into the spares.
void CopyDepthCharts(std::int16_t iTeam, clsOffDepth& oOff, clsDefDepth& oDef, clsSTDepth& oST);
// Marks the first-string players of the team as starters in the game lines; 0 only on failure.
std::int16_t SetStarters(const clsTeam& oTeam);

// Counts the finished action into the drive record and the drive tallies.
void UpdatePlayStats();

// --- After the game ---
void SetGameGrades();
void WriteBoxScore();
// Stores the score by period in the game's schedule entry.
void SetGameLeaders();
void SavePlayerStats();
void UpdateTeamStats();
// Wins, losses and points of both teams' standings.
void UpdateStandings();
// At the end of the regular season: the league's averages and leaders files.
void WriteLeagueStatsFile();

} // namespace modUpdateStats
