#pragma once
// The league's recruiting services keyed by id, and the service id at each
// place 1 to 20 of the services ordered by cost, costliest first (0 past the
// last service).
#include "core/clsKeyedList.h"
#include "staff/clsRecruitService.h"

#include <array>
#include <cstdint>

class clsRecruitServiceList : public clsKeyedList<clsRecruitService, &clsRecruitService::Id> {
public:
    static constexpr std::int16_t kPlaces = 20;

    std::int16_t GetRankId(std::int16_t iPlace) const {
        return iPlace >= 1 && iPlace <= kPlaces ? m_aiRankId[static_cast<std::size_t>(iPlace)] : 0;
    }
    void SetRankId(std::int16_t iPlace, std::int16_t iId) {
        if (iPlace >= 1 && iPlace <= kPlaces)
            m_aiRankId[static_cast<std::size_t>(iPlace)] = iId;
    }
    void ClearRankIds() { m_aiRankId.fill(0); }

private:
    std::array<std::int16_t, kPlaces + 1> m_aiRankId{};
};
