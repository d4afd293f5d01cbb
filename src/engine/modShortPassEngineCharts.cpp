// The 36 short-pass result charts, row by row.
#include "engine/modShortPassEngine.h"

#include <algorithm>

namespace modShortPassEngine {

namespace {

using namespace resultcharts;
using namespace resultcharts::cell;

// Columns: OffAdvVsStopRun, OffAdvVsNormal, OffAdvVsStopPass, NoAdvVsStopRun,
// NoAdvVsNormal, NoAdvVsStopPass, DefAdvVsStopRun, DefAdvVsNormal, DefAdvVsStopPass.

// 1 to 9 yards to the goal
constexpr ChartBand kBand1To9 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(8, OB), N(100)}},
    /*  3 */ {{N(100), N(7), N(8), N(8, OB), N(6), N(7), N(7, OB), N(5), N(6)}},
    /*  4 */ {{N(8, OB), N(6), N(7), N(7), N(5, OB), N(6), N(6), N(4, OB), N(5)}},
    /*  5 */ {{N(7, OB), N(5), N(6, OB), N(6), N(4), N(5), N(5, OB), N(3), N(4, OB)}},
    /*  6 */ {{N(6), N(4, OB), N(5), N(5), N(3), N(4, OB), N(4), N(2), N(3)}},
    /*  7 */ {{N(5, OB), N(3), N(4, OB), N(4, OB), N(2, OB), N(3), N(3), N(1), N(2, OB)}},
    /*  8 */ {{N(5), N(3, OB), N(4), N(4), N(2), N(3, OB), N(3, OB), N(1, OB), N(2)}},
    /*  9 */ {{N(5, OB), N(3), N(4, OB), N(4), N(2, OB), N(3), N(3), N(1), N(2)}},
    /* 10 */ {{N(5), N(3), N(4), N(4), N(2), N(3), N(3, OB), N(1), N(2)}},
    /* 11 */ {{N(5), N(3), N(4), N(4), N(2), N(3), N(4), N(0), N(2)}},
    /* 12 */ {{N(4), N(2), N(3), N(3), N(1), N(2), N(2), N(0), N(1)}},
    /* 13 */ {{N(5, FUM), N(3, FUM), N(4), N(6, OB), N(0), N(3, FUM), N(3, FUM), N(1, FUM), N(0)}},
    /* 14 */ {{N(5), N(1, OB), N(3), N(4), N(0), N(2, OB), N(3), N(0), N(0)}},
    /* 15 */ {{N(3, OB), N(1), N(2), N(2, OB), N(0), N(1), N(0), N(0), N(0)}},
    /* 16 */ {{N(4), N(0), N(2, OB), N(2), N(0), N(1), N(0, CMP), N(0), N(0)}},
    /* 17 */ {{N(2), N(0), N(1), N(1), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(1), N(0), N(-1, CMP), N(0, CMP), N(0), N(0), N(0), N(1), N(0)}},
    /* 19 */ {{N(-1, CMP), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 22 */ {{N(0), N(0), N(0), N(0), N(7, INT), N(0), N(0), N(10, INT), N(0)}},
    /* 23 */ {{N(0), N(0), N(0), N(0), N(6, INT), N(9, INT), N(0), N(8, INT), N(5, INT)}},
    /* 24 */ {{N(0), N(1, INT), N(0), N(0), N(0, INT), N(10, INT), N(1, INT), N(3, INT), N(7, INT)}},
    /* 25 */ {{N(8, INT), N(10, INT), N(6, INT), N(2, INT), N(9, INT), N(7, INT), N(0, INT), N(5, INT), N(4, INT)}},
    /* 26 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 27 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 28 */ {{Sack(-5), Sack(-3), Sack(-4), Sack(-6), Sack(-4), Sack(-5), Sack(-7, OB), Sack(-5), Sack(-6)}},
    /* 29 */ {{Sack(-8), Sack(-6), Sack(-7), Sack(-9), Sack(-7), Sack(-8), Sack(-10), Sack(-8), Sack(-9)}},
    /* 30 */ {{Sack(-10), Sack(-8), Sack(-9), Sack(-11), Sack(-9), Sack(-10), Sack(-12), Sack(-10), Sack(-11, OB)}},
    /* 31 */ {{N(3, B), N(0, B), N(1), N(1, OB), N(0), N(0, B), N(0, B), N(0, B), N(0)}},
    /* 32 */ {{N(2), N(0), N(0, CMP|INJ), N(0, INJ), N(0, INJ), N(0), N(0, CMP), N(0), N(0, INJ)}},
    /* 33 */ {{N(6, FUM), N(2, FUM), N(4, FUM), N(5, FUM), Sack(-5, FUM), N(0, CMP|FUM), N(3, FUM), Sack(-7, FUM), Sack(-2, FUM)}},
    /* 34 */ {{N(8, FUM), Sack(-3, FUM), N(3, FUM), N(3, FUM), N(1, FUM), N(2, FUM), N(2, FUM), N(0, CMP|FUM), N(1, FUM)}},
    /* 35 */ {{N(8, B), N(100, INJ|B), N(7, B), N(4, B), N(2, B), N(3, INJ|B), N(10, INJ|B), N(0, B), N(2, B)}},
    /* 36 */ {{N(8, INJ|B), N(6, B), N(7, B), N(7, B), N(5, INJ|B), N(100, B), N(6, B), N(4, B), N(5, INJ|B)}},
}};

// 10 to 29 yards to the goal
constexpr ChartBand kBand10To29 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(28), N(100), N(100), N(16), N(20)}},
    /*  3 */ {{N(18), Dist(8), Dist(9), N(16), Dist(6), N(15, OB), N(14), Dist(4), N(13, OB)}},
    /*  4 */ {{Dist(10), N(14, OB), N(16), Dist(8), Dist(4), N(14, OB), Dist(6), Dist(2), N(12, OB)}},
    /*  5 */ {{N(18, OB), N(12, OB), Dist(7), N(15, OB), N(9), Dist(4), N(12), N(6), N(9, OB)}},
    /*  6 */ {{Dist(9), N(11), N(14, OB), N(14, OB), N(8), N(11), N(11, OB), N(5, OB), N(8)}},
    /*  7 */ {{N(15, OB), Dist(1), N(12), N(13), N(7, OB), N(10), Dist(3), N(5), N(8)}},
    /*  8 */ {{N(12), N(8), N(10, OB), N(10), N(6), N(8), N(8), N(4, OB), N(6)}},
    /*  9 */ {{N(11), N(5), N(8), N(8), N(4, OB), N(6), N(7, OB), N(1), N(4)}},
    /* 10 */ {{N(7), N(5, OB), N(6), N(6, OB), N(4), N(5), N(5, OB), N(3), N(4, OB)}},
    /* 11 */ {{N(10), N(6), N(8), N(8), N(4), N(6), N(4), N(0), N(3)}},
    /* 12 */ {{N(7), N(5), N(6), N(5), N(3), N(4), N(4, OB), N(0), N(2)}},
    /* 13 */ {{N(10), N(2), N(6, FUM), N(8, FUM), N(0, CMP|FUM), N(4), N(6, FUM), N(0), N(0)}},
    /* 14 */ {{N(9), N(5), N(7), N(6), N(0), N(4), N(3, OB), N(0), N(0)}},
    /* 15 */ {{N(4), N(2), N(3), N(4), N(0), N(2, OB), N(3), N(0), N(0)}},
    /* 16 */ {{N(3), N(1), N(2), N(2), N(0), N(1), N(0), N(0), N(0)}},
    /* 17 */ {{N(4), N(0), N(2), N(2), N(0), N(1, OB), N(0), N(0), N(0)}},
    /* 18 */ {{N(0, OB|CMP), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0, CMP), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 22 */ {{N(0), N(0), N(0), N(0), N(17, INT), N(0), N(0), N(0, INT), N(1, INT)}},
    /* 23 */ {{N(0), N(9, INT), N(0), N(0), N(6, INT), N(13, INT), N(2, INT), N(16, INT), N(12, INT)}},
    /* 24 */ {{N(0), N(2, INT), N(2, INT), N(15, INT), N(15, INT), N(12, INT), N(13, INT), N(9, INT), N(6, INT)}},
    /* 25 */ {{N(18, INT), N(1, INT), N(3, INT), N(14, INT), N(14, INT), N(11, INT), N(18, INT), N(2, INT), N(5, INT)}},
    /* 26 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 27 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 28 */ {{Sack(-4), Sack(-2), Sack(-3), Sack(-5), Sack(-3), Sack(-4), Sack(-6, OB), Sack(-4), Sack(-5)}},
    /* 29 */ {{Sack(-7), Sack(-5), Sack(-6), Sack(-8), Sack(-6), Sack(-7), Sack(-9), Sack(-7), Sack(-8)}},
    /* 30 */ {{Sack(-9), Sack(-7), Sack(-8), Sack(-10), Sack(-8), Sack(-9), Sack(-11), Sack(-9), Sack(-10)}},
    /* 31 */ {{N(4), N(0), N(2, B), N(2, B), N(0, B), N(0), N(0), N(0), N(0, B)}},
    /* 32 */ {{N(3, INJ), N(0, B), N(1), N(1), N(0), N(0, INJ), N(0, B), N(0, INJ), N(0)}},
    /* 33 */ {{N(10, FUM), N(4, FUM), N(7, FUM), N(9, FUM), N(3, FUM), N(6, FUM), N(10, FUM), Sack(-8, FUM), N(1, FUM)}},
    /* 34 */ {{N(7, FUM), Sack(-5, FUM), N(1, FUM), N(6, FUM), Sack(-6, FUM), N(0, CMP|FUM), N(5, FUM), Sack(-7, FUM), Sack(-1, FUM)}},
    /* 35 */ {{N(11, B), N(6, B), N(8, INJ|B), N(7, INJ|B), N(7, B), N(5, B), N(5, B), N(0, INJ|B), N(2, B)}},
    /* 36 */ {{N(18, B), N(14, INJ|B), N(12, B), N(16, B), N(12, B), N(14, INJ|B), N(14, INJ|B), N(10, B), N(100, B)}},
}};

// 30 to 74 yards to the goal
constexpr ChartBand kBand30To74 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(43), N(100), N(100), N(35, OB), N(46), N(47), N(28), N(38, OB)}},
    /*  3 */ {{Dist(12), N(16, OB), N(18), N(18), N(14), Dist(8), Dist(8), N(12, OB), Dist(6)}},
    /*  4 */ {{Dist(11), Dist(7), N(17, OB), N(17, OB), Dist(5), N(15), Dist(7), Dist(3), N(13, OB)}},
    /*  5 */ {{N(19), N(13, OB), N(16), N(16), N(10, OB), Dist(5), N(13, OB), N(7, OB), N(10)}},
    /*  6 */ {{N(18, OB), N(12), N(15), N(15), N(9), N(12, OB), Dist(4), N(6), N(9)}},
    /*  7 */ {{N(17), N(11), N(14, OB), Dist(6), N(8), N(11, OB), N(11), N(5), N(8, OB)}},
    /*  8 */ {{N(14), N(10), N(12), N(1), N(5), N(8, OB), N(10, OB), N(5), N(7)}},
    /*  9 */ {{N(12), N(9, OB), N(10), N(10), N(4), N(7), N(9), N(3, OB), N(6)}},
    /* 10 */ {{N(12, OB), N(8), N(10, OB), N(10, OB), N(6), N(8), N(7), N(5), N(6, OB)}},
    /* 11 */ {{N(11), N(7), N(9), N(8), N(4), N(6, OB), N(6, OB), N(0), N(3)}},
    /* 12 */ {{N(9), N(5), N(7), N(7), N(3, OB), N(5), N(5), N(0), N(3, OB)}},
    /* 13 */ {{N(11), N(3), N(7, FUM), N(8, FUM), N(4, FUM), N(6), N(3), N(0), N(1, FUM)}},
    /* 14 */ {{N(9, OB), N(3), N(6), N(8), N(0), N(4), N(6), N(0), N(0)}},
    /* 15 */ {{N(4), N(2), N(3), N(4), N(0), N(2), N(3), N(0), N(0)}},
    /* 16 */ {{N(3, OB), N(1), N(2), N(2, OB), N(0), N(1), N(0, CMP), N(0), N(0)}},
    /* 17 */ {{N(3), N(0), N(2, OB), N(3), N(0), N(0), N(0, CMP), N(0), N(0)}},
    /* 18 */ {{N(1), N(0), N(0), N(0, CMP), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0, CMP), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 22 */ {{N(0), N(0), N(0), N(0), N(14, INT), N(0), N(0), N(9, INT), N(0)}},
    /* 23 */ {{N(0), N(5, INT), N(0), N(0), N(6, INT), N(0), N(4, INT), N(12, INT), N(13, INT)}},
    /* 24 */ {{N(0), N(7, INT), N(0), N(0), N(4, INT), N(10, INT), N(6, INT), N(8, INT), N(7, INT)}},
    /* 25 */ {{N(5, INT), N(8, INT), N(5, INT), N(5, INT), N(10, INT), N(3, INT), N(9, INT), N(7, INT), N(6, INT)}},
    /* 26 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 27 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 28 */ {{Sack(-4), Sack(-2), Sack(-3), Sack(-5), Sack(-3), Sack(-4), Sack(-6, OB), Sack(-4), Sack(-5)}},
    /* 29 */ {{Sack(-6), Sack(-4), Sack(-5), Sack(-7), Sack(-5, OB), Sack(-6), Sack(-8), Sack(-6), Sack(-7)}},
    /* 30 */ {{Sack(-8), Sack(-6), Sack(-7), Sack(-9), Sack(-7), Sack(-8, OB), Sack(-10), Sack(-8), Sack(-9)}},
    /* 31 */ {{N(4), N(0), N(2, B), N(2, B), N(0, B), N(0), N(1), N(0), N(0, B)}},
    /* 32 */ {{N(3, INJ), N(0, INJ), N(1), N(1), N(0), N(0, INJ), N(0, INJ), N(0, INJ), N(0)}},
    /* 33 */ {{N(9, FUM), N(15, FUM), N(14, FUM), N(6, FUM), Sack(-7, FUM), N(5, FUM), N(13, FUM), Sack(-8, FUM), N(12, FUM)}},
    /* 34 */ {{N(19, FUM), N(13, FUM), Sack(-7, FUM), N(3, FUM), N(11, FUM), N(2, FUM), N(12, FUM), N(7, FUM), N(5, FUM)}},
    /* 35 */ {{N(11, B), N(6, INT|B), N(9, INJ|B), N(8, INJ|B), N(4, B), N(6, B), N(6, B), N(0, INJ|B), N(3, B)}},
    /* 36 */ {{N(100, B), N(8, INJ|B), N(12, B), N(13, B), N(7, B), Nothing(), N(18, INJ|B), N(1, B), N(13, B)}}, // NoAdvVsStopPass has no row 36
}};

// 75 to 99 yards to the goal
constexpr ChartBand kBand75To99 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(68, OB), N(52), N(60), N(58), N(44, OB), N(51), N(54, OB), N(38), N(46)}},
    /*  3 */ {{N(23), Dist(11), Dist(13), N(21), Dist(9), N(19, OB), Dist(11), Dist(7), N(17, OB)}},
    /*  4 */ {{Dist(14), N(16, OB), Dist(11), N(18, OB), N(14, OB), N(16), Dist(8), Dist(2), N(13)}},
    /*  5 */ {{N(21, OB), N(15), N(18), N(19), N(13, OB), Dist(8, OB), Dist(7), Dist(1), N(12, OB)}},
    /*  6 */ {{N(20), N(14, OB), N(17, OB), Dist(9), N(11), N(14, OB), N(14), N(8), N(11)}},
    /*  7 */ {{N(15), N(11, OB), N(13), N(13, OB), N(9), N(11), N(1), N(7, OB), N(9)}},
    /*  8 */ {{N(14), N(10), N(12), N(12, OB), N(8), N(10), N(10), N(6), N(8, OB)}},
    /*  9 */ {{N(13), N(7, OB), N(10), N(11), N(5, OB), N(8), N(9), N(3, OB), N(6)}},
    /* 10 */ {{N(13, OB), N(7), N(10, OB), N(12), N(6), N(9), N(10), N(4), N(7)}},
    /* 11 */ {{N(15), N(11), N(13), N(12, OB), N(8), N(10), N(12), N(0), N(6)}},
    /* 12 */ {{N(15), N(9), N(12), N(12), N(6), N(9), N(12, OB), N(0), N(6, OB)}},
    /* 13 */ {{N(11, FUM), N(6, FUM), N(8), N(8), N(3), N(5, FUM), N(9, FUM), N(3, FUM), N(0)}},
    /* 14 */ {{N(12), N(6), N(9), N(9), N(2), N(6, OB), N(8), N(0), N(0)}},
    /* 15 */ {{N(7), N(0), N(5), N(6, OB), N(0), N(3), N(6), N(0), N(0)}},
    /* 16 */ {{N(6), N(0), N(4, OB), N(3), N(0), N(2), N(0, CMP), N(0), N(0)}},
    /* 17 */ {{N(6, OB), N(2), N(4), N(6), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0, OB|CMP), N(0), N(0, CMP), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(2), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 22 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(11, INT), N(8, INT)}},
    /* 23 */ {{N(0), N(0), N(0), N(0), N(8, INT), N(0), N(0), N(4, INT), N(6, INT)}},
    /* 24 */ {{N(0), N(5, INT), N(0), N(0), N(7, INT), N(0, INT), N(9, INT), N(2, INT), N(11, INT)}},
    /* 25 */ {{N(10, INT), N(2, INT), N(1, INT), N(8, INT), N(0, INT), N(2, INT), N(3, INT), N(7, INT), N(5, INT)}},
    /* 26 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 27 */ {{Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A), Flags(A)}},
    /* 28 */ {{Sack(-3), Sack(-1), Sack(-2), Sack(-4), Sack(-2), Sack(-3), Sack(-5), Sack(-3), Sack(-4)}},
    /* 29 */ {{Sack(-2), Sack(0), Sack(-1), Sack(-3), Sack(-1), Sack(-2), Sack(-4), Sack(-2), Sack(-3)}},
    /* 30 */ {{Sack(-4), Sack(-2, OB), Sack(-3), Sack(-5, OB), Sack(-3), Sack(-4, OB), Sack(-6), Sack(-4), Sack(-5)}},
    /* 31 */ {{N(5), N(0, B), N(3), N(3), N(0), N(0, B), N(1, OB), N(0, B), N(0)}},
    /* 32 */ {{N(4, B), N(0), N(2, B), N(2, INJ), N(0, INJ), N(0), N(0), N(0), N(0, B)}},
    /* 33 */ {{N(19, FUM), N(10, FUM), N(17, FUM), N(9, FUM), N(4, FUM), N(16, FUM), N(8, FUM), Sack(-4, FUM), N(13, FUM)}},
    /* 34 */ {{N(3, FUM), Sack(-9, FUM), N(8, FUM), N(16, FUM), N(6, FUM), N(1, FUM), N(15, FUM), Sack(-6, FUM), N(11, FUM)}},
    /* 35 */ {{N(15, B), N(11, B), N(13, INJ|B), N(12, INJ|B), N(8, INJ|B), N(9, FUM|B), N(11, INJ|B), N(0, B), N(7, B)}},
    /* 36 */ {{N(53, INJ|B), N(12, B), N(19, B), N(34, B), N(14, B), N(24, INJ|B), N(22, B), N(10, INJ|B), N(13, B)}},
}};

// Each limit is the first yard line past its band, so the entries must rise: 9 yards to the goal
// belongs to "1To9", 10 to "10To29", 74 to "30To74" and 75 to "75To99". INT16_MAX leaves the last
// band open at the top, so a 16-bit distance of 75 or more below that value finds a chart.
// Position ties a limit to its table: the entries stand in the same order as the bands in kTables,
// and a band added, removed or moved here needs the same change there.
constexpr std::array<BandLimit, 4> kBands = {{
    {10, "1To9"},
    {30, "10To29"},
    {75, "30To74"},
    {INT16_MAX, "75To99"},
}};

// Four bands of 36 rows and nine columns, 1296 cells. The array holds its own copies of the bands,
// in the order of kBands. Rows are stored from index 0, so row 36 is [35]. Columns run in three
// groups, offence's advantage, none, defence's advantage, each split into stop run, normal and
// stop pass; [35][5] is therefore row 36, no advantage, against stop pass. The groups do not
// follow the game's advantage codes, where 1 is the offence, 2 the defence and 0 neither: code 0
// belongs to the middle group, columns 3 to 5.
constexpr std::array<ChartBand, 4> kTables = {kBand1To9, kBand10To29, kBand30To74, kBand75To99};

// Joins the chart name, the band limits and the cells into the one object the lookups work on. It
// is a compile-time constant, as are both arrays it is built from, so no start-up code has to run
// before the first pass and the tables cannot change during a game. Both arrays must be defined
// above it. They live as long as the program, which keeps the family valid whether it copies them
// or refers to them.
constexpr ChartFamily kFamily{"ShortPassChart", kBands, kTables};

// Only rows 26 and 27 hand the play to the quarterback (flag A), rows 28 to 30
// are sacks, and the penalty flag B stands only in rows 31, 32, 35 and 36.
constexpr bool ShortShape(const ChartBand& band) {
    // The test sees a cell together with its row, and the row here counts from 1 as in the chart
    // labels, unlike the direct index [35] used for row 36 further down. The column goes unnamed
    // because the rules depend on the row alone: what holds for a row holds for its nine columns.
    // A cell passes only by getting through the three tests in turn. Row 25 with N(8, INT), for
    // example, carries neither A nor B and is no sack row, so it reaches the last line and gives
    // true.
    return EveryCell(band, [](int iRow, int, const ChartCell& c) {
        // Comparing the two truth values checks both directions at once. N(0) in row 26 fails,
        // because the flag is missing where it is required, and Flags(A) in row 10 fails, because
        // it stands where it is not allowed; N(4) in row 10 agrees on both sides and goes on to
        // the next test. The rule matters because ResolveShortPass ends a play early on this flag,
        // without completion rules or FinishPass, so a stray A would turn an ordinary throw into a
        // quarterback run.
        if (c.Has(A) != (iRow == 26 || iRow == 27))
            return false;
        // This rule works one way only. Rows 28 to 30 must carry the sack flag, but sacks may
        // stand elsewhere too, as Sack(-5, FUM) does in row 33 of the 1 to 9 band. Only the flag
        // is tested, not the yardage or the other flags: Sack(0) in row 29 of the 75 to 99 band
        // passes, and so does a sack with OB. A blank cell in these rows fails.
        if ((iRow >= 28 && iRow <= 30) && !c.Has(SACK))
            return false;
        // The four rows may carry the penalty flag but need not: N(2) in row 32 of the 1 to 9 band
        // passes without it, and so does the blank cell in row 36 of the 30 to 74 band. Elsewhere
        // the flag fails the check, so N(6, FUM|B) in row 33 would be refused. In the engine this
        // flag goes to both the injury roll and FinishPass, so a B in a new row changes more than
        // the penalty. Allowing one means adding its row here.
        return !c.Has(B) || iRow == 31 || iRow == 32 || iRow == 35 || iRow == 36;
    });
}
// Runs while compiling, so a mistyped cell that breaks a row rule stops the build instead of
// showing up as an odd play. The failure says only that some band broke the shape, not which row
// or column. The check walks kTables, not the separate band constants, so a band added to that
// array is covered without a further line, while one left out of it is not tested. A chart with a
// deliberately different row layout needs ShortShape changed along with it.
static_assert(std::ranges::all_of(kTables, ShortShape));
// The one empty cell: row 36 against Stop Pass with no advantage, 30 to 74 yards out.
static_assert(kBand30To74[35][5].IsEmpty());

} // namespace

// The tables have internal linkage, so the engine's own source reaches them through this function.
// ResolveShortPass asks for the family twice, once to choose the chart for the situation and once,
// through ShortPassChart, to read the row; both must use the same family, since the key is made
// from its bands. For example, 12 yards from the goal with the offence's advantage against a
// normal defence, row 9 leads to the second cell of that row in kBand10To29, N(5): a gain of 5
// before the later rolls.
const ChartFamily& ShortPassCharts() {
    // Handing out a reference copies none of the cells, and it stays valid for the whole run
    // because kFamily is a namespace-scope constant. Callers may keep it but cannot write through
    // it.
    return kFamily;
}

} // namespace modShortPassEngine
