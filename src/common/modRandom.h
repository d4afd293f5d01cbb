#pragma once
// The game's dice and range helpers. Every draw goes through platform::Rnd(), so a
// seeded or scripted source replays them exactly.
#include "platform/Random.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace modRandom {

// One six-sided die, 1 to 6.
std::int32_t RollDie();
// Two dice read as tens and units: 11-16, 21-26, ... 61-66 (first die is the tens).
std::int32_t RollD66();
// A whole number from low to high inclusive: Int((high - low + 1) * u) + low.
// With high below low the same formula gives low (empty range) or a value
// between high + 1 and low; callers rely on that, so it is kept. Inline: a
// game makes some ten thousand of these draws, a new league millions.
inline std::int32_t RandomInteger(std::int32_t lLow, std::int32_t lHigh) {
    const std::int64_t llN = static_cast<std::int64_t>(lHigh) - lLow + 1;
    const double dScaled = static_cast<double>(llN) * platform::Rnd();
    // A range of one value or more scales to no less than 0, where the whole
    // part is the floor; only a reversed range needs the floor taken.
    const std::int64_t llDrawn =
        llN > 0 ? static_cast<std::int64_t>(dScaled) : static_cast<std::int64_t>(std::floor(dScaled));
    return static_cast<std::int32_t>(llDrawn + lLow);
}
// A real from low up to (not including) high.
double RandomReal(double dLow, double dHigh);
// Money draws: an amount near the range rounded to a multiple of 25,000 / 250.
std::int32_t RandomRounded25000(std::int32_t lLow, std::int32_t lHigh);
std::int32_t RandomRounded250(std::int32_t lLow, std::int32_t lHigh);

// The starters a team's offensive philosophy is chosen from: the overalls of
// the first quarterback, halfback, fullback, tight end and third receiver and
// of the second halfback (0 for an empty slot), and the quarterback's current
// scrambling score.
struct OffStyleStarters {
    double dQB = 0, dRB = 0, dFB = 0, dTE = 0, dWR3 = 0, dRB2 = 0, dScramble = 0;
};
// The philosophy that suits them (1 West Coast, 2 Vertical Passing, 3 Smash
// Mouth, 4 Run N Gun, 5 Balanced, 6 Option); one branch rolls 1 to 100.
std::int16_t ChooseOffensiveStyle(const OffStyleStarters& s);
// Reads the team's starters off its offensive depth chart and sets its iOffense.
void ChooseOffensiveStyle(const std::string& sTeamId);

// "1st" .. "4th"; anything else (overtime is 5) is "OT".
std::string GetQuarterName(std::int16_t iQuarter);
// Seconds as MM:SS; minutes keep growing past 59 (time of possession).
std::string FormatClock(std::int32_t lSeconds);
// The same text added to the end of s (the game log writes a clock at every snap).
void AppendClock(std::string& s, std::int32_t lSeconds);
// The same text written from p on (at most kClockChars characters, no ending
// zero); gives the end of what was written.
inline constexpr std::size_t kClockChars = 32;
char* WriteClock(char* p, std::int32_t lSeconds);
// Seconds run off a clock counting down from 900 per quarter between two readings.
// When the later reading is higher a new quarter began: 0 with noWrap, else the
// difference plus 900.
std::int32_t GetClockElapsed(std::int32_t lFirst, std::int32_t lSecond, std::int16_t iNoWrap);

} // namespace modRandom
