#pragma once
// The game situations a game plan keeps its percentages for: down 1 to 4,
// distance band 1 to 4 (under 3 yards, 3 to 6, 7 to 12, 13 or more), field band
// 1 to 3 (own red zone, between, field-goal range), score band 1 to 4 (ahead,
// tied, behind by 1 to 3, behind by 4 or more) and time band 1 to 3 (quarters 1
// to 3, fourth quarter, last two minutes or overtime): 576 cells. The cell order
// is the layout of the save, coach and export files, so every table of the game
// plans is indexed through CellNumber.
#include "common/modRandom.h"

#include <cstdint>
#include <initializer_list>

namespace modSituation {

constexpr int kDowns = 4;
constexpr int kDistances = 4;
constexpr int kFields = 3;
constexpr int kScores = 4;
constexpr int kTimes = 3;
constexpr int kCells = kDowns * kDistances * kFields * kScores * kTimes; // 576

// Cell 0..575 with the down varying fastest and the time band slowest.
constexpr int CellNumber(int iDown, int iDistance, int iField, int iScore, int iTime) {
    return (iDown - 1) + 4 * (iDistance - 1) + 16 * (iField - 1) + 48 * (iScore - 1) + 192 * (iTime - 1);
}
constexpr bool ValidCell(int iCell) { return iCell >= 0 && iCell < kCells; }

// True when each of the five keys lies in its range. A key outside its range
// can still give a cell number inside the table (down 5 is the next distance's
// down 1), so the table operations check the keys, not the number.
constexpr bool ValidKeys(int iDown, int iDistance, int iField, int iScore, int iTime) {
    return iDown >= 1 && iDown <= kDowns && iDistance >= 1 && iDistance <= kDistances && iField >= 1 &&
           iField <= kFields && iScore >= 1 && iScore <= kScores && iTime >= 1 && iTime <= kTimes;
}

// The cell of valid keys, -1 for keys outside their ranges.
constexpr int CellOf(int iDown, int iDistance, int iField, int iScore, int iTime) {
    return ValidKeys(iDown, iDistance, iField, iScore, iTime) ? CellNumber(iDown, iDistance, iField, iScore, iTime)
                                                               : -1;
}

// Calls fn(down, distance, field, score, time) for every situation of downs 1
// to iLastDown, the down slowest and the time band fastest (the order in which
// the 100 % check names the first failing situation).
template <class Fn>
void ForEachSituation(int iLastDown, Fn&& fn) {
    for (int iDown = 1; iDown <= iLastDown; ++iDown)
        for (int iDistance = 1; iDistance <= kDistances; ++iDistance)
            for (int iField = 1; iField <= kFields; ++iField)
                for (int iScore = 1; iScore <= kScores; ++iScore)
                    for (int iTime = 1; iTime <= kTimes; ++iTime)
                        fn(iDown, iDistance, iField, iScore, iTime);
}

// One roll of 1 to 100 against the running total of the shares: the 1-based
// place of the first share whose total reaches the roll, 0 when they all stay
// below it.
inline std::int16_t ChooseByShares(std::initializer_list<std::int16_t> shares) {
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    std::int32_t lSum = 0;
    std::int16_t iPlace = 0;
    for (const std::int16_t iShare : shares) {
        ++iPlace;
        lSum += iShare;
        if (lRoll <= lSum)
            return iPlace;
    }
    return 0;
}

static_assert(CellNumber(1, 1, 1, 1, 1) == 0);
static_assert(CellNumber(4, 4, 3, 4, 3) == kCells - 1);

} // namespace modSituation
