/*
 * Both averages are worked out from the season totals at each call; neither is stored.
 */
#include "stats/clsPlayerStats.h"

#include "stats/StatRatio.h"

double clsPlayerStats::GetQBRating() const {
    return PasserRating(iQBAttempts, iQBCompletions, iQBPassingTDs, iQBPassingInts, iQBYardsPassing);
}

double clsPlayerStats::GetRBYardsPerCarry() const { return StatRatio(iRBRushingYards, iRBRushes, 1); }
