#pragma once
// A division record. The league keeps its division names in the statistics
// database (clsConference::GetDivName reads them); this record only carries them.
#include "core/FixedText.h"

#include <cstdint>
#include <string>

class clsDivision {
public:
    std::int16_t Id = 0;
    std::int16_t iTeamCount = 0;

    void SetDivName(const std::string& sName) { m_sName = sName; }
    std::string GetDivName() const { return m_sName.Get(); }

private:
    FixedText<20> m_sName;
};
