/*
 * Supplies the next sixty defensive calls, Ids 80 to 139, in the same row form and through the
 * same AddDefPlays step. The rows carry on formations begun by the builder before it (1, 7, 8, 10
 * and 2) and bring in two new ones, 9 and 3. All nine calls of formation 9, Ids 104 to 112, stand
 * here, so its list is filled by this table alone. Formation 3 starts at Id 126 and is finished by
 * the next builder, which makes the order of the builders part of the order within a formation's
 * list.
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
constexpr DefPlayRow kDefRowsB[] = {
    {80, "43-pass-MZ-B5,7", 1, 3, 2, 3, " ", bSAM | bWIL},
    {81, "43-norm-DZ-B5,7", 1, 2, 2, 3, " ", bSAM | bWIL},
    {82, "43-pass-Man-B10,11", 1, 3, 1, 2, " ", bSS | bFS},
    {83, "Nickel-norm-Man", 7, 2, 1, 10, " ", bNone},
    {84, "Nickel-run-Man-B5,6-R", 7, 1, 1, 2, "R", bMIKE | bRILB},
    {85, "Nickel-pass-Man-B10", 7, 3, 1, 7, "R", bFS},
    {86, "Nickel-pass-Man-B5,6", 7, 3, 1, 2, " ", bMIKE | bRILB},
    {87, "Nickel-pass-MZ", 7, 3, 2, 12, " ", bNone},
    {88, "Nickel-norm-MZ-B6,11", 7, 2, 2, 3, " ", bRILB | bSS},
    {89, "Nickel-MZ-B11", 7, 1, 2, 5, " ", bSS},
    {90, "Nickel-pass-DZ", 7, 3, 2, 13, " ", bNone},
    {91, "Nickel-norm-Man-B6", 7, 2, 1, 7, " ", bRILB},
    {92, "Dime-run-SZ", 8, 1, 2, 11, " ", bNone},
    {93, "Dime-pass-Man-B6,10", 8, 3, 1, 2, " ", bMIKE | bFS},
    {94, "Dime-norm-Man", 8, 2, 1, 10, " ", bNone},
    {95, "Dime-norm-Man-B11", 8, 2, 1, 7, " ", bSS},
    {96, "Dime-pass-MZ", 8, 3, 2, 12, " ", bNone},
    {97, "Dime-pass-DZ", 8, 3, 2, 13, " ", bNone},
    {98, "Dime-norm-MZ", 8, 2, 2, 12, " ", bNone},
    {99, "Dime-run-MZ-B8", 8, 1, 2, 5, " ", bDB1},
    {100, "Dime-pass-Man-B5-L", 8, 3, 1, 7, "L", bMIKE},
    {101, "Dime-pass-MZ-B6,8,11", 8, 3, 2, 1, " ", bMIKE | bSS | bDB2},
    {102, "Dime-pass-Man", 8, 3, 1, 10, " ", bNone},
    {103, "Dime-run-MZ", 8, 1, 2, 12, " ", bNone},
    {104, "GL-norm-Man-B7,9", 9, 2, 1, 1, " ", bSAM | bWIL | bSS},
    {105, "GL-pass-SZ", 9, 3, 1, 4, " ", bSAM},
    {106, "GL-run-BlitzAll", 9, 1, 1, 1, " ", bSAM | bWIL | bMIKE | bRCB | bLCB},
    {107, "GL-run-SZ", 9, 1, 2, 7, " ", bSAM},
    {108, "GL-run-SZ-L", 9, 1, 2, 7, "L", bSAM},
    {109, "GL-run-SZ-R", 9, 1, 2, 7, "R", bSAM},
    {110, "GL-norm-Man", 9, 2, 1, 7, " ", bSAM},
    {111, "GL-pass-MZ-B10,11", 9, 3, 2, 1, " ", bSAM | bRCB | bLCB},
    {112, "GL-run-Man-B7,8,9", 9, 1, 1, 1, " ", bSAM | bWIL | bMIKE | bSS},
    {113, "425-norm-MZ-B9", 10, 2, 2, 5, " ", bRCB},
    {114, "425-pass-DZ", 10, 3, 2, 13, " ", bNone},
    {115, "43-pass-ZoneBlitz", 1, 3, 2, 8, " ", bSAM | bWIL | bMIKE},
    {116, "43-norm-TMan", 1, 2, 1, 9, " ", bNone},
    {117, "43-pass-DZ", 1, 3, 2, 13, " ", bNone},
    {118, "43-norm-MZ", 1, 2, 2, 12, " ", bNone},
    {119, "43-norm-MZ-B5,6", 1, 2, 2, 5, " ", bWIL},
    {120, "43-pass-DZ-B6", 1, 3, 2, 6, " ", bMIKE},
    {121, "34-norm-SZ-B6-Spy", 2, 2, 2, 4, " ", bRILB},
    {122, "34-norm-MZ-B5", 2, 2, 2, 5, " ", bMIKE},
    {123, "34-norm-DZ-B7", 2, 2, 2, 6, " ", bSAM},
    {124, "34-run-Man-B5,7", 2, 1, 1, 2, " ", bSAM | bMIKE},
    {125, "34-pass-Man-B5,7", 2, 3, 1, 2, " ", bSAM | bMIKE},
    {126, "46-norm-Man-B5,6", 3, 2, 1, 2, " ", bWIL | bMIKE},
    {127, "46-pass-MZ-B5,6,7,11", 3, 3, 2, 1, " ", bSAM | bWIL | bMIKE | bSS},
    {128, "46-pass-DZ-B10", 3, 3, 2, 6, " ", bFS},
    {129, "46-norm-Man", 3, 2, 1, 10, " ", bNone},
    {130, "46-run-Man-B6,11", 3, 1, 1, 2, " ", bMIKE | bSS},
    {131, "46-run-Man-B6", 3, 1, 1, 7, " ", bMIKE},
    {132, "46-norm-TMan-Spy", 3, 2, 1, 9, " ", bNone},
    {133, "46-pass-Man-B7,11", 3, 3, 1, 2, " ", bSAM | bSS},
    {134, "46-pass-DZ", 3, 3, 2, 13, " ", bNone},
    {135, "46-norm-MZ", 3, 2, 2, 12, " ", bNone},
    {136, "46-pass-Man-B5,11", 3, 3, 1, 2, " ", bWIL | bSS},
    {137, "46-run-Man-B6,7", 3, 1, 1, 2, " ", bSAM | bMIKE},
    {138, "46-norm-MZ-B7", 3, 2, 2, 5, " ", bSAM},
    {139, "46-norm-DZ", 3, 2, 2, 13, " ", bNone},
};

} // namespace

// Must run after BuildDefPlaysA to keep the formation lists in Id order. Formation 1 shows why: it
// has Ids 62 to 79 from that table, then 80 to 82 and 115 to 120 from this one, 18 + 3 + 6 = 27
// plays in all. Row 106 is the widest blitz here, with five bits in its mask, so SAM, WIL, MIKE,
// RCB and LCB become 1 and the other six flags 0. An Id already in the global list stops the run
// at that row, and the rows after it are not added.
void BuildDefPlaysB() { AddDefPlays(kDefRowsB); }

} // namespace modPlays
