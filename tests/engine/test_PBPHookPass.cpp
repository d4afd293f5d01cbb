// Hook routes: branch order, short and long incompletion sets, the short hook
// that went 11 yards or more, band edges.
#include "engine/PBPPassCases.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Checks NarrateHookRoute, which looks at depth for completed passes as well as incomplete ones: a
// short hook with enough yards leaves the ordinary gain bands for a branch of its own. Tables pin
// the branches, and the last test reads the finished text.
class PBPHookPass : public PBPPassFixture {};

TEST_F(PBPHookPass, OutcomeBranchesInOrder) {
    // A fumble at 24 yards is still in the middle band, and a touchdown at 10, 20 or 30 is already
    // in the higher one.
    Check(NarrateHookRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 1, .iOf = 4, .sBranch = "sack", .iVariant = 1, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 3, .iOf = 6, .sBranch = "int", .iVariant = 3, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = 9, .sBranch = "fumble.<10"},
        {.iFumble = 1, .iYards = 24, .sBranch = "fumble.10-24"},
        {.bTouchdown = true, .iYards = 9, .sBranch = "td.<10"},
        {.bTouchdown = true, .iYards = 10, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 20, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
    });
}

TEST_F(PBPHookPass, IncompletionsAndTheShortHook) {
    // "shortroute" needs both conditions. Depth 1 with 11 yards gets it, while depth 1 with 10
    // yards and depth 3 with 11 yards both stay in "gain.8-15". Drops share one key at any depth;
    // other incompletions use 9 sentences at depth 2 and 6 at depth 3.
    Check(NarrateHookRoute, {
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.drop"},
        {.iComplete = 0, .iDepth = 2, .iRoll = 9, .iOf = 9, .sBranch = "inc.short", .iVariant = 9, .iDraws = 1},
        {.iComplete = 0, .iDepth = 3, .iRoll = 6, .iOf = 6, .sBranch = "inc.long", .iVariant = 6, .iDraws = 1},
        {.iYards = 11, .iDepth = 1, .iRoll = 2, .iOf = 2, .sBranch = "shortroute", .iVariant = 2, .iDraws = 1},
        {.iYards = 10, .iDepth = 1, .iRoll = 6, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 6, .iDraws = 1},
        {.iYards = 11, .iDepth = 3, .iRoll = 5, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 5, .iDraws = 1},
    });
}

TEST_F(PBPHookPass, GainBandsAndTheNoTacklerSentence) {
    // The sets shrink as the gain grows: 6 sentences up to 15 yards, 5 for 16-29 and 4 from 30 up.
    Check(NarrateHookRoute, {
        {.iYards = 7, .iRoll = 6, .iOf = 6, .sBranch = "gain.<8", .iVariant = 6, .iDraws = 1},
        {.iYards = 8, .iRoll = 1, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 1, .iDraws = 1},
        {.iYards = 16, .iRoll = 5, .iOf = 5, .sBranch = "gain.16-29", .iVariant = 5, .iDraws = 1},
        {.iYards = 30, .iRoll = 4, .iOf = 4, .sBranch = "gain.30-49", .iVariant = 4, .iDraws = 1},
        {.iYards = 49, .iRoll = 1, .iOf = 4, .sBranch = "gain.30-49", .iVariant = 1, .iDraws = 1},
        {.iYards = 50, .iRoll = 1, .iOf = 4, .sBranch = "gain.50+", .iVariant = 1, .iDraws = 1},
        {.iYards = 50, .bTackler = false, .iRoll = 4, .iOf = 4, .sBranch = "gain.50+.notackler", .iDraws = 1},
    });
}

TEST_F(PBPHookPass, QuotedSentences) {
    // With no tackler, a 50-yard gain ends with the receiver run out of bounds.
    Snap({.iYards = 50, .bTackler = false, .iOf = 4});
    EXPECT_EQ(NarrateHookRoute(State(), in).sText,
              "QB Quinn Passer tries to hit WR Sam Split running a hook pattern[B]. The SE catches the ball. The "
              "defender slips, and the receiver is able to find a lane to run. He gets great yardage before finally "
              "being run out of bounds.");
    // The man sidestepped is the man who picks it off, named twice.
    Snap({.iInt = 1, .iRoll = 3, .iOf = 6});
    // An id of 0 names nobody, so both mentions fall back to "the defender".
    g.lIntPlayer = 0;
    const std::string s = NarrateHookRoute(State(), in).sText;
    // "QB Quinn Passer" and a space take 16 characters, so the first mention follows the passer's
    // name directly.
    EXPECT_EQ(s.find("sidesteps the defender"), 16u);
    EXPECT_NE(s.find("and the defender comes up with an easy interception"), std::string::npos);
}

} // namespace
