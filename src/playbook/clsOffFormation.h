#pragma once
// One of the fifteen offensive formations: its id, name and the personnel it puts
// on the field beside the quarterback and the five linemen.
#include <cstdint>
#include <string>

#include "core/FixedText.h"

class clsOffFormation {
public:
    std::int16_t Id = 0;
    std::int16_t NumRB = 0;
    std::int16_t NumFB = 0;
    std::int16_t NumWR = 0;
    std::int16_t NumTE = 0;
    std::int16_t NumWB = 0;

    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }
    const FixedText<20>& NameField() const { return m_sName; }

private:
    FixedText<20> m_sName;
};
