// The 27 medium-pass result charts, row by row.
#include "engine/modMedPassEngine.h"

#include <algorithm>

namespace modMedPassEngine {

namespace {

using namespace resultcharts;
using namespace resultcharts::cell;

// Columns: OffAdvVsStopRun, OffAdvVsNormal, OffAdvVsStopPass, NoAdvVsStopRun,
// NoAdvVsNormal, NoAdvVsStopPass, DefAdvVsStopRun, DefAdvVsNormal, DefAdvVsStopPass.

// 1 to 29 yards to the goal
constexpr ChartBand kBand1To29 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(28), N(24, OB), N(26), N(27, OB), N(21), N(24), N(25), N(19, OB), N(22)}},
    /*  4 */ {{N(26, OB), N(20), N(23), N(24), N(18), N(21, OB), N(23, OB), N(16), N(19)}},
    /*  5 */ {{N(24), N(18), N(21), N(22, OB), N(16), N(19), N(20), N(14), N(17, OB)}},
    /*  6 */ {{N(24, OB), N(18, OB), N(21, OB), N(21), N(15, OB), N(18), N(18), N(12), N(15)}},
    /*  7 */ {{N(21), N(15), N(18), N(18, OB), N(12), N(15), N(15), N(9), N(12, OB)}},
    /*  8 */ {{N(20), N(8), N(14), N(15), N(5), N(10, OB), N(12, OB), N(0), N(6)}},
    /*  9 */ {{N(14), N(4), N(9, OB), N(12), N(0), N(6), N(9), N(0), N(0)}},
    /* 10 */ {{N(8, OB), N(2), N(5), N(9), N(0), N(0), N(3), N(0), N(0)}},
    /* 11 */ {{N(8), N(0), N(4, OB), N(6), N(0), N(0), N(0), N(0), N(0)}},
    /* 12 */ {{N(6), N(0), N(3), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{N(25, FUM), N(27, FUM), N(0), N(0), N(0), Sack(-3, FUM), Sack(-5, FUM), Sack(-8, FUM), N(0)}},
    /* 14 */ {{N(4), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(33, INT), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(8, INT), N(0), N(0), N(18, INT), N(7, INT)}},
    /* 22 */ {{N(0), N(10, INT), N(0), N(0), N(6, INT), N(15, INT), N(0), N(8, INT), N(16, INT)}},
    /* 23 */ {{N(0), N(8, INT), N(5, INT), N(4, INT), N(17, INT), N(13, INT), N(23, INT), N(5, INT), N(20, INT)}},
    /* 24 */ {{N(8, INT), N(11, INT), N(7, INT), N(16, INT), N(19, INT), N(13, INT), N(15, INT), N(7, INT), N(9, INT)}},
    /* 25 */ {{N(15, INT), N(16, INT), N(6, INT), N(5, INT), N(19, INT), N(21, INT), N(14, INT), N(1, INT), N(11, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-9), Sack(-5), Sack(-7), Sack(-10), Sack(-6), Sack(-8), Sack(-11, OB), Sack(-7), Sack(-9)}},
    /* 29 */ {{Sack(-11), Sack(-7), Sack(-9), Sack(-12), Sack(-8), Sack(-10), Sack(-13), Sack(-9), Sack(-11)}},
    /* 30 */ {{Sack(-13), Sack(-9), Sack(-11), Sack(-14, OB), Sack(-10, OB), Sack(-12), Sack(-15), Sack(-11), Sack(-13, OB)}},
    /* 31 */ {{N(12, PEN), N(0, PEN), N(0), N(9, OB), N(0), N(0, PEN), N(6, PEN), N(0, PEN), N(0)}},
    /* 32 */ {{N(11), N(0), N(9, INJ), N(9, INJ), N(0, INJ), N(7, OB), N(7), N(0), N(5, INJ)}},
    /* 33 */ {{Sack(-3, FUM), N(27, FUM), N(25, FUM), N(16, FUM), Sack(-5, FUM), N(14, FUM), N(12, FUM), N(18, FUM), N(15, FUM)}},
    /* 34 */ {{N(13, FUM), N(8, FUM), Sack(-3, FUM), N(19, FUM), Sack(-6, FUM), N(24, FUM), N(2, FUM), Sack(-7, FUM), N(12, FUM)}},
    /* 35 */ {{N(12, PEN), Sack(-4, PEN), N(4, PEN|INJ), N(6, PEN|INJ), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN), N(0, PEN)}},
    /* 36 */ {{N(26, PEN), N(21, PEN), N(23, PEN), N(24, PEN), N(18, PEN), N(21, PEN), N(27, PEN), N(1, FUM|PEN), N(19, PEN|INJ)}},
}};

// 30 to 74 yards to the goal
constexpr ChartBand kBand30To74 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(37, OB), N(31), N(34), N(34, OB), N(28, OB), N(31), N(31), N(25, OB), N(28)}},
    /*  4 */ {{N(34), N(28, OB), N(31), N(32), N(26), N(29, OB), N(29), N(24), N(27, OB)}},
    /*  5 */ {{N(30, OB), N(24, OB), N(27), N(28), N(22), N(25, OB), N(26), N(20, OB), N(23)}},
    /*  6 */ {{N(28), N(22), N(25, OB), N(25), N(19), N(22), N(22), N(16), N(19)}},
    /*  7 */ {{N(26), N(20), N(23), N(23), N(17), N(19, OB), N(20, OB), N(14), N(17)}},
    /*  8 */ {{N(21), N(9), N(15), N(16), N(6), N(11), N(14), N(0), N(7)}},
    /*  9 */ {{N(15, OB), N(5), N(10), N(14), N(0), N(7), N(12), N(0), N(0)}},
    /* 10 */ {{N(9), N(3, OB), N(6, OB), N(8, OB), N(0), N(4), N(6), N(0), N(0)}},
    /* 11 */ {{N(10), N(2), N(6), N(6), N(0), N(3), N(0), N(0), N(0)}},
    /* 12 */ {{N(8), N(0), N(4), N(6, OB), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{N(9, OB), N(0), N(16, FUM), Sack(-9, FUM), Sack(-7, FUM), N(0), N(0), N(0), N(20, FUM)}},
    /* 14 */ {{N(9), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(34, INT), N(0), N(0), N(52, INT), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(42, INT), N(0), N(0), N(18, INT), N(14, INT)}},
    /* 22 */ {{N(0), N(11, INT), N(0), N(0), N(27, INT), N(23, INT), N(0), N(28, INT), N(25, INT)}},
    /* 23 */ {{N(0), N(14, INT), N(0), N(0), N(22, INT), N(27, INT), N(29, INT), N(17, INT), N(18, INT)}},
    /* 24 */ {{N(14, INT), N(26, INT), N(12, INT), N(36, INT), N(19, INT), N(35, INT), N(23, INT), N(5, INT), N(11, INT)}},
    /* 25 */ {{N(27, INT), N(31, INT), N(32, INT), N(16, INT), N(30, INT), N(23, INT), N(40, INT), N(55, INT), N(45, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-8), Sack(-4), Sack(-6), Sack(-9), Sack(-5), Sack(-7), Sack(-10), Sack(-6, OB), Sack(-8)}},
    /* 29 */ {{Sack(-10), Sack(-6), Sack(-8), Sack(-11), Sack(-7, OB), Sack(-9), Sack(-12), Sack(-8), Sack(-10, OB)}},
    /* 30 */ {{Sack(-12), Sack(-8), Sack(-10), Sack(-13), Sack(-9), Sack(-11), Sack(-14, OB), Sack(-10), Sack(-12)}},
    /* 31 */ {{N(13), N(0), N(0, PEN), N(10, PEN), N(0, PEN), N(0), N(7), N(0), N(0, PEN)}},
    /* 32 */ {{N(6, INJ), N(0, INJ), N(0), N(5), N(0), N(0, INJ), N(4, INJ), N(0, INJ), N(0)}},
    /* 33 */ {{Sack(-6, FUM), N(25, FUM), N(20, FUM), N(19, FUM), Sack(-3, FUM), N(17, FUM), N(9, FUM), N(69, FUM), N(31, FUM)}},
    /* 34 */ {{N(13, FUM), N(11, FUM), N(3, FUM), N(30, FUM), Sack(-8, FUM), N(5, FUM), N(18, FUM), N(10, FUM), N(3, FUM)}},
    /* 35 */ {{N(2, PEN), N(2, PEN), N(6, PEN|INJ), N(6, PEN), N(0, PEN), N(9, INT|PEN), N(3, PEN), Sack(-3, PEN), N(0, PEN|INJ)}},
    /* 36 */ {{N(34, PEN), N(28, PEN|INJ), N(100, PEN), N(100, PEN), N(26, PEN|INJ), N(8, FUM|PEN), N(30, PEN), N(24, PEN), N(27, PEN)}},
}};

// 75 to 99 yards to the goal
constexpr ChartBand kBand75To99 = {{
    /*  1 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  2 */ {{N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100), N(100)}},
    /*  3 */ {{N(37), N(31, OB), N(34), N(34), N(28), N(31, OB), N(31), N(25), N(28)}},
    /*  4 */ {{N(34), N(28), N(31, OB), N(32, OB), N(26, OB), N(29), N(30), N(24), N(27)}},
    /*  5 */ {{N(35), N(29), N(32), N(33), N(27), N(30, OB), N(31), N(25), N(28, OB)}},
    /*  6 */ {{N(28, OB), N(22), N(25, OB), N(25), N(19), N(22), N(22, OB), N(16), N(19)}},
    /*  7 */ {{N(26, OB), N(20), N(23), N(23), N(17), N(20, OB), N(20), N(14), N(17)}},
    /*  8 */ {{N(25), N(11), N(18, OB), N(19, OB), N(7, OB), N(13), N(16), N(0), N(8, OB)}},
    /*  9 */ {{N(18), N(8, OB), N(13), N(14), N(4), N(9), N(15), N(0), N(0)}},
    /* 10 */ {{N(16, OB), N(4), N(10), N(12, OB), N(0), N(6), N(6), N(0), N(0)}},
    /* 11 */ {{N(18), N(0), N(9), N(15), N(0), N(5, OB), N(3), N(0), N(0)}},
    /* 12 */ {{N(18, OB), N(0), N(9, OB), N(9), N(0), N(0), N(0), N(0), N(0)}},
    /* 13 */ {{N(19, FUM), N(80, FUM), N(0), N(0), N(0), N(31, FUM), Sack(-17, FUM), N(-7, FUM), N(0)}},
    /* 14 */ {{N(18), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 15 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 16 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 17 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 18 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 19 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)}},
    /* 20 */ {{N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(36, INT), N(0)}},
    /* 21 */ {{N(0), N(0), N(0), N(0), N(50, INT), N(0), N(0), N(54, INT), N(29, INT)}},
    /* 22 */ {{N(0), N(0), N(0), N(0), N(19, INT), N(0), N(0), N(10, INT), N(31, INT)}},
    /* 23 */ {{N(0), N(27, INT), N(25, INT), N(0), N(0, INT), N(21, INT), N(40, INT), N(11, INT), N(41, INT)}},
    /* 24 */ {{N(29, INT), N(12, INT), N(17, INT), N(20, INT), N(33, INT), N(26, INT), N(21, INT), N(21, INT), N(30, INT)}},
    /* 25 */ {{N(10, INT), N(45, INT), N(44, INT), N(35, INT), N(24, INT), N(23, INT), N(28, INT), N(12, INT), N(16, INT)}},
    /* 26 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 27 */ {{Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR), Flags(SCR)}},
    /* 28 */ {{Sack(-6), Sack(-2), Sack(-4), Sack(-7), Sack(-3), Sack(-5), Sack(-8, OB), Sack(-4), Sack(-6)}},
    /* 29 */ {{Sack(-8), Sack(-4, OB), Sack(-6), Sack(-9), Sack(-5, OB), Sack(-7), Sack(-10), Sack(-6), Sack(-8)}},
    /* 30 */ {{Sack(-10), Sack(-6), Sack(-8), Sack(-11), Sack(-7), Sack(-9), Sack(-12), Sack(-8, OB), Sack(-10)}},
    /* 31 */ {{N(15), N(0), N(0, PEN), N(13, PEN), N(0, PEN), N(0), N(11), N(0), N(0, PEN)}},
    /* 32 */ {{N(12, INJ), N(0, INJ), N(6), N(8), N(0), N(4, INJ), N(5, INJ), N(0, INJ), N(3)}},
    /* 33 */ {{N(37, FUM), Sack(-6, FUM), N(3, FUM), N(10, FUM), Sack(-4, FUM), Sack(-8, FUM), N(9, FUM), Sack(-8, FUM), Sack(-3, FUM)}},
    /* 34 */ {{N(68, FUM), Sack(-9, FUM), N(19, FUM), N(30, FUM), Sack(-9, FUM), N(6, FUM), N(7, FUM), Sack(-7, FUM), Sack(-2, FUM)}},
    /* 35 */ {{N(18, PEN), N(0, PEN|INJ), N(9, PEN), N(15, PEN|INJ), N(0, PEN), Sack(0, PEN), N(3, PEN), N(0, PEN), N(0, PEN)}},
    /* 36 */ {{N(47, PEN|INJ), N(21, PEN), N(24, PEN), N(32, PEN), N(26, PEN), Nothing(), N(29, PEN), N(24, PEN|INJ), N(29, FUM|PEN)}}, // NoAdvVsStopPass has no row 36
}};

// The limits rise, and each one is the first distance that no longer belongs to its band. 29 yards
// to the goal is below 30 and falls in "1To29"; 30 is not, but is below 75, so it falls in
// "30To74", as does 74; 75 falls through to "75To99". INT16_MAX, the largest 16-bit value, makes
// the last entry take the rest, so a distance of 75 or more needs no test of its own. Keep the
// entries in rising order: with 75 placed ahead of 30, a distance of 20 would already be below the
// first limit and the short band would be passed by.
constexpr std::array<BandLimit, 3> kBands = {{
    {30, "1To29"},
    {75, "30To74"},
    {INT16_MAX, "75To99"},
}};

// Entry i here holds the cells for entry i of kBands, so the two lists must be changed together.
// The types fix three entries in both, but nothing ties their order: two bands swapped here would
// still compile, and the checks below would not notice, because the shape test treats the bands
// alike and the open cell is looked up in kBand75To99 directly. Row 5 with no advantage against a
// normal defence shows what the order decides: cell [4][4] is N(16) in the first band, N(22) in
// the second and N(27) in the third.
constexpr std::array<ChartBand, 3> kTables = {kBand1To29, kBand30To74, kBand75To99};

// Ties the name text, the band limits and the cells into the one object handed out by
// MedPassCharts. Being constexpr, it is complete before start-up code runs, so an initialiser in
// another source file can already read it, and a change to a cell in a table above reaches it at
// the next build with no loading step. It has internal linkage, so code elsewhere gets at it
// through the accessor.
constexpr ChartFamily kFamily{"MedPassChart", kBands, kTables};

// Runs PassChartShape over the three bands while compiling, so a band that fails it stops the
// build instead of giving odd results in a game. The tables are typed by hand, and a braced list
// that is too short can still compile with its tail filled by default cells, which makes a check
// here worth having. It looks at the cells alone; the limits in kBands are not covered. The check
// after it pins the one cell written as Nothing(): indexes count from 0, so [35][5] is row 36,
// sixth column. Filling that cell means removing that check as well.
static_assert(std::ranges::all_of(kTables, PassChartShape));
// The one open cell: row 36 against Stop Pass with no advantage, 75 or more yards out.
static_assert(kBand75To99[35][5].IsEmpty());

} // namespace

// Hands out a reference to the single constant family, with nothing built or copied on the call.
// The object lives as long as the program, so a caller may keep the reference. Charts are picked
// from it by situation through resultcharts::KeyFor, and the key it gives is what MedPassChart
// takes.
const ChartFamily& MedPassCharts() {
    return kFamily;
}

} // namespace modMedPassEngine
