#pragma once
// The running record of one play call of one team, from the league's creation
// on (or from the last Reset): what happened on the snaps on which the team
// called the play. Id, Formation and PlayType come from the play and never
// change; the twelve counters only grow.
#include <cstdint>

class clsPlayTracker {
public:
    std::int16_t Id = 0; // play id, the key
    std::int16_t Formation = 0;
    std::int16_t PlayType = 0; // offence 1 inside run .. 5 long pass, 6 to 9 kicks; defence 1 stop run .. 5 punt return
    std::int16_t iRuns = 0;
    double dRushYards = 0;
    std::int16_t iLosses = 0;
    std::int16_t iBigRunPlays = 0; // more than 9 yards
    std::int16_t iRushTDs = 0;
    std::int16_t iPasses = 0; // a target and no sack
    double dPassYards = 0;
    double iCompletions = 0; // a real, despite its prefix
    std::int16_t iBigPassPlays = 0; // more than 25 yards
    std::int16_t iSacked = 0;
    std::int16_t iPassTDs = 0;
    std::int16_t iInts = 0;

    // Ratios answer 0 when their divisor (or games) is 0 or less.
    // Completion percentage, one decimal; a figure above 100 brings the
    // completions back to the passes.
    double GetComplPercent();
    double GetPassYardsPerAttempt() const;                   // one decimal
    double GetPassYardsPerGame(std::int16_t iGames) const;   // one decimal
    double GetRushYardsPerCarry() const;                     // two decimals
    double GetRushYardsPerGame(std::int16_t iGames) const;   // one decimal
    double GetTotalYardsPerPlay() const;                     // two decimals
    double GetTotalYardsPerGame(std::int16_t iGames) const;  // two decimals

    // The counters back to 0.
    void ResetCounts();
    // Adds another tracker's counters.
    void AddCounts(const clsPlayTracker& o);
};
