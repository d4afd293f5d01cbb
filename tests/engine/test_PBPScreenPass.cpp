// Screens: branch order, the roll drawn before the drop test, band edges and
// a direction that changes nothing.
#include "engine/PBPPassCases.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Adds nothing to the pass fixture; the type exists so the tests below are grouped and filtered
// under their own name.
class PBPScreenPass : public PBPPassFixture {};

// Rows that set several outcomes at once pin the precedence: with both iSack and iInt set the
// branch is "sack", and a fumble on a touchdown with -1 yards is "fumble.<0", not a "td" band.
TEST_F(PBPScreenPass, OutcomeBranchesInOrder) {
    Check(NarrateScreenPass, {
        {.iSack = 1, .iInt = 1, .iRoll = 2, .iOf = 6, .sBranch = "sack", .iVariant = 2, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .iInt = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 1, .iOf = 4, .sBranch = "int", .iVariant = 1, .iDraws = 1},
        // The incompletion roll is drawn even when the pass was dropped.
        {.iComplete = 0, .bDrop = true, .iRoll = 3, .iOf = 6, .sBranch = "inc.drop", .iDraws = 1},
        {.iComplete = 0, .iRoll = 6, .iOf = 6, .sBranch = "inc", .iVariant = 6, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = -1, .sBranch = "fumble.<0"},
        {.iFumble = 1, .iYards = 0, .sBranch = "fumble.0-6"},
        {.iFumble = 1, .iYards = 7, .sBranch = "fumble.7-17"},
        {.iFumble = 1, .iYards = 18, .sBranch = "fumble.18+"},
        {.bTouchdown = true, .iYards = 6, .sBranch = "td.<7"},
        {.bTouchdown = true, .iYards = 7, .sBranch = "td.7-14"},
        {.bTouchdown = true, .iYards = 15, .sBranch = "td.15+"},
    });
}

// Neighbouring yardages sit on both sides of a band edge: -1 and 0, 5 and 6, 15 and 16. Without a
// tackler the roll of 5 in 6 is still used up, though the branch no longer reports a variant.
TEST_F(PBPScreenPass, GainBandsAndTheNoTacklerSentence) {
    Check(NarrateScreenPass, {
        {.iYards = -1, .iRoll = 3, .iOf = 6, .sBranch = "gain.<0", .iVariant = 3, .iDraws = 1},
        {.iYards = 0, .iRoll = 2, .iOf = 6, .sBranch = "gain.0-5", .iVariant = 2, .iDraws = 1},
        {.iYards = 5, .iRoll = 6, .iOf = 6, .sBranch = "gain.0-5", .iVariant = 6, .iDraws = 1},
        {.iYards = 6, .iRoll = 1, .iOf = 6, .sBranch = "gain.6-15", .iVariant = 1, .iDraws = 1},
        {.iYards = 15, .iRoll = 4, .iOf = 6, .sBranch = "gain.6-15", .iVariant = 4, .iDraws = 1},
        {.iYards = 16, .iRoll = 5, .iOf = 6, .sBranch = "gain.16+", .iVariant = 5, .iDraws = 1},
        {.iYards = 16, .bTackler = false, .iRoll = 5, .iOf = 6, .sBranch = "gain.16+.notackler", .iDraws = 1},
    });
}

TEST_F(PBPScreenPass, DirectionChangesNothing) {
    Snap({.iYards = 2, .iRoll = 6, .iOf = 6});
    in.sDirection = "R";
    const std::string sRight = NarrateScreenPass(State(), in).sText;
    // The same play and roll are set up again, so the direction is the sole difference between the
    // two narrations.
    Snap({.iYards = 2, .iRoll = 6, .iOf = 6});
    in.sDirection = "L";
    EXPECT_EQ(NarrateScreenPass(State(), in).sText, sRight);
    // The literal text is needed as well: two equal but wrong sentences would pass the comparison
    // above.
    EXPECT_EQ(sRight, "QB Quinn Passer retreats under pressure and throws a little screen to WR Sam Split[B]. He "
                      "can't get started[B] as CB Cal Cover makes the tackle for a minimal gain.");
}

} // namespace
