#pragma once
// Time of possession counts the seconds a clock step runs off only when they
// are fewer than this; a clock set back up at the two-minute mark reads as a
// whole period elapsed and so is left out.
#include <cstdint>

namespace modSimEngine {

constexpr std::int32_t kPossessionStepBelow = 40;

constexpr bool CountsForPossession(std::int32_t lElapsed) { return lElapsed < kPossessionStepBelow; }

} // namespace modSimEngine
