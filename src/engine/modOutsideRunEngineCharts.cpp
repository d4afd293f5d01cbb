// The 36 outside-run result charts, row by row.
#include "engine/modOutsideRunEngine.h"

namespace modOutsideRunEngine {

namespace {

using namespace resultcharts;
using namespace resultcharts::cell;

// Columns: OffAdvVsStopRun, OffAdvVsNormal, OffAdvVsStopPass, NoAdvVsStopRun,
// NoAdvVsNormal, NoAdvVsStopPass, DefAdvVsStopRun, DefAdvVsNormal, DefAdvVsStopPass.

// 1 to 9 yards to the goal
constexpr ChartBand kBand1To9 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(7), N(100)}},
    /*  3 */ {{N(4), N(8, OB), N(6), N(3, OB), N(7), N(5), N(2), N(6), N(4, OB)}},
    /*  4 */ {{N(3), N(5), N(4, OB), N(2), N(4, OB), N(3), N(1, OB), N(3), N(2)}},
    /*  5 */ {{N(3), N(7), N(5), N(2, OB), N(6), N(4, OB), N(1), N(5, OB), N(3)}},
    /*  6 */ {{N(2), N(4, OB), N(3), N(1), N(3), N(2, OB), N(0), N(2), N(1)}},
    /*  7 */ {{N(2, OB), N(4), N(3), N(1), N(3), N(2), N(0), N(2), N(1, OB)}},
    /*  8 */ {{N(0), N(2), N(1), N(0), N(1), N(0), N(0, OB), N(0), N(0)}},
    /*  9 */ {{N(2), N(4), N(3, OB), N(1), N(3, OB), N(2), N(0), N(2), N(1)}},
    /* 10 */ {{N(-1), N(1), N(0), N(-2), N(0), N(-1), N(-3), N(-1), N(-2)}},
    /* 11 */ {{N(1), N(2), N(1), N(0), N(1), N(1), N(0), N(1), N(0)}},
    /* 12 */ {{N(-3), N(-1), N(-2), N(-4), N(-2), N(-3), N(-5), N(-3), N(-4)}},
    /* 13 */ {{N(6, FUM), N(8, FUM), N(7), N(5), N(7), N(6, FUM), N(4, FUM), N(6, FUM), N(5)}},
    /* 14 */ {{N(0), N(2), N(1, FUM), N(-1, FUM), N(1, FUM), N(0), N(-2), N(0), N(-1, FUM)}},
    /* 15 */ {{N(6, OB), N(8), N(7), N(6), N(7), N(7), N(6), N(7), N(6)}},
    /* 16 */ {{N(5), N(7), N(6), N(4), N(6, OB), N(5), N(3), N(5), N(4, OB)}},
    /* 17 */ {{N(5), N(6), N(5), N(4), N(5), N(4, OB), N(3, OB), N(4), N(3)}},
    /* 18 */ {{N(3), N(5), N(4, OB), N(3, OB), N(4), N(3), N(2), N(3), N(2)}},
    /* 19 */ {{N(3, OB), N(5, OB), N(4), N(2), N(3), N(3, OB), N(1), N(2), N(2)}},
    /* 20 */ {{N(1), N(3), N(2), N(0), N(2), N(1), N(0), N(1), N(1)}},
    /* 21 */ {{N(1), N(2, OB), N(1), N(0), N(1, OB), N(1), N(0), N(0), N(0, OB)}},
    /* 22 */ {{N(-2), N(0), N(-1), N(-3), N(-1), N(-2), N(-4), N(-2), N(-3)}},
    /* 23 */ {{N(-1), N(0), N(0, OB), N(-2), N(-1), N(-1), N(-3), N(-2), N(-2)}},
    /* 24 */ {{N(0), N(2), N(1), N(-1), N(1, OB), N(0), N(-2), N(0), N(-1)}},
    /* 25 */ {{N(0, OB), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0, OB)}},
    /* 26 */ {{N(-1), N(0), N(-1), N(-2), N(-1), N(-2), N(-3), N(-2), N(-3)}},
    /* 27 */ {{N(-3), N(-2), N(-2), N(-4, OB), N(-3), N(-3), N(-5), N(-4), N(-4)}},
    /* 28 */ {{N(-5), N(-3), N(-4), N(-6), N(-4), N(-5), Loss(4, 7), N(-5), Loss(4, 7)}},
    /* 29 */ {{Loss(4, 6), N(-4, OB), Loss(4, 5), Loss(4, 7), Loss(4, 6), Loss(4, 6), Loss(4, 8), Loss(4, 7), Loss(4, 8)}},
    /* 30 */ {{Loss(4, 6), N(-5), Loss(4, 6), Loss(4, 7), Loss(4, 7), Loss(4, 6), Loss(4, 8), Loss(4, 7), Loss(4, 8)}},
    /* 31 */ {{N(3, A), N(5, A), N(4), N(2), N(4), N(3, A), N(1), N(3, A), N(2)}},
    /* 32 */ {{N(0), N(2), N(1, INJ), N(-1, INJ), N(1, INJ), N(0), N(-2), N(0), N(-1, INJ)}},
    /* 33 */ {{N(2, FUM), N(8, FUM), N(5, FUM), N(3, FUM), N(0, FUM), N(7, FUM), N(4, FUM), N(-3, FUM), N(9, FUM)}},
    /* 34 */ {{N(5, FUM), N(6, FUM), N(7, FUM), N(8, FUM), N(0, FUM), N(7, FUM), N(3, FUM), N(6, FUM), N(-6, FUM)}},
    /* 35 */ {{N(2, A), N(4, INJ|A), N(3, A), N(1, A), N(3, A), N(2, INJ|A), N(0, INJ|A), N(2, A), N(1, A)}},
    /* 36 */ {{N(2, INJ|A), N(4, A), N(3, FUM|A), N(2, A), N(3, A), N(2, INJ|A), N(0, A), N(2, INJ|A), N(1, A)}},
}};

// 10 to 29 yards to the goal
constexpr ChartBand kBand10To29 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(28), N(100), N(100), N(16, OB), N(20, OB)}},
    /*  3 */ {{N(12), N(24), N(18), N(9), N(19, OB), N(14), N(7, OB), N(15), N(11)}},
    /*  4 */ {{N(3, OB), N(9), N(6), N(2), N(8), N(5), N(1), N(7, OB), N(4)}},
    /*  5 */ {{N(8, OB), N(16), N(12), N(7), N(15), N(11, OB), N(6), N(14), N(10, OB)}},
    /*  6 */ {{N(2), N(6, OB), N(4), N(1, OB), N(5), N(3), N(0), N(4, OB), N(2)}},
    /*  7 */ {{N(5), N(11), N(8), N(3), N(9, OB), N(6), N(1), N(7), N(4)}},
    /*  8 */ {{N(1), N(3), N(2, OB), N(0), N(2), N(1), N(0), N(1), N(0)}},
    /*  9 */ {{N(1), N(7), N(4), N(1), N(6), N(3), N(0), N(5), N(2)}},
    /* 10 */ {{N(0), N(1), N(0), N(0), N(0), N(0, OB), N(-2), N(0), N(-1)}},
    /* 11 */ {{N(1), N(3), N(2), N(0), N(2), N(1), N(0), N(1), N(0)}},
    /* 12 */ {{N(-3), N(-1), N(-2), N(-4), N(-2), N(-3), N(-5), N(-3), N(-4)}},
    /* 13 */ {{N(8), N(10), N(9, FUM), N(7, FUM), N(9, FUM), N(8), N(6), N(8), N(7, FUM)}},
    /* 14 */ {{N(1, FUM), N(3, FUM), N(2), N(0), N(2), N(1, FUM), N(-1, FUM), N(1, FUM), N(0)}},
    /* 15 */ {{N(11, OB), N(21), N(16), N(9), N(17), N(13, OB), N(7), N(15), N(11)}},
    /* 16 */ {{N(7), N(11, OB), N(9), N(5), N(9), N(7, OB), N(3), N(6), N(5, OB)}},
    /* 17 */ {{N(5), N(7), N(6), N(4), N(6, OB), N(5), N(3), N(5, OB), N(4)}},
    /* 18 */ {{N(4), N(6), N(5, OB), N(3, OB), N(5), N(4), N(2, OB), N(4), N(3)}},
    /* 19 */ {{N(3), N(5), N(4), N(2), N(4), N(3), N(2), N(3), N(2)}},
    /* 20 */ {{N(2), N(4, OB), N(3), N(1), N(3), N(2), N(0), N(1), N(1)}},
    /* 21 */ {{N(1), N(2), N(2), N(1), N(2), N(1), N(0), N(1, OB), N(1)}},
    /* 22 */ {{N(-1, OB), N(1), N(0), N(-2), N(0), N(-1), N(-3), N(-1), N(-2)}},
    /* 23 */ {{N(-1), N(0), N(0), N(-1), N(0), N(-1), N(-2), N(-1), N(-1)}},
    /* 24 */ {{N(0), N(2), N(1), N(-1, OB), N(1, OB), N(0), N(-2, OB), N(0), N(-1)}},
    /* 25 */ {{N(0), N(0, OB), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 26 */ {{N(0, OB), N(1), N(0), N(-1), N(0), N(-1), N(-2), N(-1), N(-2)}},
    /* 27 */ {{N(-2), N(-1), N(-1), N(-3), N(-2), N(-2), N(-4), N(-3), N(-3)}},
    /* 28 */ {{N(-4), N(-2), N(-3), N(-5, OB), N(-3), N(-4), Loss(4, 7), N(-4), N(-5)}},
    /* 29 */ {{Loss(4, 7), N(-5), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 6), Loss(4, 7), N(-7, OB), Loss(4, 7)}},
    /* 30 */ {{Loss(4, 7), N(-4), Loss(4, 7, OB), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 7)}},
    /* 31 */ {{N(4), N(6), N(5, A), N(3, A), N(5, A), N(4), N(2), N(4), N(3, A)}},
    /* 32 */ {{N(1, INJ), N(3, INJ), N(2), N(0), N(2), N(1, INJ), N(-1, INJ), N(1, INJ), N(0)}},
    /* 33 */ {{N(-8, FUM), N(2, FUM), N(-17, FUM), N(10, FUM), N(0, FUM), N(22, FUM), N(11, FUM), N(0, FUM), N(2, FUM)}},
    /* 34 */ {{N(15, FUM), N(-5, FUM), N(-2, FUM), N(4, FUM), N(18, FUM), N(5, FUM), N(-11, FUM), N(1, FUM), N(6, FUM)}},
    /* 35 */ {{N(1, A), N(7, A), N(4, INJ|A), N(0, INJ|A), N(6, A), N(3, A), N(-4, A), N(6, INJ|A), N(2, A)}},
    /* 36 */ {{N(3, A), N(5, INJ|A), N(4, FUM|A), N(2, A), N(4, A), N(3, INJ|A), N(1, INJ|A), N(2, A), N(2, A)}},
}};

// 30 to 74 yards to the goal
constexpr ChartBand kBand30To74 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(43, OB), N(100), N(100), N(35, OB), N(46), N(47, OB), N(28), N(38)}},
    /*  3 */ {{N(20, OB), N(38), N(24), N(15), N(25), N(20), N(13), N(19), N(16)}},
    /*  4 */ {{N(6), N(12), N(9), N(4), N(10), N(7), N(2), N(8), N(5)}},
    /*  5 */ {{N(11), N(19), N(15), N(9), N(17), N(13), N(7), N(15), N(11)}},
    /*  6 */ {{N(4), N(8), N(6), N(2), N(6, OB), N(4), N(1), N(4), N(2, OB)}},
    /*  7 */ {{N(6), N(12), N(9, OB), N(4), N(10), N(7, OB), N(2, OB), N(8, OB), N(5)}},
    /*  8 */ {{N(3), N(7, OB), N(5), N(2, OB), N(6), N(4), N(1), N(5), N(3)}},
    /*  9 */ {{N(5), N(7), N(6), N(4, OB), N(6), N(5), N(3), N(5), N(4)}},
    /* 10 */ {{N(0), N(1), N(0, OB), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 11 */ {{N(2), N(4, OB), N(3), N(1), N(3), N(2), N(0), N(1), N(1)}},
    /* 12 */ {{N(-2, OB), N(0), N(-1), N(-3), N(-1), N(-2), N(-4), N(-2), N(-3)}},
    /* 13 */ {{N(11), N(13, OB), N(12, FUM), N(10, FUM), N(12, FUM), N(11, OB), N(9), N(11), N(10, FUM)}},
    /* 14 */ {{N(0, FUM), N(4, FUM), N(2, OB), N(-1), N(3), N(1, FUM), N(-2, FUM), N(2, FUM), N(0)}},
    /* 15 */ {{N(17, OB), N(25), N(21), N(14), N(22), N(18, OB), N(9, OB), N(19), N(15, OB)}},
    /* 16 */ {{N(10), N(16), N(13), N(7, OB), N(15), N(11), N(8), N(10, OB), N(9)}},
    /* 17 */ {{N(8), N(12), N(10), N(6), N(10, OB), N(8), N(5), N(7), N(6)}},
    /* 18 */ {{N(5), N(9, OB), N(7), N(4), N(8), N(6, OB), N(4), N(6), N(5)}},
    /* 19 */ {{N(4), N(7), N(5), N(3, OB), N(5), N(4), N(2, OB), N(4), N(3)}},
    /* 20 */ {{N(4, OB), N(6), N(5), N(3), N(4), N(4, OB), N(2), N(3), N(3, OB)}},
    /* 21 */ {{N(2), N(4), N(3), N(1), N(3), N(2), N(0), N(2, OB), N(1)}},
    /* 22 */ {{N(1), N(2), N(1, OB), N(0), N(1), N(1), N(0), N(1), N(0)}},
    /* 23 */ {{N(0), N(1), N(0), N(-1), N(0), N(0), N(-1), N(0), N(-1)}},
    /* 24 */ {{N(0), N(2, OB), N(1), N(-1), N(1), N(0, OB), N(-2), N(0), N(-1)}},
    /* 25 */ {{N(0), N(0), N(0), N(0), N(0, OB), N(0), N(0), N(0), N(0)}},
    /* 26 */ {{N(0), N(1), N(0), N(-1), N(0), N(-1), N(-2), N(-1), N(-1)}},
    /* 27 */ {{N(-2), N(0), N(-1), N(-3), N(-1), N(-2), N(-4), N(-2), N(-3)}},
    /* 28 */ {{N(-4), N(0), N(-2), N(-6), N(-2), N(-4), Loss(4, 7), N(-4), Loss(4, 7)}},
    /* 29 */ {{Loss(4, 7), N(-2), N(-4), Loss(4, 7), N(-4), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 7)}},
    /* 30 */ {{Loss(4, 7), N(-5), Loss(4, 7), Loss(4, 7), N(-6), Loss(4, 7), Loss(4, 7), Loss(4, 7), Loss(4, 7)}},
    /* 31 */ {{N(5), N(7), N(6, A), N(4, A), N(6, A), N(5), N(3), N(5), N(4, A)}},
    /* 32 */ {{N(2, INJ), N(4, INJ), N(3), N(1), N(3), N(2, INJ), N(0, INJ), N(2, INJ), N(1)}},
    /* 33 */ {{N(8, FUM), N(-13, FUM), N(36, FUM), N(1, FUM), N(-3, FUM), N(2, FUM), N(5, FUM), N(4, FUM), N(23, FUM)}},
    /* 34 */ {{N(-3, FUM), N(1, FUM), N(0, FUM), N(20, FUM), N(-1, FUM), N(4, FUM), N(5, FUM), N(12, FUM), N(-6, FUM)}},
    /* 35 */ {{N(5, A), N(7, A), N(6, INJ|A), N(4, INJ|A), N(6, A), N(5, A), N(3, A), N(5, INJ|A), N(4, FUM|A)}},
    /* 36 */ {{N(4, A), N(7, INJ|A), N(5, A), N(-9, A), N(100, A), N(-8, INJ|A), N(2, INJ|A), N(4, FUM|A), N(3, A)}},
}};

// 75 to 99 yards to the goal
constexpr ChartBand kBand75To99 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(68), N(52, OB), N(60), N(58), N(44, OB), N(51), N(54, OB), N(38), N(46)}},
    /*  3 */ {{N(26), N(36), N(31, OB), N(23), N(33), N(28, OB), N(21), N(29), N(25)}},
    /*  4 */ {{N(9), N(15), N(12), N(7, OB), N(13), N(10), N(5), N(11, OB), N(8)}},
    /*  5 */ {{N(15), N(23, OB), N(19), N(11), N(21), N(16), N(9), N(17), N(13, OB)}},
    /*  6 */ {{N(6), N(10), N(8), N(4), N(8), N(6), N(2), N(6, OB), N(4)}},
    /*  7 */ {{N(9, OB), N(15), N(12), N(7), N(11, OB), N(9), N(3), N(9), N(6)}},
    /*  8 */ {{N(3), N(9), N(6), N(2), N(8), N(5, OB), N(2), N(6), N(4)}},
    /*  9 */ {{N(6), N(8), N(7, OB), N(5), N(7), N(6), N(4), N(6, OB), N(5)}},
    /* 10 */ {{N(1), N(3, OB), N(2), N(0), N(2), N(1), N(0, OB), N(1), N(0)}},
    /* 11 */ {{N(4), N(5), N(4, OB), N(3), N(5), N(4), N(3), N(4), N(3, OB)}},
    /* 12 */ {{N(0), N(2), N(1), N(-1), N(1), N(0), N(-2, OB), N(0), N(-1)}},
    /* 13 */ {{N(13, FUM), N(17, FUM), N(15), N(11), N(15), N(13, FUM), N(10, FUM), N(12, FUM), N(11)}},
    /* 14 */ {{N(3), N(5, OB), N(4, FUM), N(1, FUM), N(3, FUM), N(2), N(-1), N(1), N(0, FUM)}},
    /* 15 */ {{N(24, OB), N(28), N(26), N(19, OB), N(27), N(23), N(18), N(22), N(20, OB)}},
    /* 16 */ {{N(15), N(21), N(18), N(13), N(19, OB), N(16), N(11, OB), N(17), N(14)}},
    /* 17 */ {{N(9), N(15, OB), N(12), N(6), N(12), N(9), N(4), N(8, OB), N(6)}},
    /* 18 */ {{N(6), N(10), N(8, OB), N(5), N(9), N(7), N(4, OB), N(8), N(6, OB)}},
    /* 19 */ {{N(5), N(7), N(6), N(4, OB), N(6), N(5, OB), N(3), N(5), N(4)}},
    /* 20 */ {{N(4), N(6), N(5), N(3), N(5), N(4), N(2), N(4), N(3)}},
    /* 21 */ {{N(3), N(5), N(4), N(2), N(4), N(3), N(1), N(3), N(2)}},
    /* 22 */ {{N(1), N(3), N(2), N(0), N(2), N(1), N(0), N(1), N(0, OB)}},
    /* 23 */ {{N(2, OB), N(3), N(2), N(1), N(2), N(2), N(1, OB), N(2), N(1)}},
    /* 24 */ {{N(0), N(2), N(1), N(-1), N(1), N(0), N(-2), N(0), N(-1)}},
    /* 25 */ {{N(0), N(0, OB), N(0), N(0), N(0, OB), N(0), N(0), N(0, OB), N(0)}},
    /* 26 */ {{N(1), N(2), N(1), N(0), N(1), N(0), N(-1), N(0), N(-1)}},
    /* 27 */ {{N(-1, OB), N(1), N(0), N(-2), N(-1), N(-1), N(-3), N(-2), N(-2)}},
    /* 28 */ {{N(-3), N(-1), N(-2), N(-4), N(-2), N(-3), N(-5), N(-3), N(-4)}},
    /* 29 */ {{N(-3), N(-1), N(-2), N(-4), N(-2, OB), N(-3), N(-5), N(-3), N(-4)}},
    /* 30 */ {{N(-4), N(-2), N(-3), N(-5, OB), N(-3), N(-4), Loss(4, 7), N(-4), N(-5)}},
    /* 31 */ {{N(9, A), N(11, A), N(10), N(8), N(10), N(9, A), N(7, A), N(9, A), N(8)}},
    /* 32 */ {{N(6), N(8), N(7, INJ), N(5, INJ), N(7, INJ), N(6), N(4), N(6), N(5, INJ)}},
    /* 33 */ {{N(0, FUM), N(-7, FUM), N(61, FUM), N(7, FUM), N(3, FUM), N(2, FUM), N(14, FUM), N(5, FUM), N(-3, FUM)}},
    /* 34 */ {{N(9, FUM), N(0, FUM), N(-7, FUM), N(26, FUM), N(0, FUM), N(6, FUM), N(-4, FUM), N(2, FUM), N(0, FUM)}},
    /* 35 */ {{N(6, INJ|A), N(8, A), N(7, A), N(5, A), N(7, INJ|A), N(6, A), N(4, A), N(6, A), N(1, INJ|A)}},
    /* 36 */ {{N(-9, INJ|A), N(-16, A), N(2, FUM|A), N(3, A), N(6, FUM|A), N(13, INJ|A), N(1, A), N(5, INJ|A), N(2, A)}},
}};

// Each number is the first distance that no longer belongs to its band, so the limits must rise
// from entry to entry. At 29 yards the play is not below 10 but is below 30, which gives 10To29;
// at 30 yards it falls to 30To74. INT16_MAX makes the last entry take whatever the others leave.
// The names give the same ranges with both ends included, so a limit moved from 30 to 25 also
// needs the names 10To24 and 25To74.
constexpr std::array<BandLimit, 4> kBands = {{
    {10, "1To9"},
    {30, "10To29"},
    {75, "30To74"},
    {INT16_MAX, "75To99"},
}};

// Runs parallel to kBands: entry i holds the rows for the distances of limit i. The array type
// fixes the number of entries but not their order, and two swapped tables would still compile and
// pass the shape check below. Traced for no advantage against a normal defence, the fifth column:
// at 29 yards row 5 comes from kBand10To29 and gives 15 yards, while at 30 yards the same row
// comes from kBand30To74 and gives 17. With nine columns in each of four bands this makes the 36
// charts.
constexpr std::array<ChartBand, 4> kTables = {kBand1To9, kBand10To29, kBand30To74, kBand75To99};

// Joins the limits and the tables so that a chart key and the cell it leads to are taken from one
// object. It is a compile-time constant, so it is ready before any start-up code runs and needs no
// set-up call. Being in the unnamed namespace it cannot be named from another source file; the
// engine reaches it through OutsideRunCharts, which is also why the rules table there stores that
// function and not the family itself.
constexpr ChartFamily kFamily{"OutsideRunChart", kBands, kTables};

// Every run cell writes a yardage and sets at most OB, FUM, INJ and the penalty
// flag A; random losses stand only in rows 28 to 30.
constexpr bool RunShape(const ChartBand& band) {
    // The test runs on one cell at a time and gives false at the first rule the cell breaks. iRow
    // counts from 1, like the labels beside the rows: label 28 of the first band holds random
    // losses, and a count from 0 would hand it over as 27 and reject it below. The column number
    // is left unnamed because the nine columns share the same rules. The lambda captures nothing
    // and reads only its arguments, which lets the whole check be worked out while compiling.
    return EveryCell(band, [](int iRow, int, const ChartCell& c) {
        // Only two ways of giving the yards are let through: a number written in the cell, as in
        // N(6), or a loss drawn when the chart is applied, as in Loss(4, 7). A cell with some
        // other yardage term fails here, whatever its row or flags. To allow a further kind of
        // yardage in a run chart, this condition has to be widened first, and the row rule that
        // follows then needs a decision for the new kind too.
        if (c.eTerm != eYardTerm::Fixed && c.eTerm != eYardTerm::RandomLoss)
            return false;
        // The rule works in one direction: a random loss must stand in rows 28 to 30, but those
        // rows may hold fixed numbers as well. Row 28 at 1 to 9 yards has N(-5) in its first
        // column and Loss(4, 7) in its seventh, and both pass. The 75 to 99 band has a single
        // random loss, in row 30. Since a random loss takes a draw when it is applied, moving one
        // to another row also changes which card rows use up a random number.
        if (c.eTerm == eYardTerm::RandomLoss && (iRow < 28 || iRow > 30))
            return false;
        // The mask takes away the four permitted bits, and whatever remains is a flag that a run
        // chart may not carry. N(3, FUM|A) leaves 0 and passes, as does a cell with no flags; one
        // extra bit leaves a value other than 0 and fails, even beside permitted ones. The limit
        // matters because OutsideRunChart passes on only flag A and drops the second out-value of
        // ApplyChartRow, so a cell that set the second flag would lose its effect without any
        // sign.
        return (c.fFlags & ~(OB | FUM | INJ | A)) == 0;
    });
}
// A cell that breaks the shape stops the build, so the engine does no such check during a game.
// The condition covers the form of the cells and not their yardages: turning N(2) in row 8 into
// Loss(4, 7) fails, while turning it into N(20) compiles, so a mistyped number has to be found by
// reading the row against its neighbours. The bands are listed by name and not taken from kTables,
// so a new band must be added here as well as there.
static_assert(RunShape(kBand1To9) && RunShape(kBand10To29) && RunShape(kBand30To74) && RunShape(kBand75To99));
} // namespace

// Gives the same constant object at each call. It lives as long as the program, so a caller may
// keep the reference, and the const keeps callers from altering the charts. Both the chart call
// and the Charts entry of the run rules go through here, so the key and the cell lookup agree on
// the order of bands and columns. A key built from another chart family should not be used with
// this one, as its band positions could mean other distances.
const ChartFamily& OutsideRunCharts() {
    return kFamily;
}

} // namespace modOutsideRunEngine
