#include "stats/clsPlayerStats.h"

#include "stats/StatRatio.h"

double clsPlayerStats::GetQBRating() const {
    if (iQBAttempts <= 0)
        return 0;
    const double a = iQBAttempts;
    const double c = iQBCompletions / a * 100;
    const double t = iQBPassingTDs / a * 100;
    const double i = iQBPassingInts / a * 100;
    const double y = iQBYardsPassing / a;
    return platform::RoundTo(t * 3.3 + c - i * 2 + y * 8.4, 1);
}

double clsPlayerStats::GetRBYardsPerCarry() const { return StatRatio(iRBRushingYards, iRBRushes, 1); }
