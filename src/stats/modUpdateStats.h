#pragma once
// The statistics of a game, from the kickoff to the league's files.
//
// Before the kickoff: the depth charts are copied aside (the game may swap and
// move players; the copy is put back afterwards) and the starters are marked.
// During the game: every action whose result stands is counted into the
// players' lines, both sides' team statistics, the drive record and log, the
// play-call trackers of both teams and the drive tallies of the game screen.
// After the game, in this order: the grades and the player of the game, the box
// score page, the schedule entry (leaders, score by period, player of the
// game), the season and weekly rows of the statistics database with the
// single-game record check, the season team totals and the standings. Each of
// these steps keeps its own failure: it tells the user and the later steps
// still run, so one that fails never costs the game's other records.
// Once a season, after week 15, the league's statistics and leaders files.
//
// The game in play is the driver's (modSimEngine): its teams, the two sides'
// team statistics (g_oHomeStats, g_oAwayStats), the players' lines
// (g_oGameStats), the current drive (g_oPossession) and the drive log
// (g_oDriveList), and the spot saved before each action (g_sSnapTeamWBall ...).
#include "playbook/clsDefDepth.h"
#include "playbook/clsOffDepth.h"
#include "playbook/clsSTDepth.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class clsTeam;
class clsGameStats;
class clsGameInfo;

namespace modUpdateStats {

// ---------------------------------------------------------------- the drive tallies

// What the game screen's drive panel shows of the current drive.
struct DriveTotals {
    std::int16_t iPlays = 0;     // ordinary scrimmage plays
    std::int16_t iPassYards = 0; // yards of completed passes
    std::int16_t iRushYards = 0;
    std::int32_t lStartTime = 0; // seconds left in the quarter when it began
    std::int16_t iStartField = 0; // yards to the goal line when it began
    std::int16_t iStartQuarter = 0;
};
extern DriveTotals g_oDriveTotals;

// Zeroes the tallies of the current drive; the start is set right after.
void ClearDriveTotals();
// Sets the start of the current drive (clock, quarter, yards to the goal line).
void SetDriveStart(std::int32_t lClock, std::int16_t iQuarter, std::int16_t iYards);
// Yards from the ball to the goal line that the side with the ball at the snap
// attacked, from the spot saved before the action.
std::int16_t GetSnapYardsToGoal();

// ---------------------------------------------------------------- before the game

// Copies the player ids of the team's live charts into the spares: entries 1
// to 5 of every offensive and defensive slot, coverage places 1 to 12 and
// entries 1 to 3 of the kicking places. Locks and play percentages stay out.
void CopyDepthCharts(std::int16_t iTeam, clsOffDepth& oOff, clsDefDepth& oDef, clsSTDepth& oST);
// The same walk between any two charts, for the copy and the restore.
void CopyChartEntries(const clsOffDepth& oFrom, clsOffDepth& oTo);
void CopyChartEntries(const clsDefDepth& oFrom, clsDefDepth& oTo);
void CopyChartEntries(const clsSTDepth& oFrom, clsSTDepth& oTo);
// Marks the team's first-string players as starters in the game lines: 1 when
// every mark was made, 0 when something failed on the way.
std::int16_t SetStarters(const clsTeam& oTeam);

// ---------------------------------------------------------------- each action

// Counts the finished action (its result as the engines and the game flow
// left it in the game state, after the ball was placed for the side that now
// has it) into the lines, the team statistics, the drive, the trackers and the
// drive tallies. A two-point try only writes its points into the drive log.
void UpdatePlayStats();

// ---------------------------------------------------------------- after the game

// "Away at Home" of the game in play, for messages.
std::string GameInPlay();
// Runs one step after the game: a failure goes no further, and is kept with
// what could not be done (sWhat) for the game's week, which tells the user of
// the week's games and their steps in one message once it is played.
void RunAfterGameStep(const std::string& sWhat, const std::function<void()>& fnStep);
// Keeps what a step after the game in play could not do, and why.
void NoteStepNotDone(const std::string& sWhat, const std::string& sWhy);

// Grades every line of a known player by his position and names the best
// grade (the first line among equals) player of the game in lPOG.
void SetGameGrades();
// The game grade of a line for a position abbreviation ("QB" ...); a position
// without a formula keeps the line's grade.
double GradeLine(const clsGameStats& oLine, const std::string& sPos);
// The same grade for a position code (clsPlayer::pos).
double GradeLine(const clsGameStats& oLine, std::int16_t iPos);

// The box score page of the game in play, boxscores/Game<id>.htm in the save's folder.
void WriteBoxScore();
// The page itself, line by line (each line without its line end).
std::vector<std::string> BuildBoxScore();
// The ten sections of players' tables: side 1 writes the away team's table
// (opening the section's row, left cell), side 2 the home team's (right cell,
// closing the row). A row for every player of the side that took that part in
// the game, the best first; a side without one keeps its title and headings.
void WriteBoxPassing(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxRushing(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxReceiving(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxOLine(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxFumbles(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxKicking(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxPunting(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxKickReturns(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxPuntReturns(std::vector<std::string>& page, std::int16_t iSide);
void WriteBoxDefense(std::vector<std::string>& page, std::int16_t iSide);
std::filesystem::path BoxScoreFolder();
std::filesystem::path BoxScorePath(std::int32_t lGameId);

// The schedule entry of the game in play: each side's leading passer, rusher
// and receiver, the score by period, the player of the game and the texts.
void SetGameLeaders();
// One team's leader of a category ("Pass", "Rushing", "Receiving") among its
// lines of known players: the most yards, the first line among equals; id 0
// and 0 yards for a team without lines.
void FindTeamLeader(const std::string& sCategory, std::int16_t iTeam, std::int32_t& lPlayer, std::int16_t& iYards);

// Stores every line that took part in the season table (not for bowls and
// playoffs unless their statistics count) and in the week's table, in one
// transaction; a line's two rows are stored together or not at all. Every
// line of a known player raises his game count (weeks 1 to 21).
void SavePlayerStats();
// 1 when the line shows any part in the game (a start, a snap, a kick ...).
std::int16_t PlayedInGame(const clsGameStats& oLine);

// The 84 statistics of a row of the season or weekly tables.
struct StatsRow {
    std::vector<double> adValue; // by column, in the tables' order
    double dScore = 0;           // the weekly row's game grade
};
// The statistic columns in the tables' order.
const std::vector<std::string>& StatColumns();
// A new row: every statistic 0.
StatsRow EmptyStatsRow();
// Carries a line into a row: kind 2 adds the game to a season row, kind 1
// fills a new weekly row. Every counter is added as it is (a loss of yards
// included); a "longest" column keeps the season's best (kind 2) or takes the
// game's when above 0 (kind 1); a weekly row takes the grade.
void UpdateStatsRow(StatsRow& oRow, const clsGameStats& oLine, std::int16_t iKind);

// Folds both sides' game statistics into the teams' season totals (own and
// against) and counts the game.
void UpdateTeamStats();
// Enters the result into both standings: nothing changes after a tie.
void UpdateStandings();

// ---------------------------------------------------------------- once a season

// stats/LeagueStats<year>.txt (the league's per-game team averages) and then
// stats/LeagueLeaders<year>.txt in the save's folder.
void WriteLeagueStatsFile();
void WriteLeagueLeadersFile();
std::filesystem::path LeagueFilesFolder();

} // namespace modUpdateStats
