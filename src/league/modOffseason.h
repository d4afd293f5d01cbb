#pragma once
// The offseason's work on the roster and the league's long-lived tables. For
// now it holds the training split a coach is advised to give a player and the
// making of a team's all-time roster table; the rollover joins them here.
#include <cstdint>
#include <string>
#include <vector>

class clsPlayer;
class clsPlayerSeasonStats;

namespace modOffseason {

// Stores the recommended training split (football skills, strength, academics,
// adaptability; whole numbers adding up to 100) on the player, from how far
// he stands below his potential, how far from his target weight and how weak a
// student he is. A player past his senior year keeps his split; an id not in
// the player list changes nothing.
void SuggestTraining(std::int32_t lPlayerId);
void SuggestTraining(clsPlayer& oPlayer);

// Signing day's marks on a few of the class's best: thirty of the top 500 of
// the national list (eligible ones) become busts (-1 or -2), forty-five of
// places 500 to 2000 with a boom tendency become booms (+1 or +2), each drawn
// by chance plus his tendency. A recruit marked both ways keeps the boom;
// shorter candidate lists mark everyone on them.
void DrawRecruitBoomBust();

// The all-time roster table of a team: "Team", the id and "Players".
std::string TeamPlayersTable(std::int16_t iTeam);

// Creates the team's all-time roster table in the statistics database: PlayerId
// (the key), FirstName, LastName, Pos, StartYear, FinishYear and TeamHOF, all
// whole numbers that start at 0. An error when the table exists already.
void CreateTeamPlayersTable(std::int16_t iTeam);

// ---------------------------------------------------------------- the new year
// The close of a played season (Season week 22, season marked played), in one
// fixed order: inbox emptied, the season archived, seniors graduated, the
// season's injuries healed and marks rolled, budgets, the year raised, expired
// series dropped, the coming season's table, compaction, series bowls, the
// coaching changes, charts unlocked and refilled, open offers dropped, the
// early-declaration and transfer candidates, conference moves. A second call
// before another week is played does nothing.
void RollOverYear();
// Empties every coach's inbox.
void DeleteAllEmails();
// Heals every player "Out until next Camp" (status, time and injury 0); the
// step into a new Training Camp runs it.
void HealCampInjuries();

// ---------------------------------------------------------------- the archive
// One row per team in TeamHistory, OffCoord, DefCoord and STCoach for the
// season that ends; aiConfPlace (grown to hold every team id) gets each team's
// place in its conference standings, 0 when in none.
void RecordTeamHistory(std::vector<std::int16_t>& aiConfPlace);
// The team's most valuable player of the season's table, 0 when none.
std::int32_t GetTeamMVP(std::int16_t iTeam);
// The one line on how the team's season ended; empty when nothing is written.
std::string GetSeasonResult(std::int16_t iTeam, std::int16_t iSeason, std::int16_t iConfPlace);

// ---------------------------------------------------------------- graduation
// Class years move on, used redshirts end, seniors leave their rosters with
// their careers offered to the books and their all-time row closed.
void GraduatePlayers();
// The hall-of-fame group (0 none, 1 passing .. 8 returning) of a career line.
std::int16_t GetTeamHOFFlag(const clsPlayerSeasonStats& oCareer, const std::string& sPos);
// Closes a departing player's all-time row: finish year and hall-of-fame group.
void CloseCareerRow(std::int32_t lPlayerId, std::int16_t iTeam, const std::string& sPos, std::int16_t iFinishYear,
                    const clsPlayerSeasonStats& oCareer);

// ---------------------------------------------------------------- declarations
// A player's season score for the pro draft lists from the open season table:
// mode 0 at the rollover, 1 in Offseason week 11; 0 without a line or games.
double GetSeasonScore(std::int32_t lPlayerId, const std::string& sPos, clsPlayerSeasonStats& oStats,
                      std::int16_t iMode);
// The rollover's list of underclassmen considering the draft (iLeavePros 1).
void ListDeclareCandidates();
// Offseason week 11: the final declarations leave the league.
void AnnounceEarlyDeclarations();

// ---------------------------------------------------------------- transfers
// Rebuilds the league's list of transfer candidates (iTransfer 1).
void PickTransferCandidates();

// ---------------------------------------------------------------- conferences
// Promotion and relegation across the three boundaries of conference levels,
// then the conference list rebuilt.
void MoveConferenceTeams();
// One boundary (iLevel 1 to 3); aiUsed by team id, shared by the boundaries.
void PickConferenceMoves(std::int16_t iLevel, std::vector<std::int16_t>& aiUsed);
// -1 when teams of the two regions may change places, else 0.
std::int16_t RegionsCompatible(const std::string& sRegion1, const std::string& sRegion2);
// Swaps each pair (promoted team i with relegated team i, from index 1). An
// unconfirmed pair of a human team asks its coach by mail instead and stops
// there. A confirmed swap applies only in the Offseason while the relegated
// team's conference stands one level above the promoted team's.
void SwapConferenceTeams(std::int16_t iCount, const std::vector<std::int16_t>& aiPromoted,
                         const std::vector<std::int16_t>& aiRelegated, std::int16_t iConfirmed);

} // namespace modOffseason
