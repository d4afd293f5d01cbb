// Stand-in until the record books are built: one record book (a team's, a conference's or the national one) with its rank slots 0 to 10.
#pragma once
#include "stats/clsTeamRecordInd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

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

private:
    std::array<std::shared_ptr<clsTeamRecordInd>, 11> m_apSlots;
};
