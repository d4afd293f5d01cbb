// Stand-in until the record books are built: one single-game best of a player (value, opponent, team, season).
#pragma once
#include <cstdint>

class clsRecord {
public:
    double dValue = 0;
    std::int16_t iOpp = 0;  // opponent team id of the game
    std::int16_t iTeam = 0; // team id, 0 when none
    std::int16_t iYear = 0; // league year of the game
};
