// Stand-in until the postseason is built.
#include "season/modPostseason.h"

namespace modPostseason {

void SetConferenceChampionships() {}
void SeedSixteenTeamPlayoff() {}
void SelectFourTeamPlayoff() {}
void SelectTitleGame() {}
void SelectBowlTeams() {}
void AdvancePlayoffRound() {}
void SetPlayoffFinal() {}

} // namespace modPostseason
