#pragma once
// What an offensive and a defensive playbook share: the plays of one play type
// or focus, each entry filed under its play id as decimal text in the order
// added, and the play order, 100 places holding the entries' play ids by
// percentage, highest first, then 0. Whoever adds entries or changes percentages
// sorts the book again before the next pick, since the picks and the selectors
// walk the play order.
#include "core/clsKeyedList.h"
#include "playbook/clsPlayBookEntry.h"

#include <array>
#include <cstdint>

// The best of a selector's scored candidates: a later candidate replaces it only
// with a strictly higher score, so the first of equal scores stays.
struct SelectorBest {
    std::int16_t iId = 0;
    std::int32_t lScore = 0;
    void Offer(std::int16_t iPlay, std::int32_t lNewScore) {
        if (lNewScore > lScore) {
            lScore = lNewScore;
            iId = iPlay;
        }
    }
};

class clsPlaybookBase : public clsKeyedList<clsPlayBookEntry, &clsPlayBookEntry::Id> {
public:
    static constexpr std::int16_t kPlaces = 100;

    std::int32_t Id = 0;    // the id of the full playbook the book belongs to
    std::int16_t iType = 0; // play type 1 to 5 (offence) or focus 1 to 3 (defence)

    // Places 1 to 100; other places read 0 and store nothing.
    std::int16_t GetPlayOrder(std::int16_t iIndex) const {
        return iIndex >= 1 && iIndex <= kPlaces ? m_aiPlayOrder[static_cast<std::size_t>(iIndex)] : 0;
    }
    void SetPlayOrder(std::int16_t iPlayOrder, std::int16_t iIndex) {
        if (iIndex >= 1 && iIndex <= kPlaces)
            m_aiPlayOrder[static_cast<std::size_t>(iIndex)] = iPlayOrder;
    }

    // Rebuilds the play order from the entries with the game's selection sort,
    // highest percentage first. Equal percentages need not keep their order
    // (0, 50, 0, 50 for A, B, C, D gives B, D, C, A); all equal keeps it.
    void SortPlaybook();

    // The weighted pick: a roll of 1 to 100, drawn even for an empty book, walked
    // against the running total of the percentages in play order. 0 when the
    // total stays below the roll; a play at 0 % is never called.
    std::int16_t SelectPlay() const;

private:
    std::array<std::int16_t, kPlaces + 1> m_aiPlayOrder{};
};
