#pragma once
// Penalties of the game in play, and the run-off of an ordinary snap with the
// clock management at the end of each half.
#include <cstdint>

namespace modPenalty {

// The run-off of an ordinary play from scrimmage into iSeconds. Inside the last
// 80 seconds of the second and fourth quarters either side may call a time-out
// (never one whose plays the user calls), a leading side lets the clock run and
// an offence without time-outs plans a spike after the play.
void RunOffClock(std::int16_t& iSeconds);

// Enforces or declines the flagged penalty slots: iMode 0 the computer decides,
// 1 the user accepted, 2 the user declined. 1 when an enforced penalty replaces
// the play's result (iPAccept 1), else 0.
std::int16_t EnforcePenalties(std::int16_t iMode);

// Two dice decide whether a pass play (by its iComplete, iInt and iPoints) or a
// run play (by iPoints, so the run engines roll after their touchdown test) draws
// a foul, recorded in the next free penalty slot of the game state.
void RollPassPlayPenalty();
void RollRunPlayPenalty();

} // namespace modPenalty
