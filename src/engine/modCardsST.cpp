/*
 * Turns a d66 roll into a chart row by looking it up in one constant table of special-teams cards.
 * ReadCardByGrade picks the card from a kind and a grade, while the ReadCard functions each name a
 * fixed card; both ways end in Read, which turns the roll into a column. Cards are found by their
 * position in the table, so the table and the eCard list must keep the same order. Compile-time
 * checks guard the row values.
 */
#include "engine/modCardsST.h"

#include "engine/DiceCards.h"

#include <array>
#include <string_view>

namespace modCardsST {

namespace {

struct STCard {
    std::string_view sName;
    // The column is (tens - 1) * 6 + (units - 1), so roll 34 is column 15. A card written with too
    // few rows would be filled up with zeros, which EveryRowOnTheCharts rejects at compile time.
    std::array<std::int8_t, 36> aRows; // rolls 11..16, 21..26, ..., 61..66
};

// Per kind the cards from grade 5 down to grade 1; the defensive-return kind
// ends with the card of any other grade.
constexpr std::array<STCard, 31> kCards = {{
    {"KO5", {25, 29,  5, 19,  1, 18,   11, 25, 34, 11,  2, 13,    2, 22, 25, 19,  3, 17,   21,  3, 35, 25,  7, 15,    2, 31,  5, 20,  1, 18,    5,  9, 36,  4, 17, 25}},
    {"KO4", {25, 22,  5, 19,  2, 19,   11,  1, 31, 11,  2, 11,    3, 22,  1, 19,  5, 19,   22,  5, 35,  2,  9, 17,    2, 29,  5, 22,  2, 19,    7, 11, 36,  5, 18, 25}},
    {"KO3", { 1, 29, 11, 21,  3, 19,   11,  2, 34, 11,  5, 15,    5, 22,  2, 22,  5, 19,   22,  5, 35,  2, 11, 17,    5, 31,  9, 22,  2, 19,   11, 13, 36,  7, 19, 25}},
    {"KO2", { 2, 33, 11, 22,  5, 22,   15,  3, 35, 13,  5, 19,    7, 32,  2, 22,  9, 21,   29,  9, 35,  4, 11, 19,    7, 34, 11, 24,  5, 21,   11, 12, 36, 10, 20, 25}},
    {"KO1", { 4, 33, 13, 28,  9, 23,   21,  6, 35, 20,  9, 21,   10, 32,  5, 29, 11, 22,   30, 11, 35,  7, 15, 21,   10, 34, 12, 29,  9, 22,   13, 19, 36, 11, 22,  2}},
    {"KR5", { 2, 27, 12, 20,  8, 20,   18,  6, 35, 12,  8, 18,    9, 25,  6, 20, 10, 19,   22, 10, 35,  7, 12, 18,    9, 32, 12, 22,  8, 19,   12, 17, 35, 12, 19,  1}},
    {"KR4", { 8, 33, 12, 22, 10, 20,   18,  9, 34, 18, 10, 19,    9, 32,  8, 22, 11, 20,   27, 11, 35,  9, 12, 19,   10, 33, 12, 25,  9, 20,   17, 18, 35, 12, 19,  6}},
    {"KR3", {10, 27, 19, 23, 12, 23,   20, 11, 35, 20, 12, 21,   14, 25, 10, 24, 17, 22,   25, 18, 35, 12, 20, 22,   12, 32, 18, 24, 12, 23,   19, 20, 35, 18, 22,  7}},
    {"KR2", {14, 22, 21, 22, 14, 22,   21, 14, 33, 21, 14, 21,   14, 21, 14, 22, 21, 22,   31, 21, 36, 14, 21, 22,   14, 22, 21, 22, 14, 22,   21, 22, 36, 21, 22, 14}},
    {"KR1", {10, 28, 20, 26, 18, 26,   23, 12, 33, 22, 18, 23,   18, 28, 12, 27, 19, 25,   28, 19, 35, 12, 22, 23,   18, 32, 19, 27, 17, 25,   21, 22, 36, 19, 24,  9}},
    {"PR5", { 6, 27, 21, 27, 11, 27,   23,  8, 34, 23, 12, 23,   16, 27,  7, 27, 18, 27,   28, 19, 35,  9, 23, 24,   13, 31, 21, 27, 10, 27,   22, 23, 36, 20, 24,  1}},
    {"PR4", { 7, 29, 16, 23, 10, 23,   19,  8, 34, 19, 10, 20,   11, 25,  8, 24, 11, 22,   24, 11, 35,  9, 18, 21,   10, 31, 12, 24,  9, 22,   17, 19, 35, 11, 21,  5}},
    {"PR3", { 8, 29, 20, 27, 11, 27,   23, 10, 35, 23, 12, 25,   12, 27,  9, 27, 18, 25,   27, 18, 36, 10, 21, 25,   12, 32, 19, 27, 10, 27,   21, 23, 36, 19, 25,  6}},
    {"PR2", {10, 31, 11, 19, 10, 19,   11, 10, 34, 11, 10, 11,   10, 19, 10, 19, 10, 11,   19, 11, 35, 10, 11, 19,   10, 33, 11, 19, 10, 19,   11, 19, 36, 11, 19,  8}},
    {"PR1", {13, 31, 25, 27, 23, 28,   27, 21, 34, 26, 23, 27,   24, 30, 18, 28, 24, 27,   29, 25, 35, 22, 25, 27,   23, 33, 25, 29, 23, 27,   25, 26, 36, 25, 27, 12}},
    {"Punt5", { 4, 22,  4, 19,  4, 12,    6,  4, 31,  6,  4,  6,    4, 22,  4, 20,  4, 12,   20,  4, 35,  4,  6,  4,    4, 22,  4, 20,  4, 12,    4,  6, 36,  4, 12,  2}},
    {"Punt4", { 4, 22,  6, 20,  4, 20,   12,  4, 31,  8,  4, 12,    4, 22,  4, 20,  4, 19,   22,  4, 35,  4,  6, 12,    4, 22,  6, 21,  4, 19,    6,  8, 36,  6, 16,  4}},
    {"Punt3", { 4, 25,  8, 20,  4, 20,   12,  4, 32,  8,  4, 12,    6, 23,  4, 22,  6, 20,   22,  6, 35,  4,  8, 16,    6, 26,  8, 22,  4, 20,    8, 12, 36,  8, 19,  2}},
    {"Punt2", { 4, 26, 12, 23,  6, 22,   20,  4, 33, 12,  6, 20,    8, 26,  4, 23,  8, 22,   25,  8, 35,  4, 12, 21,    8, 31,  8, 24,  4, 22,   12, 19, 36,  8, 21,  4}},
    {"Punt1", { 3, 28, 11, 21,  3, 20,   13,  3, 34, 13,  3, 20,    3, 22,  3, 22, 11, 20,   22, 11, 35,  3, 13, 20,    3, 31, 11, 22,  3, 20,   11, 13, 36, 11, 20,  3}},
    {"FG5", { 1, 19,  3, 19,  3, 19,   16,  3, 34, 15,  3, 18,    3, 19,  3, 19,  3, 19,   31,  3, 35,  3,  3,  3,    3, 19,  3, 19,  3, 19,    3,  5, 36,  3, 19,  1}},
    {"FG4", { 3, 20,  3, 18,  3, 18,    3,  3, 34,  3,  3,  3,    3, 19,  3, 18,  3, 16,   18,  3, 35,  3,  3,  3,    3, 31,  3, 18,  3, 18,    3,  3, 36,  3, 15,  3}},
    {"FG3", { 3, 19,  5, 19,  3, 19,    5,  3, 34,  5,  3,  5,    5, 19,  3, 19,  5, 19,   29,  5, 35,  3,  5, 15,    5, 31,  5, 19,  3, 19,    5, 15, 36,  5, 16,  3}},
    {"FG2", { 3, 31,  9, 20,  3, 20,   19,  3, 35,  9,  3, 20,    3, 30,  3, 20,  3, 20,   22,  3, 35,  3,  9, 20,    3, 34,  9, 20,  3, 20,    9, 15, 36,  9, 20,  3}},
    {"FG1", { 5, 29, 13, 26,  9, 26,   23,  7, 31, 13,  9, 23,   10, 29,  7, 27, 10, 26,   29, 10, 33,  9, 13, 24,   10, 29, 11, 27,  9, 26,   13, 15, 35, 11, 25,  3}},
    {"DefRet5", { 1, 24, 12, 24, 10, 24,   19,  1, 33, 19, 10, 19,   12, 24,  1, 24, 12, 24,   32, 12, 36, 10, 19, 24,   10, 24, 12, 24, 10, 24,   19, 24, 36, 12, 24,  1}},
    {"DefRet4", { 6, 32, 12, 19,  9, 18,   17,  6, 34, 17,  9, 17,    9, 19,  6, 19, 12, 18,   19, 12, 35,  6, 17, 18,    9, 33, 12, 19,  9, 18,   12, 17, 35, 12, 18,  6}},
    {"DefRet3", {10, 32, 25, 27, 18, 26,   25, 12, 36, 25, 21, 25,   22, 25, 10, 25, 22, 25,   29, 25, 36, 12, 25, 26,   21, 33, 25, 28, 18, 26,   25, 26, 36, 25, 26, 10}},
    {"DefRet2", {19, 21, 20, 21, 19, 21,   20, 19, 34, 20, 19, 20,   19, 20, 19, 21, 20, 21,   32, 20, 35, 19, 20, 21,   19, 33, 20, 21, 19, 21,   20, 21, 36, 20, 21, 19}},
    {"DefRet1", {19, 32, 21, 30, 20, 29,   25, 19, 34, 25, 20, 25,   20, 30, 19, 30, 21, 29,   30, 21, 36, 19, 25, 29,   20, 33, 21, 30, 20, 29,   25, 29, 36, 21, 29, 19}},
    {"DefRetOther", {16, 32, 22, 28, 20, 28,   27, 18, 34, 25, 21, 27,   21, 30, 17, 29, 21, 27,   29, 21, 35, 18, 25, 27,   21, 33, 22, 29, 19, 28,   25, 27, 36, 21, 27,  3}},
}};

// Each enumerator is the index of its card in kCards, so a card added or moved there must be added
// or moved here too. Within a kind the grades must run from 5 down to 1 without a gap, because
// ReadCardByGrade counts forward from the grade-5 card. The enum is unscoped so that this
// arithmetic works on plain indexes.
enum eCard : std::size_t {
    KO5, KO4, KO3, KO2, KO1, KR5, KR4, KR3, KR2, KR1, PR5, PR4, PR3, PR2, PR1, Punt5, Punt4, Punt3, Punt2, Punt1,
    FG5, FG4, FG3, FG2, FG1, DefRet5, DefRet4, DefRet3, DefRet2, DefRet1, DefRetOther
};

// Runs over the whole table at compile time. The lower bound matters as much as the upper one: 0
// is what Read returns for a bad roll, so no card may hold it, and it is also what a forgotten
// card or row would contain.
constexpr bool EveryRowOnTheCharts() {
    for (const STCard& c : kCards)
        for (std::int8_t r : c.aRows)
            if (r < 1 || r > 36)
                return false;
    return true;
}
static_assert(EveryRowOnTheCharts(), "a card row lies outside the charts' rows 1 to 36");

// Rolls 23, 43 and 63 reach the penalty, injury and fumble rows on every card.
constexpr bool SpecialRollsReachTheLastRows() {
    // Looks up columns 8, 20 and 32 through the same D66Index that Read uses, so the check and the
    // game cannot disagree about the column order. Only the lower bound is tested, since
    // EveryRowOnTheCharts already caps the rows at 36. The rule runs one way: other rolls may
    // reach these rows as well, as roll 52 does on KO5 with row 31.
    for (const STCard& c : kCards)
        for (std::int32_t lRoll : {23, 43, 63})
            if (c.aRows[static_cast<std::size_t>(dicecards::D66Index(lRoll))] < 31)
                return false;
    return true;
}
static_assert(SpecialRollsReachTheLastRows(), "rolls 23, 43 and 63 must reach rows 31 to 36");

// Every lookup in this namespace passes through here. For KR4 and roll 34, column 15 holds row 22.
std::int16_t Read(eCard eWhich, std::int32_t lRoll) {
    const int i = dicecards::D66Index(lRoll);
    // The sign has to be tested before the cast, because a negative index turned into std::size_t
    // would point far outside the card. Both branches are spelled as std::int16_t so that the
    // result is not promoted to int.
    return i < 0 ? std::int16_t{0} : std::int16_t{kCards[eWhich].aRows[static_cast<std::size_t>(i)]};
}

} // namespace

std::int16_t ReadCardByGrade(eSTCard eKind, std::int16_t iGrade, std::int32_t lRoll) {
    // Defensive returns are handled first because they treat a grade outside 1 to 5 differently:
    // it goes to a card of its own and not to the grade-1 card.
    if (eKind == eSTCard::DefRet) {
        if (iGrade < 1 || iGrade > 5)
            return Read(DefRetOther, lRoll);
        // The distance from grade 5 is the offset from the first card, so grade 2 gives DefRet5 +
        // 3, which is DefRet2. The range test above keeps 5 - iGrade between 0 and 4; grade 6
        // would make it negative and step back into the field goal cards.
        return Read(static_cast<eCard>(DefRet5 + static_cast<std::size_t>(5 - iGrade)), lRoll);
    }
    // Grade 1 and anything outside 2 to 5 read the lowest card of the kind.
    const std::int16_t g = iGrade >= 2 && iGrade <= 5 ? iGrade : std::int16_t{1};
    // This start value stays in force for a kind the switch does not set, so a new kind needs its
    // own case or it would read the kickoff cards.
    std::size_t iFirst = KO5;
    switch (eKind) {
    case eSTCard::KO: iFirst = KO5; break;
    case eSTCard::KR: iFirst = KR5; break;
    case eSTCard::PR: iFirst = PR5; break;
    case eSTCard::Punt: iFirst = Punt5; break;
    case eSTCard::FG: iFirst = FG5; break;
    // DefRet has already returned above; its case is here so that the switch names every kind.
    case eSTCard::DefRet: break;
    }
    // g lies between 1 and 5, so the offset runs from 0 to 4 and stays inside the five cards of
    // the kind. A kick returner of grade 0 has g = 1 and reads KR5 + 4, which is KR1; used
    // unclamped, grade 0 would give an offset of 5 and land on PR5.
    return Read(static_cast<eCard>(iFirst + static_cast<std::size_t>(5 - g)), lRoll);
}

// These readers skip the grade rules and go straight to one card. ReadCardKO1 gives the same row
// as ReadCardByGrade for a kickoff with grade 1, or with a grade such as 0 or 9 that falls back to
// it.
std::int16_t ReadCardKO5(std::int32_t lRoll) { return Read(KO5, lRoll); }
std::int16_t ReadCardKO4(std::int32_t lRoll) { return Read(KO4, lRoll); }
std::int16_t ReadCardKO3(std::int32_t lRoll) { return Read(KO3, lRoll); }
std::int16_t ReadCardKO2(std::int32_t lRoll) { return Read(KO2, lRoll); }
std::int16_t ReadCardKO1(std::int32_t lRoll) { return Read(KO1, lRoll); }
std::int16_t ReadCardKR5(std::int32_t lRoll) { return Read(KR5, lRoll); }
std::int16_t ReadCardKR4(std::int32_t lRoll) { return Read(KR4, lRoll); }
std::int16_t ReadCardKR3(std::int32_t lRoll) { return Read(KR3, lRoll); }
std::int16_t ReadCardKR2(std::int32_t lRoll) { return Read(KR2, lRoll); }
std::int16_t ReadCardKR1(std::int32_t lRoll) { return Read(KR1, lRoll); }
std::int16_t ReadCardPR5(std::int32_t lRoll) { return Read(PR5, lRoll); }
std::int16_t ReadCardPR4(std::int32_t lRoll) { return Read(PR4, lRoll); }
std::int16_t ReadCardPR3(std::int32_t lRoll) { return Read(PR3, lRoll); }
std::int16_t ReadCardPR2(std::int32_t lRoll) { return Read(PR2, lRoll); }
std::int16_t ReadCardPR1(std::int32_t lRoll) { return Read(PR1, lRoll); }
std::int16_t ReadCardPunt5(std::int32_t lRoll) { return Read(Punt5, lRoll); }
std::int16_t ReadCardPunt4(std::int32_t lRoll) { return Read(Punt4, lRoll); }
std::int16_t ReadCardPunt3(std::int32_t lRoll) { return Read(Punt3, lRoll); }
std::int16_t ReadCardPunt2(std::int32_t lRoll) { return Read(Punt2, lRoll); }
std::int16_t ReadCardPunt1(std::int32_t lRoll) { return Read(Punt1, lRoll); }
std::int16_t ReadCardFG5(std::int32_t lRoll) { return Read(FG5, lRoll); }
std::int16_t ReadCardFG4(std::int32_t lRoll) { return Read(FG4, lRoll); }
std::int16_t ReadCardFG3(std::int32_t lRoll) { return Read(FG3, lRoll); }
std::int16_t ReadCardFG2(std::int32_t lRoll) { return Read(FG2, lRoll); }
std::int16_t ReadCardFG1(std::int32_t lRoll) { return Read(FG1, lRoll); }
std::int16_t ReadCardDefRet5(std::int32_t lRoll) { return Read(DefRet5, lRoll); }
std::int16_t ReadCardDefRet4(std::int32_t lRoll) { return Read(DefRet4, lRoll); }
std::int16_t ReadCardDefRet3(std::int32_t lRoll) { return Read(DefRet3, lRoll); }
std::int16_t ReadCardDefRet2(std::int32_t lRoll) { return Read(DefRet2, lRoll); }
std::int16_t ReadCardDefRet1(std::int32_t lRoll) { return Read(DefRet1, lRoll); }
// Matches ReadCardByGrade for a defensive return with a grade outside 1 to 5. It is a different
// card from DefRet1: roll 11 gives row 16 here and row 19 there.
std::int16_t ReadCardDefRetOther(std::int32_t lRoll) { return Read(DefRetOther, lRoll); }

} // namespace modCardsST
