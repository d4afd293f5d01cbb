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
