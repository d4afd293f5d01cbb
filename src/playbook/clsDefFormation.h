#pragma once
// One of the ten defensive formations (fronts) and the personnel counts it puts
// on the field. The engine places defenders from the counts carried by each play,
// which equal these.
#include <cstdint>
#include <string>

#include "core/FixedText.h"

class clsDefFormation {
public:
    std::int16_t Id = 0;
    std::int16_t NumDE = 0;
    std::int16_t NumDT = 0;
    std::int16_t NumOLB = 0;
    std::int16_t NumILB = 0;
    std::int16_t NumCB = 0;
    std::int16_t NumFS = 0;
    std::int16_t NumSS = 0;
    std::int16_t NumS = 0;
    std::int16_t NumDL = 0;
    std::int16_t NumLB = 0;
    std::int16_t NumDB = 0;

    void SetName(const std::string& sName) { m_sName = sName; }
    std::string GetName() const { return m_sName.Get(); }
    const FixedText<20>& NameField() const { return m_sName; }

private:
    FixedText<20> m_sName;
};
