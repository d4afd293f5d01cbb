// Stand-in until the postseason is built: the selections and pairings the week simulation calls (none does anything yet), and the conference order by record alone.
#pragma once
#include <cstdint>
#include <vector>

namespace modPostseason {

void SetConferenceChampionships();
void SeedSixteenTeamPlayoff();
void SelectFourTeamPlayoff();
void SelectTitleGame();
void SelectBowlTeams();
void AdvancePlayoffRound();
void SetPlayoffFinal();

// The league's one conference order: the teams of the conference (division 0)
// or of one division, best first, with head-to-head tie-breaks at the top.
// Writes the ids to positions 1 to count of aiTeams (resized to hold exactly
// this call's teams, element 0 unused) and returns count.
std::int16_t GetConferenceStandings(std::int16_t iConference, std::vector<std::int16_t>& aiTeams,
                                    std::int16_t iDivision);

} // namespace modPostseason
