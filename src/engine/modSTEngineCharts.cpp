// The special-teams charts as constant tables, and the few draws some of their
// cells and the long-kick and return rules make.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/STChartTables.h"
#include "engine/modSTEngine.h"

#include <array>
#include <string_view>

namespace modSTEngine {

namespace {

using modRandom::RandomInteger;

using namespace stcharts;

// Both ends of the distance are the same, which ApplyKick takes as a fixed length and so makes no
// draw. The casts are needed because an int parameter may not narrow inside braces.
constexpr KickCell K(int iDist, std::string_view sCode, std::uint8_t f) {
    return {static_cast<std::int16_t>(iDist), static_cast<std::int16_t>(iDist), sCode, f, false};
}
// Two different ends make ApplyKick draw a length between them each time the row is read:
// KRange(3, 6, ...) gives 3 to 6.
constexpr KickCell KRange(int iLow, int iHigh, std::string_view sCode, std::uint8_t f) {
    return {static_cast<std::int16_t>(iLow), static_cast<std::int16_t>(iHigh), sCode, f, false};
}
// Downed after 50..60 yards nine times in ten, else after 60..77.
constexpr KickCell LongDowned() { return {50, 77, "DN", 0, true}; }

// For the first three verdicts the value is an unused 0; ApplyGoal sets the result from the
// verdict alone.
constexpr GoalCell Good(std::uint8_t f) { return {eVerdict::Good, 0, f}; }
constexpr GoalCell Miss(std::uint8_t f) { return {eVerdict::Miss, 0, f}; }
constexpr GoalCell Block(std::uint8_t f) { return {eVerdict::Block, 0, f}; }
// The value is the farthest yard line from which the kick is still good: GoodTo(7, 0) is good from
// the 7 and missed from the 8.
constexpr GoalCell GoodTo(int iToGoal, std::uint8_t f) { return {eVerdict::GoodTo, static_cast<std::int16_t>(iToGoal), f}; }
// The value is the result itself. The codes in the tables are all below -1, so they stay distinct
// from the -1 of a block.
constexpr GoalCell Fumble(int iCode, std::uint8_t f) { return {eVerdict::Fumble, static_cast<std::int16_t>(iCode), f}; }

// Yards may be negative, for a returner brought down behind the spot where he got the ball.
constexpr ReturnCell R(int iYards, std::uint8_t f) { return {static_cast<std::int16_t>(iYards), f}; }

// Row n stands at index n - 1, so the order of the lines is the data: inserting or moving a line
// shifts the rows after it. The kickoff has no range cells, so a row gives the same kick on every
// reading.
constexpr std::array<KickCell, 36> kKickoffChart = {{
    K(73, "TB", 0), // 1
    K(66, "R1", 0), // 2
    K(75, "TB", 0), // 3
    K(65, "R1", 0), // 4
    K(67, "R1", 0), // 5
    K(40, "P3", 0), // 6
    K(64, "R1", 0), // 7
    K(47, "R2", 0), // 8
    K(63, "R2", 0), // 9
    K(54, "R1", 0), // 10
    K(55, "R1", 0), // 11
    K(50, "P9", 0), // 12
    K(53, "R1", 0), // 13
    K(35, "P4", 0), // 14
    K(47, "R2", 0), // 15
    K(30, "R1", 0), // 16
    K(54, "R1", 0), // 17
    K(75, "TB", 0), // 18
    K(67, "R1", 0), // 19
    K(64, "R1", 0), // 20
    K(62, "R2", 0), // 21
    K(55, "R1", 0), // 22
    K(53, "R1", 0), // 23
    K(47, "R1", 0), // 24
    K(75, "TB", 0), // 25
    K(44, "P7", 0), // 26
    K(43, "P5", 0), // 27
    K(40, "P6", 0), // 28
    K(57, "R2", 0), // 29
    K(38, "P2", 0), // 30
    K(43, "P7", PEN), // 31
    K(64, "R1", INJ), // 32
    K(44, "R2", 0), // 33
    K(62, "R1", 0), // 34
    K(55, "R1", PEN), // 35
    K(47, "P4", PEN), // 36
}};

// REC on rows 3, 18, 22 and 33 is what reports a recovery. The other "P" rows name a coverage
// player as well but leave the recovery flag alone, so the code by itself does not tell.
constexpr std::array<KickCell, 36> kOnsideKickChart = {{
    K(21, "R1", 0), // 1
    K(18, "R2", 0), // 2
    K(20, "P8", REC), // 3
    K(17, "P9", 0), // 4
    K(15, "R1", 0), // 5
    K(16, "P6", 0), // 6
    K(15, "P5", 0), // 7
    K(11, "P2", 0), // 8
    K(13, "P9", 0), // 9
    K(10, "P1", 0), // 10
    K(12, "R2", 0), // 11
    K(9, "P3", 0), // 12
    K(11, "P4", 0), // 13
    K(8, "P5", 0), // 14
    K(9, "R2", 0), // 15
    K(7, "OB", 0), // 16
    K(22, "R1", 0), // 17
    K(11, "P11", REC), // 18
    K(18, "R1", 0), // 19
    K(14, "R2", 0), // 20
    K(12, "P3", 0), // 21
    K(21, "P9", REC), // 22
    K(10, "P7", 0), // 23
    K(8, "OB", 0), // 24
    K(14, "P7", 0), // 25
    K(13, "P5", 0), // 26
    K(12, "P2", 0), // 27
    K(15, "P6", 0), // 28
    K(11, "P4", 0), // 29
    K(10, "P3", 0), // 30
    K(15, "P1", PEN), // 31
    K(16, "P9", INJ), // 32
    K(12, "P8", REC), // 33
    K(11, "OB", 0), // 34
    K(5, "P4", PEN), // 35
    K(13, "P8", PEN), // 36
}};

// Every row names a player who fields the ball, even at 75 yards: there is no touchback or
// out-of-bounds cell here. Row 32 carries a penalty where the kickoff chart has an injury, which
// is why the check below treats this table apart.
constexpr std::array<KickCell, 36> kSafetyKickChart = {{
    K(53, "R2", 0), // 1
    K(75, "R2", 0), // 2
    K(47, "R1", 0), // 3
    K(66, "R2", 0), // 4
    K(45, "P9", 0), // 5
    K(61, "R1", 0), // 6
    K(43, "P9", 0), // 7
    K(55, "R1", 0), // 8
    K(40, "R2", 0), // 9
    K(54, "R1", 0), // 10
    K(36, "P9", 0), // 11
    K(51, "R2", 0), // 12
    K(29, "P8", 0), // 13
    K(48, "R1", 0), // 14
    K(27, "R2", 0), // 15
    K(45, "P9", 0), // 16
    K(73, "R2", 0), // 17
    K(68, "R2", 0), // 18
    K(59, "R1", 0), // 19
    K(57, "R1", 0), // 20
    K(52, "R1", 0), // 21
    K(55, "R1", 0), // 22
    K(46, "R1", 0), // 23
    K(45, "R2", 0), // 24
    K(41, "P9", 0), // 25
    K(40, "R2", 0), // 26
    K(31, "P7", 0), // 27
    K(30, "R1", 0), // 28
    K(34, "P9", 0), // 29
    K(28, "P9", 0), // 30
    K(51, "R2", PEN), // 31
    K(21, "P1", PEN), // 32
    K(24, "P5", 0), // 33
    K(42, "R2", 0), // 34
    K(41, "P9", PEN), // 35
    K(56, "R2", PEN), // 36
}};

// The number changes meaning with the code: row 2 ends on the receiving side's 1, while row 5 is a
// 50-yard punt. The touchbacks of 60 are above 54, so ReadPuntChart moves them to 56 to 59 or 61
// to 64. The yard lines in the table are far below that limit and stay as they are.
constexpr std::array<KickCell, 36> kPuntChart1To50 = {{
    K(39, "R1", 0), // 1
    K(1, "OBY", 0), // 2
    K(29, "P9", 0), // 3
    KRange(3, 6, "OBY", 0), // 4
    K(50, "OB", 0), // 5
    K(60, "TB", 0), // 6
    K(21, "DN", 0), // 7
    KRange(12, 16, "OBY", 0), // 8
    K(20, "OB", 0), // 9
    K(18, "OBY", 0), // 10
    K(16, "OB", 0), // 11
    K(39, "R1", FC), // 12
    K(-18, "", BLK), // 13
    K(29, "R2", FC), // 14
    K(-17, "", BLK), // 15
    K(26, "R2", 0), // 16
    K(2, "DNY", 0), // 17
    K(3, "OBY", 0), // 18
    K(60, "TB", 0), // 19
    K(14, "OBY", 0), // 20
    K(18, "OBY", 0), // 21
    K(60, "TB", 0), // 22
    K(29, "R2", 0), // 23
    K(26, "OB", 0), // 24
    K(24, "DN", 0), // 25
    K(24, "R1", 0), // 26
    K(23, "P3", 0), // 27
    K(21, "DN", 0), // 28
    K(16, "OB", 0), // 29
    K(-11, "", BLK), // 30
    K(24, "R1", PEN), // 31
    K(23, "R2", INJ), // 32
    K(-15, "", FUM), // 33
    K(-19, "", FUM), // 34
    K(21, "OB", PEN), // 35
    K(23, "R2", PEN), // 36
}};

// Row 4 straddles the long-punt limit: a draw of 53 or 54 stands, while 55 or 56 is moved again by
// ReadPuntChart, so the row can end anywhere from 51 to 60. Row 18 stops at 53 and is never moved.
constexpr std::array<KickCell, 36> kPuntChart51To85 = {{
    K(38, "R1", 0), // 1
    K(9, "DNY", 0), // 2
    K(35, "DN", 0), // 3
    KRange(53, 56, "R1", 0), // 4
    K(33, "R1", 0), // 5
    K(44, "R1", 0), // 6
    K(31, "R2", 0), // 7
    K(43, "R1", 0), // 8
    K(28, "R1", 0), // 9
    K(39, "R1", 0), // 10
    K(24, "DN", 0), // 11
    K(38, "R1", 0), // 12
    K(30, "R2", 0), // 13
    K(32, "R1", FC), // 14
    K(-13, "", BLK), // 15
    K(31, "R1", 0), // 16
    KRange(9, 12, "OBY", 0), // 17
    KRange(51, 53, "R1", 0), // 18
    K(46, "R2", FC), // 19
    K(43, "R1", 0), // 20
    K(40, "R1", FC), // 21
    K(38, "R1", 0), // 22
    K(33, "R2", 0), // 23
    K(31, "R1", 0), // 24
    K(27, "R1", 0), // 25
    K(24, "DN", 0), // 26
    K(-8, "", BLK), // 27
    K(25, "R1", 0), // 28
    K(20, "OB", 0), // 29
    K(-15, "", BLK), // 30
    K(33, "R1", PEN), // 31
    K(40, "R1", INJ), // 32
    K(-23, "", FUM), // 33
    K(-13, "", FUM), // 34
    K(26, "R2", PEN), // 35
    K(43, "DN", PEN), // 36
}};

// Row 2 is the one cell with the two-stage draw; after the long-punt change it can reach 81 yards.
// Row 35 joins a block and a penalty, which works because ApplyKick tests the flags one by one.
constexpr std::array<KickCell, 36> kPuntChart86To99 = {{
    K(36, "DN", 0), // 1
    LongDowned(), // 2
    K(29, "R2", 0), // 3
    KRange(50, 60, "R1", 0), // 4
    K(29, "R1", 0), // 5
    K(53, "R1", 0), // 6
    K(27, "OB", 0), // 7
    K(43, "R2", 0), // 8
    K(24, "OB", 0), // 9
    K(43, "R1", 0), // 10
    K(21, "DN", 0), // 11
    K(40, "R2", FC), // 12
    K(-9, "", BLK), // 13
    K(35, "R2", 0), // 14
    K(-12, "", BLK), // 15
    K(31, "R1", 0), // 16
    K(10, "DNY", 0), // 17
    KRange(50, 60, "R1", 0), // 18
    K(52, "R1", 0), // 19
    K(43, "R1", 0), // 20
    K(43, "R2", FC), // 21
    K(36, "R1", 0), // 22
    K(35, "R2", 0), // 23
    K(31, "R1", 0), // 24
    K(24, "R2", 0), // 25
    K(37, "R1", 0), // 26
    K(40, "R1", 0), // 27
    K(23, "R1", 0), // 28
    K(17, "OB", 0), // 29
    K(-9, "", BLK), // 30
    K(30, "R2", PEN), // 31
    K(41, "R1", INJ), // 32
    K(-11, "", FUM), // 33
    K(-16, "", FUM), // 34
    K(-20, "", BLK | PEN), // 35
    K(47, "R1", PEN), // 36
}};

// 26 of the 36 rows are good. No cell depends on the distance, so the reader can pass 0 for it.
constexpr std::array<GoalCell, 36> kExtraPointChart = {{
    Good(0), // 1
    Good(0), // 2
    Good(0), // 3
    Good(0), // 4
    Good(0), // 5
    Miss(0), // 6
    Good(0), // 7
    Good(0), // 8
    Good(0), // 9
    Miss(0), // 10
    Good(0), // 11
    Block(0), // 12
    Good(0), // 13
    Miss(0), // 14
    Good(0), // 15
    Good(0), // 16
    Good(0), // 17
    Good(0), // 18
    Good(0), // 19
    Good(0), // 20
    Miss(0), // 21
    Good(0), // 22
    Good(0), // 23
    Good(0), // 24
    Good(0), // 25
    Good(0), // 26
    Good(0), // 27
    Miss(0), // 28
    Good(0), // 29
    Block(0), // 30
    Good(PEN), // 31
    Block(0), // 32
    Fumble(-7, 0), // 33
    Fumble(-3, 0), // 34
    Good(PEN), // 35
    Good(PEN), // 36
}};

// Limits run from 2 to 7. From the 5, rows 4, 6, 13, 15 and 23 are good while rows 24 to 26 miss;
// from the 8 or 9 all eight limited rows miss.
constexpr std::array<GoalCell, 36> kFieldGoalChart1To9 = {{
    Good(0), // 1
    Good(0), // 2
    Good(0), // 3
    GoodTo(7, 0), // 4
    Good(0), // 5
    GoodTo(5, 0), // 6
    Good(0), // 7
    Miss(0), // 8
    Good(0), // 9
    Miss(0), // 10
    Good(0), // 11
    Block(0), // 12
    GoodTo(7, 0), // 13
    Miss(0), // 14
    GoodTo(5, 0), // 15
    Block(0), // 16
    Good(0), // 17
    Good(0), // 18
    Good(0), // 19
    Good(0), // 20
    Good(0), // 21
    Good(0), // 22
    GoodTo(7, 0), // 23
    GoodTo(4, 0), // 24
    GoodTo(3, 0), // 25
    GoodTo(2, 0), // 26
    Miss(0), // 27
    Block(0), // 28
    Miss(0), // 29
    Block(0), // 30
    Good(PEN), // 31
    Miss(INJ), // 32
    Fumble(-5, 0), // 33
    Fumble(-9, 0), // 34
    Good(PEN), // 35
    Miss(PEN), // 36
}};

// From the 10 the eight limited rows all count, making 18 good rows; from the 17 to the 19 only
// the 10 plain good ones are left.
constexpr std::array<GoalCell, 36> kFieldGoalChart10To19 = {{
    Good(0), // 1
    GoodTo(15, 0), // 2
    Good(0), // 3
    GoodTo(10, 0), // 4
    Good(0), // 5
    Miss(0), // 6
    Good(0), // 7
    Miss(0), // 8
    GoodTo(16, 0), // 9
    Miss(0), // 10
    GoodTo(12, 0), // 11
    Block(0), // 12
    GoodTo(10, 0), // 13
    Miss(0), // 14
    Miss(0), // 15
    Block(0), // 16
    Good(0), // 17
    Good(0), // 18
    Good(0), // 19
    Good(0), // 20
    GoodTo(16, 0), // 21
    GoodTo(12, 0), // 22
    GoodTo(10, 0), // 23
    Miss(0), // 24
    Miss(0), // 25
    Miss(0), // 26
    Miss(0), // 27
    Miss(0), // 28
    Block(0), // 29
    Block(0), // 30
    Good(PEN), // 31
    Miss(INJ), // 32
    Fumble(-6, 0), // 33
    Fumble(-8, 0), // 34
    Good(PEN), // 35
    Miss(PEN), // 36
}};

// Good rows fall from 13 at the 20 to 4 from the 26 outward. The three penalty rows are all misses
// here, unlike on the shorter charts.
constexpr std::array<GoalCell, 36> kFieldGoalChart20To29 = {{
    Good(0), // 1
    GoodTo(25, 0), // 2
    Good(0), // 3
    Miss(0), // 4
    GoodTo(24, 0), // 5
    Miss(0), // 6
    GoodTo(23, 0), // 7
    Miss(0), // 8
    GoodTo(22, 0), // 9
    Miss(0), // 10
    GoodTo(20, 0), // 11
    Block(0), // 12
    Miss(0), // 13
    Miss(0), // 14
    Miss(0), // 15
    Block(0), // 16
    Good(0), // 17
    Good(0), // 18
    GoodTo(25, 0), // 19
    GoodTo(23, 0), // 20
    GoodTo(22, 0), // 21
    GoodTo(20, 0), // 22
    Miss(0), // 23
    Miss(0), // 24
    Miss(0), // 25
    Miss(0), // 26
    Miss(0), // 27
    Block(0), // 28
    Miss(0), // 29
    Block(0), // 30
    Miss(PEN), // 31
    Miss(INJ), // 32
    Fumble(-22, 0), // 33
    Fumble(-5, 0), // 34
    Miss(PEN), // 35
    Miss(PEN), // 36
}};

// From the 30 eight rows are good, from the 36 outward only rows 1 and 17. Rows 35 and 36 are
// blocks that also carry a penalty.
constexpr std::array<GoalCell, 36> kFieldGoalChart30To39 = {{
    Good(0), // 1
    Miss(0), // 2
    GoodTo(35, 0), // 3
    Miss(0), // 4
    GoodTo(32, 0), // 5
    Miss(0), // 6
    GoodTo(30, 0), // 7
    Miss(0), // 8
    Miss(0), // 9
    Miss(0), // 10
    Miss(0), // 11
    Block(0), // 12
    Miss(0), // 13
    Miss(0), // 14
    Miss(0), // 15
    Block(0), // 16
    Good(0), // 17
    GoodTo(35, 0), // 18
    GoodTo(33, 0), // 19
    GoodTo(30, 0), // 20
    Miss(0), // 21
    Miss(0), // 22
    Miss(0), // 23
    Miss(0), // 24
    Miss(0), // 25
    Miss(0), // 26
    Miss(0), // 27
    Miss(0), // 28
    Block(0), // 29
    Block(0), // 30
    Miss(PEN), // 31
    Miss(INJ), // 32
    Fumble(-13, 0), // 33
    Fumble(-14, 0), // 34
    Block(PEN), // 35
    Block(PEN), // 36
}};

// No row is good from everywhere: four are good from the 40, rows 1 and 17 up to the 45, and none
// from the 46 outward. Row 35 sets both the injury and the penalty.
constexpr std::array<GoalCell, 36> kFieldGoalChart40To99 = {{
    GoodTo(45, 0), // 1
    Miss(0), // 2
    GoodTo(40, 0), // 3
    Miss(0), // 4
    Miss(0), // 5
    Miss(0), // 6
    Miss(0), // 7
    Miss(0), // 8
    Miss(0), // 9
    Miss(0), // 10
    Miss(0), // 11
    Block(0), // 12
    Miss(0), // 13
    Miss(0), // 14
    Miss(0), // 15
    Block(0), // 16
    GoodTo(45, 0), // 17
    GoodTo(40, 0), // 18
    Miss(0), // 19
    Miss(0), // 20
    Miss(0), // 21
    Miss(0), // 22
    Miss(0), // 23
    Miss(0), // 24
    Miss(0), // 25
    Miss(0), // 26
    Miss(0), // 27
    Block(0), // 28
    Miss(0), // 29
    Block(0), // 30
    Miss(PEN), // 31
    Miss(INJ), // 32
    Fumble(-4, 0), // 33
    Fumble(-6, 0), // 34
    Block(INJ | PEN), // 35
    Block(PEN), // 36
}};

// Rows 1, 2, 3, 13 and 15 are above 70 yards and may be shortened by KickReturnChart; the 67 of
// row 4 stands as read. The fumbles on rows 33 and 34 use FUM, which sets the count to 1.
constexpr std::array<ReturnCell, 36> kKickReturnChart = {{
    R(100, 0), // 1
    R(88, 0), // 2
    R(81, 0), // 3
    R(67, 0), // 4
    R(60, 0), // 5
    R(47, 0), // 6
    R(41, 0), // 7
    R(33, 0), // 8
    R(30, 0), // 9
    R(23, 0), // 10
    R(21, 0), // 11
    R(19, 0), // 12
    R(100, 0), // 13
    R(18, 0), // 14
    R(74, 0), // 15
    R(53, 0), // 16
    R(37, 0), // 17
    R(27, 0), // 18
    R(25, 0), // 19
    R(20, 0), // 20
    R(17, 0), // 21
    R(16, 0), // 22
    R(15, 0), // 23
    R(4, 0), // 24
    R(13, 0), // 25
    R(12, 0), // 26
    R(11, 0), // 27
    R(10, 0), // 28
    R(7, 0), // 29
    R(1, 0), // 30
    R(25, PEN), // 31
    R(17, INJ), // 32
    R(16, FUM), // 33
    R(18, FUM), // 34
    R(37, PEN), // 35
    R(11, PEN), // 36
}};

// Rows 28 to 30 lose yards and reach the caller as negative numbers. The fumbles use FUM1, which
// adds to the count instead of setting it; row 32 has an injury as well.
constexpr std::array<ReturnCell, 36> kPuntReturnChart = {{
    R(100, 0), // 1
    R(85, 0), // 2
    R(7, 0), // 3
    R(54, 0), // 4
    R(46, 0), // 5
    R(35, 0), // 6
    R(30, 0), // 7
    R(22, 0), // 8
    R(18, 0), // 9
    R(9, 0), // 10
    R(8, 0), // 11
    R(6, 0), // 12
    R(5, 0), // 13
    R(100, 0), // 14
    R(63, 0), // 15
    R(40, 0), // 16
    R(26, 0), // 17
    R(14, 0), // 18
    R(11, 0), // 19
    R(7, 0), // 20
    R(4, 0), // 21
    R(3, 0), // 22
    R(2, 0), // 23
    R(1, 0), // 24
    R(0, 0), // 25
    R(0, 0), // 26
    R(0, 0), // 27
    R(-1, 0), // 28
    R(-2, 0), // 29
    R(-4, 0), // 30
    R(7, PEN), // 31
    R(3, INJ | FUM1), // 32
    R(13, FUM1), // 33
    R(15, FUM1), // 34
    R(22, PEN), // 35
    R(4, PEN), // 36
}};

// Rows 33 and 34 add to the fumble count like those of the punt return. A return of 100 yards is
// not shortened here as it may be on a kickoff.
constexpr std::array<ReturnCell, 36> kSafetyKickReturnChart = {{
    R(100, 0), // 1
    R(75, 0), // 2
    R(66, 0), // 3
    R(58, 0), // 4
    R(45, 0), // 5
    R(40, 0), // 6
    R(34, 0), // 7
    R(32, 0), // 8
    R(28, 0), // 9
    R(25, 0), // 10
    R(22, 0), // 11
    R(21, 0), // 12
    R(20, 0), // 13
    R(100, 0), // 14
    R(61, 0), // 15
    R(38, 0), // 16
    R(33, 0), // 17
    R(30, 0), // 18
    R(26, 0), // 19
    R(23, 0), // 20
    R(18, 0), // 21
    R(17, 0), // 22
    R(16, 0), // 23
    R(15, 0), // 24
    R(13, 0), // 25
    R(12, 0), // 26
    R(10, 0), // 27
    R(7, 0), // 28
    R(5, 0), // 29
    R(2, 0), // 30
    R(29, PEN), // 31
    R(21, INJ), // 32
    R(26, FUM1), // 33
    R(21, FUM1), // 34
    R(39, PEN), // 35
    R(9, PEN), // 36
}};

// This is the table before any new roll: FumbleReturnChart may replace rows 9 to 13, 19 to 22 and
// 24 to 36 before reading it. The flags on rows 31, 32, 35 and 36 therefore take effect only when
// the row is kept.
constexpr std::array<ReturnCell, 36> kFumbleReturnChart = {{
    R(100, 0), // 1
    R(82, 0), // 2
    R(70, 0), // 3
    R(48, 0), // 4
    R(37, 0), // 5
    R(25, 0), // 6
    R(11, 0), // 7
    R(3, 0), // 8
    R(0, 0), // 9
    R(0, 0), // 10
    R(0, 0), // 11
    R(0, 0), // 12
    R(0, 0), // 13
    R(7, 0), // 14
    R(59, 0), // 15
    R(17, 0), // 16
    R(5, 0), // 17
    R(1, 0), // 18
    R(0, 0), // 19
    R(0, 0), // 20
    R(0, 0), // 21
    R(0, 0), // 22
    R(100, 0), // 23
    R(0, 0), // 24
    R(0, 0), // 25
    R(0, 0), // 26
    R(0, 0), // 27
    R(0, 0), // 28
    R(0, 0), // 29
    R(0, 0), // 30
    R(0, PEN), // 31
    R(1, INJ), // 32
    R(2, 0), // 33
    R(6, 0), // 34
    R(0, PEN), // 35
    R(0, PEN), // 36
}};

// Rows 27 to 30 lose yards and, unlike fumble returns, are not raised to 0. No row fumbles the
// ball again.
constexpr std::array<ReturnCell, 36> kInterceptionReturnChart = {{
    R(100, 0), // 1
    R(93, 0), // 2
    R(78, 0), // 3
    R(64, 0), // 4
    R(71, 0), // 5
    R(46, 0), // 6
    R(58, 0), // 7
    R(31, 0), // 8
    R(41, 0), // 9
    R(19, 0), // 10
    R(27, 0), // 11
    R(16, 0), // 12
    R(13, 0), // 13
    R(8, 0), // 14
    R(85, 0), // 15
    R(52, 0), // 16
    R(36, 0), // 17
    R(23, 0), // 18
    R(10, 0), // 19
    R(6, 0), // 20
    R(4, 0), // 21
    R(2, 0), // 22
    R(1, 0), // 23
    R(100, 0), // 24
    R(0, 0), // 25
    R(0, 0), // 26
    R(-1, 0), // 27
    R(-2, 0), // 28
    R(-3, 0), // 29
    R(-7, 0), // 30
    R(27, PEN), // 31
    R(17, INJ), // 32
    R(16, 0), // 33
    R(15, 0), // 34
    R(36, PEN), // 35
    R(10, PEN), // 36
}};


// The penalty flag stands on rows 31, 35 and 36 of every chart and nowhere
// else, and on row 32 of the free kick after a safety.
template <class Cell>
constexpr bool PenaltyRowsOnly(const std::array<Cell, 36>& a, bool bRow32 = false) {
    // The index counts from 0, so 30, 31, 34 and 35 are rows 31, 32, 35 and 36.
    for (std::size_t i = 0; i < 36; ++i) {
        const bool bExpected = i == 30 || (i == 31 && bRow32) || i == 34 || i == 35;
        // Comparing for inequality catches both a missing flag and one on a wrong row. The other
        // flags are not looked at.
        if (((a[i].fFlags & PEN) != 0) != bExpected)
            return false;
    }
    return true;
}
// The tables are constexpr, so a misplaced penalty flag stops the build instead of showing up in a
// game. A new table needs its own entry in these checks.
static_assert(PenaltyRowsOnly(kExtraPointChart) && PenaltyRowsOnly(kFieldGoalChart1To9) &&
              PenaltyRowsOnly(kFieldGoalChart10To19) && PenaltyRowsOnly(kFieldGoalChart20To29) &&
              PenaltyRowsOnly(kFieldGoalChart30To39) && PenaltyRowsOnly(kFieldGoalChart40To99));
// Only the safety kick passes true; for the other kicks a penalty on row 32 fails the build.
static_assert(PenaltyRowsOnly(kKickoffChart) && PenaltyRowsOnly(kOnsideKickChart) && PenaltyRowsOnly(kSafetyKickChart, true) &&
              PenaltyRowsOnly(kPuntChart1To50) && PenaltyRowsOnly(kPuntChart51To85) &&
              PenaltyRowsOnly(kPuntChart86To99));
static_assert(PenaltyRowsOnly(kKickReturnChart) && PenaltyRowsOnly(kPuntReturnChart) &&
              PenaltyRowsOnly(kSafetyKickReturnChart) && PenaltyRowsOnly(kFumbleReturnChart) &&
              PenaltyRowsOnly(kInterceptionReturnChart));

// Must be tested before At: row 0 would turn into the largest std::size_t and read far outside the
// table.
constexpr bool InRange(std::int32_t lRow) { return lRow >= 1 && lRow <= 36; }
constexpr std::size_t At(std::int32_t lRow) { return static_cast<std::size_t>(lRow - 1); }

// Reads one kick cell and writes what it names. Flags are only raised, never cleared, so a value
// left from an earlier play would survive; the caller has to start from 0. pRecovery is null for
// the charts that have no recovery.
void ApplyKick(const std::array<KickCell, 36>& a, std::int32_t lRow, std::int16_t& iDistance, std::string& sCode,
               std::int16_t& iPenalty, std::int16_t* pRecovery) {
    // Leaves before any draw or write, so the caller keeps the values it passed in.
    if (!InRange(lRow))
        return;
    const KickCell& c = a[At(lRow)];
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The long punt must be tested first: its cell also has two different ends, 50 and 77, and the
    // range branch would spread it evenly between them instead of favouring 50 to 60.
    if (c.bLongDowned)
        iDistance = static_cast<std::int16_t>(RandomInteger(1, 100) <= 90 ? RandomInteger(50, 60) : RandomInteger(60, 77));
    else if (c.iDistTo != c.iDist)
        iDistance = static_cast<std::int16_t>(RandomInteger(c.iDist, c.iDistTo));
    else
        iDistance = c.iDist;
    // Blocked and muffed punts have an empty code; the caller's string is then left as it was. The
    // view is copied into a string of the caller's own.
    if (!c.sCode.empty())
        sCode = std::string(c.sCode);
    if (c.fFlags & PEN)
        iPenalty = 1;
    // A recovery is reported only where the caller gave a place for it, which of these charts is
    // the onside kick.
    if ((c.fFlags & REC) && pRecovery)
        *pRecovery = 1;
    if (c.fFlags & INJ)
        g.iInjury = 1;
    if (c.fFlags & FC)
        g.iFC = 1;
    if (c.fFlags & FUM)
        g.iFumble = 1;
    // Only punt cells carry this flag. The choice looks at the side without the ball, so it has to
    // happen while the punting side still has it.
    if (c.fFlags & BLK)
        ChooseKickBlocker();
}

// A row no card gives: the try and the short field goals count it good.
void ApplyGoal(const std::array<GoalCell, 36>& a, std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty,
               std::int16_t iOffChart) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // Unlike kicks and returns, a row off the chart still writes a verdict, so iFGResult does not
    // keep the result of an earlier kick.
    if (!InRange(lRow)) {
        g.iFGResult = iOffChart;
        return;
    }
    const GoalCell& c = a[At(lRow)];
    switch (c.eWhat) {
    case eVerdict::Good: g.iFGResult = 1; break;
    case eVerdict::Miss: g.iFGResult = 0; break;
    // The limit itself still counts: with GoodTo(45, 0) a kick from the 45 gives 1 and one from
    // the 46 gives 0.
    case eVerdict::GoodTo: g.iFGResult = iToGoal <= c.iValue ? 1 : 0; break;
    // Only the result is set here; no blocker is chosen, as ApplyKick does for a punt.
    case eVerdict::Block: g.iFGResult = -1; break;
    case eVerdict::Fumble:
        // The negative code goes out as the result, so row 33 of the extra point leaves -7
        // together with the fumble flag.
        g.iFGResult = c.iValue;
        g.iFumble = 1;
        break;
    }
    // Tested apart from the verdict, so an injury or a penalty can go with a good kick, a miss or
    // a block.
    if (c.fFlags & INJ)
        g.iInjury = 1;
    if (c.fFlags & PEN)
        iPenalty = 1;
}

// Reads one return cell. The yards are replaced outright, while the flags are only raised; a row
// off the chart changes nothing.
void ApplyReturn(const std::array<ReturnCell, 36>& a, std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    if (!InRange(lRow))
        return;
    const ReturnCell& c = a[At(lRow)];
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    iYards = c.iYards;
    if (c.fFlags & PEN)
        iPenalty = 1;
    if (c.fFlags & INJ)
        g.iInjury = 1;
    if (c.fFlags & FUM)
        g.iFumble = 1;
    // Adds to the count, so a fumble already noted on the play is kept: 1 becomes 2, where FUM
    // would leave it at 1.
    if (c.fFlags & FUM1)
        ++g.iFumble;
}

} // namespace

void KickoffChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    ApplyKick(kKickoffChart, lRow, iDistance, sCode, iPenalty, nullptr);
}
void OnsideKickChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty,
                     std::int16_t& iRecovery) {
    // The one kick chart that hands over a recovery flag; without the pointer the REC cells would
    // have no effect.
    ApplyKick(kOnsideKickChart, lRow, iDistance, sCode, iPenalty, &iRecovery);
}
void SafetyKickChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    ApplyKick(kSafetyKickChart, lRow, iDistance, sCode, iPenalty, nullptr);
}
// The three punt readers do not check the distance themselves and leave out the change to long
// punts; ReadPuntChart does both.
void PuntChart1To50(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    ApplyKick(kPuntChart1To50, lRow, iDistance, sCode, iPenalty, nullptr);
}
void PuntChart51To85(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    ApplyKick(kPuntChart51To85, lRow, iDistance, sCode, iPenalty, nullptr);
}
void PuntChart86To99(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty) {
    ApplyKick(kPuntChart86To99, lRow, iDistance, sCode, iPenalty, nullptr);
}

// The 0 stands in for a distance no cell of this table compares; the final 1 makes a row off the
// chart good.
void ExtraPointChart(std::int32_t lRow, std::int16_t& iPenalty) { ApplyGoal(kExtraPointChart, lRow, 0, iPenalty, 1); }
// iToGoal is needed beyond the choice of chart, because the limited cells compare it. That it lies
// in this chart's band is up to the caller.
void FieldGoalChart1To9(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    ApplyGoal(kFieldGoalChart1To9, lRow, iToGoal, iPenalty, 1);
}
void FieldGoalChart10To19(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    ApplyGoal(kFieldGoalChart10To19, lRow, iToGoal, iPenalty, 1);
}
// From this chart outward a row off the chart counts as missed, hence 0 instead of 1 as the last
// argument.
void FieldGoalChart20To29(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    ApplyGoal(kFieldGoalChart20To29, lRow, iToGoal, iPenalty, 0);
}
void FieldGoalChart30To39(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    ApplyGoal(kFieldGoalChart30To39, lRow, iToGoal, iPenalty, 0);
}
void FieldGoalChart40To99(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty) {
    ApplyGoal(kFieldGoalChart40To99, lRow, iToGoal, iPenalty, 0);
}

void KickReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    ApplyReturn(kKickReturnChart, lRow, iYards, iPenalty);
    // The longest returns are often caught from behind.
    if (iYards > 70) {
        // One draw decides: 1 to 70 lets the return stand, 71 to 80 cuts it to 40 to 70 yards, and
        // 81 to 100 to 30 to 60. An 88-yard return is thus kept seven times in ten.
        const std::int32_t r = RandomInteger(1, 100);
        // The higher limit has to come first; tested second, it would never be reached, since a
        // draw above 80 is also above 70.
        if (r > 80)
            iYards = static_cast<std::int16_t>(RandomInteger(30, 60));
        else if (r > 70)
            iYards = static_cast<std::int16_t>(RandomInteger(40, 70));
    }
}

// Returns the table's yards as they are, losses included; nothing here compares them with the
// distance to the goal line.
void PuntReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    ApplyReturn(kPuntReturnChart, lRow, iYards, iPenalty);
}

void SafetyKickReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    ApplyReturn(kSafetyKickReturnChart, lRow, iYards, iPenalty);
}

// Settles the row first, then reads the table, then fits the yards to the field. lRow is a
// reference so that the caller sees the row really used.
void FumbleReturnChart(std::int32_t& lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    // The rows left out, 1 to 8, 14 to 18 and 23, all gain yards and are read as rolled.
    const bool bReRolled = (lRow >= 9 && lRow <= 13) || (lRow >= 19 && lRow <= 22) || (lRow >= 24 && lRow <= 36);
    if (bReRolled) {
        // Eight times in ten the row is kept. One time in ten it becomes 5 to 8, for 37, 25, 11 or
        // 3 yards, and one time in ten 15 to 19, for 59, 17, 5, 1 or 0. A new row is not rolled
        // again, even if it is 19.
        const std::int32_t r = RandomInteger(1, 100);
        if (r > 90)
            lRow = RandomInteger(5, 8);
        else if (r > 80)
            lRow = RandomInteger(15, 19);
    }
    ApplyReturn(kFumbleReturnChart, lRow, iYards, iPenalty);
    const std::int16_t d = modGlobals::g_oGameInfo->GetTotalDistance();
    // Drawn on every call, before the length is looked at, so the number of draws does not depend
    // on whether the return is long enough to be cut.
    const bool bCut = RandomInteger(1, 100) > 90;
    // With 40 yards to go, a return of 100 is cut to 30 one time in ten; otherwise it stays at
    // 100, past the goal line.
    if (iYards > d && bCut)
        iYards = static_cast<std::int16_t>(d - 10);
    // The table has no negative yards, but the cut can make them: 6 yards from the goal line, an
    // 11-yard return cut to -4 becomes 0.
    if (iYards < 0)
        iYards = 0;
}

void InterceptionReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty) {
    ApplyReturn(kInterceptionReturnChart, lRow, iYards, iPenalty);
}

namespace stcharts {

// Gives other code a read-only view of a table, which is otherwise private to this source. The
// reference stays valid for the whole run. The cells are as printed: the draws of ApplyKick and
// the long-punt change are not in them.
const std::array<KickCell, 36>& KickChart(eKickChart e) {
    switch (e) {
    case eKickChart::Kickoff: return kKickoffChart;
    case eKickChart::Onside: return kOnsideKickChart;
    case eKickChart::SafetyKick: return kSafetyKickChart;
    case eKickChart::Punt1To50: return kPuntChart1To50;
    case eKickChart::Punt51To85: return kPuntChart51To85;
    // The last value leaves the switch for the return below, so every path returns a table and a
    // value outside the enumeration gets this one too.
    case eKickChart::Punt86To99: break;
    }
    return kPuntChart86To99;
}

// The caller has to apply the distance limits itself, as ApplyGoal does; the choice of table alone
// does not settle a GoodTo cell.
const std::array<GoalCell, 36>& GoalChart(eGoalChart e) {
    switch (e) {
    case eGoalChart::ExtraPoint: return kExtraPointChart;
    case eGoalChart::FG1To9: return kFieldGoalChart1To9;
    case eGoalChart::FG10To19: return kFieldGoalChart10To19;
    case eGoalChart::FG20To29: return kFieldGoalChart20To29;
    case eGoalChart::FG30To39: return kFieldGoalChart30To39;
    case eGoalChart::FG40To99: break;
    }
    return kFieldGoalChart40To99;
}

// The yards are those before the cuts of KickReturnChart and the new rolls of FumbleReturnChart,
// so a count over these cells does not give the odds seen in play for those two.
const std::array<ReturnCell, 36>& ReturnChart(eReturnChart e) {
    switch (e) {
    case eReturnChart::Kickoff: return kKickReturnChart;
    case eReturnChart::Punt: return kPuntReturnChart;
    case eReturnChart::SafetyKick: return kSafetyKickReturnChart;
    case eReturnChart::Fumble: return kFumbleReturnChart;
    case eReturnChart::Interception: break;
    }
    return kInterceptionReturnChart;
}

} // namespace stcharts

} // namespace modSTEngine
