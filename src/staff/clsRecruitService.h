#pragma once
// A recruiting service a team can hire for a season: the region it covers, its
// quality rank and its yearly cost, moved by chance when the league was made.
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsRecruitService {
public:
    std::int16_t Id = 0;
    std::int16_t iRank = 0; // 1 best to 3
    std::int16_t iRegion = 0;
    double dCost = 0; // dollars a year

    // The name is a field of 50 characters: cut or padded on the way in, trimmed on the way out.
    std::string GetName() const { return m_sName.Get(); }
    void SetName(const std::string& s) { m_sName = s; }

private:
    FixedText<50> m_sName;
};
