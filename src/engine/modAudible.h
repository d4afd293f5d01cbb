#pragma once
// The computer coach's reactions to the moment, after the game plans have
// called both plays: fourth downs, overtime, the ends of the halves, the goal
// line and an offence that keeps calling the same play. And the fake kicks.
#include <cstdint>

namespace modAudible {

// May replace either call and may raise the kneel request.
void ApplySituationalCalls();

// Runs a fake field goal (1) or fake punt (2) in place of the kick.
void RunFakeKick(std::int16_t iKind);

} // namespace modAudible
