/*
 * Ranks a book's plays by percentage and picks one by weighted chance. SelectPlay follows the
 * order stored by the last SortPlaybook but reads the percentages from the entries themselves.
 */
#include "playbook/clsPlaybookBase.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"

#include <algorithm>
#include <vector>

void clsPlaybookBase::SortPlaybook() {
    const std::int32_t n = Count();
    // The extra slot lets the entries sit at 1 to n, matching the places.
    std::vector<SortEntry> work(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto pEntry = Item(i);
        work[static_cast<std::size_t>(i)].lId = pEntry->Id;
        work[static_cast<std::size_t>(i)].dScore = pEntry->iPercent;
    }
    modRosterAI::SortIdsByScore(work, static_cast<std::int16_t>(n), 0);
    m_aiPlayOrder.fill(0);
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(n, kPlaces); ++i)
        m_aiPlayOrder[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(work[static_cast<std::size_t>(i)].lId);
}

std::int16_t clsPlaybookBase::SelectPlay() const {
    const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
    std::int32_t lSum = 0;
    const std::int32_t n = std::min<std::int32_t>(Count(), kPlaces);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto pEntry = ItemById(GetPlayOrder(static_cast<std::int16_t>(i)));
        if (!pEntry)
            continue; // a stored order naming a play no longer in the book
        // With 50, 30 and 20 in play order, a roll of 65 passes 50 and stops at 80, the second
        // play.
        lSum += pEntry->iPercent;
        if (lSum >= lRoll)
            return pEntry->Id;
    }
    return 0;
}
