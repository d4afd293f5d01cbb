// Stand-in until player development, training and academics are built: a new player's starting grade-point average, and the two academic steps of the week (neither does anything yet).
#pragma once

class clsPlayer;

namespace modAcademics {

// The starting grade-point average from the current Intelligence I: with I - 40
// above 20, (I - 40) / (9.1 + 0.4 r), else 1.65 + 0.85 r; anything above 4.0
// is drawn again as 3.2 + 0.8 r (r a fresh uniform draw each time).
void SetInitialGPA(clsPlayer& oPlayer);

// Reinstates, updates term averages and suspends, with the eligibility reports.
void CheckPlayerGPAs();
// Before the postseason every academic suspension is lifted.
void LiftSuspensions();

} // namespace modAcademics
