#pragma once
// Injuries: who is hurt on a play and for how long, the moves of his backups in
// the game's depth charts, the marks of minor knocks that clear during the game,
// and the weekly recovery with its reports.
//
// TimeInjured carries the injury: whole weeks out (20 out for the season, 100
// until next camp, 1000 career over), 0.9 out for the rest of the game, or a
// minor mark 4, 5 or 10 (with Health 0) that the breaks of the game clear.
#include <cstdint>
#include <string>

class clsTeam;

namespace modInjury {

// --- One play ---

// After a play whose result flags an injury (and, with the injury setting
// "Very High", now and then after one that does not): the league's setting may
// spare the play; else a side is rolled, a player chosen, a severity and a row
// of table Injury drawn; a player whose game is over leaves his team's charts.
// The sentence goes to the play-by-play and, in a watched game, beside the
// injury picture. A failure ends the check where it stands, unreported.
void CheckPlayInjury();
// 1 when the id names a player whose TimeInjured is 0 (an empty entry is not).
std::int16_t IsPlayerAvailable(std::int32_t lPlayerId);
// The player of the side ("Home" or "Away") hurt on the play just run, 0 when
// the play offers no candidate: the kick unit from the special-teams chart, or
// the side's eleven on a play from scrimmage, each only while his backup can
// play; the highest score of a roll plus the lack of durability, the first
// listed on a tie. A kick never hurts a player who starts on offence or defence.
std::int32_t ChooseInjuredPlayer(const std::string& sSide);
// Whether the player is entry 1 of one of the side team's main offensive or
// defensive slots (RDT in the 4-3, RILB in the other fronts).
bool IsScrimmageStarter(std::int32_t lPlayerId, const std::string& sSide);
// The time out and status of an injury of that severity class from a row
// whose upper severity is iMax. The time is written for every severity 1 to
// 25; the status only with whole weeks and the times 20, 100 and 1000. Times
// below 0.9 are a knock (0.1) or a mark to be (0.15, 0.25, 0.5).
void RollInjuryDuration(std::int16_t iClass, std::int16_t iMax, double& dTime, std::int16_t& iStatus);
// Takes the player out of every slot of the team's three charts, the backups
// behind him moving up, then repairs starters shared by two slots.
void TakeOutOfDepthCharts(std::int32_t lPlayerId, clsTeam& oTeam);
// Gives each pair of slots that start the same player (two empty starts count
// as the same) a starter of its own from the backups, by a fixed list of rules.
void ResolveDoubleStarters(clsTeam& oTeam);

// --- The game's breaks and the week ---

// For the team's active players whose Health is 0: mode 1 (each kickoff) sets a
// TimeInjured below 5 to 0; mode 2 (between quarters and at the start of
// overtime) sets one below 6 to 0 and one of exactly 10 to 5; mode 3 (the end
// of the game) sets it to 0.
void ResetTimeInjured(std::int16_t iMode, const clsTeam& oTeam);
// The weekly recovery: each injured player (status 1 to 4) may lose a week by
// his trainer's grade and move a status toward "Probable"; a human team hears
// who is back ("Team Recovery Report"). What a game left on a healthy player
// is cleared; injuries of status 5 and above wait for the new year.
void RecoverInjuries();
// The "Weekly injury report" of every human-run team that plays this week,
// until week 22.
void SendInjuryReports();
// One team's injury report: a sentence on each injured player by position, or
// "No players are injured this week.".
void SendTeamInjuryReport(std::int16_t iTeamId);

} // namespace modInjury
