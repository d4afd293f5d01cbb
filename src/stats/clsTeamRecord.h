#pragma once
// One record book: a team's, a conference's or the national one (TeamId 0),
// with the ten best entries of every record category.
#include "stats/clsTeamRecordInd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class clsTeamRecord {
public:
    std::int16_t TeamId = 0; // team or conference id, 0 for the national book

    // Slot 0 is scratch, 1 to 10 the top ten; made on first use.
    clsTeamRecordInd& Records(std::int16_t iSlot) {
        if (iSlot < 0 || iSlot > 10)
            throw std::out_of_range("record book slot " + std::to_string(iSlot));
        auto& p = m_apSlots[static_cast<std::size_t>(iSlot)];
        if (!p)
            p = std::make_shared<clsTeamRecordInd>();
        return *p;
    }

    // Moves the entry composed in slot 0 into rank iSpot (1 to 10) of the
    // category; the entries from there down move one place and the tenth drops out.
    void CascadeRecords(std::string_view sCategory, std::int16_t iSpot) {
        const std::int16_t i = clsTeamRecordInd::GetRecordIndex(sCategory);
        if (iSpot < 1 || iSpot > 10)
            return;
        for (std::int16_t j = 9; j >= iSpot; --j)
            Records(static_cast<std::int16_t>(j + 1)).CopyCategory(i, Records(j));
        Records(iSpot).CopyCategory(i, Records(0));
    }

private:
    std::array<std::shared_ptr<clsTeamRecordInd>, 11> m_apSlots;
};
