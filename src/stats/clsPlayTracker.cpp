/*
 * Derives averages and percentages from one play's counters through StatRatio, and clears or sums
 * those counters. The figures are worked out afresh at each call, so a changed counter needs no
 * refresh.
 */
#include "stats/clsPlayTracker.h"

#include "stats/StatRatio.h"

double clsPlayTracker::GetComplPercent() {
    const double d = StatRatio(iCompletions, iPasses, 1, 100);
    // The correction is stored, which is why this getter is not const: 12 completions on 10 passes
    // become 10. Without passes the ratio is 0 and the completions stay as they are.
    if (d > 100)
        iCompletions = iPasses;
    return d;
}

double clsPlayTracker::GetPassYardsPerAttempt() const { return StatRatio(dPassYards, iPasses, 1); }
double clsPlayTracker::GetPassYardsPerGame(std::int16_t iGames) const { return StatRatio(dPassYards, iGames, 1); }
double clsPlayTracker::GetRushYardsPerCarry() const { return StatRatio(dRushYards, iRuns, 2); }
double clsPlayTracker::GetRushYardsPerGame(std::int16_t iGames) const { return StatRatio(dRushYards, iGames, 1); }
// Yards and plays are summed before dividing, so runs and passes weigh by their number: 30 yards
// on 4 passes and 10 on 6 runs give 4.
double clsPlayTracker::GetTotalYardsPerPlay() const { return StatRatio(dPassYards + dRushYards, iPasses + iRuns, 2); }
double clsPlayTracker::GetTotalYardsPerGame(std::int16_t iGames) const {
    return StatRatio(dPassYards + dRushYards, iGames, 2);
}

void clsPlayTracker::ResetCounts() {
    iRuns = iLosses = iBigRunPlays = iRushTDs = iPasses = iBigPassPlays = iSacked = iPassTDs = iInts = 0;
    dRushYards = dPassYards = iCompletions = 0;
}

// Id, Formation and PlayType are left alone, so a tracker used as a sum keeps its own.
void clsPlayTracker::AddCounts(const clsPlayTracker& o) {
    // The addition is done as int and cut back to 16 bits, so a counter holds at most 32767.
    auto add = [](std::int16_t& a, std::int16_t b) { a = static_cast<std::int16_t>(a + b); };
    add(iRuns, o.iRuns);
    dRushYards += o.dRushYards;
    add(iLosses, o.iLosses);
    add(iBigRunPlays, o.iBigRunPlays);
    add(iRushTDs, o.iRushTDs);
    add(iPasses, o.iPasses);
    dPassYards += o.dPassYards;
    iCompletions += o.iCompletions;
    add(iBigPassPlays, o.iBigPassPlays);
    add(iSacked, o.iSacked);
    add(iPassTDs, o.iPassTDs);
    add(iInts, o.iInts);
}
