#include "core/clsPlayerSkills.h"

clsPlayerSkills::Levels clsPlayerSkills::*clsPlayerSkills::LevelMember(int iRating) {
    static constexpr std::array<Levels clsPlayerSkills::*, kScoutedRatings> kLevels = {
        &clsPlayerSkills::m_aiHands,
        &clsPlayerSkills::m_aiPassAccuracy,
        &clsPlayerSkills::m_aiPassTouch,
        &clsPlayerSkills::m_aiRunning,
        &clsPlayerSkills::m_aiRouteRunning,
        &clsPlayerSkills::m_aiRunBlock,
        &clsPlayerSkills::m_aiPassBlock,
        &clsPlayerSkills::m_aiPassRush,
        &clsPlayerSkills::m_aiPointOfAttack,
        &clsPlayerSkills::m_aiTackling,
        &clsPlayerSkills::m_aiCoverage,
        &clsPlayerSkills::m_aiLongSnapping,
        &clsPlayerSkills::m_aiPuntAccuracy,
        &clsPlayerSkills::m_aiPuntLength,
        &clsPlayerSkills::m_aiKickAccuracy,
        &clsPlayerSkills::m_aiKickStrength,
        &clsPlayerSkills::m_aiKickoffLength,
        &clsPlayerSkills::m_aiPuntReturn,
        &clsPlayerSkills::m_aiKickReturn,
    };
    return kLevels[static_cast<std::size_t>(iRating)];
}

std::int16_t clsPlayerSkills::GetLevel(int iRating, std::int16_t iIndex) const {
    if (iRating < 0 || iRating >= kScoutedRatings)
        return 0;
    return Read(this->*LevelMember(iRating), iIndex);
}

void clsPlayerSkills::RestoreLevel(int iRating, std::int16_t iIndex, std::int16_t iValue) {
    if (iRating < 0 || iRating >= kScoutedRatings || iIndex < 1 || iIndex > 5)
        return;
    (this->*LevelMember(iRating))[static_cast<std::size_t>(iIndex)] = iValue;
}
