/*
 * Holds the passing and scramble cards as two constant tables and reads them through the shared
 * reader from DiceCards. For a pass, the scrambling score first goes through ScrambleLevel, and
 * the level it gives is handed to ReadPassingCard, where it settles the entries written with S1 or
 * S2. Scramble cards need only a code and a roll. No state is kept between calls.
 */
#include "engine/modCardsQB.h"

namespace modCardsQB {

namespace {

using namespace dicecards;
using namespace dicecards::entry;

// One line per card; the six groups are the rolls 11-16, 21-26, ..., 61-66.
// S2(18, 26): row 18, or row 26 from scramble level 2 on; S1 likewise from level 1.
constexpr CardLine kPassing[] = {
    {"QB51", '-', {{3, 32, 10, S2(18, 26), 6, S2(18, 26),   15, 3, 35, 11, 7, 16,   7, S1(29, 27), 3, 21, 8, 17,   26, 9, 36, 3, 11, 16,   7, 35, 10, S1(23, 26), 3, 18,   11, 12, 13, 9, 17, 1}}},
    {"QB52", '-', {{2, 29, 11, S2(20, 26), 6, S2(20, 26),   16, 3, 35, 14, 7, 16,   8, S1(28, 27), 3, 20, 9, 18,   26, 9, 36, 5, 12, 16,   8, 31, 10, S1(21, 26), 6, 18,   11, 12, 13, 9, 18, 2}}},
    {"QB41", '-', {{3, 32, 14, S2(21, 26), 5, S2(20, 26),   17, 3, 35, 16, 6, 18,   8, S1(29, 27), 3, 24, 9, 20,   28, 9, 35, 3, 16, 18,   7, 33, 12, S1(21, 26), 5, 20,   15, 16, 36, 10, 18, 2}}},
    {"QB42", '-', {{3, 29, 12, S2(20, 26), 7, S2(20, 26),   15, 5, 35, 14, 7, 16,   9, S1(28, 27), 3, 20, 9, 18,   22, 9, 36, 6, 12, 17,   8, 31, 11, S1(21, 26), 6, 18,   12, 14, 13, 11, 18, 2}}},
    {"QB31", '-', {{3, 32, 11, S2(21, 26), 7, S2(18, 26),   16, 5, 35, 16, 7, 16,   8, S1(29, 27), 5, 22, 9, 17,   27, 9, 36, 6, 12, 17,   8, 35, 10, S1(21, 26), 6, 18,   11, 14, 13, 10, 17, 2}}},
    {"QB32", '-', {{2, 32, 12, S2(18, 26), 8, S2(18, 26),   17, 5, 33, 17, 8, 17,   9, S1(29, 27), 5, 20, 9, 18,   22, 10, 35, 6, 14, 17,   9, 31, 11, S1(20, 26), 7, 18,   12, 15, 36, 11, 18, 2}}},
    {"QB33", '-', {{4, 32, 11, S2(22, 26), 8, S2(20, 26),   17, 5, 31, 17, 8, 17,   9, S1(30, 27), 5, 23, 9, 18,   26, 9, 35, 6, 15, 18,   8, 29, 11, S1(23, 26), 7, 20,   14, 17, 13, 10, 18, 2}}},
    {"QB21", '-', {{2, 31, 19, S2(21, 26), 3, S2(21, 26),   20, 3, 34, 20, 6, 20,   3, S1(30, 27), 3, 21, 9, 21,   27, 18, 35, 6, 19, 20,   3, 32, 19, S1(22, 26), 3, 21,   19, 20, 36, 18, 20, 2}}},
    {"QB22", '-', {{3, 29, 12, S2(20, 26), 8, S2(20, 26),   17, 7, 33, 17, 8, 18,   9, S1(30, 27), 3, 21, 9, 18,   27, 10, 35, 7, 15, 18,   9, 31, 11, S1(23, 26), 8, 20,   14, 17, 36, 11, 18, 2}}},
    {"QB23", '-', {{5, 32, 14, S2(20, 26), 8, S2(20, 26),   18, 6, 35, 17, 9, 18,   9, S1(30, 27), 5, 22, 10, 18,   27, 11, 35, 7, 17, 18,   9, 33, 12, S1(23, 26), 7, 20,   15, 17, 36, 12, 18, 2}}},
};

// Plain rows only: an S1 or S2 entry here would stop the build, because ReadScrambleCard passes no
// level to settle it.
constexpr CardLine kScramble[] = {
    {"QBS5", '-', {{3, 32, 11, 25, 9, 25,   21, 5, 35, 11, 9, 21,   9, 30, 5, 25, 9, 25,   28, 9, 35, 7, 11, 21,   9, 35, 11, 27, 7, 25,   11, 21, 14, 11, 21, 3}}},
    {"QBS4", '-', {{6, 31, 15, 25, 15, 24,   22, 15, 35, 20, 15, 22,   15, 29, 15, 26, 15, 24,   28, 15, 35, 15, 19, 22,   15, 34, 15, 26, 15, 24,   18, 19, 14, 15, 22, 4}}},
    {"QBS3", '-', {{17, 28, 20, 26, 19, 25,   22, 18, 31, 21, 19, 22,   19, 27, 17, 26, 19, 24,   27, 20, 33, 18, 21, 22,   19, 29, 20, 26, 18, 24,   21, 22, 35, 20, 24, 17}}},
    {"QBS2", '-', {{11, 31, 25, 27, 21, 27,   26, 11, 35, 21, 25, 26,   25, 30, 11, 28, 25, 27,   30, 25, 35, 21, 25, 26,   21, 35, 25, 28, 21, 27,   25, 26, 14, 25, 26, 11}}},
};

static_assert(WellFormed(kPassing) && WellFormed(kScramble));
// Neither family re-rolls.
static_assert(EveryEntry(kPassing, [](const CardLine&, std::int32_t, const CardEntry& e) { return !e.bReRoll; }) &&
              EveryEntry(kScramble, [](const CardLine&, std::int32_t, const CardEntry& e) {
                  // iSFrom must be 0 on the scramble cards alone; the passing cards are left out
                  // of this test because their S1 and S2 entries depend on the level.
                  return !e.bReRoll && e.iSFrom == 0;
              }));

} // namespace

std::span<const CardLine> PassingCardLines() {
    return kPassing;
}

std::span<const CardLine> ScrambleCardLines() {
    return kScramble;
}

std::int16_t ScrambleLevel(double dScrambling) {
    // The higher bound has to be tested first, or a score of 70 would stop at level 1. Both bounds
    // are exclusive: 65 gives level 1, 65.5 gives level 2 and 40 gives level 0.
    if (dScrambling > 65)
        return 2;
    if (dScrambling > 40)
        return 1;
    return 0;
}

std::int16_t ReadPassingCard(std::string_view sCode, std::int32_t lRoll, std::int16_t iScrambleLevel) {
    // The mode is written out only because the level comes after it in the argument list. On QB51,
    // roll 14 gives row 18 at levels 0 and 1 but row 26 at level 2, while roll 32 moves from row
    // 29 to row 27 already at level 1.
    return dicecards::ReadCard(kPassing, sCode, lRoll, "R", iScrambleLevel);
}

std::int16_t ReadScrambleCard(std::string_view sCode, std::int32_t lRoll) {
    return dicecards::ReadCard(kScramble, sCode, lRoll);
}

} // namespace modCardsQB
