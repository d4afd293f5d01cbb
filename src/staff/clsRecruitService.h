// Stand-in until staff and budgets are built: a recruiting service a team can hire.
#pragma once
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsRecruitService {
public:
    std::int16_t Id = 0;
    std::int16_t iRank = 0; // 1 best to 3
    std::int16_t iRegion = 0;
    double dCost = 0;

    std::string GetName() const { return m_sName.Get(); }
    void SetName(const std::string& s) { m_sName = s; }

private:
    FixedText<50> m_sName;
};
