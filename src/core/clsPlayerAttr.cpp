#include "core/clsPlayerAttr.h"

#include "platform/Numbers.h"

std::int32_t clsPlayerAttr::GetDefReturn() const {
    return platform::CLng(0.25 * Acceleration + 0.75 * Speed);
}

clsPlayerAttr::Levels clsPlayerAttr::*clsPlayerAttr::LevelMember(int iRating) {
    static constexpr std::array<Levels clsPlayerAttr::*, kScoutedRatings> kLevels = {
        &clsPlayerAttr::m_aiAggressiveness,
        &clsPlayerAttr::m_aiDiscipline,
        &clsPlayerAttr::m_aiIntelligence,
        &clsPlayerAttr::m_aiWorkEthic,
        &clsPlayerAttr::m_aiInstincts,
        &clsPlayerAttr::m_aiMaturity,
        &clsPlayerAttr::m_aiStrength,
        &clsPlayerAttr::m_aiSpeed,
        &clsPlayerAttr::m_aiAgility,
        &clsPlayerAttr::m_aiAcceleration,
        &clsPlayerAttr::m_aiJumping,
        &clsPlayerAttr::m_aiEndurance,
        &clsPlayerAttr::m_aiDurability,
        &clsPlayerAttr::m_aiArmStrength,
    };
    return kLevels[static_cast<std::size_t>(iRating)];
}

std::int16_t clsPlayerAttr::GetLevel(int iRating, std::int16_t iIndex) const {
    if (iRating < 0 || iRating >= kScoutedRatings)
        return 0;
    return Read(this->*LevelMember(iRating), iIndex);
}

void clsPlayerAttr::RestoreLevel(int iRating, std::int16_t iIndex, std::int16_t iValue) {
    if (iRating < 0 || iRating >= kScoutedRatings || iIndex < 1 || iIndex > 5)
        return;
    (this->*LevelMember(iRating))[static_cast<std::size_t>(iIndex)] = iValue;
}
