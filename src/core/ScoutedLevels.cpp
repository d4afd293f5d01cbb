#include "core/ScoutedLevels.h"

#include "common/modRandom.h"

namespace ScoutedLevels {

std::int16_t Read(const Levels& ai, std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > 5)
        return 0;
    return ai[static_cast<std::size_t>(iIndex)];
}

void Store(Levels& ai, std::int16_t iValue, std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > 5)
        return;
    if (iValue > 99)
        iValue = 99;
    else if (iValue <= 0)
        iValue = static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
    ai[static_cast<std::size_t>(iIndex)] = iValue;
}

} // namespace ScoutedLevels
