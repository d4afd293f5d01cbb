#pragma once
// A player's scores for a draft of players: overall and the return and snapping roles.
#include <cstdint>

class clsPlayerDraft {
public:
    std::int32_t lId = 0; // player id
    double dScore = 0;
    double dKRScore = 0;
    double dPRScore = 0;
    double dLSScore = 0;
};
