// All eight pass narrators swept over every kind of snap and every roll: each
// sentence of each table is reached, nothing they tell leaves a placeholder,
// and "none" stands exactly where a sentence names a tackler nobody was.
#include "engine/PBPPassCases.h"

#include <algorithm>
#include <set>
#include <string_view>

using namespace pbp_test;
using namespace modPBPText;

namespace {

// Builds 104 snaps, 52 with a tackler and the same 52 without. With 30 draws each, one narrator is
// run 3120 times. A new branch or band needs a snap here that lands in it, or the reachability
// check at the end of the sweep fails.
std::vector<PassCase> Snaps() {
    std::vector<PassCase> v;
    for (bool bTackler : {true, false}) {
        v.push_back({.iSack = 1, .iFumble = 1, .bTackler = bTackler});
        v.push_back({.iSack = 1, .bTackler = bTackler});
        v.push_back({.iInt = 1, .iComplete = 0, .bTackler = bTackler});
        // Depth and drop are crossed because the incompletion sentences are chosen by both: play
        // action, for one, has a separate set and a separate drop sentence for each depth.
        for (std::int16_t iDepth : {1, 2, 3})
            for (bool bDrop : {true, false})
                v.push_back({.iComplete = 0, .bDrop = bDrop, .bTackler = bTackler, .iDepth = iDepth});
        // The yards fall on each side of the fumble bands the route tests pin, such as 7 and 12
        // around the edge at 10, and 18 and 30 around the one at 25.
        for (std::int16_t y : {-1, 3, 7, 12, 18, 30})
            v.push_back({.iFumble = 1, .iYards = y, .bTackler = bTackler});
        for (std::int16_t y : {5, 9, 12, 22, 35})
            v.push_back({.bTouchdown = true, .iYards = y, .bTackler = bTackler});
        // Both depths are needed. On an out route, depth 1 turns 20 yards into "shortroute", so
        // "gain.16-29" is reached through depth 3, while "shortroute" itself needs depth 1. The
        // yards come in pairs around band edges, such as 7 and 8 or 49 and 50.
        for (std::int16_t iDepth : {1, 3})
            for (std::int16_t y : {-3, 0, 1, 4, 7, 8, 12, 15, 16, 20, 29, 30, 40, 49, 50, 60})
                v.push_back({.iYards = y, .bTackler = bTackler, .iDepth = iDepth});
    }
    return v;
}

class PBPPassNarrators : public PBPPassFixture {};

TEST_F(PBPPassNarrators, EverySentenceIsReachedAndReadsClean) {
    // The letter is the route given to the snap. Play action builds its route word from it and is
    // swept with "i" alone; the other words are checked in the play-action tests.
    struct Narrator { const char* sName; PBPNarrator narrate; PBPTable table; const char* sLetter; };
    const Narrator narrators[] = {
        {"deep", NarrateDeepRoute, DeepRouteSentences(), "p"},
        {"corner", NarrateCornerRoute, CornerRouteSentences(), "c"},
        {"crossing", NarrateCrossingRoute, CrossingRouteSentences(), "x"},
        {"out", NarrateOutRoute, OutRouteSentences(), "o"},
        {"hook", NarrateHookRoute, HookRouteSentences(), "h"},
        {"flare", NarrateFlareRoute, FlareRouteSentences(), "f"},
        {"screen", NarrateScreenPass, ScreenPassSentences(), "f"},
        {"play action", NarratePlayAction, PlayActionSentences(), "i"},
    };
    for (const Narrator& nr : narrators) {
        // Sentences are recorded by branch and number, not by text, because two keys may hold the
        // same words and one would then hide that the other was missed.
        std::set<std::pair<std::string, int>> reached;
        for (PassCase c : Snaps()) {
            c.sLetter = nr.sLetter;
            // Thirty evenly spread draws reach every result of a roll of up to 10.
            for (int k = 0; k < 30; ++k) {
                // Snap comes first because it sets the play up afresh, undoing an interceptor
                // cleared on the previous pass, and scripts the case's own roll, which the next
                // line replaces.
                Snap(c);
                // The half keeps each draw off the border between two results. On a roll of ten, k
                // = 2 gives 0.083, still a 1, and k = 3 gives 0.117, a 2.
                Script({(k + 0.5) / 30});
                // Odd passes tell the interception with no interceptor recorded. A result of a
                // roll of up to ten gets at least three neighbouring values of k, so each variant
                // is read both with and without him.
                if (c.iInt > 0 && k % 2 == 1)
                    g.lIntPlayer = 0;
                const PBPNarration n = nr.narrate(State(), in);
                reached.insert({n.sBranch, n.iVariant});
                EXPECT_EQ(n.sText.find('{'), std::string::npos) << nr.sName << " " << n.sBranch << ": " << n.sText;
                // No pass sentence holds the letters "none" of its own; with no
                // tackler recorded, a sentence that names him inserts "none".
                const auto pSentence = std::find_if(nr.table.begin(), nr.table.end(), [&](const PBPSentence& s) {
                    return s.sBranch == n.sBranch && s.iVariant == n.iVariant;
                });
                // This has to be an ASSERT, since the next line reads through the iterator. A
                // failure ends the whole test, and the remaining narrators are not swept.
                ASSERT_NE(pSentence, nr.table.end()) << nr.sName << " " << n.sBranch;
                const bool bNamesTackler = std::string_view(pSentence->sText).find("{tackler}") != std::string_view::npos;
                // The check works both ways: "none" must appear when the tackler is missing and
                // the sentence names him, and must not appear otherwise.
                EXPECT_EQ(n.sText.find("none") != std::string::npos, !c.bTackler && bNamesTackler)
                    << nr.sName << " " << n.sBranch << ": " << n.sText;
                EXPECT_LE(DrawsUsed(), 1u) << nr.sName << " " << n.sBranch;
            }
        }
        // Runs after all snaps of this narrator, and catches a row whose branch is misspelled or
        // whose number lies beyond the roll.
        for (const PBPSentence& s : nr.table)
            EXPECT_TRUE(reached.count({std::string(s.sBranch), s.iVariant}))
                << nr.sName << " never tells " << s.sBranch << " " << s.iVariant;
    }
}

// The sweep only looks for the word "none"; here its place in the sentence is fixed, as the
// subject of the hit on both a strip-sack and a fumble.
TEST_F(PBPPassNarrators, NobodyRecordedOnASackOrFumbleIsNamedNone) {
    Snap({.iSack = 1, .iFumble = 1, .bTackler = false});
    EXPECT_EQ(NarrateHookRoute(State(), in).sText,
              "QB Quinn Passer drops back to pass[B]. It doesn't matter though as none is right there and "
              "buries him for a sack[B]. Wait, the ball is loose - fumble!");
    Snap({.iFumble = 1, .iYards = 30, .bTackler = false});
    EXPECT_NE(NarrateFlareRoute(State(), in).sText.find("before none punches the ball out"), std::string::npos);
}

} // namespace
