/*
 * Supplies the last 42 defensive calls, Ids 140 to 181, and so completes the defensive catalogue.
 * The first six rows finish formation 3, and the rest fall into unbroken blocks: formation 4 up to
 * Id 160, 5 up to 168 and 6 up to 181. Formations 4, 5 and 6 get their calls from this table
 * alone.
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
constexpr DefPlayRow kDefRowsC[] = {
    {140, "46-pass-MZ", 3, 3, 2, 12, " ", bNone},
    {141, "46-run-MZ-B5,6,7", 3, 1, 1, 1, " ", bSAM | bWIL | bMIKE},
    {142, "46-norm-SZ-B6", 3, 2, 2, 4, " ", bMIKE},
    {143, "46-pass-ZoneBlitz", 3, 3, 2, 8, " ", bWIL | bMIKE | bSS},
    {144, "46-norm-SZ", 3, 2, 2, 11, " ", bNone},
    {145, "46-pass-DZ-B7", 3, 3, 2, 6, " ", bSAM},
    {146, "335-pass-Man-B4,5,6", 4, 3, 1, 1, " ", bSAM | bWIL | bMIKE},
    {147, "335-norm-MZ", 4, 2, 2, 12, " ", bNone},
    {148, "335-norm-Man-B4", 4, 2, 1, 7, " ", bWIL},
    {149, "335-run-Man-B8,10", 4, 1, 1, 2, " ", bSS | bS},
    {150, "335-pass-MZ-B7,9", 4, 3, 2, 3, " ", bRCB | bLCB},
    {151, "335-run-MZ-B4,5,6,8,10", 4, 1, 2, 1, " ", bSAM | bWIL | bMIKE | bSS | bS},
    {152, "335-norm-MZ-B10", 4, 2, 2, 5, " ", bSS},
    {153, "335-norm-SZ-B8", 4, 2, 2, 4, " ", bS},
    {154, "335-pass-DZ", 4, 3, 2, 13, " ", bNone},
    {155, "335-pass-ZoneBlitz", 4, 3, 2, 8, " ", bWIL | bMIKE | bSS | bS},
    {156, "335-norm-Man", 4, 2, 2, 10, " ", bNone},
    {157, "335-pass-Man-B4", 4, 3, 1, 7, " ", bWIL},
    {158, "335-run-Man-B5,6,8", 4, 1, 1, 1, " ", bSAM | bMIKE | bS},
    {159, "335-run-Man-Spy", 4, 1, 1, 9, " ", bNone},
    {160, "335-pass-TMan", 4, 3, 1, 9, " ", bNone},
    {161, "52-norm-Man", 5, 2, 1, 10, " ", bNone},
    {162, "52-run-Man-B6,11", 5, 1, 1, 7, " ", bRILB},
    {163, "52-norm-MZ", 5, 3, 2, 12, " ", bNone},
    {164, "52-pass-DZ", 5, 3, 2, 13, " ", bNone},
    {165, "52-run-TMan-Spy", 5, 1, 1, 9, " ", bNone},
    {166, "52-norm-ZoneBlitz", 5, 2, 2, 8, " ", bMIKE | bSS},
    {167, "52-run-Man-B6,7", 5, 1, 1, 2, " ", bMIKE | bRILB},
    {168, "52-pass-MZ", 5, 3, 2, 12, " ", bNone},
    {169, "44-norm-Man-B6", 6, 2, 1, 7, " ", bMIKE},
    {170, "44-run-Man-B6,7", 6, 1, 1, 2, " ", bMIKE | bRILB},
    {171, "44-pass-MZ", 6, 3, 2, 12, " ", bNone},
    {172, "44-norm-Man-Spy", 6, 2, 1, 10, " ", bNone},
    {173, "44-pass-SZ-B10", 6, 3, 2, 4, " ", bRCB},
    {174, "44-pass-DZ", 6, 3, 2, 13, " ", bNone},
    {175, "44-run-Man-B5,8", 6, 1, 1, 2, " ", bSAM | bWIL},
    {176, "44-norm-MZ-B7", 6, 2, 2, 5, " ", bRILB},
    {177, "44-pass-ZoneBlitz", 6, 3, 2, 8, " ", bSAM | bWIL | bMIKE | bRILB},
    {178, "44-pass-MZ-B5,6,7,8", 6, 3, 2, 1, " ", bSAM | bWIL | bMIKE | bRILB},
    {179, "44-run-MZ-B5,6,7,8", 6, 1, 2, 1, " ", bSAM | bWIL | bMIKE | bRILB},
    {180, "44-norm-Man-B6,7", 6, 2, 1, 2, " ", bMIKE | bRILB},
    {181, "44-norm-Man-B5", 6, 2, 1, 7, " ", bWIL},
};

} // namespace

// Brings the global defensive list to 164 plays: two returns, then 60, 60 and 42 calls. Formation
// 3 ends with 20, the 14 added by BuildDefPlaysB followed by the six here. The table's length
// travels with the span, so a new row needs no count changed, only an Id that no other defensive
// play has, the returns' 1 and 2 included.
void BuildDefPlaysC() { AddDefPlays(kDefRowsC); }

} // namespace modPlays
