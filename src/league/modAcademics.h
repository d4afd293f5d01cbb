// Stand-in until academics are built: the two academic steps of the week; neither does anything yet.
#pragma once

namespace modAcademics {

// Reinstates, updates term averages and suspends, with the eligibility reports.
void CheckPlayerGPAs();
// Before the postseason every academic suspension is lifted.
void LiftSuspensions();

} // namespace modAcademics
