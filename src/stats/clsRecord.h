#pragma once
// One personal single-game best of a player: value, the opponent's team id and the season.
#include <cstdint>

class clsRecord {
public:
    double dValue = 0;
    std::int16_t iOpp = 0;  // opponent team id of the game
    std::int16_t iYear = 0; // league year of the game
};
