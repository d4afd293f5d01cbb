// The recruit pool keyed by recruit id (the id as decimal text), in the order
// the recruits were added, with the official national ranking: the recruit
// id at each place 1 to 4000. Adding an id twice, and deleting or storing over
// a missing one, are errors; a missing key or position finds nothing.
#pragma once
#include "core/clsKeyedList.h"
#include "recruiting/clsRecruit.h"

#include <cstdint>
#include <vector>

class clsRecruitList : public clsKeyedList<clsRecruit, &clsRecruit::Id> {
public:
    static constexpr std::int16_t kRankPlaces = 4000;

    // Places 1 to 4000; others read 0 and store nothing.
    std::int32_t GetDMSRank(std::int16_t iPlace) const {
        return iPlace >= 1 && iPlace <= kRankPlaces ? m_alDMSRank[static_cast<std::size_t>(iPlace)] : 0;
    }
    void SetDMSRank(std::int16_t iPlace, std::int32_t lId) {
        if (iPlace >= 1 && iPlace <= kRankPlaces)
            m_alDMSRank[static_cast<std::size_t>(iPlace)] = lId;
    }

private:
    std::vector<std::int32_t> m_alDMSRank = std::vector<std::int32_t>(kRankPlaces + 1, 0);
};
