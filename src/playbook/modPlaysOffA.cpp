/*
 * Supplies the first eighty offensive scrimmage plays, for formations 4, 6, 8, 9 and 12, as a
 * constant table that AddOffPlays turns into plays. The Ids run from 10 to 102 with gaps and not
 * in rising order: 55 follows 35, 67 precedes 60, and 27, 90, 92 and 102 close the table. Sorting
 * the rows by Id would therefore reorder the lists. An option and its route are matched only by
 * position, so moving one without the other would give the route to a different option.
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
constexpr OffPlayRow kOffRowsA[] = {
    {10, "I-HB-power-RE", 2, 2, "R", 4, {1, 0, 0, 0, 0}, {}},
    {11, "I-HB-power-RT", 1, 2, "R", 4, {1, 0, 0, 0, 0}, {}},
    {12, "I-HB-power-RG", 1, 2, "R", 4, {1, 0, 0, 0, 0}, {}},
    {13, "I-HB-tripoption-RE", 2, 11, "R", 4, {1, 2, 7, 0, 0}, {}},
    {14, "I-HB-power-LT", 2, 2, "L", 4, {1, 0, 0, 0, 0}, {}},
    {15, "I-FB-straight-LG", 1, 1, "L", 4, {2, 0, 0, 0, 0}, {}},
    {16, "I-HB-power-LG", 1, 2, "L", 4, {1, 0, 0, 0, 0}, {}},
    {17, "I-FB-fake-LG", 2, 1, "L", 4, {1, 0, 0, 0, 0}, {}},
    {18, "I-HB-toss-RE", 2, 1, "R", 4, {1, 0, 0, 0, 0}, {}},
    {19, "I-HB-counter-RG", 1, 3, "R", 4, {1, 0, 0, 0, 0}, {}},
    {20, "I-FB-counter-RG", 1, 3, "R", 4, {2, 0, 0, 0, 0}, {}},
    {21, "I-SE-streaks", 5, 8, " ", 4, {3, 6, 4, 1, 0}, {"s3", "s3", "s3", "fL1"}},
    {22, "I-FL-post-TE-out", 4, 6, " ", 4, {4, 6, 3, 0, 0}, {"pL2", "oR1", "pR2"}},
    {23, "I-SE-slant-FL-str", 4, 7, " ", 4, {3, 4, 6, 1, 0}, {"xR2", "s2", "oR1", "fL1"}},
    {24, "I-SE-curls", 3, 6, " ", 4, {3, 4, 6, 0, 0}, {"hR1", "hL1", "hL1"}},
    {25, "I-TE-corner-FL-post", 4, 7, " ", 4, {6, 4, 3, 1, 0}, {"pR2", "pL2", "cL2", "iL1"}},
    {26, "I-FB-playact-flat", 3, 9, " ", 4, {2, 3, 6, 4, 0}, {"fR1", "cL2", "pR2", "pL1"}},
    {29, "PS-HB-draw-RT", 1, 3, "R", 6, {1, 0, 0, 0, 0}, {}},
    {30, "PS-HB-power-LG", 1, 2, "L", 6, {1, 0, 0, 0, 0}, {}},
    {31, "PS-HB-straight-RE", 2, 1, "R", 6, {1, 0, 0, 0, 0}, {}},
    {32, "PS-FB-power-LG", 1, 2, "L", 6, {2, 0, 0, 0, 0}, {}},
    {33, "PS-TE-rollout-SE-in", 4, 10, "R", 6, {6, 3, 4, 1, 0}, {"uR2", "iR1", "oR1", "fL1"}},
    {34, "PS-FL-outs", 3, 6, " ", 6, {4, 3, 6, 1, 0}, {"oR1", "oL1", "pL1", "hR1"}},
    {35, "PS-SE-streaks", 5, 8, " ", 6, {3, 4, 6, 1, 0}, {"s3", "s3", "pL2", "fL1"}},
    {55, "PS-HB-screen", 3, 5, " ", 6, {1, 0, 0, 0, 0}, {"fL1"}},
    {37, "PS-HB-pitch-LE", 2, 1, "L", 6, {1, 0, 0, 0, 0}, {}},
    {38, "PS-TE-playact-SE-in", 4, 9, " ", 6, {6, 3, 4, 2, 0}, {"uR2", "iR2", "pL2", "s1"}},
    {39, "PS-SE-ups", 5, 8, " ", 6, {3, 4, 6, 1, 0}, {"uL3", "uR3", "oR1", "fL1"}},
    {43, "PS-HB-power-RE", 2, 2, "R", 6, {1, 0, 0, 0, 0}, {}},
    {44, "PS-HB-straight-RG", 1, 1, "R", 6, {1, 0, 0, 0, 0}, {}},
    {46, "PS-HB-straight-LG", 1, 1, "L", 6, {1, 0, 0, 0, 0}, {}},
    {47, "PS-FB-toss-RE", 2, 1, "R", 6, {2, 0, 0, 0, 0}, {}},
    {49, "PS-FB-curl-TE-cor", 3, 6, " ", 6, {2, 6, 4, 3, 0}, {"hL1", "pR1", "oL1", "iR1"}},
    {51, "PS-HB-curls", 3, 6, " ", 6, {1, 4, 3, 6, 0}, {"hR1", "hL1", "oL1", "s1"}},
    {52, "PS-RB-cross-FB-str", 4, 7, " ", 6, {1, 2, 3, 4, 0}, {"iR2", "s3", "s3", "s3"}},
    {54, "PS-SE-corner-FL-curl", 4, 7, " ", 6, {3, 4, 6, 1, 2}, {"cL2", "hL2", "iR2", "fL1", "fR1"}},
    {57, "PS-TE-streak-SE-curl", 5, 7, " ", 6, {6, 3, 4, 1, 0}, {"s3", "hL3", "iL2", "fL1"}},
    {58, "PS-HB-power-RT", 1, 2, "R", 6, {1, 0, 0, 0, 0}, {}},
    {67, "SG-QB-draw-C", 1, 3, "R", 8, {7, 0, 0, 0, 0}, {}},
    {60, "SG-FL-playact-in", 5, 9, " ", 8, {4, 3, 5, 0, 0}, {"iL3", "pR3", "s3"}},
    {61, "SG-TE-ins", 4, 7, " ", 8, {6, 4, 3, 5, 0}, {"iL2", "iL2", "s2", "pR2"}},
    {62, "SG-HB-draw-C", 1, 3, "R", 8, {1, 0, 0, 0, 0}, {}},
    {63, "SG-FL-curls", 4, 8, " ", 8, {4, 3, 5, 6, 0}, {"hR2", "hL2", "pR2", "s2"}},
    {64, "SG-SE-streaks", 5, 8, " ", 8, {3, 4, 5, 6, 0}, {"s3", "s3", "s3", "s3"}},
    {65, "SG-SE-outs", 3, 6, " ", 8, {3, 4, 5, 6, 0}, {"oL1", "oR1", "pR2", "pR2"}},
    {66, "SG-HB-screen", 3, 5, " ", 8, {1, 0, 0, 0, 0}, {"fR1"}},
    {68, "SB-HB-straight-LG", 1, 1, "L", 9, {1, 0, 0, 0, 0}, {}},
    {69, "SB-HB-draw-RG", 1, 3, "R", 9, {1, 0, 0, 0, 0}, {}},
    {70, "SB-HB-counter-LG", 1, 3, "L", 9, {1, 0, 0, 0, 0}, {}},
    {71, "SB-HB-toss-LE", 2, 1, "L", 9, {1, 0, 0, 0, 0}, {}},
    {72, "SB-HB-power-RE", 2, 2, "R", 9, {1, 0, 0, 0, 0}, {}},
    {73, "SB-QB-bootleg-LE", 2, 3, "L", 9, {7, 0, 0, 0, 0}, {}},
    {74, "SB-SE-outs", 5, 8, " ", 9, {3, 4, 6, 5, 0}, {"oL3", "oR3", "oR2", "pR2"}},
    {75, "SB-SE-out-WR3-curl", 5, 8, " ", 9, {4, 6, 3, 5, 0}, {"uL3", "oR2", "oL3", "hR2"}},
    {76, "SB-FL-cross-SE-out", 4, 8, " ", 9, {4, 3, 5, 1, 0}, {"iL2", "oL2", "hR1", "iL1"}},
    {77, "SB-WR3-in-SE-out", 3, 6, " ", 9, {5, 3, 1, 4, 0}, {"iR1", "oL1", "s1", "oR1"}},
    {78, "SB-SE-posts", 5, 8, " ", 9, {3, 4, 5, 1, 0}, {"pR3", "pL3", "iL2", "fL1"}},
    {79, "SB-SE-slants", 4, 7, " ", 9, {3, 5, 4, 6, 0}, {"xR2", "pR2", "hL2", "iL1"}},
    {80, "SB-SE-playact-curl", 3, 9, " ", 9, {3, 4, 5, 6, 0}, {"hL1", "hR1", "hR1", "hR1"}},
    {81, "SB-WR3-slant-FL-str", 5, 9, " ", 9, {5, 4, 3, 0, 0}, {"xR3", "s3", "iL2"}},
    {82, "SB-HB-screen", 3, 5, " ", 9, {1, 0, 0, 0, 0}, {"fL1"}},
    {83, "SB-FL-playact-up", 5, 9, " ", 9, {3, 5, 4, 0, 0}, {"uR3", "pR3", "uR3"}},
    {84, "SB-WR3-playact-post", 4, 9, " ", 9, {5, 3, 4, 1, 0}, {"pR2", "pR2", "s2", "iL1"}},
    {85, "SB-SE-streaks", 5, 8, " ", 9, {3, 4, 5, 6, 0}, {"s3", "s3", "s3", "s3"}},
    {86, "SB-SE-slant-WR3-in", 3, 6, " ", 9, {3, 5, 4, 1, 0}, {"xR1", "iR1", "pL1", "fR1"}},
    {87, "SB-WR-slotrun-RE", 2, 4, "R", 9, {5, 0, 0, 0, 0}, {}},
    {88, "SB-WR-HBfake-RE", 2, 4, "R", 9, {5, 0, 0, 0, 0}, {}},
    {89, "SB-TE-flat-FL-curl", 3, 6, " ", 9, {6, 4, 5, 3, 0}, {"fR1", "hL1", "fL1", "hR1"}},
    {99, "TR-SE-screen", 3, 5, " ", 12, {3, 0, 0, 0, 0}, {"hR1"}},
    {100, "TR-TE-screen", 3, 5, " ", 12, {6, 0, 0, 0, 0}, {"fR1"}},
    {101, "TR-HB-counter-RG", 1, 3, "R", 12, {1, 0, 0, 0, 0}, {}},
    {93, "TR-FL-in-SE-post", 3, 6, " ", 12, {4, 3, 5, 1, 0}, {"iR1", "pR2", "hL1", "fR1"}},
    {94, "TR-FL-streak-WR3-in", 3, 6, " ", 12, {4, 5, 3, 6, 0}, {"s1", "iR1", "oL1", "iR1"}},
    {95, "TR-FL-slant-SE-post", 4, 7, " ", 12, {4, 3, 6, 5, 0}, {"xR2", "pR2", "oL2", "s2"}},
    {96, "TR-TE-in-SE-post", 5, 8, " ", 12, {6, 3, 5, 4, 0}, {"iL3", "pR3", "iR3", "xR3"}},
    {98, "TR-HB-draw-LG", 1, 3, "L", 12, {1, 0, 0, 0, 0}, {}},
    {27, "I-FB-power-RG", 1, 2, "R", 4, {2, 0, 0, 0, 0}, {}},
    {90, "SB-FL-in-SE-post", 4, 7, " ", 9, {4, 3, 5, 1, 0}, {"iL2", "pR2", "sL2", "fR1"}},
    {92, "SB-HB-power-RG", 1, 2, "R", 9, {1, 0, 0, 0, 0}, {}},
    {102, "TR-HB-toss-LE", 2, 1, "L", 12, {1, 0, 0, 0, 0}, {}},
};

} // namespace

// Row 13 is a run: type 2 gives RunPass 0, options 1, 2 and 7 fill three slots, the last two are
// set to 0, and no route is stored. Row 54 is a pass, with RunPass 1, and the only row here that
// fills all five slots, each with a route. Direction is read from its own column and not worked
// out from the type: most passes hold a single space, but row 33 is a pass with "R". Formation 4
// gets Id 27 last, after 26, although rows of four other formations stand between them.
void BuildOffPlaysA() { AddOffPlays(kOffRowsA); }

} // namespace modPlays
