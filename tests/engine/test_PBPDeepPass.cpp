// Deep routes (streak, post, out-and-up): branch order, incompletion sets by
// depth, band edges, the route word and its "comeback" override.
#include "engine/PBPPassCases.h"
#include "engine/PBPPassNarration.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Exercises NarrateDeepRoute, whose wording depends on the yards twice: once for the band that
// picks the sentence, and once for the route word, which low yardage overrides. The table tests
// cover the branch, variant and draws; direct lookups in the sentence table pin the texts that
// sets share; the last test checks the route word alone and then inside whole sentences.
class PBPDeepPass : public PBPPassFixture {};

TEST_F(PBPDeepPass, OutcomeBranchesInOrder) {
    // The second row sets sack, fumble and interception together and still expects "sack.fumble"
    // with no draw, so the sack is settled before the other two are looked at on their own.
    Check(NarrateDeepRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 3, .iOf = 4, .sBranch = "sack", .iVariant = 3, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .iInt = 1, .sBranch = "sack.fumble", .iDraws = 0},
        {.iInt = 1, .iComplete = 0, .iRoll = 6, .iOf = 6, .sBranch = "int", .iVariant = 6, .iDraws = 1},
        // A fumble after the catch comes before the touchdown; its bands meet at 10 and 25.
        {.iFumble = 1, .bTouchdown = true, .iYards = 9, .sBranch = "fumble.<10"},
        {.iFumble = 1, .iYards = 10, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 24, .sBranch = "fumble.10-24"},
        {.iFumble = 1, .iYards = 25, .sBranch = "fumble.25+"},
        {.bTouchdown = true, .iYards = 9, .sBranch = "td.<10"},
        {.bTouchdown = true, .iYards = 10, .sBranch = "td.10-19"},
        {.bTouchdown = true, .iYards = 20, .sBranch = "td.20-29"},
        {.bTouchdown = true, .iYards = 30, .sBranch = "td.30+"},
    });
}

TEST_F(PBPDeepPass, IncompletionSetsByDepth) {
    // Depth 0 lands in the long set with depth 3, so an unset depth is not treated as short. The
    // sets hold 8, 9 and 9 sentences.
    Check(NarrateDeepRoute, {
        {.iComplete = 0, .bDrop = true, .iDepth = 1, .sBranch = "inc.1.drop"},
        {.iComplete = 0, .iDepth = 1, .iRoll = 8, .iOf = 8, .sBranch = "inc.1", .iVariant = 8, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 2, .sBranch = "inc.2.drop"},
        {.iComplete = 0, .iDepth = 2, .iRoll = 9, .iOf = 9, .sBranch = "inc.2", .iVariant = 9, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.3.drop"},
        {.iComplete = 0, .iDepth = 3, .iRoll = 9, .iOf = 9, .sBranch = "inc.3", .iVariant = 9, .iDraws = 1},
        {.iComplete = 0, .iDepth = 0, .iRoll = 1, .iOf = 9, .sBranch = "inc.3", .iVariant = 1, .iDraws = 1},
    });
    // The medium set reuses four short sentences; the long set's 8 and 9 are one.
    const PBPTable t = DeepRouteSentences();
    // Medium variants 2, 5, 7 and 8 equal short variants 2, 3, 4 and 5 in that order. An edit to
    // one copy must be made in the other too.
    EXPECT_EQ(FindSentence(t, "inc.2", 2)->sText, FindSentence(t, "inc.1", 2)->sText);
    EXPECT_EQ(FindSentence(t, "inc.2", 5)->sText, FindSentence(t, "inc.1", 3)->sText);
    EXPECT_EQ(FindSentence(t, "inc.2", 7)->sText, FindSentence(t, "inc.1", 4)->sText);
    EXPECT_EQ(FindSentence(t, "inc.2", 8)->sText, FindSentence(t, "inc.1", 5)->sText);
    EXPECT_EQ(FindSentence(t, "inc.3", 9)->sText, FindSentence(t, "inc.3", 8)->sText);
    // The last sentence of the 30-49 band is also the last one of the band below it.
    EXPECT_EQ(FindSentence(t, "gain.30-49", 5)->sText, FindSentence(t, "gain.16-29", 6)->sText);
}

TEST_F(PBPDeepPass, GainBandsAndTheNoTacklerSentence) {
    // Set sizes differ by band: 4 for 2-7 yards, 6 for 8-15 and 16-29, 5 for 30-49 and 4 for 50
    // up. The number of draws matters as well as the text, because an extra or missing draw would
    // shift the rolls of whatever is narrated next.
    Check(NarrateDeepRoute, {
        // 1 yard or less draws nothing, losses included.
        {.iYards = -4, .sBranch = "gain.<2", .iDraws = 0},
        {.iYards = 1, .bTackler = false, .sBranch = "gain.<2.notackler", .iDraws = 0},
        {.iYards = 2, .iRoll = 4, .iOf = 4, .sBranch = "gain.2-7", .iVariant = 4, .iDraws = 1},
        {.iYards = 7, .iRoll = 1, .iOf = 4, .sBranch = "gain.2-7", .iVariant = 1, .iDraws = 1},
        {.iYards = 8, .iRoll = 6, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 6, .iDraws = 1},
        {.iYards = 15, .iRoll = 2, .iOf = 6, .sBranch = "gain.8-15", .iVariant = 2, .iDraws = 1},
        {.iYards = 16, .iRoll = 6, .iOf = 6, .sBranch = "gain.16-29", .iVariant = 6, .iDraws = 1},
        {.iYards = 29, .iRoll = 1, .iOf = 6, .sBranch = "gain.16-29", .iVariant = 1, .iDraws = 1},
        {.iYards = 30, .iRoll = 5, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 5, .iDraws = 1},
        {.iYards = 49, .iRoll = 1, .iOf = 5, .sBranch = "gain.30-49", .iVariant = 1, .iDraws = 1},
        {.iYards = 50, .iRoll = 4, .iOf = 4, .sBranch = "gain.50+", .iVariant = 4, .iDraws = 1},
        // Nobody made the tackle: the roll is still drawn, then set aside.
        {.iYards = 20, .bTackler = false, .iRoll = 3, .iOf = 6, .sBranch = "gain.16-29.notackler", .iDraws = 1},
    });
}

TEST_F(PBPDeepPass, RouteWordAndQuotedSentences) {
    // Below 7 yards the letter is ignored, so even "x" at -3 gives "comeback". From 7 up the
    // letter decides, by exact case: "s" at 7 is "streak", while "P" at 7 is empty.
    EXPECT_EQ(DeepRouteWord("s", 6), "comeback");
    EXPECT_EQ(DeepRouteWord("s", 7), "streak");
    EXPECT_EQ(DeepRouteWord("p", 7), "post");
    EXPECT_EQ(DeepRouteWord("u", 40), "out-and-up");
    EXPECT_EQ(DeepRouteWord("P", 7), "");
    EXPECT_EQ(DeepRouteWord("x", -3), "comeback");

    // Even a sack reads "comeback" when the yards are below 7.
    Snap({.iSack = 1, .iYards = -6, .iRoll = 4, .iOf = 4});
    EXPECT_EQ(NarrateDeepRoute(State(), in).sText,
              "WR Sam Split looks open on the comeback pattern[B], but QB Quinn Passer feels the pressure and drops "
              "back further[B]. That only makes the loss greater. Sack by CB Cal Cover.");

    // This sentence is fixed and names no route, so neither a roll nor a letter is given.
    Snap({.iSack = 1, .iFumble = 1});
    EXPECT_EQ(NarrateDeepRoute(State(), in).sText,
              "QB Quinn Passer assesses his options[B] The receivers are not able to get open[B] The QB is going "
              "down hard. Chalk up a sack for CB Cal Cover[B]. Wait, the ball comes out - fumble!");

    // An interceptor who is no player reads "the defender".
    Snap({.iInt = 1, .iYards = 0, .iRoll = 1, .iOf = 6});
    // Changed after Snap has set up the play and before State() is read, so it replaces the
    // interceptor of the case. The id 999 belongs to no player.
    g.lIntPlayer = 999;
    EXPECT_EQ(NarrateDeepRoute(State(), in).sText,
              "QB Quinn Passer is in trouble[B]. He feels the pressure and throws into double coverage. Poor choice "
              "as WR Sam Split never had a chance. The ball is picked off by the defender, and we're heading the "
              "other way!");

    // A letter that names no deep route leaves the word out on a long gain.
    Snap({.iYards = 10, .sLetter = "P", .iRoll = 2, .iOf = 6});
    // At 10 yards the "comeback" override does not apply and "P" yields an empty word, so the
    // spaces on both sides of it remain. The two spaces before "pattern" are part of the expected
    // text.
    EXPECT_EQ(NarrateDeepRoute(State(), in).sText,
              "QB Quinn Passer steps up into the pocket and throws toward WR Sam Split on a  pattern[B]. The SE makes "
              "the catch[B] and is tripped up by CB Cal Cover.");
}

} // namespace
