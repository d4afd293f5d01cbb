/*
 * Derives averages, percentages and kicking points from the raw counters of one player's game
 * line. Nothing is stored: each call computes afresh from the counters as they stand, so a value
 * read during a game changes with the next play. The divisions go through StatRatio or
 * PasserRating, which deal with empty divisors.
 */
#include "stats/clsGameStats.h"

#include "stats/StatRatio.h"

double clsGameStats::GetPuntRetAve() const { return StatRatio(iPuntRetYards, iPuntReturns, 1); }
double clsGameStats::GetKickRetAve() const { return StatRatio(iKickoffRetYards, iKickoffReturns, 1); }
double clsGameStats::GetAveKickoff() const { return StatRatio(iKOYards, iKickOffs, 1); }

// Three field goals and two extra points give 3 * 3 + 2 = 11. Touchdowns are not counted here.
std::int16_t clsGameStats::GetPoints() const { return static_cast<std::int16_t>(3 * GetTotalFGM() + iKXPM); }

std::int16_t clsGameStats::GetTotalFGA() const {
    return static_cast<std::int16_t>(iKFGA29 + iKFGA39 + iKFGA49 + iKFGA50);
}

std::int16_t clsGameStats::GetTotalFGM() const {
    return static_cast<std::int16_t>(iKFGM29 + iKFGM39 + iKFGM49 + iKFGM50);
}

// Made kicks are scaled by 100 and left unrounded, so 2 of 3 gives 66.67 and more decimals. A band
// without attempts gives 0 even when other bands have some.
double clsGameStats::GetFGPercent(std::int16_t iBand) const {
    if (GetTotalFGA() == 0)
        return 0;
    switch (iBand) {
    case 0: return StatRatio(GetTotalFGM(), GetTotalFGA(), -1, 100);
    case 29: return StatRatio(iKFGM29, iKFGA29, -1, 100);
    case 39: return StatRatio(iKFGM39, iKFGA39, -1, 100);
    case 49: return StatRatio(iKFGM49, iKFGA49, -1, 100);
    case 50: return StatRatio(iKFGM50, iKFGA50, -1, 100);
    default: return 0;
    }
}

double clsGameStats::GetXPPercent() const { return StatRatio(iKXPM, iKXPA, -1, 100); }
double clsGameStats::GetPuntingAve() const { return StatRatio(iPNYards, iPNPunts, 1); }
double clsGameStats::GetNetPuntingAve() const { return StatRatio(iPNNetYards, iPNPunts, 1); }
double clsGameStats::GetDefYardsPerInt() const { return StatRatio(iDefIntYards, iDefInts, 1); }
double clsGameStats::GetDefTotalTackles() const { return iDefSoloTackles + iDefAstTackles; }
double clsGameStats::GetWRYardsPerCatch() const { return StatRatio(iWRYardsReceiving, iWRCatches, 2); }
double clsGameStats::GetWRDroppedPercent() const { return StatRatio(iWRDroppedPasses, iWRAttempts, 1, 100); }
double clsGameStats::GetRBYardsPerCarry() const { return StatRatio(iRBRushingYards, iRBRushes, 2); }
double clsGameStats::GetQBTDPercent() const { return StatRatio(iQBPassingTDs, iQBAttempts, 1, 100); }
double clsGameStats::GetQBIntPercent() const { return StatRatio(iQBPassingInts, iQBAttempts, 1, 100); }
double clsGameStats::GetQBComplPercent() const { return StatRatio(iQBCompletions, iQBAttempts, 1, 100); }
double clsGameStats::GetQBYardsPerAttempt() const { return StatRatio(iQBYardsPassing, iQBAttempts, 1); }

double clsGameStats::GetQBRating() const {
    return PasserRating(iQBAttempts, iQBCompletions, iQBPassingTDs, iQBPassingInts, iQBYardsPassing);
}
