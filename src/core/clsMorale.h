#pragma once
// One morale rule (a row of table Morale of the setup database): the ranges of a
// player's situation it applies to, the morale change and the phrase it gives.
#include <cstdint>
#include <string>

class clsMorale {
public:
    std::int32_t Id = 0;
    std::string sPhrase;
    std::string sPOS;
    std::int32_t lYearMin = 0;
    std::int32_t lYearMax = 0;
    std::int32_t lPlayingTimeMin = 0;
    std::int32_t lPlayingTimeMax = 0;
    std::int32_t lMorale = 0;
    std::int32_t lExpectationsMin = 0;
    std::int32_t lExpectationsMax = 0;
    std::int32_t lEgoMin = 0;
    std::int32_t lEgoMax = 0;
    std::int32_t lTeamPerformMin = 0;
    std::int32_t lTeamPerformMax = 0;
    std::int32_t lPlayerPerformMin = 0;
    std::int32_t lPlayerPerformMax = 0;
    std::int32_t lInjured = 0;
    std::int32_t lPlayforWinnerMin = 0;
    std::int32_t lPlayforWinnerMax = 0;
    std::int32_t lWorkEthicMin = 0;
    std::int32_t lWorkEthicMax = 0;
    std::int32_t lCharacterRiskMin = 0;
    std::int32_t lCharacterRiskMax = 0;
    std::int32_t lCurrentOVRMin = 0;
    std::int32_t lCurrentOVRMax = 0;
    std::int32_t lPotentialOVRMin = 0;
    std::int32_t lPotentialOVRMax = 0;
};
