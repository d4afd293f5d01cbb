// Stand-in until game statistics are built: one player's season line as the game reads it before the kickoff (games, touchdowns, passing and rushing totals).
#pragma once
#include <cstdint>

class clsPlayerStats {
public:
    std::int32_t PlayerId = 0;
    std::int16_t Games = 0;
    std::int16_t iDefTDs = 0;
    std::int32_t iQBAttempts = 0;
    std::int32_t iQBCompletions = 0;
    std::int32_t iQBYardsPassing = 0;
    std::int16_t iQBPassingTDs = 0;
    std::int16_t iQBPassingInts = 0;
    std::int16_t iQBSacked = 0;
    std::int32_t iRBRushes = 0;
    std::int32_t iRBRushingYards = 0;
    std::int16_t iRBRushingTDs = 0;
    std::int16_t iRBFumbles = 0;
    std::int16_t iRBFumblesLost = 0;
};
