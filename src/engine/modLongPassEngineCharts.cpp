// The 27 long-pass result charts, row by row.
#include "engine/modLongPassEngine.h"

#include <algorithm>

namespace modLongPassEngine {

namespace {

using namespace resultcharts;
using namespace resultcharts::cell;

// Columns: OffAdvVsStopRun, OffAdvVsNormal, OffAdvVsStopPass, NoAdvVsStopRun,
// NoAdvVsNormal, NoAdvVsStopPass, DefAdvVsStopRun, DefAdvVsNormal, DefAdvVsStopPass.

// 1 to 49 yards to the goal
constexpr ChartBand kBand1To49 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(100), N(100), N(100), N(100), N(40), N(100), N(100), N(38, OB), N(42)}},
    /*  4 */ {{N(45), N(37, OB), N(41, OB), N(40), N(32), N(36), N(48), N(0), N(45, OB)}},
    /*  5 */ {{N(48, OB), N(18), N(33), N(47), N(0), N(24), N(45), N(0), N(0)}},
    /*  6 */ {{N(16), N(0), N(8), N(12), N(0), N(0), N(0), N(0), N(0)}},
    /*  7 */ {{N(9), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /*  8 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /*  9 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 10 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 11 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 12 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{N(48, FUM), N(23, FUM), N(0), N(0), N(0), N(14, FUM), Sack(-13, FUM), N(37, FUM), N(0)}},
    /* 14 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(39, INT), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(18, INT), N(0), N(0), N(37, INT), N(34, INT)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(2, INT), N(0), N(0), N(29, INT), N(30, INT)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(26, INT), N(32, INT), N(0), N(42, INT), N(14, INT)}},
    /* 22 */ {{N(0), N(48, INT), N(41, INT), N(50, INT), N(37, INT), N(33, INT), N(47, INT), N(25, INT), N(36, INT)}},
    /* 23 */ {{N(1, INT), N(28, INT), N(33, INT), N(14, INT), N(37, INT), N(40, INT), N(33, INT), N(35, INT), N(29, INT)}},
    /* 24 */ {{N(33, INT), N(11, INT), N(17, INT), N(26, INT), N(35, INT), N(28, INT), N(38, INT), N(1, INT), N(29, INT)}},
    /* 25 */ {{N(15, INT), N(36, INT), N(30, INT), N(5, INT), N(12, INT), N(31, INT), N(34, INT), N(21, INT), N(27, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-13), Sack(-9, OB), Sack(-11), Sack(-14), Sack(-10), Sack(-12), Sack(-15, OB), Sack(-11), Sack(-13)}},
    /* 29 */ {{Sack(-15), Sack(-11), Sack(-13), Sack(-16), Sack(-12), Sack(-14), Sack(-17), Sack(-13), Sack(-15)}},
    /* 30 */ {{Sack(-17), Sack(-13), Sack(-15), Sack(-18), Sack(-14), Sack(-16), Sack(-19), Sack(-15), Sack(-17, OB)}},
    /* 31 */ {{N(0, PEN), N(0, PEN), N(0), N(0), N(0), N(0, PEN), N(0, PEN), N(0, PEN), N(0)}},
    /* 32 */ {{N(0), N(0), N(0, INJ), N(0, INJ), N(0, INJ), N(0), N(0), N(0), N(0, INJ)}},
    /* 33 */ {{N(20, FUM), N(24, FUM), N(25, FUM), N(31, FUM), Sack(-7, FUM), N(29, FUM), N(34, FUM), Sack(-8, FUM), N(33, FUM)}},
    /* 34 */ {{N(33, FUM), Sack(-7, FUM), N(26, FUM), N(39, FUM), N(36, FUM), Sack(-6, FUM), N(-5, FUM), N(27, FUM), N(34, FUM)}},
    /* 35 */ {{N(0, PEN), N(7, FUM|PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, INT|PEN), N(0, PEN)}},
    /* 36 */ {{N(100, PEN), N(39, PEN), N(40, PEN), N(41, PEN), N(39, PEN), N(1, FUM|PEN), N(26, PEN), N(24, PEN), N(100, PEN)}},
}};

// 50 to 74 yards to the goal
constexpr ChartBand kBand50To74 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(100), N(68, OB), N(100), N(100), N(52), N(56), N(59), N(45), N(52, OB)}},
    /*  4 */ {{N(75), N(59), N(67, OB), N(58), N(46), N(52, OB), N(60, OB), N(0), N(51)}},
    /*  5 */ {{N(58, OB), N(28, OB), N(43), N(56, OB), N(0), N(37), N(57), N(0), N(0)}},
    /*  6 */ {{N(25), N(0), N(18), N(24), N(0), N(0), N(0), N(0), N(0)}},
    /*  7 */ {{N(18, OB), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /*  8 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /*  9 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 10 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 11 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 12 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{N(0), N(0), Sack(-5, FUM), N(43, FUM), N(6, FUM), N(0), N(15, FUM), N(0), Sack(-8, FUM)}},
    /* 14 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(41, INT), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(24, INT), N(0)}},
    /* 20 */ {{N(0), N(40, INT), N(0), N(0), N(35, INT), N(0), N(0), N(33, INT), N(31, INT)}},
    /* 21 */ {{N(0), N(60, INT), N(0), N(0), N(62, INT), N(38, INT), N(44, INT), N(39, INT), N(43, INT)}},
    /* 22 */ {{N(0), N(53, INT), N(0), N(0), N(40, INT), N(22, INT), N(21, INT), N(36, INT), N(45, INT)}},
    /* 23 */ {{N(46, INT), N(64, INT), N(47, INT), N(27, INT), N(50, INT), N(32, INT), N(39, INT), N(46, INT), N(38, INT)}},
    /* 24 */ {{N(44, INT), N(53, INT), N(43, INT), N(46, INT), N(39, INT), N(45, INT), N(41, INT), N(25, INT), N(33, INT)}},
    /* 25 */ {{N(37, INT), N(42, INT), N(52, INT), N(46, INT), N(20, INT), N(49, INT), N(10, INT), N(55, INT), N(42, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-11), Sack(-7), Sack(-9), Sack(-12), Sack(-8), Sack(-10), Sack(-13), Sack(-9), Sack(-11)}},
    /* 29 */ {{Sack(-13), Sack(-9), Sack(-11), Sack(-14), Sack(-10), Sack(-12), Sack(-15), Sack(-11, OB), Sack(-13)}},
    /* 30 */ {{Sack(-15), Sack(-11), Sack(-13), Sack(-16), Sack(-12), Sack(-14), Sack(-17, OB), Sack(-13), Sack(-15)}},
    /* 31 */ {{N(0), N(0), N(0, PEN), N(0, PEN), N(0, PEN), N(0), N(0), N(0), N(0, PEN)}},
    /* 32 */ {{N(0, INJ), N(0, INJ), N(0), N(0), N(0), N(0, INJ), N(0, INJ), N(0, INJ), N(0)}},
    /* 33 */ {{Sack(-4, FUM), N(77, FUM), N(74, FUM), Sack(-8, FUM), N(39, FUM), N(51, FUM), N(36, FUM), N(44, FUM), Sack(-7, FUM)}},
    /* 34 */ {{Sack(-6, FUM), N(68, FUM), N(66, FUM), N(40, FUM), N(47, FUM), Sack(-7, FUM), N(48, FUM), Sack(-9, FUM), N(53, FUM)}},
    /* 35 */ {{N(1, INT|PEN), Sack(-6, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN)}},
    /* 36 */ {{N(75, PEN), N(59, PEN), N(66, PEN), N(100, PEN), N(30, PEN), N(58, PEN), N(60, PEN), N(0, PEN), N(64, PEN)}},
}};

// 75 to 99 yards to the goal
constexpr ChartBand kBand75To99 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(100), N(91, OB), N(95), N(90), N(53, OB), N(70), N(55, OB), N(41), N(48)}},
    /*  4 */ {{N(77, OB), N(59), N(68), N(63), N(49), N(56, OB), N(58), N(21), N(53)}},
    /*  5 */ {{N(62), N(36, OB), N(49, OB), N(68, OB), N(0), N(34), N(57), N(0), N(0)}},
    /*  6 */ {{N(29, OB), N(5), N(20, OB), N(27), N(0), N(0), N(0), N(0), N(0)}},
    /*  7 */ {{N(21), N(0), N(0), N(11), N(0), N(0), N(0), N(0), N(0)}},
    /*  8 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /*  9 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 10 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 11 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 12 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{Sack(-7, FUM), N(92, FUM), N(0), N(0), N(0), N(74, FUM), Sack(-7, FUM), N(54, FUM), N(0)}},
    /* 14 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(57, INT), N(0), N(0), N(50, INT), N(39, INT)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(42, INT), N(0), N(0), N(46, INT), N(40, INT)}},
    /* 21 */ {{N(0), N(36, INT), N(0), N(0), N(48, INT), N(0), N(29, INT), N(58, INT), N(34, INT)}},
    /* 22 */ {{N(0), N(41, INT), N(0), N(0), N(33, INT), N(38, INT), N(40, INT), N(26, INT), N(44, INT)}},
    /* 23 */ {{N(23, INT), N(28, INT), N(35, INT), N(42, INT), N(51, INT), N(31, INT), N(47, INT), N(38, INT), N(46, INT)}},
    /* 24 */ {{N(42, INT), N(3, INT), N(37, INT), N(47, INT), N(30, INT), N(25, INT), N(48, INT), N(31, INT), N(32, INT)}},
    /* 25 */ {{N(12, INT), N(34, INT), N(40, INT), N(38, INT), N(24, INT), N(35, INT), N(43, INT), N(14, INT), N(26, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-8), Sack(-4), Sack(-6), Sack(-9), Sack(-5), Sack(-7), Sack(-10), Sack(-6), Sack(-8, OB)}},
    /* 29 */ {{Sack(-10), Sack(-6, OB), Sack(-8), Sack(-11), Sack(-7), Sack(-9), Sack(-12), Sack(-8), Sack(-10)}},
    /* 30 */ {{Sack(-12), Sack(-8), Sack(-10), Sack(-13, OB), Sack(-9), Sack(-11), Sack(-14), Sack(-10), Sack(-12)}},
    /* 31 */ {{N(0), N(0), N(0, PEN), N(0, PEN), N(0, PEN), N(0), N(0), N(0), N(0, PEN)}},
    /* 32 */ {{N(0, INJ), N(0, INJ), N(0), N(0), N(0), N(0, INJ), N(0, INJ), N(0, INJ), N(0)}},
    /* 33 */ {{Sack(-7, FUM), N(83, FUM), N(65, FUM), N(34, FUM), N(85, FUM), Sack(-5, FUM), N(56, FUM), N(80, FUM), Sack(-4, FUM)}},
    /* 34 */ {{N(48, FUM), N(33, FUM), N(29, FUM), N(38, FUM), Sack(-8, FUM), N(27, FUM), N(47, FUM), N(77, FUM), N(32, FUM)}},
    /* 35 */ {{N(0, PEN|INJ), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN)}},
    /* 36 */ {{N(91, PEN), N(51, PEN), N(89, PEN), N(65, PEN), N(0, PEN), N(60, PEN), N(58, PEN), N(17, PEN), N(38, PEN)}},
}};

// Each limit is the first distance its band no longer covers, as the labels show: 49 yards to the
// goal belongs to "1To49", 50 to "50To74", 74 still to "50To74" and 75 to "75To99". The limits
// have to rise from entry to entry, because a band has no lower bound of its own and starts where
// the one before it ends. INT16_MAX makes the last band the catch-all, so no int16 distance below
// that value is left without a band. Changing a limit moves plays onto other charts, so the label
// and the heading over the matching table must change with it.
constexpr std::array<BandLimit, 3> kBands = {{
    {50, "1To49"},
    {75, "50To74"},
    {INT16_MAX, "75To99"},
}};

// Same order as kBands: entry 0 goes with "1To49", entry 1 with "50To74", entry 2 with "75To99".
// Only the position links the two arrays, so swapping two entries here would still compile and
// give plays the charts of another distance. Each table holds nine charts side by side, three
// advantages by three defensive calls, which makes 27 over the three bands. At 60 yards with no
// advantage against a normal defence, the table is entry 1 and the column is 3 + 2 = 5, so row 4
// reads N(46); the same row and column give N(32) in entry 0 and N(49) in entry 2.
constexpr std::array<ChartBand, 3> kTables = {kBand1To49, kBand50To74, kBand75To99};

// Joins the name, the limits and the tables into the one object that the chart lookup receives, so
// limits and tables are always handed over as a pair. A new band needs an entry at the same
// position in both arrays and both sizes raised from 3 to 4. Too many entries for the size fail to
// compile, but too few do not: the rest of a std::array is then filled with empty values, which
// would leave a band with a limit of 0 or a table without results. Being constexpr, the family is
// complete before any code runs, so no start-up order has to be kept.
constexpr ChartFamily kFamily{"LongPassChart", kBands, kTables};

// Runs PassChartShape over the three tables while compiling, so an edit to a cell that breaks the
// shape expected of a pass chart stops the build instead of surfacing in a game. all_of needs
// every band to pass, and one bad table is enough to fail it; the message does not say which band
// it was, so check the table edited last. The assertion looks at kTables alone. The limits and
// labels in kBands, and the pairing of the two arrays by position, are not covered by it and have
// to be checked by eye when either array changes.
static_assert(std::ranges::all_of(kTables, PassChartShape));

} // namespace

// The way to the long-pass tables from outside this file, since everything above sits in an
// unnamed namespace. LongPassChart calls it for each chart row it applies, and the long-pass rules
// store the function itself in their Charts field. That lets those rules be a compile-time
// constant in another source file without the tables being visible there, so the signature has to
// stay one that the field accepts.
const ChartFamily& LongPassCharts() {
    // Hands out a reference to a constant with static storage: it stays valid for the whole run,
    // each call yields the same object, and nothing is built or copied, so calling it once per row
    // costs next to nothing. Callers must not try to alter it, as the charts are shared by all
    // games and both teams.
    return kFamily;
}

} // namespace modLongPassEngine
