#pragma once
// One entry of a name pool: the name, its id and the weight with which name
// generation draws it.
#include "core/FixedText.h"

#include <cstdint>
#include <string>
#include <string_view>

class clsName {
public:
    std::int32_t Id = 0;
    std::int16_t iChances = 0;

    void SetName(const std::string& sStoreName) { m_sName = sStoreName; }
    std::string GetName() const { return m_sName.Get(); }
    std::string_view NameView() const { return m_sName.View(); }

private:
    FixedText<15> m_sName;
};
