#pragma once
// Fullback cards: the six cards that turn a fullback's (or a wing back's) d66 roll
// into a run chart row, known by the codes 5, 41, 42, 31, 32 and 2. Card 5 also
// has a K table, reached only by its own re-roll on roll 66.
#include "engine/DiceCards.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace modCardsFB {

// The seven lines: each card's R table and card 5's K table. Codes as text: "5", "41", ...
std::span<const dicecards::CardLine> CardLines();

// Reads the card of iCode; a code that is none of the six reads card 2. Mode "R"
// reads the R table, re-rolling into the K table on a K entry; any other mode
// reads the K table. 0 for a table the card lacks or a roll that is not a d66 value.
std::int16_t ReadCard(std::int16_t iCode, std::int32_t lRoll, std::string_view sMode = "R");

} // namespace modCardsFB
