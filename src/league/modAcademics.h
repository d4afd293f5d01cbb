#pragma once
// Grade point averages: four term updates a season (weeks 3, 6, 9 and 12) from
// the study hall hours a player was given, his intelligence and his work ethic;
// academic suspensions for a second term under 2.00, which take a player out
// of his team's depth charts until the next update; the athletic director's
// eligibility reports; the lifting of every suspension before the postseason;
// and a new player's starting average.
//
// A team number is the team's place in the team list (1 to Count); the academics
// option (clsOptions::iAcademics) decides whether suspensions and mail happen,
// never whether the averages are worked out.
#include <cstdint>

class clsPlayer;

namespace modAcademics {

// Every team's term update, with a report for each human team and the user's.
void CheckPlayerGPAs();
// Reinstates the team's suspended players, runs its term update and, with
// iReport 1 and the option on, mails its eligibility report.
void SendEligibilityReport(std::int16_t iTeamNumber, std::int16_t iReport);
// The term's averages of the team's roster, the computer's study hall hours and
// the suspensions.
void UpdateTermGPAs(std::int16_t iTeamNumber);
// Empties every entry of the team's three depth charts that holds the player;
// nothing moves up, no lock changes.
void RemoveFromDepthCharts(std::int32_t lPlayerId, std::int16_t iTeamNumber);
// Before the postseason every academic suspension is lifted, with a notice.
void LiftSuspensions();
// A new player's average from his intelligence, unrounded.
void SetInitialGPA(clsPlayer& oPlayer);

} // namespace modAcademics
