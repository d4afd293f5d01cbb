// Play-action passes: branch order, incompletion sets by depth with no draw on
// a drop, band edges and the one route word.
#include "engine/PBPPassCases.h"
#include "engine/PBPPassNarration.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

class PBPPlayAction : public PBPPassFixture {};

// The order matches the out route: sack before interception, and fumble before touchdown, so 9
// yards with both flags set gives "fumble.<10". The fumble rows sit on each side of the edges at
// 10 and 25; the touchdown rows take the last yard of the three lower bands and the first of the
// open one.
TEST_F(PBPPlayAction, OutcomeBranchesInOrder) {
    Check(NarratePlayAction, {
        {.iSack = 1, .iInt = 1, .iRoll = 6, .iOf = 6, .sBranch = "sack", .iVariant = 6, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 2, .iOf = 6, .sBranch = "int", .iVariant = 2, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = 9, .sBranch = "fumble.<10"},
        {.iFumble = 1, .iYards = 10, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 24, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 25, .sBranch = "fumble.25+"},
        {.bTouchdown = true, .iYards = 9, .sBranch = "td.<10"},
        {.bTouchdown = true, .iYards = 19, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 29, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
    });
}

// Depth is chosen first here and the drop second, so each set has a drop sentence of its own. The
// sets differ in size, with nine sentences for depth 1, six for depth 2 and ten for the third, so
// the range of the roll depends on depth. Depth 0 lands in the same set as depth 3.
TEST_F(PBPPlayAction, IncompletionSetsByDepth) {
    Check(NarratePlayAction, {
        {.iComplete = 0, .bDrop = true, .iDepth = 1, .sBranch = "inc.1.drop", .iDraws = 0},
        {.iComplete = 0, .iDepth = 1, .iRoll = 9, .iOf = 9, .sBranch = "inc.1", .iVariant = 9, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 2, .sBranch = "inc.2.drop", .iDraws = 0},
        {.iComplete = 0, .iDepth = 2, .iRoll = 6, .iOf = 6, .sBranch = "inc.2", .iVariant = 6, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 0, .sBranch = "inc.3.drop", .iDraws = 0},
        {.iComplete = 0, .iDepth = 0, .iRoll = 10, .iOf = 10, .sBranch = "inc.3", .iVariant = 10, .iDraws = 1},
        {.iComplete = 0, .iDepth = 3, .iRoll = 9, .iOf = 10, .sBranch = "inc.3", .iVariant = 9, .iDraws = 1},
    });
    const PBPTable t = PlayActionSentences();
    // Numbers 8 and 9 of this set share their words, yet both have to stay in the table because
    // the roll runs to ten. The text alone can't tell which number came up; the branch and number
    // can.
    EXPECT_EQ(FindSentence(t, "inc.3", 9)->sText, FindSentence(t, "inc.3", 8)->sText);
    EXPECT_EQ(FindSentence(t, "inc.3", 2)->sText, FindSentence(t, "inc.2", 2)->sText);
}

// The first band ends one yard earlier than on the out route: 6 yards is "gain.<7" and 7 already
// belongs to "gain.7-15". Six sentences are rolled for up to "gain.16-29" and five from 30 yards
// on. At 12 yards without a tackler the roll is still made, but its 6 does not become the variant.
TEST_F(PBPPlayAction, GainBandsAndTheNoTacklerSentence) {
    Check(NarratePlayAction, {
        {.iYards = -2, .iRoll = 1, .iOf = 6, .sBranch = "gain.<7", .iVariant = 1, .iDraws = 1},
        {.iYards = 6, .iRoll = 6, .iOf = 6, .sBranch = "gain.<7", .iVariant = 6, .iDraws = 1},
        {.iYards = 7, .iRoll = 3, .iOf = 6, .sBranch = "gain.7-15", .iVariant = 3, .iDraws = 1},
        {.iYards = 15, .iRoll = 2, .iOf = 6, .sBranch = "gain.7-15", .iVariant = 2, .iDraws = 1},
        {.iYards = 16, .iRoll = 4, .iOf = 6, .sBranch = "gain.16-29", .iVariant = 4, .iDraws = 1},
        {.iYards = 30, .iRoll = 5, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 5, .iDraws = 1},
        {.iYards = 49, .iRoll = 1, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 1, .iDraws = 1},
        {.iYards = 50, .iRoll = 3, .iOf = 5, .sBranch = "gain.50+", .iVariant = 3, .iDraws = 1},
        {.iYards = 12, .bTackler = false, .iRoll = 6, .iOf = 6, .sBranch = "gain.7-15.notackler", .iDraws = 1},
    });
}

// "post" is the fallback as well as the word for "p": an unlisted letter and an empty string both
// give it. The match is case-sensitive, so "o" gives "out" but "O" gives "post".
TEST_F(PBPPlayAction, RouteWord) {
    struct Case { const char* sLetter; const char* sWord; };
    for (const Case& c : {Case{"f", "flare"}, Case{"h", "hook"}, Case{"o", "out"}, Case{"x", "crossing"},
                          Case{"i", "in"}, Case{"c", "corner"}, Case{"p", "post"}, Case{"s", "post"},
                          Case{"u", "post"}, Case{"", "post"}, Case{"O", "post"}})
        EXPECT_EQ(PlayActionRouteWord(c.sLetter), c.sWord) << c.sLetter;

    // Follows the letter into a whole sentence: 4 yards falls in "gain.<7", the roll picks number
    // 2, and "x" is told as "the crossing route".
    Snap({.iYards = 4, .sLetter = "x", .iRoll = 2, .iOf = 6});
    EXPECT_EQ(NarratePlayAction(State(), in).sText,
              "Nice play fake by QB Quinn Passer[B]. He looks left, right and throws it out to WR Sam Split[B] and "
              "hits him on the crossing route for a short gain. Tackle by CB Cal Cover.");
    // A strip-sack makes no draw, so none is scripted. The dots in the expected text are the
    // single ellipsis character U+2026; three full stops would not match.
    Snap({.iSack = 1, .iFumble = 1});
    EXPECT_EQ(NarratePlayAction(State(), in).sText,
              "Here's a handoff\u2026Wait, it's a play fake[B]. QB Quinn Passer is in the pocket\u2026oh my\u2026he's "
              "creamed  by CB Cal Cover. The ball is loose - fumble!");
}

} // namespace
