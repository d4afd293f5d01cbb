// Stand-in until game statistics are built: the running results of one play call of a team.
#pragma once
#include <cstdint>

class clsPlayTracker {
public:
    std::int16_t Id = 0; // play id, the key
    std::int16_t Formation = 0;
    std::int16_t PlayType = 0;
    std::int16_t iRuns = 0;
    double dRushYards = 0;
    std::int16_t iLosses = 0;
    std::int16_t iBigRunPlays = 0;
    std::int16_t iRushTDs = 0;
    std::int16_t iPasses = 0;
    double dPassYards = 0;
    double iCompletions = 0; // a real, despite its prefix
    std::int16_t iBigPassPlays = 0;
    std::int16_t iSacked = 0;
    std::int16_t iPassTDs = 0;
    std::int16_t iInts = 0;
};
