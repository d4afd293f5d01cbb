// Stand-in until roster upkeep is built: injuries as the game flow and the week use them. The time-injured reset is whole; the injury roll of a snap, the weekly recovery and the injury reports do nothing yet.
#pragma once
#include <cstdint>

class clsTeam;

namespace modInjury {

// For the team's active players whose Health is 0: mode 1 (each kickoff) sets a
// TimeInjured below 5 to 0; mode 2 (between quarters and at the start of
// overtime) sets one below 6 to 0 and one of exactly 10 to 5; mode 3 (the end
// of the game) sets it to 0.
void ResetTimeInjured(std::int16_t iMode, const clsTeam& oTeam);
// After a snap: whether a player is hurt on the play (none yet).
void CheckPlayInjury();
// The weekly recovery of every team's injured players.
void RecoverInjuries();
// The weekly injury report e-mails of the human teams that play this week.
void SendInjuryReports();

} // namespace modInjury
