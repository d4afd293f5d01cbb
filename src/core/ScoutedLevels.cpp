/*
 * Makes the random draw that the inline Store needs only for values of 0 or less.
 */
#include "core/ScoutedLevels.h"

#include "common/modRandom.h"

namespace ScoutedLevels {

std::int16_t LowGuess() {
    return static_cast<std::int16_t>(modRandom::RandomInteger(1, 10));
}

} // namespace ScoutedLevels
