// Stand-in until game statistics are built: one player's line of the game in play, with the keys the game set-up writes, his in-game energy, the few counters the game flow raises itself and the counts the choosers of a snap read to spread the work and the credit.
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
    // Counts of this game the choosers of a snap read.
    std::int32_t iRBRushes = 0;
    std::int16_t iWRCatches = 0;
    std::int32_t iWRYardsReceiving = 0;
    std::int16_t iOLPancakes = 0;
    std::int16_t iOLRunBlocks = 0;
    std::int16_t iOLSacksAllowed = 0;
    std::int16_t iOLMissedBlocks = 0;
    std::int16_t iDefMissedTackles = 0;
    std::int16_t iDefOutofPosition = 0;
    std::int16_t iDefBigPlaysAllowed = 0;
    std::int16_t iDefPassDefenses = 0;
    std::int16_t iDefDeflectedPasses = 0;
    std::int16_t iDefStuffs = 0;
    double iDefSoloTackles = 0;
    double iDefAstTackles = 0;
    double iDefSacks = 0;
};
