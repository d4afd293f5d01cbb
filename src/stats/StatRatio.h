#pragma once
// The rule every derived statistic follows: a ratio is 0 when its divisor is
// 0 or less; otherwise it is divided in floating point and, with iDecimals 0
// or more, rounded to that many decimals with halves going to the even digit.
#include "platform/Numbers.h"

inline double StatRatio(double dValue, double dDivisor, int iDecimals = -1, double dScale = 1) {
    if (dDivisor <= 0)
        return 0;
    const double d = dValue / dDivisor * dScale;
    return iDecimals < 0 ? d : platform::RoundTo(d, iDecimals);
}

// The college passer efficiency rating to one decimal: (100 x completions +
// 330 x touchdowns - 200 x interceptions + 8.4 x yards) / attempts, each part
// taken per attempt unrounded; 0 without attempts.
inline double PasserRating(double dAttempts, double dCompletions, double dTouchdowns, double dInts, double dYards) {
    if (dAttempts <= 0)
        return 0;
    const double c = dCompletions / dAttempts * 100;
    const double t = dTouchdowns / dAttempts * 100;
    const double i = dInts / dAttempts * 100;
    const double y = dYards / dAttempts;
    return platform::RoundTo(c + 3.3 * t - 2 * i + 8.4 * y, 1);
}
