#include "common/modRandom.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

#include <cmath>

namespace modRandom {

namespace {

std::int32_t RandomRounded(std::int32_t lLow, std::int32_t lHigh, double dStep) {
    const double dN = static_cast<double>(static_cast<std::int64_t>(lHigh) - lLow + 1);
    // Nearest, not Int: the amount may land one above high before rounding.
    const double dK = platform::RoundHalfEven(platform::Rnd() * dN);
    const double dV = static_cast<double>(lLow) + dK;
    return platform::CLng(platform::RoundHalfEven(dV / dStep) * dStep);
}

} // namespace

std::int32_t RollDie() {
    return static_cast<std::int32_t>(std::floor(6.0 * platform::Rnd())) + 1;
}

std::int32_t RollD66() {
    const std::int32_t lFirst = RollDie();
    const std::int32_t lSecond = RollDie();
    return 10 * lFirst + lSecond;
}

std::int32_t RandomInteger(std::int32_t lLow, std::int32_t lHigh) {
    const std::int64_t llN = static_cast<std::int64_t>(lHigh) - lLow + 1;
    const double dDrawn = std::floor(static_cast<double>(llN) * platform::Rnd());
    return static_cast<std::int32_t>(static_cast<std::int64_t>(dDrawn) + lLow);
}

double RandomReal(double dLow, double dHigh) {
    return dLow + platform::Rnd() * (dHigh - dLow);
}

std::int32_t RandomRounded25000(std::int32_t lLow, std::int32_t lHigh) {
    return RandomRounded(lLow, lHigh, 25000.0);
}

std::int32_t RandomRounded250(std::int32_t lLow, std::int32_t lHigh) {
    return RandomRounded(lLow, lHigh, 250.0);
}

std::string GetQuarterName(std::int16_t iQuarter) {
    switch (iQuarter) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    case 4: return "4th";
    default: return "OT";
    }
}

std::string FormatClock(std::int32_t lSeconds) {
    const std::int32_t lMinutes = lSeconds / 60;
    const std::int32_t lRest = lSeconds - 60 * lMinutes;
    std::string sMinutes = std::to_string(lMinutes);
    if (lMinutes < 10) sMinutes = "0" + sMinutes;
    std::string sSeconds = std::to_string(lRest);
    if (lRest < 10) sSeconds = "0" + sSeconds;
    return sMinutes + ":" + sSeconds;
}

std::int32_t GetClockElapsed(std::int32_t lFirst, std::int32_t lSecond, std::int16_t iNoWrap) {
    if (lFirst >= lSecond) return lFirst - lSecond;
    if (iNoWrap != 0) return 0;
    return lFirst - lSecond + 900;
}

} // namespace modRandom
