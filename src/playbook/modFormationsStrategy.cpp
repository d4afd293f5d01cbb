/*
 * Deals out the computer's play-calling percentages for a team by choosing a row from constant
 * tables and drawing random numbers inside that row's ranges. On offence, depth-chart ratings are
 * read once into a value that the five play-type generators share; each writes its runner or
 * target shares, then a formation mix whose last share is the remainder to 100. On defence, the
 * front and a linebacker-to-nickel-back margin choose the formation shares, and two chart scores
 * choose blitz and coverage. Results go straight into the team through its setters, and old
 * formation shares must be zeroed before new ones are written. Compile-time checks guard the table
 * properties that the drawing code relies on.
 */
#include "playbook/modFormations.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace modFormations {

namespace {

// --- Shapes of the strategy tables ---

// A whole-number range drawn with one RandomInteger; a range of one value is
// that value, without a draw.
struct Range {
    // Both ends count as possible shares, in whole percent. The checks below reason from iLow and
    // iHigh as the extreme draws, so iLow must not exceed iHigh.
    std::int16_t iLow, iHigh;
};
// The marker is recognised by a negative iLow, since 0 is a legitimate share. A real range in a
// pass row therefore has to start at 0 or higher, or it would be skipped.
constexpr Range kUnnamed{-1, -1}; // a share a comparison does not name

// Equal ends serve fixed shares such as the {0, 0} zone blitz and the {85, 85} Option subtotal.
// Widening one of these adds a RandomInteger call ahead of the later ones, so it also shifts which
// numbers those later draws receive.
std::int16_t Pick(Range r) {
    return r.iLow == r.iHigh ? r.iLow : static_cast<std::int16_t>(modRandom::RandomInteger(r.iLow, r.iHigh));
}

// The ratings the rules compare (OffStrategyRatings).
enum Symbol { kQB, kRB, kFB, kFL, kWR3, kWR4, kTE1, kTE2, kWB1, kWB2 };

// Lets a table row name a rating as data instead of code. The receiving overalls have no symbol of
// their own: GenerateShortPassStrategy puts them into the ordinary fields of a copy, and the same
// kFB, kTE1 and kTE2 then read them.
double Value(const OffStrategyRatings& r, Symbol s) {
    switch (s) {
    case kQB: return r.dQB;
    case kRB: return r.dRB;
    case kFB: return r.dFB;
    case kFL: return r.dFL;
    case kWR3: return r.dWR3;
    case kWR4: return r.dWR4;
    case kTE1: return r.dTE1;
    case kTE2: return r.dTE2;
    case kWB1: return r.dWB1;
    case kWB2: return r.dWB2;
    }
    // Reached only by a value outside the enumerators, as the switch covers them all; a new symbol
    // without a case would silently rate 0.
    return 0;
}

// The run rule of philosophies 1 to 5: d = a - b picks a tier (first when d is
// above its threshold, second when above its own, else third) that gives p1, p2
// and the subtotal T; then the total R.
struct Difference {
    // The order matters, because the tiers compare a minus b with its sign: swapping the two
    // symbols would turn a lead of 12 into -12 and pick the third tier.
    Symbol a, b;
};
// Thresholds are strict. With thresholds 10 and 0, a difference of 10 lands in the second tier and
// a difference of 0 in the third.
struct RunTier {
    std::int16_t iAbove; // the third tier's is not read
    Range p1, p2;
    std::int16_t iT;
};
// The five shares come out as p1, p2, T - p1 - p2, R - T and 100 - R, which add up to 100 whatever
// is drawn. For West Coast inside runs with d = 12, draws of 40, 25 and R = 95 with T = 80 give
// Single Back 40, Pro Set 25, Weak 15, Quads 15 and Shotgun 5.
struct RunRow {
    std::int16_t iPhilosophy;
    Difference d;
    RunTier first, second, third;
    Range rWhenWR4AboveTE1, rOtherwise; // R; the same but for Vertical Passing
    std::array<const char*, 5> asForms;  // F1 to F5
};

// The Option rule (philosophy 6 and any value outside 1 to 5): with
// a = WB1 - FB and b = WB1 - FL the first row that holds.
enum class BSign { Positive, Negative, Any };
// Unlike RunRow, the subtotal t is drawn too. Where bTestA is false, iAAbove is ignored. Row order
// carries meaning: the row for a > 0 can be reached only because the rows for a > 10 come first
// and take the larger leads.
struct OptionRow {
    bool bTestA;
    std::int16_t iAAbove;
    BSign eB;
    Range p1, p2, t, r;
};

// The pass rule: one or two comparisons a + offset (>= or >) b, each naming
// the ranges of some of p1 to p4 for when it holds and when it fails.
enum class Op { AtLeast, Above };
// The offset is added to the left side before comparing. With TE1 at 80 and WR4 at 70, an offset
// of -10 gives 70 >= 70, which holds; with TE2 at 60 and FB at 70, an offset of 10 under Above
// gives 70 > 70, which fails.
struct Test {
    Symbol a;
    std::int16_t iOffset;
    Op op;
    Symbol b;
};
// A comparison decides some of the four shares and leaves the others to its partner, marking those
// kUnnamed. Both arms must name the same shares.
struct Comparison {
    bool bUsed;
    Test test;
    std::array<Range, 4> aHolds, aFails;
};
// The empty arrays here hold {0, 0}, not kUnnamed, so by the iLow test all four shares would look
// named. Readers must check bUsed first; otherwise this placeholder would overwrite the shares
// drawn by the first comparison with 0.
constexpr Comparison kNoComparison{false, {kQB, 0, Op::AtLeast, kQB}, {}, {}};
// There is no subtotal as in the run rows: four shares are drawn directly and the fifth is what
// they leave of 100. The names in asForms pair with the shares by position.
struct PassRow {
    std::int16_t iPhilosophy;
    Comparison first, second;
    std::array<const char*, 5> asForms;
};

// --- Offensive strategy tables ---

// Philosophy, d, the three tiers {threshold, p1, p2, T}, R when WR4 > TE1 and
// R otherwise, F1 to F5.
constexpr RunRow kInsideRuns[] = {
    {1, {kWR3, kFB}, {10, {35, 45}, {20, 30}, 80}, {0, {30, 40}, {25, 30}, 85}, {0, {20, 30}, {30, 40}, 85}, {90, 100}, {90, 100}, {"Single Back", "Pro Set", "Weak", "Quads", "Shotgun"}}, // 1 West Coast
    {2, {kWR3, kFB}, {10, {35, 45}, {25, 30}, 80}, {0, {35, 45}, {20, 25}, 80}, {0, {30, 40}, {15, 20}, 75}, {90, 100}, {85, 95}, {"Single Back", "Shotgun", "Pro Set", "Quads", "Trips"}}, // 2 Vertical Passing
    {3, {kFB, kFL}, {10, {30, 40}, {15, 20}, 80}, {0, {35, 45}, {20, 25}, 85}, {0, {35, 45}, {25, 30}, 85}, {90, 100}, {90, 100}, {"I Form", "Double TE", "I Form Big", "Strong", "Pro Set"}}, // 3 Smash Mouth
    {4, {kTE1, kWR4}, {20, {20, 30}, {30, 40}, 80}, {5, {20, 30}, {25, 30}, 80}, {0, {15, 25}, {25, 35}, 80}, {85, 100}, {85, 100}, {"Single Back", "Shotgun", "Trips", "Quads", "Pro Set"}}, // 4 Run N Gun
    {5, {kWR3, kFB}, {10, {25, 30}, {20, 30}, 80}, {0, {30, 40}, {25, 30}, 85}, {0, {35, 45}, {25, 35}, 85}, {90, 100}, {90, 100}, {"I Form", "Pro Set", "Single Back", "Shotgun", "Double TE"}}, // 5 Balanced
    // 6 Option and other values: the Option table, formations Wishbone, Flexbone, I Form Big, Wing T, I Form
};
// Philosophy 6 must stay out of the run tables, because RunMix turns to the Option rows only when
// it finds no matching row here.
constexpr RunRow kOutsideRuns[] = {
    {1, {kWR3, kFB}, {10, {30, 40}, {25, 30}, 80}, {0, {30, 35}, {25, 35}, 85}, {0, {20, 30}, {30, 40}, 85}, {90, 100}, {90, 100}, {"Single Back", "Pro Set", "Weak", "Quads", "Shotgun"}}, // 1 West Coast
    {2, {kWR3, kFB}, {10, {40, 50}, {25, 30}, 80}, {0, {35, 45}, {20, 25}, 85}, {0, {30, 45}, {15, 20}, 85}, {90, 100}, {85, 95}, {"Single Back", "Shotgun", "Pro Set", "Quads", "Trips"}}, // 2 Vertical Passing
    {3, {kFB, kFL}, {10, {35, 45}, {15, 20}, 80}, {0, {30, 40}, {20, 25}, 85}, {0, {30, 35}, {25, 35}, 85}, {90, 100}, {90, 100}, {"I Form", "Double TE", "I Form Big", "Strong", "Pro Set"}}, // 3 Smash Mouth
    {4, {kTE1, kWR4}, {20, {20, 30}, {25, 40}, 80}, {5, {20, 30}, {25, 35}, 80}, {0, {15, 25}, {30, 40}, 80}, {85, 100}, {85, 100}, {"Single Back", "Shotgun", "Trips", "Quads", "Pro Set"}}, // 4 Run N Gun
    {5, {kWR3, kFB}, {10, {25, 30}, {20, 30}, 80}, {0, {30, 40}, {25, 30}, 85}, {0, {35, 45}, {25, 35}, 85}, {90, 100}, {90, 100}, {"I Form", "Pro Set", "Single Back", "Shotgun", "Double TE"}}, // 5 Balanced
    // 6 Option and other values: the Option table, formations Wishbone, Flexbone, I Form Big, Wing T, I Form
};

// Condition on a and b, p1, p2, T, R; the same for inside and outside runs.
constexpr OptionRow kOptionRuns[] = {
    {true, 10, BSign::Positive, {25, 35}, {20, 30}, {75, 80}, {90, 100}}, // a > 10 and b > 0
    {true, 10, BSign::Negative, {30, 35}, {25, 35}, {75, 80}, {90, 95}}, // a > 10 and b < 0
    {true, 0, BSign::Positive, {30, 35}, {25, 30}, {75, 85}, {90, 95}}, // a > 0 and b > 0
    {true, 0, BSign::Negative, {25, 35}, {25, 30}, {75, 85}, {90, 100}}, // a > 0 and b < 0
    {false, 0, BSign::Positive, {20, 30}, {25, 35}, {80, 85}, {90, 100}}, // b > 0
    {false, 0, BSign::Any, {25, 35}, {25, 30}, {85, 85}, {90, 100}}, // otherwise
};
// Position links a name to its share, so Wishbone gets p1 and I Form gets the final remainder. The
// text must equal a display name exactly, since GetOffFormationId answers 0 for anything else.
constexpr std::array<const char*, 5> kOptionForms{"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"};

// Philosophy, first comparison, second comparison (each: test, p1 to p4 when it
// holds, p1 to p4 when it fails), F1 to F5. The last row serves the Option and
// every value outside 1 to 5.
constexpr PassRow kShortPasses[] = {
    {1, {true, {kTE1, -10, Op::AtLeast, kWR4}, {{kUnnamed, kUnnamed, {8, 15}, {5, 8}}}, {{kUnnamed, kUnnamed, {5, 8}, {8, 15}}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{{25, 30}, {30, 40}, kUnnamed, kUnnamed}}, {{{30, 40}, {25, 30}, kUnnamed, kUnnamed}}}, {"Single Back", "Pro Set", "Shotgun", "Quads", "Weak"}}, // 1 West Coast
    {2, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{35, 45}, kUnnamed, {15, 20}, kUnnamed}}, {{{30, 40}, kUnnamed, {20, 25}, kUnnamed}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{kUnnamed, {10, 20}, kUnnamed, {10, 15}}}, {{kUnnamed, {15, 25}, kUnnamed, {5, 10}}}}, {"Single Back", "Shotgun", "Quads", "Pro Set", "Trips"}}, // 2 Vertical Passing
    {3, {true, {kTE2, 10, Op::Above, kFB}, {{{30, 35}, {20, 30}, kUnnamed, kUnnamed}}, {{{35, 45}, {15, 20}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kFL}, {{kUnnamed, kUnnamed, {15, 25}, {5, 10}}}, {{kUnnamed, kUnnamed, {20, 30}, {1, 5}}}}, {"I Form", "Double TE", "Strong", "I Form Big", "Pro Set"}}, // 3 Smash Mouth
    {4, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{20, 30}, {15, 20}, {10, 15}, {25, 35}}}, {{{15, 20}, {25, 35}, {10, 20}, {20, 25}}}}, kNoComparison, {"Shotgun", "Quads", "Trips", "Single Back", "Pro Set"}}, // 4 Run N Gun
    {5, {true, {kFB, -10, Op::AtLeast, kWR3}, {{{20, 25}, {25, 35}, {15, 20}, {10, 20}}}, {{{10, 15}, {15, 25}, {25, 30}, {20, 30}}}}, kNoComparison, {"I Form", "Pro Set", "Single Back", "Shotgun", "Double TE"}}, // 5 Balanced
    {6, {true, {kFL, 0, Op::Above, kFB}, {{{20, 25}, {25, 35}, kUnnamed, kUnnamed}}, {{{20, 30}, {25, 30}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kWB2}, {{kUnnamed, kUnnamed, {10, 15}, {20, 25}}}, {{kUnnamed, kUnnamed, {20, 25}, {10, 15}}}}, {"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"}}, // 6 Option and other values
};
// The last row is also the fallback of PassMix, so a new philosophy's row belongs above it, here
// and in the short and long tables.
constexpr PassRow kMediumPasses[] = {
    {1, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{kUnnamed, kUnnamed, {10, 20}, {5, 10}}}, {{kUnnamed, kUnnamed, {5, 10}, {10, 20}}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{{25, 30}, {30, 40}, kUnnamed, kUnnamed}}, {{{30, 40}, {25, 30}, kUnnamed, kUnnamed}}}, {"Single Back", "Pro Set", "Shotgun", "Quads", "Weak"}}, // 1 West Coast
    {2, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{30, 40}, kUnnamed, {25, 30}, kUnnamed}}, {{{25, 30}, kUnnamed, {30, 40}, kUnnamed}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{kUnnamed, {10, 20}, kUnnamed, {5, 10}}}, {{kUnnamed, {15, 25}, kUnnamed, {1, 5}}}}, {"Single Back", "Shotgun", "Quads", "Pro Set", "Trips"}}, // 2 Vertical Passing
    {3, {true, {kTE2, 10, Op::Above, kFB}, {{{25, 30}, {25, 35}, kUnnamed, kUnnamed}}, {{{30, 40}, {20, 25}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kFL}, {{kUnnamed, kUnnamed, {15, 25}, {5, 10}}}, {{kUnnamed, kUnnamed, {20, 30}, {1, 5}}}}, {"I Form", "Double TE", "Strong", "I Form Big", "Pro Set"}}, // 3 Smash Mouth
    {4, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{30, 40}, {20, 25}, {5, 10}, {15, 25}}}, {{{20, 25}, {30, 40}, {15, 25}, {5, 10}}}}, kNoComparison, {"Shotgun", "Quads", "Trips", "Single Back", "Pro Set"}}, // 4 Run N Gun
    {5, {true, {kFB, -10, Op::AtLeast, kWR3}, {{{20, 25}, {25, 35}, {10, 15}, {15, 25}}}, {{{10, 15}, {15, 25}, {20, 25}, {25, 35}}}}, kNoComparison, {"I Form", "Pro Set", "Single Back", "Shotgun", "Double TE"}}, // 5 Balanced
    {6, {true, {kFL, 0, Op::Above, kFB}, {{{20, 25}, {30, 40}, kUnnamed, kUnnamed}}, {{{30, 35}, {25, 30}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kWB2}, {{kUnnamed, kUnnamed, {10, 15}, {15, 20}}}, {{kUnnamed, kUnnamed, {15, 20}, {10, 15}}}}, {"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"}}, // 6 Option and other values
};
constexpr PassRow kLongPasses[] = {
    {1, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{kUnnamed, kUnnamed, {25, 30}, {30, 40}}}, {{kUnnamed, kUnnamed, {30, 40}, {25, 30}}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{{10, 20}, {5, 10}, kUnnamed, kUnnamed}}, {{{5, 10}, {10, 20}, kUnnamed, kUnnamed}}}, {"Single Back", "Pro Set", "Shotgun", "Quads", "Weak"}}, // 1 West Coast
    {2, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{25, 35}, kUnnamed, {20, 25}, kUnnamed}}, {{{20, 25}, kUnnamed, {25, 35}, kUnnamed}}}, {true, {kFB, -5, Op::AtLeast, kWR3}, {{kUnnamed, {15, 25}, kUnnamed, {15, 20}}}, {{kUnnamed, {20, 30}, kUnnamed, {5, 10}}}}, {"Single Back", "Shotgun", "Quads", "Pro Set", "Trips"}}, // 2 Vertical Passing
    {3, {true, {kTE2, 10, Op::Above, kFB}, {{{20, 25}, {25, 35}, kUnnamed, kUnnamed}}, {{{25, 35}, {20, 25}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kFL}, {{kUnnamed, kUnnamed, {20, 30}, {5, 10}}}, {{kUnnamed, kUnnamed, {25, 35}, {1, 5}}}}, {"I Form", "Double TE", "Strong", "I Form Big", "Pro Set"}}, // 3 Smash Mouth
    {4, {true, {kTE1, -15, Op::AtLeast, kWR4}, {{{35, 45}, {20, 25}, {5, 10}, {10, 20}}}, {{{25, 30}, {30, 40}, {10, 20}, {5, 10}}}}, kNoComparison, {"Shotgun", "Quads", "Trips", "Single Back", "Pro Set"}}, // 4 Run N Gun
    {5, {true, {kFB, -10, Op::AtLeast, kWR3}, {{{15, 20}, {30, 35}, {10, 15}, {20, 30}}}, {{{10, 15}, {20, 25}, {15, 20}, {30, 40}}}}, kNoComparison, {"I Form", "Pro Set", "Single Back", "Shotgun", "Double TE"}}, // 5 Balanced
    {6, {true, {kFL, 0, Op::Above, kFB}, {{{15, 20}, {30, 40}, kUnnamed, kUnnamed}}, {{{25, 30}, {25, 30}, kUnnamed, kUnnamed}}}, {true, {kTE2, 5, Op::AtLeast, kWB2}, {{kUnnamed, kUnnamed, {10, 15}, {20, 25}}}, {{kUnnamed, kUnnamed, {15, 20}, {15, 20}}}}, {"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"}}, // 6 Option and other values
};

// --- Defensive strategy tables ---

enum class Margin { ElevenOrMore, OneToTen, ZeroOrLess };
// Three-man front ("3-4", "3-3-5"), margin band, then the base share A and the
// Nickel share N of the focuses run, normal and pass.
struct FormationShareRow {
    // True for base formations 2 and 4, the same test that DefFormationMargin uses to choose its
    // linebacker entry.
    bool bThreeManFront;
    Margin eMargin;
    // The ranges come in pairs of base share and Nickel share; Dime has no range because it takes
    // the remainder.
    Range aRun, nRun, aNormal, nNormal, aPass, nPass;
};
// The two front kinds and three margin bands make six combinations, one row for each.
// SetDefFormationShares starts from the first row and replaces it on a match, so a missing
// combination would quietly use the first row's numbers.
constexpr FormationShareRow kFormationShares[] = {
    {true, Margin::ElevenOrMore, {65, 75}, {20, 25}, {60, 70}, {25, 30}, {40, 45}, {30, 35}}, // "3-4", "3-3-5", 11 or more
    {true, Margin::OneToTen, {60, 70}, {25, 30}, {55, 65}, {30, 35}, {35, 45}, {35, 40}}, // "3-4", "3-3-5", 1 to 10
    {true, Margin::ZeroOrLess, {55, 65}, {25, 30}, {50, 60}, {30, 35}, {30, 40}, {35, 40}}, // "3-4", "3-3-5", 0 or less
    {false, Margin::ElevenOrMore, {60, 75}, {15, 20}, {55, 65}, {25, 30}, {35, 45}, {30, 40}}, // all other fronts, 11 or more
    {false, Margin::OneToTen, {55, 70}, {20, 25}, {55, 60}, {30, 35}, {30, 40}, {35, 40}}, // all other fronts, 1 to 10
    {false, Margin::ZeroOrLess, {50, 65}, {25, 30}, {50, 60}, {30, 35}, {25, 35}, {35, 40}}, // all other fronts, 0 or less
};

// The lowest blitz score of the band, the strategy column (1 normal, 2 pass,
// 3 run), whether Blitz2 and BlitzMore are drawn as running totals, then the
// ranges of Blitz1, Blitz2 (or the total), BlitzMore (or the total) and ZoneBlitz.
constexpr std::int16_t kAnyLower = std::numeric_limits<std::int16_t>::min();
// With running totals, blitz2 and blitzMore are cumulative ceilings rather than shares. Draws of
// 25, 38 and 43 for a normal column in the top band become Blitz1 25, Blitz2 13 and BlitzMore 5,
// 43 in all.
struct BlitzRow {
    std::int16_t iBandLow;
    std::int16_t iColumn;
    bool bRunningTotals;
    Range blitz1, blitz2, blitzMore, zoneBlitz;
};
// The three rows of a band must carry the same iBandLow, and columns 1, 2 and 3 must each appear
// once per band, because SetBlitzShares follows a pointer for each column without testing it.
constexpr BlitzRow kBlitzShares[] = {
    {63, 1, true, {20, 30}, {35, 40}, {40, 45}, {5, 10}}, // 63 or more, 1 normal
    {63, 2, true, {30, 40}, {40, 45}, {50, 55}, {10, 15}}, // 63 or more, 2 pass
    {63, 3, true, {10, 15}, {20, 25}, {25, 30}, {1, 5}}, // 63 or more, 3 run
    {57, 1, true, {15, 25}, {25, 30}, {30, 35}, {5, 10}}, // 57 to 62, 1 normal
    {57, 2, true, {25, 35}, {35, 40}, {45, 50}, {10, 15}}, // 57 to 62, 2 pass
    {57, 3, true, {5, 10}, {15, 20}, {20, 25}, {1, 5}}, // 57 to 62, 3 run
    {52, 1, true, {10, 20}, {20, 25}, {25, 30}, {1, 5}}, // 52 to 56, 1 normal
    {52, 2, true, {20, 30}, {30, 35}, {40, 45}, {5, 10}}, // 52 to 56, 2 pass
    {52, 3, true, {3, 8}, {10, 15}, {20, 25}, {0, 0}}, // 52 to 56, 3 run
    {48, 1, true, {10, 15}, {15, 20}, {20, 25}, {0, 0}}, // 48 to 51, 1 normal
    {48, 2, true, {15, 25}, {25, 30}, {35, 40}, {1, 5}}, // 48 to 51, 2 pass
    {48, 3, false, {1, 5}, {1, 5}, {1, 5}, {0, 0}}, // 48 to 51, 3 run
    {kAnyLower, 1, false, {5, 15}, {5, 10}, {1, 5}, {0, 0}}, // 47 or less, 1 normal
    {kAnyLower, 2, false, {5, 15}, {5, 10}, {5, 10}, {1, 5}}, // 47 or less, 2 pass
    {kAnyLower, 3, false, {1, 5}, {1, 5}, {1, 5}, {0, 0}}, // 47 or less, 3 run
};

// The coverage score, then Man of columns 1 (normal), 2 (pass) and 3 (run).
struct ManRow {
    // SetCoverageShares looks for an exact match after limiting the score to -2 to 2, so these
    // five values must all be present; a gap would leave the team's old coverage standing.
    std::int16_t iCoverScore;
    std::array<Range, 3> aMan;
};
constexpr ManRow kManShares[] = {
    {2, {{{60, 75}, {55, 70}, {65, 80}}}},
    {1, {{{55, 65}, {50, 60}, {60, 70}}}},
    {0, {{{45, 55}, {45, 55}, {45, 60}}}},
    {-1, {{{35, 45}, {40, 50}, {30, 40}}}},
    {-2, {{{25, 40}, {30, 45}, {20, 35}}}},
};

// --- Checks of the tables: every share they can give is 0 or more ---

constexpr bool RunRowsSound(const RunRow* aRows, std::size_t n) {
    // Checks the worst draw of each remainder: the highest p1 and p2 against T, and T against the
    // lowest R. The limits are met exactly in places. The first outside tier of Vertical Passing
    // can draw 50 + 30 against T = 80, leaving the third share 0, and T = 85 against R = 85 leaves
    // the fourth 0.
    for (std::size_t i = 0; i < n; ++i) {
        const RunRow& row = aRows[i];
        for (const RunTier& t : {row.first, row.second, row.third})
            if (t.p1.iHigh + t.p2.iHigh > t.iT || t.iT > row.rOtherwise.iLow || t.iT > row.rWhenWR4AboveTE1.iLow)
                return false;
        // A total above 100 would make the fifth share, 100 - R, negative.
        if (row.rOtherwise.iHigh > 100 || row.rWhenWR4AboveTE1.iHigh > 100)
            return false;
    }
    return true;
}
static_assert(RunRowsSound(kInsideRuns, std::size(kInsideRuns)) && RunRowsSound(kOutsideRuns, std::size(kOutsideRuns)));

constexpr bool OptionRowsSound() {
    // Here T is a range, so its low end must cover the highest p1 + p2 and its high end must stay
    // within the lowest R.
    for (const OptionRow& row : kOptionRuns)
        if (row.p1.iHigh + row.p2.iHigh > row.t.iLow || row.t.iHigh > row.r.iLow || row.r.iHigh > 100)
            return false;
    // RunMix uses the last row when no earlier one holds, so that row has to accept both signs of
    // b and a b of 0.
    return kOptionRuns[std::size(kOptionRuns) - 1].eB == BSign::Any;
}
static_assert(OptionRowsSound());

// Each of p1 to p4 named by exactly one comparison, in both of its arms.
constexpr bool PassRowsSound(const PassRow* aRows, std::size_t n) {
    // Tests which shares are named, not what they add up to. A share named by neither comparison
    // would stay 0 and swell the fifth; one named by both would have its first draw overwritten by
    // the second.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            int iNamed = 0;
            for (const Comparison& c : {aRows[i].first, aRows[i].second}) {
                if (!c.bUsed)
                    continue;
                const bool bHolds = c.aHolds[k].iLow >= 0, bFails = c.aFails[k].iLow >= 0;
                // A share named in one arm only would depend on the ratings for being drawn at
                // all.
                if (bHolds != bFails)
                    return false;
                iNamed += bHolds ? 1 : 0;
            }
            if (iNamed != 1)
                return false;
        }
    }
    return true;
}
static_assert(PassRowsSound(kShortPasses, std::size(kShortPasses)) &&
              PassRowsSound(kMediumPasses, std::size(kMediumPasses)) &&
              PassRowsSound(kLongPasses, std::size(kLongPasses)));

constexpr bool FormationSharesSound() {
    // Dime is 100 less the other two, so their highest draws must fit within 100. The first row
    // reaches that limit: 75 + 25 for the run leaves Dime 0.
    for (const FormationShareRow& row : kFormationShares)
        if (row.aRun.iHigh + row.nRun.iHigh > 100 || row.aNormal.iHigh + row.nNormal.iHigh > 100 ||
            row.aPass.iHigh + row.nPass.iHigh > 100)
            return false;
    return std::size(kFormationShares) == 6;
}
static_assert(FormationSharesSound());

constexpr bool BlitzSharesSound() {
    // A cumulative range must start no lower than the previous one ends, or subtracting the
    // earlier draw could give a negative share. Rows without running totals subtract nothing and
    // need no such test.
    for (const BlitzRow& row : kBlitzShares)
        if (row.bRunningTotals &&
            (row.blitz2.iLow < row.blitz1.iHigh || row.blitzMore.iLow < row.blitz2.iHigh))
            return false;
    return std::size(kBlitzShares) == 15;
}
static_assert(BlitzSharesSound());

// --- Offensive generation ---

using MixSetter = void (clsTeam::*)(std::int16_t, std::int16_t);
using MixGetter = double (clsTeam::*)(std::int16_t) const;

// The top-up in StoreMix addresses its formation by this number, while the five shares find theirs
// by name.
constexpr std::int16_t kProSet = 6;

// Stores the five shares on their formations; a mix of the fifteen that falls
// short of 100 gets the rest on "Pro Set".
void StoreMix(clsTeam& team, MixSetter set, MixGetter get, const std::array<const char*, 5>& asForms,
              const std::array<std::int16_t, 5>& aiShares) {
    // This replaces the shares of the five named formations and leaves the other ten as they were,
    // which is why a full generation zeroes the mixes beforehand.
    for (std::size_t i = 0; i < 5; ++i)
        (team.*set)(GetOffFormationId(asForms[i]), aiShares[i]);
    // The callers pass five shares that add up to 100, so the top-up has work only if the stored
    // sum still comes out lower. A sum above 100 is not reduced.
    double dSum = 0;
    for (std::int16_t f = 1; f <= 15; ++f)
        dSum += (team.*get)(f);
    if (dSum < 100)
        (team.*set)(kProSet, static_cast<std::int16_t>((team.*get)(kProSet) + (100 - dSum)));
}

// Shared by inside and outside runs, which differ in their table and in the setter and getter
// passed in. A tiered row matching the team's philosophy is used if there is one; otherwise the
// Option rows decide by the first wingback's lead over the fullback and the flanker.
void RunMix(clsTeam& team, const RunRow* aRows, std::size_t nRows, MixSetter set, MixGetter get,
            const OffStrategyRatings& r) {
    const RunRow* pRow = nullptr;
    for (std::size_t i = 0; i < nRows; ++i)
        if (aRows[i].iPhilosophy == team.iOffense)
            pRow = &aRows[i];
    std::int16_t p1, p2, t, total;
    std::array<const char*, 5> asForms = kOptionForms;
    if (pRow) {
        const double d = Value(r, pRow->d.a) - Value(r, pRow->d.b);
        // The thresholds are tried from the top down. For Run N Gun, with 20 and 5, a tight end 12
        // points above the fourth receiver misses the first tier and takes the second.
        const RunTier& tier = d > pRow->first.iAbove ? pRow->first : d > pRow->second.iAbove ? pRow->second : pRow->third;
        p1 = Pick(tier.p1);
        p2 = Pick(tier.p2);
        t = tier.iT;
        total = Pick(r.dWR4 > r.dTE1 ? pRow->rWhenWR4AboveTE1 : pRow->rOtherwise);
        asForms = pRow->asForms;
    } else {
        const double a = r.dWB1 - r.dFB, b = r.dWB1 - r.dFL;
        // Starting from the last row means a row is chosen even if the loop finds none. With WB1
        // 80, FB 65 and FL 80, a is 15 but b is 0; neither strict sign test holds, so the search
        // runs down to the final row.
        const OptionRow* pOption = &kOptionRuns[std::size(kOptionRuns) - 1];
        for (const OptionRow& row : kOptionRuns) {
            const bool bA = !row.bTestA || a > row.iAAbove;
            const bool bB = row.eB == BSign::Any || (row.eB == BSign::Positive ? b > 0 : b < 0);
            if (bA && bB) {
                pOption = &row;
                // Stopping at the first match is essential, since a = 15 with b = 4 also satisfies
                // the later rows for a > 0 and for b > 0.
                break;
            }
        }
        p1 = Pick(pOption->p1);
        p2 = Pick(pOption->p2);
        t = Pick(pOption->t);
        total = Pick(pOption->r);
    }
    StoreMix(team, set, get, asForms,
             {p1, p2, static_cast<std::int16_t>(t - p1 - p2), static_cast<std::int16_t>(total - t),
              static_cast<std::int16_t>(100 - total)});
}

// Ratings are compared unrounded, except the running back's. An empty chart entry takes part as 0,
// so with no second tight end and no fullback, 0 + 10 > 0 holds.
bool Holds(const Test& t, const OffStrategyRatings& r) {
    const double dLeft = Value(r, t.a) + t.iOffset, dRight = Value(r, t.b);
    return t.op == Op::AtLeast ? dLeft >= dRight : dLeft > dRight;
}

// Shared by short, medium and long passes. Each used comparison selects its holding or failing arm
// independently of the other, so a row with two comparisons has four possible sets of ranges.
void PassMix(clsTeam& team, const PassRow* aRows, std::size_t nRows, MixSetter set, MixGetter get,
             const OffStrategyRatings& r) {
    const PassRow* pRow = &aRows[nRows - 1]; // the Option row serves every other value
    for (std::size_t i = 0; i < nRows; ++i)
        if (aRows[i].iPhilosophy == team.iOffense)
            pRow = &aRows[i];
    std::array<std::int16_t, 5> aiShares{};
    for (const Comparison& c : {pRow->first, pRow->second}) {
        // Must come before the arms are read, because the placeholder's zero ranges would pass the
        // iLow test below.
        if (!c.bUsed)
            continue;
        const auto& aRanges = Holds(c.test, r) ? c.aHolds : c.aFails;
        for (std::size_t k = 0; k < 4; ++k)
            if (aRanges[k].iLow >= 0)
                aiShares[k] = Pick(aRanges[k]);
    }
    // The remainder is not clamped. In the long mix of Vertical Passing, draws of 30, 20, 22 and
    // 17 leave 11 for Trips, while the top draws of 35, 25, 25 and 20 add up to 105 and leave -5,
    // which is stored as it is. The five still total 100.
    aiShares[4] = static_cast<std::int16_t>(100 - (aiShares[0] + aiShares[1] + aiShares[2] + aiShares[3]));
    StoreMix(team, set, get, pRow->asForms, aiShares);
}

// Shorthand for ranges written inline, used by the runner and target shares, which depend on a few
// rating steps rather than on a table row.
std::int16_t R(std::int16_t iLow, std::int16_t iHigh) { return Pick({iLow, iHigh}); }

// Ids below 1 mean an empty chart entry and skip the lookup; an id without a player gives 0 as
// well. Both the offensive ratings and the defensive margin depend on this 0.
double OverallAt(std::int32_t lId) {
    const clsPlayer* p = lId >= 1 ? modGlobals::g_oPlayers->Lookup(lId) : nullptr;
    return p ? p->GetOverall() : 0;
}

// Common route of the overloads that take a team key: find the team, read its ratings once and
// hand both on. When the key finds no team, fn is not called and nothing is drawn.
template <class Fn>
void WithTeam(const std::string& sTeamId, Fn&& fn) {
    if (const auto pTeam = modGlobals::g_oTeams->Item(sTeamId))
        fn(*pTeam, ReadOffStrategyRatings(*pTeam));
}

} // namespace

// Takes a snapshot, so later changes to the depth chart do not reach a generation already under
// way. Fields whose chart entry is empty keep their initial 0.
OffStrategyRatings ReadOffStrategyRatings(const clsTeam& team) {
    const auto chart = team.OffDepth();
    const auto player = [](std::int32_t lId) {
        return lId >= 1 ? modGlobals::g_oPlayers->Lookup(lId) : nullptr;
    };
    OffStrategyRatings r;
    if (const auto p = player(chart->GetQB(1)))
        r.dQB = p->GetQBScrambling(0);
    // The back alone is rounded, which can decide close comparisons: an RB of 70.4 counts as 70,
    // so a TE1 of 70.2 rates above him in the target rules.
    r.dRB = platform::RoundHalfEven(OverallAt(chart->GetRB(1)));
    if (const auto p = player(chart->GetFB(1))) {
        r.dFB = p->GetOverall();
        r.dFBPass = p->GetFBOverall(1);
    }
    r.dFL = OverallAt(chart->GetFL(1));
    r.dWR3 = OverallAt(chart->GetThirdWR(1));
    r.dWR4 = OverallAt(chart->GetThirdWR(2));
    if (const auto p = player(chart->GetTE(1))) {
        r.dTE1 = p->GetOverall();
        r.dTE1Pass = p->GetTEOverall(1);
    }
    if (const auto p = player(chart->GetTE(2))) {
        r.dTE2 = p->GetOverall();
        r.dTE2Pass = p->GetTEOverall(1);
    }
    r.dWB1 = OverallAt(chart->GetWingback(1));
    r.dWB2 = OverallAt(chart->GetWingback(2));
    // The flanker and first third receiver serve twice: by overall in the formation rules above,
    // and by card in the end-around rule of the outside runs.
    const std::int32_t alCards[3] = {chart->GetSE(1), chart->GetFL(1), chart->GetThirdWR(1)};
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto p = player(alCards[i]))
            r.asReceiverCards[i] = p->GetCardRB();
    return r;
}

void GenerateOffStrategy(clsTeam& team, const OffStrategyRatings& r) {
    // The five formations change with the philosophy. Without this reset, a team moving from West
    // Coast to Option would keep its old Single Back share beside the new five, and the mix would
    // exceed 100. The single play-type generators do not clear anything themselves.
    for (std::int16_t f = 1; f <= 15; ++f) {
        team.SetInsideRun(f, 0);
        team.SetOutsideRun(f, 0);
        team.SetShortPass(f, 0);
        team.SetMedPass(f, 0);
        team.SetLongPass(f, 0);
    }
    GenerateInsideRunStrategy(team, r);
    GenerateOutsideRunStrategy(team, r);
    GenerateShortPassStrategy(team, r);
    GenerateMediumPassStrategy(team, r);
    GenerateLongPassStrategy(team, r);
}

void GenerateInsideRunStrategy(clsTeam& team, const OffStrategyRatings& r) {
    // The thresholds are strict, so a scrambling rating of exactly 70 draws from 1 to 5, and 50 or
    // less gives 0 without a draw.
    const std::int16_t iQB = r.dQB > 70 ? R(8, 12) : r.dQB > 50 ? R(1, 5) : 0;
    team.SetQBKeeper(1, iQB);
    const std::int16_t iFB = r.dFB > 80 ? R(20, 25) : r.dFB > 70 ? R(12, 20) : r.dFB > 50 ? R(7, 13) : R(4, 8);
    team.SetFBRun(1, iFB);
    // The back takes what is left. Even the highest draws, 25 for the fullback and 12 for the
    // quarterback, leave him 63.
    team.SetRBRun(1, static_cast<std::int16_t>(100 - iFB - iQB));
    RunMix(team, kInsideRuns, std::size(kInsideRuns), &clsTeam::SetInsideRun, &clsTeam::GetInsideRun, r);
}

void GenerateOutsideRunStrategy(clsTeam& team, const OffStrategyRatings& r) {
    // Index 2 holds the outside-run carriers, as index 1 holds the inside ones.
    const std::int16_t iQB = r.dQB > 70 ? R(10, 17) : r.dQB > 50 ? R(1, 7) : 0;
    team.SetQBKeeper(2, iQB);
    const std::int16_t iFB = r.dFB > 70 ? R(7, 14) : r.dFB > 50 ? R(3, 6) : R(1, 4);
    team.SetFBRun(2, iFB);
    // The two best receiver run cards earn more end-arounds.
    bool bRunner = false;
    // One matching card among the three receivers is enough; further matches do not raise the
    // share.
    for (const std::string& sCard : r.asReceiverCards)
        bRunner = bRunner || sCard == "RB4O2" || sCard == "RB3O1";
    const std::int16_t iWR = bRunner ? R(5, 9) : R(1, 5);
    team.SetWREnd(2, iWR);
    // The three draws reach at most 14, 17 and 9, so the back keeps at least 60.
    team.SetRBRun(2, static_cast<std::int16_t>(100 - iFB - iQB - iWR));
    RunMix(team, kOutsideRuns, std::size(kOutsideRuns), &clsTeam::SetOutsideRun, &clsTeam::GetOutsideRun, r);
}

void GenerateShortPassStrategy(clsTeam& team, const OffStrategyRatings& rAll) {
    // Short passes weigh the fullback and tight ends as receivers.
    OffStrategyRatings r = rAll;
    // Changing the copy affects both uses below, the target comparison and the kFB, kTE1 and kTE2
    // tests in the formation table, while the caller's ratings stay intact for the medium and long
    // passes that follow.
    r.dFB = rAll.dFBPass;
    r.dTE1 = rAll.dTE1Pass;
    r.dTE2 = rAll.dTE2Pass;
    std::int16_t iRB, iTE;
    if (r.dTE1 > r.dRB) {
        iRB = R(10, 15);
        iTE = R(10, 15);
    } else {
        iRB = R(15, 20);
        iTE = R(5, 10);
    }
    const std::int16_t iFB = R(5, 10);
    team.SetShortPrimary(1, iRB);
    team.SetShortPrimary(2, iFB);
    // Index 3 takes the rest. The other three add up to between 25 and 40 in both branches, which
    // leaves it 60 to 75.
    team.SetShortPrimary(3, static_cast<std::int16_t>(100 - iRB - iTE - iFB));
    team.SetShortPrimary(4, iTE);
    PassMix(team, kShortPasses, std::size(kShortPasses), &clsTeam::SetShortPass, &clsTeam::GetShortPass, r);
}

void GenerateMediumPassStrategy(clsTeam& team, const OffStrategyRatings& r) {
    // The fullback is a medium target only in the last branch, when the tight end beats neither
    // the back nor the fullback; otherwise his share is written as 0. These comparisons use plain
    // overalls, not the receiving ones.
    std::int16_t iRB, iTE, iFB = 0;
    if (r.dTE1 > r.dRB) {
        iRB = R(1, 5);
        iTE = R(10, 15);
    } else if (r.dTE1 > r.dFB) {
        iRB = R(5, 10);
        iTE = R(10, 15);
    } else {
        iRB = R(5, 10);
        iTE = R(5, 10);
        iFB = R(5, 10);
    }
    team.SetMedPrimary(1, iRB);
    team.SetMedPrimary(2, iFB);
    // The remainder ranges from 70, when back, fullback and tight end each draw 10, to 89, when
    // the first branch draws 1 and 10.
    team.SetMedPrimary(3, static_cast<std::int16_t>(100 - iRB - iTE - iFB));
    team.SetMedPrimary(4, iTE);
    PassMix(team, kMediumPasses, std::size(kMediumPasses), &clsTeam::SetMedPass, &clsTeam::GetMedPass, r);
}

void GenerateLongPassStrategy(clsTeam& team, const OffStrategyRatings& r) {
    // The first test that holds wins: above the flanker gives 5 to 10, otherwise above the third
    // receiver 3 to 7, otherwise 1 to 5.
    const std::int16_t iTE = r.dTE1 > r.dFL ? R(5, 10) : r.dTE1 > r.dWR3 ? R(3, 7) : R(1, 5);
    // The zeros are written explicitly so that shares from an earlier strategy do not remain
    // beside the two new ones, which already make 100.
    team.SetLongPrimary(1, 0);
    team.SetLongPrimary(2, 0);
    team.SetLongPrimary(3, static_cast<std::int16_t>(100 - iTE));
    team.SetLongPrimary(4, iTE);
    PassMix(team, kLongPasses, std::size(kLongPasses), &clsTeam::SetLongPass, &clsTeam::GetLongPass, r);
}

// Reads the ratings once for all five play types; calling the single generators by key would read
// the chart again for each.
void GenerateOffStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateOffStrategy(team, r); });
}
void GenerateInsideRunStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateInsideRunStrategy(team, r); });
}
void GenerateOutsideRunStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateOutsideRunStrategy(team, r); });
}
void GenerateShortPassStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateShortPassStrategy(team, r); });
}
void GenerateMediumPassStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateMediumPassStrategy(team, r); });
}
void GenerateLongPassStrategy(const std::string& sTeamId) {
    WithTeam(sTeamId, [](clsTeam& team, const OffStrategyRatings& r) { GenerateLongPassStrategy(team, r); });
}

// --- Defensive generation ---

std::int16_t DefFormationMargin(const clsTeam& team) {
    const auto chart = team.DefDepth();
    const auto rounded = [](std::int32_t lId) { return platform::CInt(OverallAt(lId)); };
    // The front's name serves as the key to its formation. A front id outside 1 to 7 is named
    // "4-3" and so is treated as that front.
    const std::int16_t iBase = GetDefFormationId(GetDefPhilosophyName(team.iDefense));
    const std::int16_t iLB = rounded(chart->GetLBDepth(iBase == 2 || iBase == 4 ? 4 : 3));
    // Each side is rounded before subtracting, which can move the band: 81.6 and 71.4 become 82
    // and 71, a margin of 11, although the raw gap is 10.2.
    return static_cast<std::int16_t>(iLB - rounded(chart->GetDBDepth(1)));
}

void SetDefFormationShares(clsTeam& team, std::int16_t iMargin) {
    // Clears all ten formations so that shares of a previous front do not add to the three written
    // below.
    for (std::int16_t f = 1; f <= 10; ++f) {
        team.SetDefRun(f, 0);
        team.SetDefNorm(f, 0);
        team.SetDefPass(f, 0);
    }
    // Must be derived the same way as in DefFormationMargin, as the margin passed in was measured
    // for this front.
    const std::int16_t iBase = GetDefFormationId(GetDefPhilosophyName(team.iDefense));
    const bool bThreeMan = iBase == 2 || iBase == 4;
    const Margin eMargin = iMargin >= 11 ? Margin::ElevenOrMore : iMargin >= 1 ? Margin::OneToTen : Margin::ZeroOrLess;
    const FormationShareRow* pRow = &kFormationShares[0];
    for (const FormationShareRow& row : kFormationShares)
        if (row.bThreeManFront == bThreeMan && row.eMargin == eMargin)
            pRow = &row;
    // For a four-man front with a margin of 5, run draws of 60 for the base and 22 for Nickel
    // leave Dime 18. The three focuses are drawn separately, so they need not move together.
    const std::int16_t aRun = Pick(pRow->aRun), nRun = Pick(pRow->nRun);
    const std::int16_t aNormal = Pick(pRow->aNormal), nNormal = Pick(pRow->nNormal);
    const std::int16_t aPass = Pick(pRow->aPass), nPass = Pick(pRow->nPass);
    const std::int16_t iNickel = GetDefFormationId("Nickel"), iDime = GetDefFormationId("Dime");
    // Writes one focus. Dime takes the remainder, which FormationSharesSound keeps at 0 or more.
    const auto store = [&](MixSetter set, std::int16_t a, std::int16_t n) {
        (team.*set)(iBase, a);
        (team.*set)(iNickel, n);
        (team.*set)(iDime, static_cast<std::int16_t>(100 - n - a));
    };
    store(&clsTeam::SetDefRun, aRun, nRun);
    store(&clsTeam::SetDefNorm, aNormal, nNormal);
    store(&clsTeam::SetDefPass, aPass, nPass);
}

void SetBlitzShares(clsTeam& team, std::int16_t iBlitzScore) {
    // Finds the highest band floor that the score reaches. A score of 55 passes 52 but not 57, so
    // the band is 52. A score below 48 raises nothing and keeps kAnyLower, which is itself the
    // floor of the lowest rows.
    std::int16_t iBand = kAnyLower;
    for (const BlitzRow& row : kBlitzShares)
        if (iBlitzScore >= row.iBandLow && row.iBandLow > iBand)
            iBand = row.iBandLow;
    // Indexed by strategy column from 1 to 3; slot 0 stays null and is not read.
    std::array<const BlitzRow*, 4> apRows{};
    for (const BlitzRow& row : kBlitzShares)
        if (row.iBandLow == iBand)
            apRows[static_cast<std::size_t>(row.iColumn)] = &row;
    std::array<std::int16_t, 4> aiBlitz1{}, aiBlitz2{};
    // The shares are drawn kind by kind across the columns rather than column by column. Merging
    // the loops would keep the ranges but change which draw goes to which share. Blitz1 has to be
    // known before the running totals can be split.
    for (std::int16_t c = 1; c <= 3; ++c) {
        aiBlitz1[static_cast<std::size_t>(c)] = Pick(apRows[static_cast<std::size_t>(c)]->blitz1);
        team.SetBlitz1(c, aiBlitz1[static_cast<std::size_t>(c)]);
    }
    for (std::int16_t c = 1; c <= 3; ++c) {
        const BlitzRow& row = *apRows[static_cast<std::size_t>(c)];
        const std::int16_t iDrawn = Pick(row.blitz2);
        // Stores the share itself, not the total, which is why the next loop subtracts both
        // earlier shares.
        aiBlitz2[static_cast<std::size_t>(c)] =
            row.bRunningTotals ? static_cast<std::int16_t>(iDrawn - aiBlitz1[static_cast<std::size_t>(c)]) : iDrawn;
        team.SetBlitz2(c, aiBlitz2[static_cast<std::size_t>(c)]);
    }
    for (std::int16_t c = 1; c <= 3; ++c) {
        const BlitzRow& row = *apRows[static_cast<std::size_t>(c)];
        const std::int16_t iDrawn = Pick(row.blitzMore);
        team.SetBlitzMore(c, row.bRunningTotals ? static_cast<std::int16_t>(iDrawn - aiBlitz2[static_cast<std::size_t>(c)] -
                                                                             aiBlitz1[static_cast<std::size_t>(c)])
                                                : iDrawn);
    }
    for (std::int16_t c = 1; c <= 3; ++c)
        team.SetZoneBlitz(c, Pick(apRows[static_cast<std::size_t>(c)]->zoneBlitz));
}

// The two halves look up the team separately and write different shares; neither reads what the
// other wrote.
void GenerateTeamStrategy(const std::string& sTeamId) {
    GenerateOffStrategy(sTeamId);
    GenerateDefStrategy(sTeamId);
}

void GenerateDefStrategy(const std::string& sTeamId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    // The margin is computed from the chart as it stands now, then the formation shares are set
    // before blitz and coverage. Those two depend on chart scores, not on the shares just written.
    SetDefFormationShares(*pTeam, DefFormationMargin(*pTeam));
    GenerateCoverageAndBlitz(sTeamId);
}

// Can be called alone to renew blitz and coverage while leaving the formation shares as they are.
void GenerateCoverageAndBlitz(const std::string& sTeamId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    // The blitz score also deals the team's blitzer shares.
    SetBlitzShares(*pTeam, pTeam->DefDepth()->GetBlitzScore(sTeamId));
    SetCoverageShares(*pTeam, pTeam->DefDepth()->GetCoverScore());
}

void SetCoverageShares(clsTeam& team, std::int16_t iCoverScore) {
    // Scores beyond the table use its end rows, so a 4 is treated as 2. Without the limit no row
    // would match and nothing would be written.
    const std::int16_t iScore = std::clamp<std::int16_t>(iCoverScore, -2, 2);
    for (const ManRow& row : kManShares)
        if (row.iCoverScore == iScore)
            for (std::int16_t c = 1; c <= 3; ++c) {
                // Columns count from 1 but the array from 0, hence c - 1. With a score of 2, a
                // draw of 68 for the normal column stores man 68 and zone 32.
                const std::int16_t iMan = Pick(row.aMan[static_cast<std::size_t>(c - 1)]);
                team.SetMan(c, iMan);
                team.SetZone(c, static_cast<std::int16_t>(100 - iMan));
            }
}

} // namespace modFormations
