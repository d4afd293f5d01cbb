/*
 * Supplies part of the offence's play catalogue: a constant table of plays and one public function
 * that files them. BuildOffPlaysB hands the whole table to AddOffPlays, which walks it from top to
 * bottom, creates a play for each row, puts it on the global list and then on the list of the
 * row's formation. Nothing is computed here, so a play changes only through its row. The ids do
 * not rise steadily (108 stands before 105, and 203 and 109 stand between 148 and 150), and
 * sorting the rows by id would reorder both lists.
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
constexpr OffPlayRow kOffRowsB[] = {
    {103, "TR-HB-pitch-RE", 2, 1, "R", 12, {1, 0, 0, 0, 0}, {}},
    {104, "TR-QB-sneak-RG", 1, 1, "R", 12, {7, 0, 0, 0, 0}, {}},
    {108, "WK-HB-straight-RG", 1, 1, "R", 13, {1, 0, 0, 0, 0}, {}},
    {105, "TR-WR-endaround-RE", 2, 4, "R", 12, {5, 0, 0, 0, 0}, {}},
    {106, "TR-WR3-corner-FL-curl", 4, 7, " ", 12, {5, 4, 3, 1, 0}, {"pL2", "hR2", "oL1", "fR1"}},
    {107, "TR-SE-playact-streak", 4, 9, " ", 12, {3, 6, 4, 5, 0}, {"s2", "pR2", "pR2", "iR1"}},
    {110, "TR-TE-playact-corner", 4, 9, " ", 12, {6, 4, 3, 5, 0}, {"pR2", "pR2", "iR1", "s2"}},
    {113, "TR-WR3-str-FL-curl", 5, 8, " ", 12, {5, 4, 3, 6, 0}, {"s3", "hL3", "pR2", "pR2"}},
    {114, "TR-WR3-flat-FL-in", 3, 6, " ", 12, {5, 4, 3, 6, 0}, {"fL1", "iR1", "pR1", "fR1"}},
    {116, "TR-HB-fake-LG", 1, 1, "L", 12, {1, 0, 0, 0, 0}, {}},
    {117, "TR-SE-rollout-post", 5, 10, "R", 12, {3, 4, 6, 5, 0}, {"pR3", "xR3", "s3", "oL2"}},
    {118, "TR-HB-straight-RG", 1, 1, "R", 12, {1, 0, 0, 0, 0}, {}},
    {119, "SP-QB-draw-RG", 1, 3, "L", 10, {7, 0, 0, 0, 0}, {}},
    {120, "SP-QB-bootleg-RE", 2, 3, "R", 10, {7, 0, 0, 0, 0}, {}},
    {121, "SP-FL-rolllout-out", 5, 10, " ", 10, {4, 3, 5, 14, 15}, {"oR3", "xR3", "uL3", "s2", "cR2"}},
    {122, "SP-WR3-screen", 3, 5, " ", 10, {5, 0, 0, 0, 0}, {"fL1"}},
    {123, "SP-FL-screen", 3, 5, " ", 10, {4, 0, 0, 0, 0}, {"iL1"}},
    {124, "SP-SE-slant-WR3-cor", 3, 6, " ", 10, {3, 5, 4, 14, 15}, {"xR1", "pL1", "pL1", "xL1", "iR1"}},
    {125, "SP-FL-streaks", 5, 8, " ", 10, {4, 3, 5, 14, 15}, {"s3", "s3", "hL3", "iL2", "pR2"}},
    {126, "SP-SE-post-FL-str", 5, 8, " ", 10, {3, 4, 5, 15, 14}, {"pR3", "s3", "iL2", "iR3", "cR2"}},
    {127, "SP-SE-up-WR5-curl", 4, 7, " ", 10, {3, 15, 14, 5, 4}, {"uR2", "hR2", "pR2", "s2", "s2"}},
    {128, "SP-WR3-curl-FL-out", 4, 7, " ", 10, {5, 4, 15, 3, 0}, {"hR2", "oR2", "s2", "xR2"}},
    {129, "SP-SE-outs", 4, 7, " ", 10, {3, 4, 5, 14, 15}, {"iL2", "oR2", "s2", "s2", "iL2"}},
    {130, "SP-FL-cross-SE-curl", 4, 7, " ", 10, {4, 3, 5, 14, 15}, {"iL2", "hL2", "pR2", "pR2", "iR1"}},
    {131, "SP-SE-rollout-curl", 4, 10, "L", 10, {3, 14, 5, 4, 15}, {"hL2", "uL2", "iL1", "s2", "s2"}},
    {132, "SP-SE-up-WR3-post", 5, 8, " ", 10, {3, 5, 15, 4, 14}, {"uR3", "pR3", "pL3", "oR2", "hR2"}},
    {133, "DTE-HB-power-RE", 2, 2, "R", 1, {1, 0, 0, 0, 0}, {}},
    {134, "DTE-HB-straight-LE", 2, 1, "L", 1, {1, 0, 0, 0, 0}, {}},
    {135, "DTE-HB-straight-RG", 1, 1, "R", 1, {1, 0, 0, 0, 0}, {}},
    {136, "DTE-HB-counter-LG", 1, 3, "L", 1, {1, 0, 0, 0, 0}, {}},
    {137, "DTE-HB-counter-RG", 1, 3, "R", 1, {1, 0, 0, 0, 0}, {}},
    {138, "DTE-FL-rollout-str", 4, 10, "R", 1, {4, 3, 6, 12, 0}, {"s2", "pR2", "oR1", "cR2"}},
    {139, "DTE-TE-fake-screen", 3, 5, " ", 1, {6, 0, 0, 0, 0}, {"oR1"}},
    {140, "DTE-TE-posts", 5, 7, " ", 1, {6, 12, 3, 4, 0}, {"pR3", "pR3", "hR2", "hL2"}},
    {141, "IB-HB-power-LG", 1, 2, "L", 5, {1, 0, 0, 0, 0}, {}},
    {142, "IB-FB-power-LG", 1, 2, "L", 5, {2, 0, 0, 0, 0}, {}},
    {143, "IB-TE-flats", 3, 6, " ", 5, {6, 12, 3, 0, 0}, {"fR1", "fL1", "hL2"}},
    {144, "IB-FB-screen", 3, 5, " ", 5, {2, 0, 0, 0, 0}, {"fL1"}},
    {145, "IB-SE-str-TE2-slant", 4, 8, " ", 5, {3, 12, 1, 6, 0}, {"s2", "xR2", "fR1", "fR1"}},
    {146, "IB-FB-playact-flat", 3, 9, " ", 5, {2, 6, 3, 12, 0}, {"fR1", "pR2", "pL1", "iR1"}},
    {147, "IB-SE-post-TE-out", 4, 6, " ", 5, {3, 6, 12, 0, 0}, {"pL2", "oR1", "pR2"}},
    {148, "IB-FB-counter-RG", 1, 3, "R", 5, {2, 0, 0, 0, 0}, {}},
    {203, "IB-RB-power-RE", 2, 2, "R", 5, {1, 0, 0, 0, 0}, {}},
    {109, "WK-HB-power-RE", 2, 2, "R", 13, {1, 0, 0, 0, 0}, {}},
    {150, "IB-HB-power-RT", 1, 2, "R", 5, {1, 0, 0, 0, 0}, {}},
    {151, "IB-HB-straight-RG", 1, 1, "R", 5, {1, 0, 0, 0, 0}, {}},
    {152, "IB-HB-toss-LE", 2, 2, "L", 5, {1, 0, 0, 0, 0}, {}},
    {153, "IB-HB-straight-LT", 2, 1, "L", 5, {1, 0, 0, 0, 0}, {}},
    {154, "IB-TE-streaks", 5, 8, " ", 5, {6, 3, 12, 0, 0}, {"s3", "s3", "s3"}},
    {155, "IB-FB-straight-LG", 1, 1, "L", 5, {2, 0, 0, 0, 0}, {}},
    {156, "Q-HB-pitch-LG", 1, 1, "L", 7, {1, 0, 0, 0, 0}, {}},
    {157, "Q-HB-straight-LE", 2, 1, "L", 7, {1, 0, 0, 0, 0}, {}},
    {158, "Q-HB-straight-RE", 2, 1, "R", 7, {1, 0, 0, 0, 0}, {}},
    {159, "Q-SE-curl-WR3-out", 3, 6, " ", 7, {3, 5, 4, 14, 0}, {"hR1", "iR1", "hL1", "fL1"}},
    {160, "Q-QB-draw-RG", 1, 3, "R", 7, {7, 0, 0, 0, 0}, {}},
    {161, "Q-WR3-str-FL-slant", 5, 8, " ", 7, {5, 4, 3, 14, 0}, {"s3", "xL2", "pR3", "uR3"}},
    {162, "Q-FL-str-SE-posts", 5, 9, " ", 7, {4, 3, 14, 5, 0}, {"s3", "pR3", "pL2", "iL1"}},
    {163, "Q-SE-up-WR3-out", 4, 8, " ", 7, {3, 5, 4, 0, 0}, {"uR2", "iR2", "hR2"}},
    {164, "Q-RB-corner-WR4-str", 4, 7, " ", 7, {1, 14, 3, 4, 5}, {"pR2", "s2", "iL2", "xL2", "pL1"}},
    {165, "Q-SE-playact-corner", 4, 9, " ", 7, {3, 4, 14, 5, 0}, {"pL2", "pL2", "pR2", "oR1"}},
    {166, "Q-WR3-corner-FL-post", 5, 8, " ", 7, {5, 4, 3, 1, 14}, {"pR3", "pL3", "iL3", "iL2", "s3"}},
    {167, "Q-WR3-in-WR4-up", 5, 10, "L", 7, {5, 14, 3, 4, 0}, {"iL2", "uL3", "pR3", "hR3"}},
    {168, "Q-WR3-ins", 3, 6, " ", 7, {5, 3, 14, 4, 0}, {"iL1", "iR2", "s2", "hR2"}},
    {169, "Q-HB-counter-LG", 1, 3, "L", 7, {1, 0, 0, 0, 0}, {}},
    {170, "Q-HB-straight-RG", 1, 1, "R", 7, {1, 0, 0, 0, 0}, {}},
    {171, "Q-HB-counter-RT", 2, 3, "R", 7, {1, 0, 0, 0, 0}, {}},
    {172, "Q-HB-toss-LE", 2, 1, "L", 7, {1, 0, 0, 0, 0}, {}},
    {173, "Q-HB-power-RE", 2, 2, "R", 7, {1, 0, 0, 0, 0}, {}},
    {174, "WK-FB-straight-C", 1, 1, "R", 13, {2, 0, 0, 0, 0}, {}},
    {175, "WK-FB-power-LG", 1, 2, "L", 13, {2, 0, 0, 0, 0}, {}},
    {176, "WK-HB-counter-RG", 1, 3, "R", 13, {1, 0, 0, 0, 0}, {}},
    {177, "WK-HB-toss-LE", 2, 2, "L", 13, {1, 0, 0, 0, 0}, {}},
    {178, "WK-HB-flat-SE-post", 3, 6, " ", 13, {1, 3, 6, 4, 0}, {"fL1", "pR2", "pL1", "s2"}},
    {179, "WK-SE-streaks", 4, 6, " ", 13, {3, 2, 1, 4, 0}, {"s2", "s2", "fL1", "iL2"}},
    {180, "WK-TE-playact-str", 4, 9, " ", 13, {6, 3, 4, 0, 0}, {"s2", "iR2", "oR2"}},
    {181, "WK-SE-slant-FL-in", 3, 5, " ", 13, {3, 4, 6, 2, 0}, {"xR1", "iL1", "pR1", "fL1"}},
    {182, "WK-FL-screen", 3, 5, " ", 13, {4, 0, 0, 0, 0}, {"hL1"}},
    {183, "WK-FL-streaks", 4, 6, " ", 13, {4, 3, 6, 2, 0}, {"s2", "s2", "iL2", "fL1"}},
    {184, "WK-SE-curls", 5, 8, " ", 13, {3, 4, 6, 0, 0}, {"hR3", "hL3", "iL2"}},
    {185, "ST-FB-power-LT", 1, 2, "L", 11, {2, 0, 0, 0, 0}, {}},
};

} // namespace

// The array converts to a span that carries its own length, so a row added to the table is filed
// with no count to update. Unfilled places are zero or null: row 106 has options 5, 4, 3, 1, 0 and
// four routes, so option 5 gets pL2, 4 gets hR2, 3 gets oL1, 1 gets fR1, and the fifth route is
// nullptr. Option and route pair up by position, so swap both together. A run's {} leaves all five
// routes null. Calling this again while its plays are still listed throws KeyedListError at a key
// already present.
void BuildOffPlaysB() { AddOffPlays(kOffRowsB); }

} // namespace modPlays
