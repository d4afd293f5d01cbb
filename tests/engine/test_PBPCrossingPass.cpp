// Crossing and in routes: branch order, incompletion sets by depth, band
// edges and the two route words.
#include "engine/PBPPassCases.h"
#include "engine/PBPPassNarration.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Checks NarrateCrossingRoute for both of its routes, picked by the letters "x" and "i". The table
// tests pin which branch and variant a play reaches, the sentence table is then searched directly
// for texts that must match or differ, and the last test compares finished sentences with the
// route word filled in.
class PBPCrossingPass : public PBPPassFixture {};

TEST_F(PBPCrossingPass, OutcomeBranchesInOrder) {
    // An interception thrown on an incomplete pass is "int", so the interception is tested before
    // the incompletion. The fumble row with a touchdown at 40 yards lands in "fumble.25+", not
    // "td.30+".
    Check(NarrateCrossingRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 2, .iOf = 4, .sBranch = "sack", .iVariant = 2, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 2, .iComplete = 0, .iRoll = 5, .iOf = 6, .sBranch = "int", .iVariant = 5, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = 40, .sBranch = "fumble.25+"},
        {.iFumble = 1, .iYards = 10, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = -1, .sBranch = "fumble.<10"},
        {.bTouchdown = true, .iYards = 10, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 20, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
    });
}

TEST_F(PBPCrossingPass, IncompletionSetsByDepth) {
    // The sets hold 6, 5 and 5 sentences. A drop has its own key at each depth and expects no
    // variant.
    Check(NarrateCrossingRoute, {
        {.iComplete = 0, .bDrop = true, .iDepth = 1, .sBranch = "inc.1.drop"},
        {.iComplete = 0, .iDepth = 1, .iRoll = 6, .iOf = 6, .sBranch = "inc.1", .iVariant = 6, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 2, .sBranch = "inc.2.drop"},
        {.iComplete = 0, .iDepth = 2, .iRoll = 4, .iOf = 5, .sBranch = "inc.2", .iVariant = 4, .iDraws = 1},
        {.iComplete = 0, .iDepth = 2, .iRoll = 5, .iOf = 5, .sBranch = "inc.2", .iVariant = 5, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.3.drop"},
        {.iComplete = 0, .iDepth = 3, .iRoll = 5, .iOf = 5, .sBranch = "inc.3", .iVariant = 5, .iDraws = 1},
    });
    // Medium results 3 and 4 are the short set's LB sentences.
    const PBPTable t = CrossingRouteSentences();
    // The numbering is not parallel: medium 3 is short 4, and medium 4 is short 6. Reordering
    // either set breaks these lines even when no wording changes. The results are dereferenced at
    // once, so each key and variant named here must exist in the table.
    EXPECT_EQ(FindSentence(t, "inc.2", 3)->sText, FindSentence(t, "inc.1", 4)->sText);
    EXPECT_EQ(FindSentence(t, "inc.2", 4)->sText, FindSentence(t, "inc.1", 6)->sText);
    // These two must stay different sentences, unlike the shared pairs above.
    EXPECT_NE(FindSentence(t, "gain.16-29", 5)->sText, FindSentence(t, "gain.8-15", 6)->sText);
}

TEST_F(PBPCrossingPass, GainBandsAndTheNoTacklerSentence) {
    // The two bands below 16 yards hold 6 sentences and the bands from 16 up hold 5, so the same
    // roll needs a different iOf on either side of that edge: 15 yards rolls 6 of 6, 16 yards
    // rolls 5 of 5.
    Check(NarrateCrossingRoute, {
        {.iYards = 7, .iRoll = 6, .iOf = 6, .sBranch = "gain.<8", .iVariant = 6, .iDraws = 1},
        {.iYards = 8, .iRoll = 2, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 2, .iDraws = 1},
        {.iYards = 15, .iRoll = 6, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 6, .iDraws = 1},
        {.iYards = 16, .iRoll = 5, .iOf = 5, .sBranch = "gain.16-29", .iVariant = 5, .iDraws = 1},
        {.iYards = 29, .iRoll = 4, .iOf = 5, .sBranch = "gain.16-29", .iVariant = 4, .iDraws = 1},
        {.iYards = 30, .iRoll = 2, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 2, .iDraws = 1},
        {.iYards = 50, .iRoll = 5, .iOf = 5, .sBranch = "gain.50+", .iVariant = 5, .iDraws = 1},
        {.iYards = 55, .bTackler = false, .iRoll = 3, .iOf = 5, .sBranch = "gain.50+.notackler", .iDraws = 1},
    });
}

TEST_F(PBPCrossingPass, RouteWordsAndGainResult) {
    // The phrase carries its own article, and for "i" it also changes the word, "in" against "an
    // inside", so one can't be built from the other. Letters are matched by case: "X" gives an
    // empty word.
    EXPECT_EQ(CrossingRouteWord("x"), "crossing");
    EXPECT_EQ(CrossingRoutePhrase("x"), "a crossing");
    EXPECT_EQ(CrossingRouteWord("i"), "in");
    EXPECT_EQ(CrossingRoutePhrase("i"), "an inside");
    EXPECT_EQ(CrossingRouteWord("X"), "");

    // Sixty yards with a roll of 4 out of 5 reaches "gain.50+" variant 4, which names the route
    // "in".
    Snap({.iYards = 60, .sLetter = "i", .iRoll = 4, .iOf = 5});
    EXPECT_EQ(NarrateCrossingRoute(State(), in).sText,
              "QB Quinn Passer fires the ball across the middle and hits WR Sam Split on a deep in pattern[B]. A "
              "defender dives at his ankles[B], and he's finally stopped by CB Cal Cover after a nice gain.");
    // The short band inserts the gain result; a loss reads "a loss".
    Snap({.iYards = -2, .sLetter = "x", .iRoll = 1, .iOf = 6});
    EXPECT_EQ(NarrateCrossingRoute(State(), in).sText,
              "QB Quinn Passer is looking,looking,looking[B] throws, and it's caught over the middle[B] by WR Sam "
              "Splitfor a loss before CB Cal Cover brings him down.");
    // A drop at depth 1 takes the "inc.1.drop" sentence, so this play needs no roll, and the
    // letter "x" gives "crossing".
    Snap({.iComplete = 0, .bDrop = true, .iDepth = 1, .sLetter = "x"});
    EXPECT_EQ(NarrateCrossingRoute(State(), in).sText,
              "QB Quinn Passer releases the pass on a crossing route[B]. It hits WR Sam Split right in the "
              "numbers[B], and he can't hang on to it. That will go down as a costly drop.");
}

} // namespace
