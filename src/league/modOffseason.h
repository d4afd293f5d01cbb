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
// The statements that make that table and its key: a database loaded from a
// save is checked against them.
std::vector<std::string> TeamPlayersTableSchema(std::int16_t iTeam);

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

// --- The report card and the coaching carousel ---

// Every team's end-of-season report card (Season week 22, before the new
// year): all report-card scores first go back to 0, then each team in list
// order gets its five grades and overall score, its head coach gains or sheds
// strikes, and the prestige of the team and of its head coach moves toward
// the season at the league's rate. A team the rankings do not list is graded
// as placed last; a team without a head coach moves no coach's prestige.
void GradeReportCards();
// 1 when the team won its first regular-season meeting (weeks 1 to 15) with its rival.
std::int16_t GetRivalryResult(std::int16_t iTeam);

// Set when the user's coach was fired in this year's firing pass; memory only.
extern std::int16_t g_iUserFired;
extern std::int32_t g_lFiredCoachId;

// The new year's coaching changes: retirements replaced at once, firings by
// strikes and score, head-coach vacancies filled by the best coordinator, and
// every staff completed. Every coach's bid count and leading team start over.
void RetireAndFireCoaches();
// A fired user is placed at one of the eleven lowest programs of the computer
// rating; otherwise other programs may mail him job offers.
void OfferJobToFiredCoach();
// Makes the user's coach head coach of the team and the team the user's. The
// team's head coach trades places with him (swap 1) or becomes a coordinator
// without a job (swap 0, the old team's post is left for the caller).
void MoveUserToTeam(std::int16_t iNewTeam, std::int16_t iSwap);

// Offseason week 1: employed coordinators may opt out of their contracts and
// every free coordinator sets a new asking salary.
void CoordinatorsOptOut();
// The computer's salary offers for free coordinators (weeks 1 to 4; iFinal 1
// in the last, where every team with a vacancy bids once on easier terms).
void MakeCoachBids(std::int16_t iFinal);
// Free coordinators answer their offers; the final call (iFinal 1) then lets
// the athletic directors fill vacancies and creates a coach for every job
// still empty.
void ResolveCoachOffers(std::int16_t iFinal);

// One coach offer of a team: its bid record in the team's collection, keyed by
// the coach's id. The computer and the hiring screen both go through these.
// OfferCoach adds the offer (false when the team already holds one for him)
// and counts the bid on the coach; WithdrawCoachOffer takes it back.
bool OfferCoach(std::int16_t iTeam, std::int32_t lCoachId, double dSalary, std::int16_t iJob);
bool WithdrawCoachOffer(std::int16_t iTeam, std::int32_t lCoachId);
// The number of teams holding an offer for the coach.
std::int16_t CountCoachOffers(std::int32_t lCoachId);

} // namespace modOffseason
