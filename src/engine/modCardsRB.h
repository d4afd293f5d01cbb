#pragma once
// Running-back cards: the 18 cards that turn a ball carrier's d66 roll into a run
// chart row. Every card has an R table; eight also have a K table, reached only
// by the card's own re-roll. The codes are those player generation gives backs
// and receivers, "RB51" to "RB2O3".
#include "engine/DiceCards.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace modCardsRB {

// The 26 lines: each card's R table, and its K table where it has one.
std::span<const dicecards::CardLine> CardLines();

// Whether a code names a running-back card (the comparison is exact).
bool HasCard(std::string_view sCode);

// Reads the card of sCode: mode "R" reads the R table, re-rolling into the K
// table on a K entry; any other mode reads the K table. 0 for a code that names
// no card, a table the card lacks, or a roll that is not a d66 value.
std::int16_t ReadCard(std::string_view sCode, std::int32_t lRoll, std::string_view sMode = "R");

} // namespace modCardsRB
