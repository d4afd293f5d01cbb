// Flares: branch order, the one incompletion set, the loss band and the edges
// of the fumble, touchdown and gain bands.
#include "engine/PBPPassCases.h"

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Checks NarrateFlareRoute, which has bands of its own that start below zero and uses one
// incompletion set whatever the depth. Two table tests pin the branches and their edges, and the
// last test compares two finished sentences.
class PBPFlarePass : public PBPPassFixture {};

TEST_F(PBPFlarePass, OutcomeBranchesInOrder) {
    // The edges differ by outcome. Seven yards is "fumble.7-17" and "td.7-14" but still "gain.0-7"
    // in the next test, and 15 yards is the top touchdown band while a fumble needs 18. A fumble
    // with a touchdown at -1 yard is "fumble.<0".
    Check(NarrateFlareRoute, {
        {.iSack = 1, .iInt = 1, .iRoll = 6, .iOf = 6, .sBranch = "sack", .iVariant = 6, .iDraws = 1},
        {.iSack = 1, .iFumble = 1, .sBranch = "sack.fumble"},
        {.iInt = 1, .iRoll = 4, .iOf = 4, .sBranch = "int", .iVariant = 4, .iDraws = 1},
        {.iComplete = 0, .bDrop = true, .iDepth = 3, .sBranch = "inc.drop"},
        {.iComplete = 0, .iDepth = 1, .iRoll = 10, .iOf = 10, .sBranch = "inc", .iVariant = 10, .iDraws = 1},
        {.iFumble = 1, .bTouchdown = true, .iYards = -1, .sBranch = "fumble.<0"},
        {.iFumble = 1, .iYards = 0, .sBranch = "fumble.0-6"},
        {.iFumble = 1, .iYards = 6, .sBranch = "fumble.0-6"},
        {.iFumble = 1, .iYards = 7, .sBranch = "fumble.7-17"},
        {.iFumble = 1, .iYards = 17, .sBranch = "fumble.7-17"},
        {.iFumble = 1, .iYards = 18, .sBranch = "fumble.18+"},
        {.bTouchdown = true, .iYards = 6, .sBranch = "td.<7"},
        {.bTouchdown = true, .iYards = 7, .sBranch = "td.7-14"},
        {.bTouchdown = true, .iYards = 14, .sBranch = "td.7-14"},
        {.bTouchdown = true, .iYards = 15, .sBranch = "td.15+"},
    });
}

TEST_F(PBPFlarePass, GainBandsAndTheNoTacklerSentence) {
    // Zero is not a loss: -1 goes to "gain.<0" and 0 to "gain.0-7". All four bands hold 6
    // sentences.
    Check(NarrateFlareRoute, {
        {.iYards = -1, .iRoll = 1, .iOf = 6, .sBranch = "gain.<0", .iVariant = 1, .iDraws = 1},
        {.iYards = 0, .iRoll = 5, .iOf = 6, .sBranch = "gain.0-7", .iVariant = 5, .iDraws = 1},
        {.iYards = 7, .iRoll = 6, .iOf = 6, .sBranch = "gain.0-7", .iVariant = 6, .iDraws = 1},
        {.iYards = 8, .iRoll = 4, .iOf = 6, .sBranch = "gain.8-17", .iVariant = 4, .iDraws = 1},
        {.iYards = 17, .iRoll = 2, .iOf = 6, .sBranch = "gain.8-17", .iVariant = 2, .iDraws = 1},
        {.iYards = 18, .iRoll = 6, .iOf = 6, .sBranch = "gain.18+", .iVariant = 6, .iDraws = 1},
        {.iYards = -3, .bTackler = false, .iRoll = 2, .iOf = 6, .sBranch = "gain.<0.notackler", .iDraws = 1},
    });
}

TEST_F(PBPFlarePass, NoGainReadsAlmostAYard) {
    // A roll of 5 picks variant 5 of "gain.0-7", which uses the GainPhrase wording for 0 yards;
    // GainResult would say "no gain".
    Snap({.iYards = 0, .iRoll = 5, .iOf = 6});
    EXPECT_EQ(NarrateFlareRoute(State(), in).sText,
              "Quick pass to WR Sam Split in the flat[B]. He's stopped in his tracks by CB Cal Cover[B], but he still "
              "managed to get almost a yard.");
    Snap({.iComplete = 0, .bDrop = true});
    // The first apostrophe is the curly U+2019 and the later ones are plain. The comparison is
    // exact, so swapping them fails.
    EXPECT_EQ(NarrateFlareRoute(State(), in).sText,
              "Here\u2019s a swing pass[B]. The defense is bringing the heat[B]. QB Quinn Passer dumps it off to WR "
              "Sam Split[B], but he can't handle the pass. That's a costly drop as he had room to move.");
}

} // namespace
