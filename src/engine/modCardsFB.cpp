/*
 * Turns a fullback's card code and d66 roll into a run chart row: the code becomes text, a code
 * without an R line falls back to card 2, and the shared reader from DiceCards does the lookup and
 * any re-roll on the constant table.
 */
#include "engine/modCardsFB.h"

#include <string>

namespace modCardsFB {

namespace {

using namespace dicecards;
using namespace dicecards::entry;

// One line per card and table; the six groups are the rolls 11-16, 21-26, ..., 61-66.
constexpr CardLine kLines[] = {
    {"5", 'R', {{4, 27, 10, 25, 6, 24,   22, 4, 31, 22, 6, 22,   8, 26, 4, 25, 8, 24,   25, 8, 33, 6, 12, 22,   6, 29, 8, 25, 6, 24,   10, 12, 35, 8, 24, K}}},
    {"5", 'K', {{2, 10, 6, 10, 4, 10,   6, 2, 10, 6, 4, 6,   4, 10, 2, 10, 4, 8,   10, 14, 10, 4, 6, 8,   2, 10, 4, 10, 4, 8,   6, 8, 10, 4, 6, 2}}},
    {"41", 'R', {{4, 31, 10, 25, 8, 25,   22, 6, 35, 22, 8, 24,   8, 29, 4, 25, 8, 24,   27, 10, 35, 6, 12, 24,   8, 34, 10, 25, 6, 25,   12, 22, 14, 10, 24, 4}}},
    {"42", 'R', {{6, 29, 16, 25, 15, 24,   19, 15, 33, 19, 15, 22,   16, 28, 15, 25, 16, 24,   26, 16, 35, 15, 17, 22,   15, 31, 16, 26, 15, 24,   17, 18, 35, 16, 22, 4}}},
    {"31", 'R', {{8, 29, 24, 26, 10, 26,   24, 8, 35, 24, 10, 24,   12, 27, 8, 26, 12, 25,   27, 22, 35, 10, 24, 25,   12, 31, 22, 27, 10, 26,   24, 25, 14, 22, 25, 6}}},
    {"32", 'R', {{10, 31, 25, 27, 22, 27,   25, 12, 35, 25, 22, 25,   22, 29, 10, 27, 24, 26,   27, 24, 35, 12, 25, 26,   22, 34, 24, 27, 22, 26,   25, 26, 14, 24, 25, 10}}},
    {"2", 'R', {{12, 34, 28, 30, 22, 30,   29, 22, 35, 29, 24, 29,   24, 30, 12, 30, 24, 30,   32, 25, 35, 22, 28, 29,   24, 35, 28, 30, 22, 30,   28, 29, 14, 25, 30, 10}}},
};

static_assert(WellFormed(kLines));

} // namespace

std::span<const CardLine> CardLines() {
    return kLines;
}

std::int16_t ReadCard(std::int16_t iCode, std::int32_t lRoll, std::string_view sMode) {
    std::string sCode = std::to_string(iCode);
    // The test asks for an R line whatever sMode is. Code 41 in mode "K" therefore stays card 41,
    // which has no K line, while code 7 becomes card 2, where roll 11 gives row 12.
    if (FindLine(kLines, sCode, 'R') == nullptr)
        sCode = '2';
    return dicecards::ReadCard(kLines, sCode, lRoll, sMode);
}

} // namespace modCardsFB
