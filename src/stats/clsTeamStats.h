// Stand-in until game statistics are built: one season line of team statistics (the team's own, or its opponents' against it).
#pragma once
#include <cstdint>

class clsTeamStats {
public:
    std::int16_t Games = 0;
    std::int16_t FDRun = 0;
    std::int16_t FDPass = 0;
    std::int16_t FDPen = 0;
    std::int16_t ThirdDownConv = 0;
    std::int16_t ThirdDownAtt = 0;
    std::int16_t FourthDownConv = 0;
    std::int16_t FourthDownAtt = 0;
    std::int16_t NetYardsRushing = 0;
    std::int16_t TotalRushes = 0;
    std::int16_t NetYardsPassing = 0;
    std::int16_t TotalPassCompletions = 0;
    std::int16_t TotalPassAttempts = 0;
    std::int16_t TotalSacked = 0;
    std::int16_t TotalYardsLost = 0;
    std::int16_t TotalHadIntercepted = 0;
    std::int16_t TotalPunts = 0;
    std::int16_t TotalPuntYardage = 0;
    std::int16_t TotalPuntNet = 0;
    std::int16_t TotalPuntReturns = 0;
    std::int16_t TotalPuntRetYardage = 0;
    std::int16_t TotalKickReturns = 0;
    std::int16_t TotalKickRetYardage = 0;
    std::int16_t TotalIntReturns = 0;
    std::int16_t TotalIntRetYardage = 0;
    std::int16_t TotalPenalties = 0;
    std::int16_t TotalPenaltyYards = 0;
    std::int16_t TotalFumbles = 0;
    std::int16_t TotalFumblesLost = 0;
    std::int16_t KRB = 0;
    std::int16_t Pancakes = 0;
    std::int16_t Drops = 0;
    std::int16_t RushingTds = 0;
    std::int16_t PassingTds = 0;
    std::int16_t KRTDs = 0;
    std::int16_t PRTDs = 0;
    std::int16_t DefTDs = 0;
    std::int16_t ExtraPointsConv = 0;
    std::int16_t ExtraPointsAtt = 0;
    std::int16_t FGConv = 0;
    std::int16_t FGAtt = 0;
    std::int16_t RedzoneConv = 0;
    std::int16_t RedzoneAtt = 0;
    std::int32_t TimeofPos = 0; // seconds
};
