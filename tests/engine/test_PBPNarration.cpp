// The narrator frame: names and slot words, the sentence tables rendered whole,
// and the quarterback's own run as the frame's first narrator.
#include "engine/PBPFixture.h"

#include <cctype>
#include <set>

using namespace pbp_test;
using namespace modPBPText;

namespace {

// A value for every name a sentence may insert, none of them "none".
PBPValues FixtureValues() {
    // Each known name maps to itself in angle brackets, so "passer" becomes "<passer>". Angle
    // brackets are used by none of the checks in Fault, which look for braces and square brackets,
    // and a brace that survives rendering therefore points to a name absent from
    // KnownPlaceholders.
    PBPValues v;
    for (std::string_view s : KnownPlaceholders())
        v.Set(s, "<" + std::string(s) + ">");
    return v;
}

// True when the text holds the word "none" on its own.
bool NamesNone(const std::string& s) {
    // The cast matters because isalpha is undefined for negative char values, which the bytes of a
    // curly apostrophe can be.
    const auto bLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // A hit counts when neither neighbour is a letter, and the ends of the text count as
    // non-letters. "none." matches, while "nonetheless" fails on the "t" after it and the search
    // moves on by one character.
    for (std::size_t i = s.find("none"); i != std::string::npos; i = s.find("none", i + 1))
        if ((i == 0 || !bLetter(s[i - 1])) && (i + 4 >= s.size() || !bLetter(s[i + 4])))
            return true;
    return false;
}

// What is wrong with one rendered sentence, empty when nothing is.
std::string Fault(const PBPSentence& s, const std::string& sText) {
    // The checks run in order and the first fault is returned, so one sentence reports one problem
    // at a time.
    if (s.sBranch.empty() || s.iVariant < 1)
        return "no branch or variant";
    // Looks at the template, not the rendered text. It also protects the front() call below: with
    // no empty values from FixtureValues, a non-empty template renders to non-empty text.
    if (s.sText.empty())
        return "empty";
    if (sText.find('{') != std::string::npos || sText.find('}') != std::string::npos)
        return "placeholder left: " + sText;
    if (NamesNone(sText))
        return "names none: " + sText;
    // Works on a copy in which each beat becomes a single "|". Once the valid marks are gone, a
    // leftover square bracket must be a misspelt one such as "[b]". Each replacement removes a
    // bracketed mark, so both loops end.
    std::string sRest = sText;
    for (std::size_t i; (i = sRest.find("[B]")) != std::string::npos;)
        sRest.replace(i, 3, "|");
    // One corner-route sentence carries "[QB]" after the passer's name as plain text.
    for (std::size_t i; (i = sRest.find(" [QB] ")) != std::string::npos;)
        sRest.replace(i, 6, " QB ");
    if (sRest.find('[') != std::string::npos || sRest.find(']') != std::string::npos)
        return "malformed beat: " + sText;
    // Two beats with nothing between them, "[B][B]", have become "||" by now, and a leading "|" is
    // a beat with no text before it. A beat at the very end is allowed.
    if (sRest.find("||") != std::string::npos || sRest.front() == '|')
        return "empty beat: " + sText;
    return {};
}

} // namespace

TEST(PBPSentenceTables, EveryTableRendersCleanly) {
    const PBPValues v = FixtureValues();
    for (const PBPTableEntry& t : AllSentenceTables()) {
        // Created anew for each table, so a branch key may recur in another table but a branch and
        // variant pair must be unique within its own.
        std::set<std::pair<std::string, int>> seen;
        for (const PBPSentence& s : t.table) {
            // Comparing the fault text with an empty string, rather than a flag, puts the reason
            // in the failure message, and the loop carries on to the remaining sentences.
            const std::string sFault = Fault(s, RenderSentence(s.sText, v));
            EXPECT_EQ(sFault, "") << t.sName << " " << s.sBranch << " " << s.iVariant;
            EXPECT_TRUE(seen.insert({std::string(s.sBranch), s.iVariant}).second)
                << t.sName << " repeats " << s.sBranch << " " << s.iVariant;
        }
    }
}

TEST(PBPSentenceTables, RenderLeavesUnknownNamesAndInsertsMarkupAsText) {
    PBPValues v;
    // The markup is expected back unescaped, and the unknown name keeps its braces, which is what
    // the brace check in Fault relies on.
    v.Set("passer", "<b>QB Al</b>");
    EXPECT_EQ(RenderSentence("{passer} throws to {nobody}[B].", v), "<b>QB Al</b> throws to {nobody}[B].");
    // Asking for a branch that the table lacks is a programming error and throws instead of giving
    // empty text.
    EXPECT_THROW(Tell({}, "missing", 1, v), std::logic_error);
    // A value is inserted as it stands, at a sentence's start too.
    v.Set("tackler", "none");
    EXPECT_EQ(RenderSentence("{tackler} hits.[B] {tackler} again! Then {tackler}", v),
              "none hits.[B] none again! Then none");
    EXPECT_TRUE(NamesNone("leveled by none."));
    EXPECT_FALSE(NamesNone("nonetheless, no one"));
}

TEST(PBPWords, GainWordsAndDirection) {
    struct Case { std::int16_t iYards; const char* sPhrase; const char* sResult; };
    // The two wordings agree for a loss and for 1 yard and differ elsewhere: 0 is "almost a yard"
    // against "no gain". The bands are 2-3, 4-6 and 7 up.
    for (const Case& c : {Case{-1, "a loss", "a loss"}, Case{0, "almost a yard", "no gain"},
                          Case{1, "about a yard", "about a yard"}, Case{2, "a few yards", "a minimal gain"},
                          Case{3, "a few yards", "a minimal gain"}, Case{4, "some yards", "a short gain"},
                          Case{6, "some yards", "a short gain"}, Case{7, "a bunch of yards", "a nice gain"}}) {
        EXPECT_EQ(GainPhrase(c.iYards), c.sPhrase) << c.iYards;
        EXPECT_EQ(GainResult(c.iYards), c.sResult) << c.iYards;
    }
    EXPECT_EQ(DirectionWord("R"), "right");
    EXPECT_EQ(DirectionWord("L"), "left");
    // A blank direction reads "left", the same as "L".
    EXPECT_EQ(DirectionWord(" "), "left");
}

// Sets ids in the game info and the lineup, then checks the names the two lookups build from them.
// The word used for a player can come from the slot he fills in the lineup rather than from his
// own position, which is why the same man is named differently from one case to the next.
class PBPNames : public PBPFixture {};

TEST_F(PBPNames, ReceiverSlotWords) {
    struct Case { std::int32_t lReceiver; const char* sWord; };
    for (const Case& c : {Case{kFB, "FB"}, Case{kTE1, "TE"}, Case{kTE2, "TE"}, Case{kWR1, "SE"}, Case{kWR2, "FL"},
                          Case{kWR3, "Slot WR"}, Case{kWR4, "Slot WR"}, Case{kWR5, "Slot WR"}, Case{kTE3, "RB"},
                          Case{kWB1, "RB"}, Case{kRB, "RB"}, Case{0, "RB"}}) {
        // Only the receiver's id changes between cases. Ids that match none of the named slots, 0
        // included, all read "RB".
        g.lReceiver = c.lReceiver;
        EXPECT_EQ(GetReceiverNames(State()).sReceiverSlot, c.sWord) << c.lReceiver;
    }
}

TEST_F(PBPNames, PassAndRunNamesWithFallbacks) {
    g.lReceiver = kWR1;
    g.lTackler1 = kCB;
    PassNames p = GetReceiverNames(State());
    EXPECT_EQ(p.sReceiver, "WR Sam Split");
    EXPECT_EQ(p.sPasser, "QB Quinn Passer");
    EXPECT_EQ(p.sTackler, "CB Cal Cover");
    EXPECT_EQ(p.sMissedTackler, "none");
    EXPECT_EQ(p.sBeatenDefender, "none");

    // Clearing the game info leaves the lineup alone, so the quarterback slot has to be emptied
    // separately. The two fallbacks differ: an unknown receiver is "the receiver", an empty passer
    // just "QB".
    g = clsGameInfo{};
    lineup.g_lQB = 0;
    g.lReceiver = 999; // names nobody
    p = GetReceiverNames(State());
    EXPECT_EQ(p.sReceiver, "the receiver");
    EXPECT_EQ(p.sPasser, "QB");

    // A receiver by position in the running back slot is "RB" and his full name;
    // a quarterback slot holding a running back is named by his own position
    // for passes and as "QB" for runs.
    lineup.g_lRB = kWR3;
    lineup.g_lQB = kWB1;
    g.lRunner = kWR3;
    g.lRunBlock = kDL; // any player will do
    // No tackler is set after the reset above, so he reads "none".
    RunNames r = GetBallCarrierNames(State());
    EXPECT_EQ(r.sRunner, "RB Tim Third");
    EXPECT_EQ(r.sRunnerPos, "RB");
    EXPECT_EQ(r.sPasser, "QB Walt Wing");
    EXPECT_EQ(r.sBlocker, "DE Dan Line");
    EXPECT_EQ(r.sTackler, "none");
    // Same lineup, other lookup: Walt Wing is "QB" when the play is a run and "RB" when it is a
    // pass.
    EXPECT_EQ(GetReceiverNames(State()).sPasser, "RB Walt Wing");

    // The runner is now the man in the quarterback slot, so his position word is "QB".
    g.lRunner = kWB1;
    EXPECT_EQ(GetBallCarrierNames(State()).sRunnerPos, "QB");
    g.lRunner = kFB;
    r = GetBallCarrierNames(State());
    EXPECT_EQ(r.sRunnerPos, "FB");
    EXPECT_EQ(r.sRunner, "FB Fred Fullback");
    // With no runner only the position word is left, without a name.
    g.lRunner = 0;
    EXPECT_EQ(GetBallCarrierNames(State()).sRunner, "RB");
}

// Drives NarrateQBKeeper, which picks its sentence from the kind of run, the tag and the fields of
// g, with no random roll. A test fills g first and then calls Run, since State() is taken inside
// it.
class PBPQBKeeper : public PBPFixture {
protected:
    // The script is emptied before each call, so no roll is supplied; the branch test then asserts
    // that none was drawn.
    PBPNarration Run(std::int16_t iKind, const std::string& sTag, const std::string& sTackler = "LB Lou Tackle") {
        Script({});
        return NarrateQBKeeper(State(), iKind, "QB Quinn Passer", sTackler, sTag);
    }
};

TEST_F(PBPQBKeeper, BranchesByOutcomeAndBand) {
    struct Case {
        std::int16_t iKind; const char* sTag; std::int16_t iYards; std::int16_t iFumble; std::int32_t lRecovered;
        std::int16_t iSack; std::int32_t lScore; const char* sBranch;
    };
    // Kind 1 gives "draw" keys and kinds 0, 2, 3 and 4 give "keeper" keys, but the exact tag
    // "Keeper" overrides the kind and gives "broken". Fumbles are short at 3, mid from 5 to 14 and
    // long at 15; plain runs turn mid at 6 and long at 20; touchdowns split at 10. For example,
    // kind 4 with 12 yards and a fumble but recovery id 0 skips the fumble branch and ends as
    // "keeper.mid".
    const Case cases[] = {
        {1, "", 3, 1, 20, 0, 0, "draw.fumble.short"},
        {1, "", 5, 1, 20, 0, 0, "draw.fumble.mid"},
        {1, "", 14, 1, 20, 0, 0, "draw.fumble.mid"},
        {4, "", 15, 1, 20, 0, 0, "keeper.fumble.long"},
        {4, "", 12, 1, 0, 0, 0, "keeper.mid"},         // no recovery recorded: an ordinary run
        {0, "", 30, 0, 0, 1, 30, "keeper.sack"},        // sack before touchdown
        {1, "", 9, 0, 0, 0, 1, "draw.td.short"},
        {1, "", 10, 0, 0, 0, 1, "draw.td.long"},
        {2, "", -3, 0, 0, 0, 1, "keeper.td.short"},     // a score is not tested for a loss first
        {3, "", -2, 0, 0, 0, 0, "keeper.short"},
        {1, "", 5, 0, 0, 0, 0, "draw.short"},
        {1, "", 6, 0, 0, 0, 0, "draw.mid"},
        {1, "", 19, 0, 0, 0, 0, "draw.mid"},
        {1, "", 20, 0, 0, 0, 0, "draw.long"},
        {1, "Keeper", 3, 1, 0, 0, 0, "broken.fumble"},  // no recovery test on a broken play
        {1, "Keeper", 3, 0, 0, 1, 0, "broken.sack"},
        {1, "Keeper", 9, 0, 0, 0, 1, "broken.td.short"},
        {1, "Keeper", 10, 0, 0, 0, 1, "broken.td.long"},
        {1, "Keeper", 20, 0, 0, 0, 0, "broken.long"},
        {1, "keeper", 20, 0, 0, 0, 0, "draw.long"},     // the tag is compared exactly
    };
    for (const Case& c : cases) {
        // Without the reset, a field set by an earlier case and not assigned below would carry
        // over.
        g = clsGameInfo{};
        g.iYardage = c.iYards;
        g.iFumble = c.iFumble;
        g.SetRecFumble(1, c.lRecovered);
        g.iSack = c.iSack;
        g.lScoreRunner = c.lScore;
        const PBPNarration n = Run(c.iKind, c.sTag);
        EXPECT_EQ(n.sBranch, c.sBranch) << c.iKind << " " << c.sTag << " " << c.iYards;
        EXPECT_EQ(DrawsUsed(), 0u);
    }
}

TEST_F(PBPQBKeeper, NoTacklerTakesTheOutOfBoundsFormAndTheHitNamesNone) {
    // The word "none" as tackler selects the ".oob" form of the band, and -2 yards becomes "a
    // loss".
    g.iYardage = -2;
    PBPNarration n = Run(4, "", "none");
    EXPECT_EQ(n.sBranch, "keeper.short.oob");
    EXPECT_EQ(n.sText, "QB Quinn Passer runs a keeper.[B] He makes one man miss[B] and squirts through the line to "
                       "pick up a loss before stepping out of bounds.");
    // A sack has no out-of-bounds form, so the tackler's "none" goes into the sentence as it
    // stands.
    g.iSack = 1;
    n = Run(1, "", "none");
    EXPECT_EQ(n.sText, "QB Quinn Passer runs a draw.[B] He doesn't get far, though, as none brings him down "
                       "in the backfield for a sack.");
    // The sack is cleared first because it is tested before the yardage bands and would win again.
    g.iSack = 0;
    g.iYardage = -1;
    EXPECT_EQ(Run(1, "Keeper").sText, "It\u2019s a broken play, and QB Quinn Passer is going to try and run it "
                                      "himself.[B] Not much was there as he gets stopped for a loss by LB Lou Tackle.");
}
