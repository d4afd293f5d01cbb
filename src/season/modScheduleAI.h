#pragma once
// The computer's side of the schedule: pairing pools of open teams into
// non-conference games, filling every schedule toward its target after each
// Training Camp bidding round, and answering the human coaches' game requests
// with the interest the invited team has in the game.
//
// The requests wait in the bid table modGlobals::g_iScheduleBids: for team t,
// slot w (1 to 15) names the team asked for week w (positive: t wants the game
// at home, negative: away) and slot 16 + w holds the series mark (the next
// league year for a home-and-away series, 0 for one game).
#include "common/SortEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace modScheduleAI {

// --- The bid table ---
inline constexpr std::int16_t kSeriesOffset = 16;
std::int16_t GetBid(std::int16_t iTeam, std::int16_t iWeek);
std::int16_t GetSeriesMark(std::int16_t iTeam, std::int16_t iWeek);
void SetRequest(std::int16_t iTeam, std::int16_t iWeek, std::int16_t iBid, std::int16_t iSeriesMark);
void ClearScheduleBids();
// The one rule a stored request must meet, wherever it comes from: no request
// at all (both 0), or an existing team of another conference with a series
// mark of 0 or the next league year.
bool IsValidRequest(std::int16_t iTeam, std::int16_t iBid, std::int16_t iSeriesMark);

// --- Pairing pools (entries 1 to n: team id and conference id) ---
// Pairs pool entries of different conferences that are free in the week, in four
// passes of falling choosiness (the same region is favoured), taking each entry
// once. Only the first team is held against the target.
void PairScheduleCandidates(std::vector<SortEntry>& pool, std::int16_t n, std::int16_t iWeek, std::int16_t iTarget,
                            std::int16_t iEmail);
// The same between entries 1 to m of a strong and a weak pool.
void PairWithWeakTeams(std::vector<SortEntry>& strong, std::vector<SortEntry>& weak, std::int16_t m,
                       std::int16_t iWeek, std::int16_t iTarget);
// 0 with the home and away team set when A and B may meet (the higher prestige
// is more often at home); 1 when a team is missing or A already plays B.
std::int16_t ChooseHomeTeam(std::int16_t iA, std::int16_t iB, std::int16_t& iHome, std::int16_t& iAway);
// The computer's fill after a bidding round: the teams the computer schedules
// for, below the target and free in the round's week, paired in that week.
void FillRoundSchedules(std::int16_t iRound, std::int16_t iTarget, bool bSimSeason);
// The last round's top-up to the target in any open week of 1 to 15.
void FillRemainingSchedules(std::int16_t iWeek, std::int16_t iTarget);

// --- Requests ---
// Answers every human coach's request, clears the bid table, fills the computer
// schedules to 10, 11 or 12 games (rounds 1, 2, 3) and ranks the schedule
// strength again. Called when Training Camp week 3, 4 or 5 ends.
void ProcessScheduleBids(std::int16_t iRound);
// The same with the season-simulation flag given: while a season is simulated
// no request is answered and the computer schedules for every team.
void ProcessScheduleBids(std::int16_t iRound, bool bSimSeason);
// -1 when the requester already plays the opponent, -2 when it has 12 games, else 1.
std::int16_t CheckRequestConflict(std::int16_t iRequester, std::int16_t iOpponent);
// Kind 1 away, 2 home, 3 home-and-away series: 1 accepted, 0 declined.
std::int16_t RollRequestAcceptance(std::int16_t iRequester, std::int16_t iOpponent, std::int16_t iKind);
// "Very Low" 0 to "Very High" 6; any other text 0.
std::int16_t GetInterestLevel(const std::string& sWord);
// How much team B wants to host team A, and to travel to team A.
std::string GetHomeInterest(std::int16_t iA, std::int16_t iB);
std::string GetAwayInterest(std::int16_t iA, std::int16_t iB);

// The teams a team may ask for an open week, sorted by name (entries 1 to the
// result): of another conference, free that week and not yet on its schedule.
std::int16_t GetAvailableOpponents(std::int16_t iTeam, std::vector<std::int16_t>& aiList, std::int16_t iWeek);

} // namespace modScheduleAI
