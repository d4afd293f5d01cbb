#pragma once
// Dice cards: a player's card turns a d66 roll (two dice read as tens and units,
// 11 to 66) into a result-chart row, so a better player's card sends the same roll
// to a better row. A card never looks at the game situation.
//
// An entry is a chart row 1 to 36; K means roll a fresh d66 and read the card's
// K table instead (K tables hold rows only, so a reading re-rolls at most once);
// on a quarterback's passing card some entries move to another row once the
// quarterback's scramble level S reaches a threshold.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dicecards {

struct CardEntry {
    std::int8_t iRow = 0;   // chart row 1..36; 0 on a re-roll entry
    bool bReRoll = false;   // K
    std::int8_t iSFrom = 0; // above 0: from this scramble level on ...
    std::int8_t iSRow = 0;  // ... the entry gives this row instead

    constexpr CardEntry() = default;
    // A plain row, so a table reads as a list of numbers.
    constexpr CardEntry(int row) : iRow(static_cast<std::int8_t>(row)) {}
    constexpr CardEntry(int row, bool reRoll, int sFrom, int sRow)
        : iRow(static_cast<std::int8_t>(row)), bReRoll(reRoll), iSFrom(static_cast<std::int8_t>(sFrom)),
          iSRow(static_cast<std::int8_t>(sRow)) {}
};

// Builders that read like the tables: K, S2(18, 26) for "18(S>=2:26)", S1(29, 27).
namespace entry {
inline constexpr CardEntry K{0, true, 0, 0};
constexpr CardEntry S1(int row, int sRow) {
    return {row, false, 1, sRow};
}
constexpr CardEntry S2(int row, int sRow) {
    return {row, false, 2, sRow};
}
} // namespace entry

// The 36 entries in roll order: 11..16, 21..26, ..., 61..66.
using CardTable = std::array<CardEntry, 36>;

// One line of a card family: the card's code, the table's mode letter ('R', 'K',
// or '-' for a card with one table) and its entries.
struct CardLine {
    std::string_view sCode;
    char cTable;
    CardTable aEntries;
};

// The place of a roll in a table, or -1 when the roll is not one of the 36 d66 values.
constexpr int D66Index(std::int32_t lRoll) {
    const std::int32_t lTens = lRoll / 10;
    const std::int32_t lUnits = lRoll % 10;
    if (lRoll < 11 || lRoll > 66 || lUnits < 1 || lUnits > 6)
        return -1;
    return static_cast<int>((lTens - 1) * 6 + (lUnits - 1));
}

// The d66 value at a place of a table (0 -> 11, 35 -> 66).
constexpr std::int32_t D66Roll(int iIndex) {
    return (iIndex / 6 + 1) * 10 + iIndex % 6 + 1;
}

// The line of a code and table letter, or nullptr. The letter is compared
// first: it rules out most lines without comparing their codes' texts.
constexpr const CardLine* FindLine(std::span<const CardLine> aLines, std::string_view sCode, char cTable) {
    for (const CardLine& line : aLines)
        if (line.cTable == cTable && line.sCode == sCode)
            return &line;
    return nullptr;
}

// Reads a card. A roll that is not a d66 value gives 0 without a re-roll. A K
// entry rolls a fresh d66 (modRandom::RollD66) and returns the K table's entry
// for it, or 0 when the card has no K table. iScrambleLevel only matters on a
// passing card; it compares signed, so above 2 acts as 2 and below 0 as 0.
std::int16_t ReadTable(const CardTable& aTable, const CardTable* pReRollTable, std::int32_t lRoll,
                       std::int16_t iScrambleLevel = 0);

// Reads the card sCode of a family. A card with one table ('-') is read at the
// scramble level. Otherwise mode "R" reads the R table, re-rolling into the
// card's K table on a K entry, and any other mode reads the K table. 0 for a code
// the family lacks, a table the card lacks, or a roll that is not a d66 value.
std::int16_t ReadCard(std::span<const CardLine> aLines, std::string_view sCode, std::int32_t lRoll,
                      std::string_view sMode = "R", std::int16_t iScrambleLevel = 0);

// Compile-time checks over a family.
template <typename Pred>
constexpr bool EveryEntry(std::span<const CardLine> aLines, Pred pred) {
    for (const CardLine& line : aLines)
        for (int i = 0; i < 36; ++i)
            if (!pred(line, D66Roll(i), line.aEntries[i]))
                return false;
    return true;
}

// Entries a reader can use: rows 1 to 36, K only in an R table with a K table
// beside it, scramble-level cells only with a threshold of 1 or 2.
constexpr bool WellFormed(std::span<const CardLine> aLines) {
    return EveryEntry(aLines, [&](const CardLine& line, std::int32_t, const CardEntry& e) {
        if (e.bReRoll)
            return line.cTable == 'R' && FindLine(aLines, line.sCode, 'K') != nullptr && e.iSFrom == 0;
        const bool bRowOk = e.iRow >= 1 && e.iRow <= 36;
        const bool bSOk = e.iSFrom == 0 || ((e.iSFrom == 1 || e.iSFrom == 2) && e.iSRow >= 1 && e.iSRow <= 36);
        return bRowOk && bSOk;
    });
}

} // namespace dicecards
