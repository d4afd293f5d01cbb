#include "engine/DiceCards.h"

#include "common/modRandom.h"

namespace dicecards {

std::int16_t ReadTable(const CardTable& aTable, const CardTable* pReRollTable, std::int32_t lRoll,
                       std::int16_t iScrambleLevel) {
    const int i = D66Index(lRoll);
    if (i < 0)
        return 0;
    const CardEntry& e = aTable[i];
    if (e.bReRoll) {
        const std::int32_t lFresh = modRandom::RollD66();
        return pReRollTable != nullptr ? ReadTable(*pReRollTable, nullptr, lFresh) : 0;
    }
    if (e.iSFrom > 0 && iScrambleLevel >= e.iSFrom)
        return e.iSRow;
    return e.iRow;
}

} // namespace dicecards
