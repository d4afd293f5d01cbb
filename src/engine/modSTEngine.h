#pragma once
// Special-teams decisions of the computer.
#include <cstdint>

namespace modSTEngine {

// After a touchdown: 2 to go for two, 1 to kick. Always a kick in the first
// half; from the third quarter on, by the scoring side's margin.
std::int16_t ShouldGoForTwo();

} // namespace modSTEngine
