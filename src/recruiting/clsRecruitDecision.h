// One team's stake in one recruit, kept in the team's own collection under
// the recruit's id (or, in the staff and transfer weeks, in one coach or player).
#pragma once
#include <cstdint>

class clsRecruitDecision {
public:
    std::int32_t lId = 0; // recruit id; a coach id in the staff weeks, a player id in the transfer weeks
    double dPoints = 0;
    double dCurrPoints = 0;
    std::int16_t iVisit = 0;
    std::int16_t iOffer = 0; // 0 none, 1 offered, 2 committed here
    std::int16_t iPitch = 0;
    std::int16_t iScout = 0;
};
