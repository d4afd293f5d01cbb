// Stand-in until the postseason is built: the selections and pairings the week simulation calls; none does anything yet.
#pragma once

namespace modPostseason {

void SetConferenceChampionships();
void SeedSixteenTeamPlayoff();
void SelectFourTeamPlayoff();
void SelectTitleGame();
void SelectBowlTeams();
void AdvancePlayoffRound();
void SetPlayoffFinal();

} // namespace modPostseason
