// Corner routes: branch order, three incompletion sets by depth, band edges.
#include "engine/PBPPassCases.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Runs NarrateCornerRoute over tables of plays and pins the branch key, variant and number of
// random draws for each. Rows are designated initializers handed to Check, so a row names just the
// fields its branch depends on, in declaration order, and the rest keep their defaults. The last
// test sets up single plays with Snap and compares the text itself.
class PBPCornerPass : public PBPPassFixture {};

TEST_F(PBPCornerPass, OutcomeBranchesInOrder) {
    // Overlapping flags prove the order: a sack with an interception is "sack", and a fumble with
    // a touchdown at 9 yards is "fumble.<10". A sack count of 2 still counts as a sack.
    Check(NarrateCornerRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 4, .iOf = 4, .sBranch = "sack", .iVariant = 4, .iDraws = 1},
        {.iSack = 2, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 2, .iOf = 6, .sBranch = "int", .iVariant = 2, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = 9, .sBranch = "fumble.<10"},
        {.iFumble = 1, .iYards = 10, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 25, .sBranch = "fumble.25+"},
        {.bTouchdown = true, .iYards = 9, .sBranch = "td.<10"},
        {.bTouchdown = true, .iYards = 19, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 29, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
    });
}

TEST_F(PBPCornerPass, IncompletionSetsByDepth) {
    // Depth 5 uses the same set as depth 3. The non-drop rows roll the highest result, so iOf also
    // pins the set sizes: 6, 9 and 8.
    Check(NarrateCornerRoute, {
        {.iComplete = 0, .bDrop = true, .iDepth = 1, .sBranch = "inc.1.drop"},
        {.iComplete = 0, .iDepth = 1, .iRoll = 6, .iOf = 6, .sBranch = "inc.1", .iVariant = 6, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 2, .sBranch = "inc.2.drop"},
        {.iComplete = 0, .iDepth = 2, .iRoll = 9, .iOf = 9, .sBranch = "inc.2", .iVariant = 9, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.3.drop"},
        {.iComplete = 0, .iDepth = 5, .iRoll = 8, .iOf = 8, .sBranch = "inc.3", .iVariant = 8, .iDraws = 1},
    });
}

TEST_F(PBPCornerPass, GainBandsAndTheNoTacklerSentence) {
    // Both sides of each edge are covered: 7 and 8, 15 and 16, 29 and 30, 49 and 50. A loss of 2
    // falls in the lowest band.
    Check(NarrateCornerRoute, {
        {.iYards = -2, .iRoll = 4, .iOf = 6, .sBranch = "gain.<8", .iVariant = 4, .iDraws = 1},
        {.iYards = 7, .iRoll = 6, .iOf = 6, .sBranch = "gain.<8", .iVariant = 6, .iDraws = 1},
        {.iYards = 8, .iRoll = 1, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 1, .iDraws = 1},
        {.iYards = 15, .iRoll = 6, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 6, .iDraws = 1},
        {.iYards = 16, .iRoll = 3, .iOf = 6, .sBranch = "gain.16-29", .iVariant = 3, .iDraws = 1},
        {.iYards = 29, .iRoll = 6, .iOf = 6, .sBranch = "gain.16-29", .iVariant = 6, .iDraws = 1},
        {.iYards = 30, .iRoll = 5, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 5, .iDraws = 1},
        {.iYards = 49, .iRoll = 1, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 1, .iDraws = 1},
        {.iYards = 50, .iRoll = 2, .iOf = 5, .sBranch = "gain.50+", .iVariant = 2, .iDraws = 1},
        {.iYards = 0, .bTackler = false, .iRoll = 2, .iOf = 6, .sBranch = "gain.<8.notackler", .iDraws = 1},
        {.iYards = 60, .bTackler = false, .iRoll = 5, .iOf = 5, .sBranch = "gain.50+.notackler", .iDraws = 1},
    });
}

TEST_F(PBPCornerPass, QuotedSentences) {
    // Three yards reads "a few yards", and with no tackler the play ends out of bounds.
    Snap({.iYards = 3, .bTackler = false, .iOf = 6});
    EXPECT_EQ(NarrateCornerRoute(State(), in).sText,
              "Quick cut by WR Sam Split to the corner[B]. QB Quinn Passer gets the ball out to him for a few "
              "yards[B]. He avoids the tackle and steps out of bounds.");
    Snap({.iInt = 1, .iRoll = 1, .iOf = 6});
    EXPECT_EQ(NarrateCornerRoute(State(), in).sText,
              "Quick cut by WR Sam Split to the corner[B],QB Quinn Passer throws[B], but it's grabbed by the " +
                  Name(kS) + "! Obvious miscommunication there.");
    // "[QB]" after the passer's name is part of the text, not a beat.
    Snap({.iFumble = 1, .iYards = 12});
    // The prefix is 28 characters of opening, 3 of beat, 2 of comma and space, 15 of name, 6 for
    // the bracketed word with its spaces, and the "m": 55.
    EXPECT_EQ(NarrateCornerRoute(State(), in).sText.substr(0, 55), "Good pressure by the defense[B], QB Quinn Passer [QB] m");
}

} // namespace
