/*
 * Supplies a further part of the offence's play catalogue as constant rows, filed by a single call
 * to BuildOffPlaysC. AddOffPlays takes the rows in the order written, so a row's position here
 * fixes its place on the global list and among the plays of its formation. A formation's rows need
 * not stand together: formation 11 opens the table and returns with id 40 among rows of other
 * formations. Formation 11 also has a row in kOffRowsB, so the order in which the two builders run
 * decides which of its plays come first.
 */
#include "playbook/modPlays.h"
#include "playbook/modPlaysRows.h"

namespace modPlays {

namespace {

using namespace detail;

// One row per play: Id, name, play type, play code, direction, formation,
// option slots 1-5 and the routes of the filled slots. The rows are the data of
// the game and their order is the order of the global and formation lists;
// names are read by the commentary word for word.
constexpr OffPlayRow kOffRowsC[] = {
    {186, "ST-HB-draw-RG", 1, 3, "R", 11, {1, 0, 0, 0, 0}, {}},
    {187, "ST-HB-counter-LT", 2, 3, "L", 11, {1, 0, 0, 0, 0}, {}},
    {188, "ST-HB-straight-LG", 1, 1, "L", 11, {1, 0, 0, 0, 0}, {}},
    {189, "ST-HB-toss-RE", 2, 1, "R", 11, {1, 0, 0, 0, 0}, {}},
    {190, "ST-HB-playact-cross", 3, 9, " ", 11, {1, 3, 6, 4, 2}, {"iR1", "cL1", "pL1", "hL1", "hL1"}},
    {191, "ST-SE-slant-FL-str", 3, 6, " ", 11, {3, 4, 1, 0, 0}, {"xR1", "s2", "fR1"}},
    {192, "ST-FL-playact-str", 5, 9, " ", 11, {4, 3, 6, 0, 0}, {"s3", "s3", "xL2"}},
    {193, "ST-SE-curls", 5, 8, " ", 11, {3, 4, 6, 0, 0}, {"hR3", "hL3", "iL2"}},
    {194, "ST-SE-corner-FL-out", 4, 7, " ", 11, {3, 4, 6, 1, 0}, {"cL2", "oR2", "pL2", "hL1"}},
    {195, "ST-FB-streak-HB-flat", 4, 7, " ", 11, {2, 3, 4, 1, 0}, {"s2", "oL2", "hL1", "fR1"}},
    {196, "ST-TE-streak-SE-out", 4, 9, " ", 11, {6, 3, 4, 2, 0}, {"s2", "oL2", "oR2", "fR1"}},
    {197, "ST-TE-screen", 3, 5, " ", 11, {6, 0, 0, 0, 0}, {"fR1"}},
    {198, "ST-FL-rollout-TE", 3, 10, "R", 11, {4, 6, 1, 0, 0}, {"pR1", "pR1", "fR1"}},
    {199, "GL-HB-toss-LE", 2, 2, "L", 3, {1, 0, 0, 0, 0}, {}},
    {200, "GL-FB-power-LG", 1, 2, "L", 3, {2, 0, 0, 0, 0}, {}},
    {201, "GL-TE-playact-cross", 3, 9, " ", 3, {6, 12, 13, 0, 0}, {"pL1", "oL1", "pR1"}},
    {202, "GL-TE-boot-out", 3, 10, "R", 3, {6, 12, 13, 0, 0}, {"oR1", "xR1", "pR1"}},
    {149, "GL-HB-power-RE", 2, 2, "R", 3, {1, 0, 0, 0, 0}, {}},
    {204, "GL-HB-power-RG", 1, 2, "R", 3, {1, 0, 0, 0, 0}, {}},
    {205, "FL-SE-streaks", 5, 8, " ", 2, {3, 4, 1, 10, 2}, {"s3", "s3", "s3", "s3", "oR1"}},
    {206, "FL-QB-option-RE", 2, 11, "R", 2, {10, 1, 0, 0, 0}, {}},
    {207, "FL-HB-tripoption-RE", 2, 11, "R", 2, {1, 2, 7, 0, 0}, {}},
    {208, "FL-FB-trap-RG", 1, 1, "R", 2, {2, 0, 0, 0, 0}, {}},
    {209, "FL-RB-power-RE", 2, 2, "L", 2, {1, 0, 0, 0, 0}, {}},
    {210, "FL-HB-power-RT", 1, 2, "L", 2, {1, 0, 0, 0, 0}, {}},
    {211, "FL-SE-optpass-corner", 4, 10, "L", 2, {3, 4, 7, 0, 0}, {"cL2", "pL2", "r0"}},
    {212, "FL-RB-flats", 3, 6, " ", 2, {1, 10, 3, 4, 2}, {"fL1", "fR1", "hR1", "hL1", "hL1"}},
    {36, "DTE-SE-playact-corner", 4, 9, " ", 1, {3, 6, 4, 0, 0}, {"cL2", "iL2", "pL2"}},
    {28, "GL-QB-sneak-RG", 1, 1, "R", 3, {7, 0, 0, 0, 0}, {}},
    {45, "SG-RB-straight-LT", 2, 1, "L", 8, {1, 0, 0, 0, 0}, {}},
    {41, "SG-RB-streak-WR3-in", 4, 8, " ", 8, {1, 5, 3, 4, 0}, {"s2", "iR1", "cL2", "oR2"}},
    {48, "SG-SE-slants", 3, 6, " ", 8, {3, 4, 5, 6, 0}, {"xR1", "xL1", "fL1", "fR1"}},
    {40, "ST-FL-playact-post", 5, 9, " ", 11, {4, 3, 6, 2, 0}, {"pL3", "hL3", "iL2", "fR1"}},
    {50, "WK-SE-str-FL-post", 5, 8, " ", 13, {3, 4, 6, 1, 0}, {"s3", "pL3", "oR2", "hL2"}},
    {213, "FL-FL-playact-out", 4, 9, " ", 2, {4, 3, 10, 0, 0}, {"oR2", "xR2", "fR1"}},
    {214, "T-HB-power-RG", 1, 2, "R", 14, {1, 0, 0, 0, 0}, {}},
    {215, "T-HB-option-RE", 2, 11, "R", 14, {1, 7, 0, 0, 0}, {}},
    {216, "T-HB-toss-LE", 2, 1, "L", 14, {1, 0, 0, 0, 0}, {}},
    {217, "T-FB-power-RG", 1, 2, "R", 14, {2, 0, 0, 0, 0}, {}},
    {218, "T-SE-playact-cor", 3, 9, " ", 14, {3, 6, 10, 1, 0}, {"cL1", "iR1", "pR1", "iL1"}},
    {219, "T-TE-out-SE-slant", 3, 6, " ", 14, {6, 3, 1, 10, 0}, {"iR1", "xR2", "s1", "fR1"}},
    {220, "T-SE-corner-WB-flat", 4, 7, " ", 14, {3, 10, 1, 6, 0}, {"pL2", "fR1", "iL1", "pR2"}},
    {221, "T-TE-str-SE-out", 5, 7, " ", 14, {6, 3, 2, 1, 10}, {"s3", "oL3", "hL2", "fL1", "fR1"}},
    {222, "WB-FB-tripoption-RE", 2, 11, "R", 15, {2, 1, 7, 0, 0}, {}},
    {115, "WB-FB-power-RG", 1, 2, "R", 15, {2, 0, 0, 0, 0}, {}},
    {112, "WB-HB-power-LE", 2, 2, "L", 15, {1, 0, 0, 0, 0}, {}},
    {111, "WB-HB-power-RT", 1, 2, "R", 15, {1, 0, 0, 0, 0}, {}},
    {97, "WB-HB-option-RE", 2, 11, "R", 15, {1, 7, 0, 0, 0}, {}},
    {91, "WB-SE-playact-post", 4, 9, " ", 15, {3, 6, 2, 0, 0}, {"pR2", "pR2", "oR1"}},
    {59, "WB-FB-flat-SE-slant", 3, 6, " ", 15, {2, 3, 10, 0, 0}, {"fL1", "xR1", "s1"}},
    {56, "WB-HB-streaks", 4, 7, " ", 15, {1, 10, 3, 0, 0}, {"s2", "s2", "cL2"}},
    {53, "WB-SE-streaks", 5, 8, " ", 15, {3, 6, 10, 1, 0}, {"s3", "s3", "pL2", "oL1"}},
    {42, "GL-HB-flat-TE2-slant", 3, 6, " ", 3, {1, 12, 6, 0, 0}, {"fL1", "xR1", "cR1"}},
    {223, "I-WR-endaround-RE", 2, 4, "R", 4, {5, 0, 0, 0, 0}, {}},
    {224, "SP-WR-endaround-RE", 2, 4, "R", 10, {5, 0, 0, 0, 0}, {}},
    {225, "WB-WB-power-RE", 2, 2, "R", 15, {10, 0, 0, 0, 0}, {}},
    {226, "T-WB-power-RG", 1, 2, "R", 14, {10, 0, 0, 0, 0}, {}},
    {227, "FL-WB-trap-LG", 1, 1, "L", 2, {10, 0, 0, 0, 0}, {}},
    {228, "WB-WB-option-RE", 2, 11, "R", 15, {10, 7, 0, 0, 0}, {}},
    {229, "WB-HB-tripoption-LE", 2, 11, "L", 15, {1, 7, 2, 0, 0}, {}},
    {230, "FL-QB-option-LE", 2, 11, "L", 2, {7, 1, 0, 0, 0}, {}},
};

} // namespace

// Unlike the runs in kOffRowsB, those with play code 11 here fill two or three option slots and
// still have no routes: row 207 lists options 1, 2 and 7, row 230 lists 7 and then 1. More than
// one filled slot therefore does not mark a pass. A new row needs an id unused in the other tables
// too, because a gap here may be taken there: 203 is missing between 149 and 204 but stands in
// kOffRowsB. If a duplicate key throws midway, the rows above it stay filed and those below are
// not added.
void BuildOffPlaysC() { AddOffPlays(kOffRowsC); }

} // namespace modPlays
