// Stand-in until game statistics are built: one player's line of the game in play, with the keys the game set-up writes, his in-game energy and the few counters the game flow raises itself.
#pragma once
#include <cstdint>

class clsGameStats {
public:
    std::int32_t GameId = 0; // the player's id: the key of the line
    std::int16_t TeamId = 0;
    std::int16_t OppId = 0;
    std::int16_t iHome = 0; // 1 home, 0 away
    std::int16_t iWeek = 0;
    std::int16_t Energy = 100; // 100 fresh; no floor
    std::int16_t iStarter = 0;
    std::int16_t iQBAttempts = 0;
    std::int16_t iOLHoldingCalls = 0;
    std::int16_t iOLFalseStarts = 0;
};
