#pragma once
// One player's season to date as the engine reads it during a game: loaded
// from his season row when the game is set up and not changed during it.
#include <cstdint>

class clsPlayerStats {
public:
    std::int32_t PlayerId = 0; // the key in the game's list
    std::int16_t TeamId = 0;   // left 0 for a game
    std::int16_t Games = 0;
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
    std::int16_t iDefTDs = 0;

    // The season's passer efficiency, one decimal; 0 without attempts.
    double GetQBRating() const;
    // Rushing yards per rush, one decimal; 0 without rushes.
    double GetRBYardsPerCarry() const;
};
