/*
 * Turns a roll into a chart row in two stages: ReadCard picks the card's line by code and mode,
 * then ReadTable reads the entry and follows a re-roll.
 */
#include "engine/DiceCards.h"

#include "common/modRandom.h"

namespace dicecards {

std::int16_t ReadTable(const CardTable& aTable, const CardTable* pReRollTable, std::int32_t lRoll,
                       std::int16_t iScrambleLevel) {
    // A roll of 34 reads place (3 - 1) * 6 + 3 = 15.
    const int i = D66Index(lRoll);
    if (i < 0)
        return 0;
    const CardEntry& e = aTable[i];
    if (e.bReRoll) {
        const std::int32_t lFresh = modRandom::RollD66();
        // Handing on no further table limits the recursion to one re-roll. The fresh roll is drawn
        // even when there is no K table.
        return pReRollTable != nullptr ? ReadTable(*pReRollTable, nullptr, lFresh) : 0;
    }
    if (e.iSFrom > 0 && iScrambleLevel >= e.iSFrom)
        return e.iSRow;
    return e.iRow;
}

std::int16_t ReadCard(std::span<const CardLine> aLines, std::string_view sCode, std::int32_t lRoll,
                      std::string_view sMode, std::int16_t iScrambleLevel) {
    if (const CardLine* pOnly = FindLine(aLines, sCode, '-'))
        return ReadTable(pOnly->aEntries, nullptr, lRoll, iScrambleLevel);
    const CardLine* pK = FindLine(aLines, sCode, 'K');
    if (sMode != "R")
        return pK != nullptr ? ReadTable(pK->aEntries, nullptr, lRoll) : 0;
    const CardLine* pR = FindLine(aLines, sCode, 'R');
    if (pR == nullptr)
        return 0;
    return ReadTable(pR->aEntries, pK != nullptr ? &pK->aEntries : nullptr, lRoll);
}

} // namespace dicecards
