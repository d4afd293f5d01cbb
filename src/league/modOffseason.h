#pragma once
// The offseason's work on the roster and the league's long-lived tables. For
// now it holds the training split a coach is advised to give a player and the
// making of a team's all-time roster table; the rollover joins them here.
#include <cstdint>
#include <string>

class clsPlayer;

namespace modOffseason {

// Stores the recommended training split (football skills, strength, academics,
// adaptability; whole numbers adding up to 100) on the player, from how far
// he stands below his potential, how far from his target weight and how weak a
// student he is. A player past his senior year keeps his split; an id not in
// the player list changes nothing.
void SuggestTraining(std::int32_t lPlayerId);
void SuggestTraining(clsPlayer& oPlayer);

// The all-time roster table of a team: "Team", the id and "Players".
std::string TeamPlayersTable(std::int16_t iTeam);

// Creates the team's all-time roster table in the statistics database: PlayerId
// (the key), FirstName, LastName, Pos, StartYear, FinishYear and TeamHOF, all
// whole numbers that start at 0. An error when the table exists already.
void CreateTeamPlayersTable(std::int16_t iTeam);

// The new year at the close of the season (Season week 22, after a played
// season, which it marks unplayed): the year and the first year move on,
// expired series go, the coming season's statistics table and views are
// made, the play-call trackers start empty.
void RollOverYear();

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
