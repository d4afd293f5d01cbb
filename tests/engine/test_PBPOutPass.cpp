// Out routes: branch order, short and long incompletion sets, the short out
// that went a long way, band edges, and our own exclamation on the strip-sack.
#include "engine/PBPPassCases.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

class PBPOutPass : public PBPPassFixture {};

// Rows that set two outcomes at once pin which one wins. A sack beats an interception, so iSack
// and iInt together give "sack", and a fumble beats a touchdown, so 10 yards with both give
// "fumble.10-24". The last row puts the touchdown ahead of the short-out rule: 15 yards at depth 1
// would otherwise be told as "shortroute".
TEST_F(PBPOutPass, OutcomeBranchesInOrder) {
    Check(NarrateOutRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 5, .iOf = 5, .sBranch = "sack", .iVariant = 5, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 6, .iOf = 6, .sBranch = "int", .iVariant = 6, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = 10, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 25, .sBranch = "fumble.25+"},
        {.bTouchdown = true, .iYards = 10, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 20, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
        // A touchdown on a short out is still a touchdown.
        {.bTouchdown = true, .iYards = 15, .iDepth = 1, .sBranch = "td.10-19"},
    });
}

// A drop is settled before depth is looked at, so depths 1 and 3 share "inc.drop". Without a drop,
// depths 1 and 2 roll among ten sentences and depth 3 among eight. The last three rows box in the
// short out, which needs both depth 1 and at least 13 yards: 12 yards at depth 1, or 13 at depth
// 2, falls back to the ordinary "gain.8-15" roll.
TEST_F(PBPOutPass, IncompletionsAndTheShortOut) {
    Check(NarrateOutRoute, {
        {.iComplete = 0, .bDrop = true, .iDepth = 1, .sBranch = "inc.drop"},
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.drop"},
        {.iComplete = 0, .iDepth = 2, .iRoll = 10, .iOf = 10, .sBranch = "inc.short", .iVariant = 10, .iDraws = 1},
        {.iComplete = 0, .iDepth = 1, .iRoll = 1, .iOf = 10, .sBranch = "inc.short", .iVariant = 1, .iDraws = 1},
        {.iComplete = 0, .iDepth = 3, .iRoll = 8, .iOf = 8, .sBranch = "inc.long", .iVariant = 8, .iDraws = 1},
        {.iYards = 13, .iDepth = 1, .sBranch = "shortroute"},
        {.iYards = 12, .iDepth = 1, .iRoll = 3, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 3, .iDraws = 1},
        {.iYards = 13, .iDepth = 2, .iRoll = 4, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 4, .iDraws = 1},
    });
}

// A loss shares the lowest band with short gains: -5 and 7 both give "gain.<8", and 8 opens the
// next band. With no tackler the narrator still makes its draw, although the branch changes to the
// ".notackler" one.
TEST_F(PBPOutPass, GainBandsAndTheNoTacklerSentence) {
    Check(NarrateOutRoute, {
        {.iYards = -5, .iRoll = 2, .iOf = 6, .sBranch = "gain.<8", .iVariant = 2, .iDraws = 1},
        {.iYards = 7, .iRoll = 6, .iOf = 6, .sBranch = "gain.<8", .iVariant = 6, .iDraws = 1},
        {.iYards = 8, .iRoll = 1, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 1, .iDraws = 1},
        {.iYards = 16, .iRoll = 5, .iOf = 5, .sBranch = "gain.16-29", .iVariant = 5, .iDraws = 1},
        {.iYards = 29, .iRoll = 3, .iOf = 5, .sBranch = "gain.16-29", .iVariant = 3, .iDraws = 1},
        {.iYards = 30, .iRoll = 4, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 4, .iDraws = 1},
        {.iYards = 49, .iRoll = 5, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 5, .iDraws = 1},
        {.iYards = 50, .iRoll = 3, .iOf = 5, .sBranch = "gain.50+", .iVariant = 3, .iDraws = 1},
        {.iYards = 40, .bTackler = false, .iRoll = 1, .iOf = 5, .sBranch = "gain.30-49.notackler", .iDraws = 1},
    });
    // Some sentences stand in the table under two keys with the same text. Rewording one copy
    // alone fails here, so both have to be changed together.
    const PBPTable t = OutRouteSentences();
    EXPECT_EQ(FindSentence(t, "gain.30-49.notackler", 1)->sText, FindSentence(t, "gain.16-29.notackler", 1)->sText);
    EXPECT_EQ(FindSentence(t, "inc.long", 2)->sText, FindSentence(t, "inc.short", 4)->sText);
}

// Both plays script no roll, since a strip-sack and a short out each have a single sentence. At
// depth 1, 20 yards passes the 13-yard limit and is told as the short out instead of a
// "gain.16-29" sentence. The "[B]" marks are part of the expected text.
TEST_F(PBPOutPass, StripSackSaysWhoa) {
    Snap({.iSack = 1, .iFumble = 1});
    EXPECT_EQ(NarrateOutRoute(State(), in).sText,
              "QB Quinn Passer throws it to the outside[B]. Whoa Nellie! He's absolutely leveled by CB Cal Cover during the "
              "throw[B]. The ball's loose! There's no whistle - it's a fumble!");
    Snap({.iYards = 20, .iDepth = 1});
    EXPECT_EQ(NarrateOutRoute(State(), in).sText,
              "QB Quinn Passer throws it to the outside[B]. WR Sam Split grabs the the ball on the out pattern and "
              "gets a decent gain before he gets tracked down from behind.");
}

} // namespace
