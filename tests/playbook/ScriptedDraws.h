#pragma once
// The uniform values that make modRandom::RandomInteger give a chosen number,
// for scripting the draws of the play calling and the strategy generators.
#include "platform/Random.h"

#include <cstdint>

namespace playbook_tests {

// The value that makes RandomInteger(lo, hi) give v.
inline double Draw(int lo, int hi, int v) { return (v - lo + 0.5) / (hi - lo + 1); }
// The value that makes a roll of 1 to 100 give v.
inline double Roll(int v) { return Draw(1, 100, v); }

} // namespace playbook_tests
