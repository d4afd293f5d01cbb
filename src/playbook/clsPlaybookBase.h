// Stand-in until game plans and playbooks are built: what an offensive and a defensive playbook share (their entries keyed by play id and a play order of 100 places).
#pragma once
#include "common/modRandom.h"
#include "core/clsKeyedList.h"
#include "playbook/clsPlayBookEntry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class clsPlaybookBase : public clsKeyedList<clsPlayBookEntry, &clsPlayBookEntry::Id> {
public:
    static constexpr std::int16_t kPlaces = 100;

    std::int32_t Id = 0;
    std::int16_t iType = 0; // play type (offence) or focus (defence)

    // Places 1 to 100; other places read 0 and store nothing.
    std::int16_t GetPlayOrder(std::int16_t iPlace) const {
        return iPlace >= 1 && iPlace <= kPlaces ? m_aiPlayOrder[static_cast<std::size_t>(iPlace)] : 0;
    }
    void SetPlayOrder(std::int16_t iPlayId, std::int16_t iPlace) {
        if (iPlace >= 1 && iPlace <= kPlaces)
            m_aiPlayOrder[static_cast<std::size_t>(iPlace)] = iPlayId;
    }

    // A play id by weight: a roll of 1 to 100 against the running total of the
    // entries' shares, walked in play order; 0 when the shares stay below the roll.
    std::int16_t SelectPlay() const {
        const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
        std::int32_t lTotal = 0;
        for (std::int16_t iPlace = 1; iPlace <= kPlaces; ++iPlace) {
            const auto pEntry = ItemById(GetPlayOrder(iPlace));
            if (!pEntry || GetPlayOrder(iPlace) == 0)
                continue;
            lTotal += pEntry->iPercent;
            if (lTotal >= lRoll)
                return pEntry->Id;
        }
        return 0;
    }

    // Places 1 to Count get the entries' play ids by descending share (entries of
    // equal share keep their list order); the places after them become 0.
    void SortPlaybook() {
        std::vector<const clsPlayBookEntry*> entries;
        for (const auto& p : *this)
            entries.push_back(p.get());
        std::stable_sort(entries.begin(), entries.end(),
                         [](const clsPlayBookEntry* a, const clsPlayBookEntry* b) { return a->iPercent > b->iPercent; });
        m_aiPlayOrder.fill(0);
        for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(kPlaces); ++i)
            m_aiPlayOrder[i + 1] = entries[i]->Id;
    }

private:
    std::array<std::int16_t, kPlaces + 1> m_aiPlayOrder{};
};
