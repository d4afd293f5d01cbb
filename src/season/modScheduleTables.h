#pragma once
// The fixed data of the league schedule: the conference pairing tables of the
// eight round-robin sizes with their yearly rotation and grouping, the six orders
// in which the non-conference fill walks its weeks, and the order in which a
// standing match looks for a free week. Only the schedule code and its tests
// include this.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace modSchedule::tables {

// One conference game: its week and the two slots it pairs. The first slot's
// team is at home in even years (the second's in odd years).
struct PairingGame {
    std::int16_t iWeek = 0;
    std::int16_t iFirst = 0;
    std::int16_t iSecond = 0;
};

inline constexpr PairingGame kPairing7[] = {
    {4, 3, 2}, {4, 4, 5},
    {5, 3, 6}, {5, 7, 2},
    {6, 1, 3}, {6, 6, 4}, {6, 5, 7},
    {7, 6, 2}, {7, 4, 3}, {7, 5, 1},
    {8, 2, 5}, {8, 7, 4},
    {9, 2, 1},
    {10, 1, 6}, {10, 2, 4}, {10, 7, 3},
    {11, 1, 7}, {11, 5, 6},
    {12, 4, 1}, {12, 3, 5}, {12, 6, 7},
};
inline constexpr PairingGame kPairing8[] = {
    {4, 1, 2}, {4, 7, 3}, {4, 6, 4},
    {5, 2, 5}, {5, 6, 8},
    {6, 6, 1}, {6, 3, 2}, {6, 5, 7},
    {7, 1, 3}, {7, 2, 8}, {7, 4, 5}, {7, 6, 7},
    {8, 2, 6}, {8, 4, 7}, {8, 8, 5},
    {9, 7, 1}, {9, 3, 8}, {9, 2, 4},
    {10, 3, 4}, {10, 5, 6}, {10, 8, 1},
    {11, 1, 4}, {11, 5, 3}, {11, 8, 7},
    {12, 1, 5}, {12, 7, 2}, {12, 3, 6}, {12, 4, 8},
};
inline constexpr PairingGame kPairing9[] = {
    {4, 7, 2}, {4, 5, 6}, {4, 1, 4}, {4, 8, 9},
    {5, 4, 8}, {5, 3, 6}, {5, 7, 5},
    {6, 7, 1}, {6, 2, 4}, {6, 3, 8}, {6, 9, 5},
    {7, 1, 6}, {7, 8, 2}, {7, 9, 7},
    {8, 5, 1}, {8, 6, 2}, {8, 4, 3},
    {9, 1, 8}, {9, 5, 4}, {9, 6, 7}, {9, 9, 3},
    {10, 9, 1}, {10, 3, 2}, {10, 8, 5}, {10, 4, 6},
    {11, 2, 1}, {11, 6, 9}, {11, 5, 3}, {11, 8, 7},
    {12, 2, 5}, {12, 3, 7}, {12, 4, 9},
    {13, 1, 3}, {13, 2, 9}, {13, 7, 4}, {13, 6, 8},
};
inline constexpr PairingGame kPairing10[] = {
    {4, 1, 5}, {4, 6, 3}, {4, 10, 4}, {4, 7, 9},
    {5, 2, 10}, {5, 5, 3}, {5, 9, 8},
    {6, 4, 1}, {6, 8, 2}, {6, 7, 6},
    {7, 3, 8}, {7, 4, 2}, {7, 9, 5}, {7, 10, 7}, {7, 6, 1},
    {8, 1, 8}, {8, 2, 3}, {8, 7, 4}, {8, 5, 10}, {8, 6, 9},
    {9, 3, 1}, {9, 2, 5}, {9, 4, 9}, {9, 8, 7}, {9, 10, 6},
    {10, 1, 7}, {10, 9, 2}, {10, 3, 4}, {10, 5, 6}, {10, 8, 10},
    {11, 1, 10}, {11, 6, 2}, {11, 9, 3}, {11, 4, 8}, {11, 7, 5},
    {12, 2, 1}, {12, 7, 3}, {12, 5, 4}, {12, 8, 6}, {12, 10, 9},
    {13, 1, 9}, {13, 2, 7}, {13, 3, 10}, {13, 6, 4}, {13, 8, 5},
};
inline constexpr PairingGame kPairing11[] = {
    {4, 11, 1}, {4, 2, 5}, {4, 3, 4}, {4, 6, 9}, {4, 7, 8},
    {5, 1, 10}, {5, 2, 4}, {5, 5, 3}, {5, 6, 7}, {5, 11, 9},
    {6, 4, 1}, {6, 7, 2}, {6, 5, 6}, {6, 8, 11}, {6, 9, 10},
    {7, 1, 5}, {7, 3, 8}, {7, 4, 6}, {7, 10, 11},
    {8, 6, 1}, {8, 8, 2}, {8, 9, 3}, {8, 10, 5}, {8, 11, 7},
    {9, 1, 3}, {9, 2, 6}, {9, 5, 4}, {9, 7, 10}, {9, 8, 9},
    {10, 1, 2}, {10, 3, 10}, {10, 4, 8}, {10, 11, 6}, {10, 9, 7},
    {11, 2, 9}, {11, 6, 3}, {11, 4, 7}, {11, 10, 8}, {11, 5, 11},
    {12, 7, 1}, {12, 10, 2}, {12, 3, 11}, {12, 9, 4}, {12, 8, 5},
};
inline constexpr PairingGame kPairing12[] = {
    {4, 5, 4}, {4, 1, 7}, {4, 9, 2}, {4, 3, 12}, {4, 10, 11},
    {5, 4, 1}, {5, 2, 11}, {5, 3, 8}, {5, 6, 5}, {5, 7, 10}, {5, 9, 12},
    {6, 1, 3}, {6, 12, 2}, {6, 11, 8}, {6, 7, 4}, {6, 5, 9}, {6, 10, 6},
    {7, 9, 1}, {7, 2, 6}, {7, 4, 3}, {7, 11, 5}, {7, 12, 7}, {7, 8, 10},
    {8, 1, 11}, {8, 4, 10}, {8, 6, 12}, {8, 8, 9},
    {9, 5, 1}, {9, 3, 2}, {9, 6, 4}, {9, 11, 7}, {9, 12, 8}, {9, 10, 9},
    {10, 6, 1}, {10, 2, 4}, {10, 5, 3}, {10, 8, 7}, {10, 9, 11},
    {11, 2, 5}, {11, 12, 10}, {11, 7, 3}, {11, 8, 6},
    {12, 1, 2}, {12, 3, 6}, {12, 4, 8}, {12, 10, 5}, {12, 7, 9}, {12, 11, 12},
    {13, 1, 8}, {13, 2, 10}, {13, 3, 9}, {13, 11, 4}, {13, 7, 6}, {13, 12, 5},
};
inline constexpr PairingGame kPairing13[] = {
    {4, 2, 1}, {4, 11, 10}, {4, 8, 9}, {4, 7, 6}, {4, 4, 3}, {4, 12, 13},
    {5, 5, 10}, {5, 4, 7}, {5, 3, 2}, {5, 1, 8}, {5, 9, 11}, {5, 6, 12},
    {6, 11, 2}, {6, 6, 1}, {6, 13, 5}, {6, 8, 4}, {6, 10, 12}, {6, 7, 3},
    {7, 1, 9}, {7, 5, 6}, {7, 2, 4}, {7, 7, 8}, {7, 12, 11}, {7, 13, 3},
    {8, 11, 7}, {8, 9, 2}, {8, 6, 10}, {8, 3, 5}, {8, 4, 13},
    {9, 10, 8}, {9, 13, 11}, {9, 2, 7}, {9, 1, 3}, {9, 5, 4}, {9, 12, 9},
    {10, 8, 13}, {10, 2, 6}, {10, 4, 1}, {10, 7, 5}, {10, 9, 10}, {10, 3, 12},
    {11, 12, 7}, {11, 5, 2}, {11, 13, 9}, {11, 6, 4}, {11, 11, 8}, {11, 10, 1},
    {12, 1, 5}, {12, 10, 13}, {12, 9, 6}, {12, 3, 11}, {12, 8, 12},
};
inline constexpr PairingGame kPairing14[] = {
    {4, 1, 2}, {4, 3, 4}, {4, 13, 5}, {4, 14, 7},
    {5, 1, 6}, {5, 2, 3}, {5, 8, 4}, {5, 7, 12}, {5, 10, 9}, {5, 14, 11},
    {6, 2, 6}, {6, 3, 7}, {6, 4, 5}, {6, 9, 14}, {6, 11, 13}, {6, 10, 8},
    {7, 3, 1}, {7, 5, 2}, {7, 6, 8}, {7, 9, 11}, {7, 14, 12}, {7, 13, 10},
    {8, 11, 1}, {8, 7, 2}, {8, 10, 3}, {8, 6, 4}, {8, 13, 8}, {8, 12, 9}, {8, 5, 14},
    {9, 1, 5}, {9, 2, 13}, {9, 9, 6}, {9, 8, 12}, {9, 11, 10},
    {10, 1, 10}, {10, 12, 2}, {10, 3, 11}, {10, 4, 7}, {10, 5, 6}, {10, 8, 14},
    {11, 6, 3}, {11, 4, 1}, {11, 7, 5}, {11, 13, 9}, {11, 12, 10},
    {12, 2, 4}, {12, 6, 7}, {12, 9, 8}, {12, 11, 12}, {12, 14, 13},
    {13, 7, 1}, {13, 5, 3}, {13, 4, 9}, {13, 8, 11}, {13, 10, 14}, {13, 12, 13},
};

// How a conference of a size is laid into slots and which table it plays.
struct RoundRobin {
    std::int16_t iSize = 0;
    // The teams fill slots 1 to iFirstGroup as one group and the rest as a
    // second; equal to iSize where the conference is one group.
    std::int16_t iFirstGroup = 0;
    // Slot offset of each group by the league year modulo 5 (index 0 to 4).
    std::array<std::int16_t, 5> aiOffset{};
    std::span<const PairingGame> games;
};

inline constexpr RoundRobin kRoundRobins[] = {
    {7, 7, {5, 1, 3, 2, 0}, kPairing7},     {8, 8, {5, 1, 3, 2, 0}, kPairing8},
    {9, 9, {1, 4, 5, 0, 2}, kPairing9},     {10, 10, {1, 4, 5, 0, 2}, kPairing10},
    {11, 11, {1, 7, 5, 0, 2}, kPairing11},  {12, 6, {5, 1, 2, 0, 4}, kPairing12},
    {13, 7, {0, 1, 2, 5, 4}, kPairing13},   {14, 7, {5, 1, 2, 0, 4}, kPairing14},
};

inline constexpr std::int16_t kSmallestConference = 7;
inline constexpr std::int16_t kLargestConference = 14;

// The table of a conference size; nullptr outside 7 to 14.
constexpr const RoundRobin* FindRoundRobin(std::int16_t iSize) {
    for (const RoundRobin& table : kRoundRobins)
        if (table.iSize == iSize) return &table;
    return nullptr;
}

// A table every conference game of the league can rely on: its slots lie in the
// conference, conference play fills weeks 4 to 13, no slot plays twice in a week
// and no pair of slots meets twice; the rotation moves a team within its group.
constexpr bool WellFormed(const RoundRobin& table) {
    const int iSecondGroup = table.iSize - table.iFirstGroup;
    if (table.iFirstGroup < 1 || iSecondGroup < 0) return false;
    for (std::int16_t k : table.aiOffset)
        if (k < 0) return false;
    for (std::size_t i = 0; i < table.games.size(); ++i) {
        const PairingGame& a = table.games[i];
        if (a.iWeek < 4 || a.iWeek > 13 || a.iFirst == a.iSecond) return false;
        if (a.iFirst < 1 || a.iFirst > table.iSize || a.iSecond < 1 || a.iSecond > table.iSize) return false;
        if (i > 0 && a.iWeek < table.games[i - 1].iWeek) return false;
        for (std::size_t j = 0; j < i; ++j) {
            const PairingGame& b = table.games[j];
            const bool bSamePair = (a.iFirst == b.iFirst && a.iSecond == b.iSecond) ||
                                   (a.iFirst == b.iSecond && a.iSecond == b.iFirst);
            const bool bShareSlot = a.iFirst == b.iFirst || a.iFirst == b.iSecond || a.iSecond == b.iFirst ||
                                    a.iSecond == b.iSecond;
            if (bSamePair || (a.iWeek == b.iWeek && bShareSlot)) return false;
        }
    }
    return true;
}
static_assert(std::ranges::all_of(kRoundRobins, WellFormed));
static_assert(std::size(kRoundRobins) == kLargestConference - kSmallestConference + 1);

// The non-conference fill draws one order of the weeks 4 to 13 for a whole
// build: the first row whose iRollFrom the d100 reaches.
struct FillOrder {
    std::int16_t iRollFrom = 0;
    std::array<std::int16_t, 10> aiWeeks{};
};

inline constexpr FillOrder kFillOrders[] = {
    {86, {13, 9, 6, 4, 10, 11, 12, 8, 5, 7}},
    {71, {11, 12, 8, 5, 7, 13, 9, 6, 4, 10}},
    {56, {6, 12, 8, 13, 7, 5, 9, 11, 4, 10}},
    {41, {5, 4, 12, 13, 7, 10, 9, 11, 8, 6}},
    {26, {8, 4, 6, 13, 7, 10, 9, 11, 5, 12}},
    {1, {8, 9, 4, 13, 6, 10, 11, 5, 7, 12}},
};

constexpr bool EachWeekOnce(const FillOrder& order) {
    std::array<int, 14> aiSeen{};
    for (std::int16_t w : order.aiWeeks) {
        if (w < 4 || w > 13 || aiSeen[static_cast<std::size_t>(w)]++) return false;
    }
    return true;
}
static_assert(std::ranges::all_of(kFillOrders, EachWeekOnce));
static_assert(kFillOrders[std::size(kFillOrders) - 1].iRollFrom == 1);

// A standing match takes the first week of this order in which both teams are free.
inline constexpr std::array<std::int16_t, 15> kMatchWeeks = {8, 9, 4, 5, 6, 7, 1, 2, 3, 10, 11, 12, 13, 14, 15};

} // namespace modSchedule::tables
