#include "core/ScoutedLevels.h"

#include "common/modRandom.h"

namespace ScoutedLevels {

std::int16_t Read(const Levels& ai, std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > 5)
        return 0;
    return ai[static_cast<std::size_t>(iIndex)];
}

std::int16_t LowGuess() {
    return static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
}

} // namespace ScoutedLevels
