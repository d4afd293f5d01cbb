#pragma once
// One side's team statistics: of one game (each side's record of the game in
// play), of a team's season (clsTeam::TeamStats) or of what its opponents did
// against it (clsTeam::OppTeamStats). Counts are 16-bit, the time of
// possession 32-bit seconds. The save file holds the season records with the
// fields in this order.
//
// A sack counts both as a rush and as a time sacked, so GetTotalPlays counts
// every sack twice: that is the game's definition of total plays.
#include <cstdint>
#include <string>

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

    // Ratios answer 0 when their divisor is 0 or less, else one decimal,
    // halves to even; the per-game ratios need a season record (Games).
    std::string GetTimeofPos() const; // "31:45"
    std::int16_t GetTotalPlays() const;
    std::int16_t GetTotalTurnovers() const;
    std::int16_t GetTotalYards() const;
    std::int16_t GetTotalReturns() const;
    std::int16_t GetTotalReturnYards() const;
    std::int16_t GetTotalFirstDowns() const;
    std::int16_t GetTotalTouchdowns() const;
    std::int16_t GetTotalKickingPoints() const;
    double GetFGPercent() const;
    double GetXPPercent() const;
    double GetRedZonePercent() const;
    double GetThirdDownPercent() const;
    double GetFourthDownPercent() const;
    double GetIntRetAverage() const;
    double GetKickRetAverage() const;
    double GetPuntRetAverage() const;
    double GetPuntAverage() const;
    double GetNetAverage() const;
    double GetYardsPerPass() const;
    double GetAveragePerRush() const;
    double GetAveragePerPlay() const;
    double GetCompletionPercent() const;
    double GetPassingAttPerGame() const;
    double GetRushingAttPerGame() const;
    double GetFirstDownsPerGame() const;
    double GetYardsPerGame() const;
    double GetPassingYardsPerGame() const;
    double GetRushingYardsPerGame() const;

    // Adds every count from FDRun to TimeofPos of another record (not Games).
    void AddCounts(const clsTeamStats& o);
};
