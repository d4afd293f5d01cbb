// Stand-in until staff and budgets are built: the recruiting services keyed by id, and the service id at each place 1 to 20 of the services ordered by cost.
#pragma once
#include "core/clsKeyedList.h"
#include "staff/clsRecruitService.h"

#include <array>
#include <cstdint>

class clsRecruitServiceList : public clsKeyedList<clsRecruitService, &clsRecruitService::Id> {
public:
    std::int16_t GetRankId(std::int16_t iPlace) const {
        return iPlace >= 1 && iPlace <= 20 ? m_aiRankId[static_cast<std::size_t>(iPlace)] : 0;
    }
    void SetRankId(std::int16_t iPlace, std::int16_t iId) {
        if (iPlace >= 1 && iPlace <= 20)
            m_aiRankId[static_cast<std::size_t>(iPlace)] = iId;
    }

private:
    std::array<std::int16_t, 21> m_aiRankId{};
};
