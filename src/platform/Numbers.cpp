#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace platform {

double RoundHalfEven(double d) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return std::nearbyint(d);
}

std::int16_t CInt(double d) {
    const double r = RoundHalfEven(d);
    if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
        throw NarrowingError("value " + std::to_string(d) + " does not fit a 16-bit integer");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double d) {
    const double r = RoundHalfEven(d);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw NarrowingError("value " + std::to_string(d) + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(r);
}

std::int32_t Floor(double d) { return CLng(std::floor(d)); }

std::int32_t Fix(double d) { return CLng(std::trunc(d)); }

std::int16_t NarrowToInt16(long long l) {
    if (l < std::numeric_limits<std::int16_t>::min() || l > std::numeric_limits<std::int16_t>::max())
        throw NarrowingError("value " + std::to_string(l) + " does not fit a 16-bit integer");
    return static_cast<std::int16_t>(l);
}

std::int32_t NarrowToInt32(long long l) {
    if (l < std::numeric_limits<std::int32_t>::min() || l > std::numeric_limits<std::int32_t>::max())
        throw NarrowingError("value " + std::to_string(l) + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(l);
}

} // namespace platform
