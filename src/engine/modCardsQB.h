#pragma once
// Quarterback cards. The passing card ("QB51" to "QB23") turns the d66 roll of a
// pass into a pass chart row; four of its entries move to the scramble rows 26
// and 27 once the quarterback's scramble level is high enough. The scramble card
// ("QBS5" to "QBS2") turns a d66 roll into a run chart row when he keeps the ball.
#include "engine/DiceCards.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace modCardsQB {

// The ten passing cards and the four scramble cards, one line each.
std::span<const dicecards::CardLine> PassingCardLines();
std::span<const dicecards::CardLine> ScrambleCardLines();

// The scramble level S of a passing card from the quarterback's scrambling score
// on his current ratings: 2 above 65, 1 above 40, else 0.
std::int16_t ScrambleLevel(double dScrambling);

// Reads the passing card of sCode at scramble level iScrambleLevel. 0 for a code
// that names no passing card or a roll that is not a d66 value.
std::int16_t ReadPassingCard(std::string_view sCode, std::int32_t lRoll, std::int16_t iScrambleLevel);

// Reads the scramble card of sCode. 0 for a code that names no scramble card or
// a roll that is not a d66 value.
std::int16_t ReadScrambleCard(std::string_view sCode, std::int32_t lRoll);

} // namespace modCardsQB
