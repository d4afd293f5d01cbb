/*
 * Supplies the first sixty defensive scrimmage calls, one for each Id from 20 to 79, as a constant
 * table that a single call turns into plays. Formations 2 and 10 come first and are interleaved, 7
 * and 8 follow, Id 61 returns to 10, and Ids 62 to 79 are all formation 1. The focus number is the
 * play type, so 1, 2 and 3 read as "Stop Run", "Normal" and "Stop Pass" in DefPlayTypeNameView.
 * Nothing is parsed from the names: coverage, side and blitzers come from their own columns, and a
 * changed call needs both its name and its columns edited.
 */
#include "playbook/modPlays.h"
#include "playbook/modPlaysRows.h"

namespace modPlays {

namespace {

using namespace detail;

// One row per call: Id, name, formation, focus, coverage, play code, side and
// blitzers. The rows are the data of the game and their order is the order of
// the global and formation lists; a name longer than 20 characters is cut
// when stored.
constexpr DefPlayRow kDefRowsA[] = {
    {20, "34-pass-MZ", 2, 3, 2, 12, " ", bNone},
    {21, "34-run-Man-B4,7-L", 2, 1, 1, 2, "L", bSAM | bWIL},
    {22, "34-pass-B7,11-R", 2, 3, 1, 2, "R", bSAM | bSS},
    {23, "34-norm-MZ-B4,6,7", 2, 2, 2, 1, " ", bSAM | bWIL | bRILB},
    {24, "425-pass-ZoneBlitz", 10, 3, 2, 8, " ", bMIKE | bSS | bS},
    {25, "34-pass-MZ-B4,5,6,7,11", 2, 3, 2, 1, " ", bSAM | bWIL | bMIKE | bRILB | bSS},
    {26, "34-pass-ZoneBlitz", 2, 3, 2, 8, " ", bWIL | bMIKE | bRILB},
    {27, "34-run-Man-B4,5,6,7", 2, 1, 1, 1, " ", bSAM | bWIL | bMIKE | bRILB},
    {28, "34-norm-Man-B6", 2, 2, 1, 7, " ", bRILB},
    {29, "34-pass-Man-B7", 2, 3, 1, 7, " ", bSAM},
    {30, "34-run-MZ-B4,5,8-L", 2, 1, 2, 1, "L", bWIL | bMIKE | bLCB},
    {31, "34-pass-MZ-B4,6,11-R", 2, 3, 1, 1, "R", bSAM | bRILB | bSS},
    {32, "34-pass-DZ", 2, 3, 2, 13, " ", bNone},
    {33, "34-pass-MZ-B4,7,11", 2, 3, 1, 1, " ", bSAM | bWIL | bSS},
    {34, "34-run-SZ", 2, 1, 2, 11, " ", bNone},
    {35, "34-norm-TMan", 2, 2, 1, 9, " ", bNone},
    {36, "34-norm-MZ", 2, 2, 2, 10, " ", bNone},
    {37, "34-norm-TMan-R", 2, 2, 1, 9, "R", bNone},
    {38, "425-run-Man-B5,11", 10, 1, 1, 2, " ", bMIKE | bFS},
    {39, "34-pass-SZ-B5,6", 2, 3, 2, 3, " ", bMIKE | bRILB},
    {40, "34-norm-SZ", 2, 2, 2, 11, " ", bNone},
    {41, "425-norm-Man", 10, 2, 1, 10, " ", bNone},
    {42, "425-norm-Man-B6", 10, 2, 1, 7, " ", bRILB},
    {43, "425-norm-Man-B8,10", 10, 2, 1, 2, " ", bSS | bS},
    {44, "425-pass-MZ-B7,9", 10, 3, 2, 3, " ", bRCB | bLCB},
    {45, "425-norm-DZ", 10, 2, 2, 13, " ", bNone},
    {46, "425-pass-MZ", 10, 3, 2, 12, " ", bNone},
    {47, "425-run-Man-B6,8-L", 10, 1, 1, 2, "L", bRILB | bS},
    {48, "425-run-Man-B5,6", 10, 1, 1, 2, " ", bMIKE | bRILB},
    {49, "425-norm-TMan-Spy", 10, 2, 1, 9, " ", bNone},
    {50, "425-pass-MZ-B5,6,8,10", 10, 3, 2, 1, " ", bMIKE | bRILB | bSS | bS},
    {51, "Nickel-MZ-B5,8", 7, 1, 2, 3, " ", bMIKE | bDB1},
    {52, "Nickel-pass-MZ-B6", 7, 3, 2, 13, " ", bNone},
    {53, "Nickel-norm-DZ-B8", 7, 2, 2, 6, " ", bDB1},
    {54, "Nickel-norm-TMan", 7, 2, 1, 9, " ", bNone},
    {55, "Nickel-norm-MZ-B10,11", 7, 2, 1, 3, " ", bSS | bFS},
    {56, "Nickel-pass-SZ", 7, 3, 2, 11, " ", bNone},
    {57, "Dime-norm-MZ-B7,8", 8, 2, 2, 3, " ", bDB1 | bDB2},
    {58, "Dime-pass-ZoneBlitz", 8, 3, 2, 8, " ", bMIKE | bDB1 | bDB2},
    {59, "Dime-pass-DZ-B6", 8, 3, 2, 6, " ", bMIKE},
    {60, "Dime-norm-Man-B5", 8, 2, 1, 7, " ", bMIKE},
    {61, "425-run-MZ-B6,8,10", 10, 1, 2, 1, " ", bRILB | bSS | bS},
    {62, "43-norm-TMan-R", 1, 2, 1, 9, "R", bNone},
    {63, "43-norm-TMan-L", 1, 2, 1, 9, "L", bNone},
    {64, "43-pass-Man-B7,8", 1, 3, 1, 2, " ", bSAM | bLCB},
    {65, "43-norm-MZ-B6,7-L", 1, 2, 2, 3, "L", bSAM | bMIKE},
    {66, "43-pass-SZ-B11", 1, 3, 2, 4, " ", bSS},
    {67, "43-run-Man-B5-L", 1, 1, 1, 7, "L", bWIL},
    {68, "43-run-Man-B5,7", 1, 1, 1, 2, " ", bSAM | bWIL},
    {69, "43-run-M-B7-R", 1, 1, 1, 7, "R", bSAM},
    {70, "43-run-Man", 1, 1, 1, 10, " ", bNone},
    {71, "43-pass-TMan", 1, 3, 1, 9, " ", bNone},
    {72, "43-norm-Man", 1, 2, 1, 10, " ", bNone},
    {73, "43-norm-MZ-B5,6", 1, 2, 2, 3, " ", bWIL | bMIKE},
    {74, "43-pass-Man-B5", 1, 3, 1, 7, " ", bWIL},
    {75, "43-pass-Man-B8", 1, 3, 1, 7, " ", bSAM},
    {76, "43-run-SZ", 1, 1, 2, 11, " ", bNone},
    {77, "43-run-SZ-B5", 1, 1, 1, 4, " ", bWIL},
    {78, "43-norm-SZ-B5,7", 1, 2, 2, 2, " ", bSAM | bWIL},
    {79, "43-norm-SZ-B11", 1, 2, 2, 4, " ", bSS},
};

} // namespace

// Row 24 shows the path: it becomes a play of type 3, coverage 2 and play code 8, with BlitzMIKE,
// BlitzSS and BlitzS at 1 and the other eight flags at 0. It is the fifth row of the table but the
// first for formation 10, so it opens that formation's list. In row 25 the 20-character limit cuts
// the name to "34-pass-MZ-B4,5,6,7,", yet all five of its blitz flags are set, because they come
// from the mask. AddDefPlays needs no qualifier, as the using-directive in the unnamed namespace
// reaches this function too.
void BuildDefPlaysA() { AddDefPlays(kDefRowsA); }

} // namespace modPlays
