// Commentary of a play-action pass, whatever route the target ran. Every
// sentence opens on the fake; the route depth picks the set of incompletions
// and the route letter names the route in one completion sentence.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kInc2_2 = "Nice play fake by {passer}[B]. He fake pumps and throws deep[B]. Incomplete. The receiver cut the route off about 5 yards closer than the QB expected.";
// Fills two numbers of the same set, 8 and 9 of inc.3, so two of the ten possible draws lead to
// it. Taking out row 9 alone would leave a hole in the numbering: row 10 would have to move down
// and the count of 10 in NarratePlayAction drop to 9. The text speaks of a receiver "wide open
// down the field", which suits the deepest set only.
constexpr std::string_view kInc3_8 = "{passer} fakes the handoff and drops back to pass[B]. He spots {receiver} wide open down the field and lets it fly[B], but the receiver stumbles and the ball falls just out of reach.";

// Keys for incompletions carry the route depth: inc.1, inc.2 and inc.3, each with a .drop row of
// its own, where the out route has one drop sentence for all depths. The fumble and td keys are
// spelled exactly as in kOutRoute, because TellCatchFumbleOrScore is handed either table; renaming
// one here alone would break that. Each .notackler row retells number 1 of its band with an ending
// that needs no {tackler}, so the two are best edited together. Numbers start at 1 in each set and
// must have no gap.
constexpr PBPSentence kPlayAction[] = {
    {"sack.fumble", 1, "Here's a handoff…Wait, it's a play fake[B]. {passer} is in the pocket…oh my…he's creamed  by {tackler}. The ball is loose - fumble!"},

    {"sack", 1, "{passer} fakes the handoff and drops back to pass[B]. {tackler} spins around the block, grabs onto the QB and pulls him down with one hand for the sack! That was a big-time play."},
    {"sack", 2, "Nice play fake by {passer}[B]. But he's brought down behind the line by {tackler}[B] before he can make the pass."},
    {"sack", 3, "It's a fake handoff and {passer} looks left, looks right and steps up[B]. The pocket collapses[B], and he goes down after the sack by {tackler}. Let's hope he's ok."},
    {"sack", 4, "{passer} with a play fake[B]. He fake pumps, brings the ball down[B] and is sacked by {tackler}. That's a coverage sack, no one could get open."},
    {"sack", 5, "Play action fake[B]. {passer} is leveled![B] {tackler} busted through so fast that he had his choice of the RB or the QB."},
    {"sack", 6, "Here's a handoff. Wait, it's a play fake[B]. {passer} is in the pocket[B]…he's creamed by {tackler} for the sack. At least he held on to the ball."},

    {"int", 1, "{passer} fakes the handoff and drops back to pass[B]. He looks, releases the ball[B] and it's picked off by {interceptor}! I think he had more time than he realized."},
    {"int", 2, "Nice play fake by {passer}[B]. He throws to the open man across the middle[B], but it's way behind the receiver and intercepted by {interceptor}!"},
    {"int", 3, "It's a fake handoff and a quick throw[B]. Intercepted![B] The QB didn't make a good fake, and {interceptor} didn't bite and made a great pick!"},
    {"int", 4, "Play action fake[B]. Here's a pass across the middle[B]. The receiver falls down, and the ball is intercepted by {interceptor}!"},
    {"int", 5, "Here's a handoff. Wait, it's a play fake[B]. The ball sails over the head of its target[B], and it's intercepted by {interceptor}!"},
    {"int", 6, "{passer} with a play fake[B]. He goes through his progressions[B], and he's intercepted by {interceptor}! He locked onto the receiver for too long."},

    {"inc.1.drop", 1, "It's a fake handoff and {passer} retreats into the pocket[B]. He drops into the pocket and throws a short pass to {receiver}[B]. The ball hits him right in the hands but he drops it. The safety was charging down on him."},
    {"inc.1", 1, "{passer} fakes the handoff and drops back to pass[B]. He is in the pocket, fires the ball[B], and it falls incomplete as the ball landed short of the receiver."},
    {"inc.1", 2, "Nice play fake by {passer}[B]. He throws it out to {receiver}[B], but the pass sails a little high and out of his reach."},
    {"inc.1", 3, "It's a fake handoff and a quick throw[B]. The pass goes behind {receiver}[B] and falls incomplete. The timing was off on that one."},
    {"inc.1", 4, "Play action fake[B]. Here's a short pass to {receiver}[B]. He's hit right as the ball arrives, and it's an incompletion."},
    {"inc.1", 5, "Here's a handoff. Wait, it's a play fake[B]. The pressure forces {passer} to throw it away[B]. {receiver} was the closest receiver, but he had no shot at it."},
    {"inc.1", 6, "Here's a handoff. Wait, it's a play fake[B]. The ball is lofted into traffic, and it looks picked[B], but {receiver} played some DB and knocked the ball away. That was a poor decision by the QB."},
    {"inc.1", 7, "It's a fake handoff and a quick throw[B]. The ball sails over the head of {receiver}[B]. He shakes his head as he was wide open."},
    {"inc.1", 8, "Nice play fake by {passer}[B]. He spots {receiver} and lets it go[B]. The receiver leaps, but he only gets a finger on the ball."},
    {"inc.1", 9, "{passer} fakes the handoff and drops back to pass[B]. He leads {receiver} too far[B], and the receiver can't catch up with the pass."},

    {"inc.2.drop", 1, "Nice play fake by {passer}[B]. He fake pumps, throws deep and[B] {receiver} has it... No, he dropped it. The QB shakes his head as he felt they had a sure 6 on that play."},
    {"inc.2", 1, "{passer} fakes the handoff and drops back to pass[B]. He looks left, right[B], and throws it across the middle where it falls incomplete. The ball landed well short of the receiver."},
    {"inc.2", 2, kInc2_2},
    {"inc.2", 3, "{passer} with a play fake[B]. He rolls outside and throws[B]. {receiver} dives for it, but the official doesn't buy it and signals the trap."},
    {"inc.2", 4, "Play action fake[B]. The ball sails well high[B]. The QB didn't set his feet, and the pass had too much air on it."},
    {"inc.2", 5, "It's a fake handoff and {passer} zips the ball out to {receiver}[B], but the safety wasn't fooled[B]. He timed his hit perfectly as the ball arrived. Incomplete."},
    {"inc.2", 6, "Here's a handoff. Wait, it's a play fake[B]. {passer} lofts it towards {receiver}[B], who lays out for the grab, but the ball lands just past his fingertips."},

    {"inc.3.drop", 1, "Nice play fake by {passer}[B]. He lofts it deep downfield[B]. {receiver} has it... No, he dropped it. The QB shakes his head as he felt they had a sure 6 on that play."},
    {"inc.3", 1, "{passer} fakes the handoff and drops back to pass[B]. He throws deep[B] but it falls incomplete. The ball landed just in front of the receiver."},
    {"inc.3", 2, kInc2_2},
    {"inc.3", 3, "{passer} with a play fake[B]. He sees {receiver} open and throws[B]. {receiver} dives for it, but the official signals the trap."},
    {"inc.3", 4, "Play action fake[B]. The pass hangs up in the air[B]. {receiver} fails to win the jump ball, but he knocks it down and prevents the interception."},
    {"inc.3", 5, "It's a fake handoff and the defense bites[B]. {passer} has his pick of receivers and settles on {receiver}[B], who lays out, but the ball lands just past his fingertips."},
    {"inc.3", 6, "Here's a handoff. Wait, it's a play fake[B]. The deep ball sails over the head of {receiver}[B]. Either a poor throw or the wrong route."},
    {"inc.3", 7, "Play action fake[B]. The fake froze the safeties and {receiver} broke away[B], but the CB grabs his jersey and the ball falls just past his arms. The coach is screaming for a penalty."},
    {"inc.3", 8, kInc3_8},
    {"inc.3", 9, kInc3_8},
    {"inc.3", 10, "{passer} with a play fake[B]. He hides the ball on his hip and fires deep toward {receiver}[B], who can't quite bring it in. That would have been a sure TD."},

    {"fumble.<10", 1, "{passer} with a play fake[B]. He checks his options, let's it go[B] and it's snagged by {receiver} who pays for that catch after {tackler} levels him! I think the ball's out - fumble!"},
    {"fumble.10-24", 1, "Nice play fake by {passer}[B]. Here's a pass to {receiver}[B]. He makes the catch and gets a nice gain before he gets lit by {tackler}! What a hit! That jarred the ball loose - fumble!"},
    {"fumble.25+", 1, "Play action fake[B]. {passer} drops back, scans the field, sees an open receiver and fires it downfield[B]. {receiver} has it, makes a quick juke and ends up with a great gain just as {tackler} punches the ball out! That saves a TD and is a fumble!"},

    {"td.<10", 1, "Here's a handoff. Wait, it's a play fake[B]. {passer} squares up in the pocket, lofts the ball into traffic[B] where it's caught by {receiver} for the touchdown!"},
    {"td.10-19", 1, "Here's a handoff. Wait, it's a play fake[B]. {passer} drops back, scans the field[B] he throws to {receiver} who makes a nice grab in the endzone - touchdown!"},
    {"td.20-29", 1, "{passer} fakes the handoff and drops back to pass[B]. He throws deep and hits {receiver} in stride[B]. He outruns the defense and reaches the endzone - touchdown! That fake froze the D for just a second,and that's all the offense needed."},
    {"td.30+", 1, "{passer} with a play fake[B]. He spots {receiver} wide open down the field and lets it fly[B]. The ball floats into the receiver's hands, and he's off to the races![B] No one will catch him - touchdown!"},

    {"gain.<7.notackler", 1, "{passer} fakes the handoff and drops back to pass[B]. He is in the pocket, fires the ball[B], and it's complete for {gainResult} to {receiver} before he steps out of bounds."},
    {"gain.<7", 1, "{passer} fakes the handoff and drops back to pass[B]. He is in the pocket, fires the ball[B], and it's complete for {gainResult} to {receiver} before {tackler} brings him down."},
    {"gain.<7", 2, "Nice play fake by {passer}[B]. He looks left, right and throws it out to {receiver}[B] and hits him on the {route} route for {gainResult}. Tackle by {tackler}."},
    {"gain.<7", 3, "It's a fake handoff and {passer} looks downfield, but his receivers are blanketed[B]. He has to settle for the short completion to {receiver}[B]. Tackle by {tackler}."},
    {"gain.<7", 4, "Play action fake[B]. Here's a short pass to {receiver}[B], and he's brought down quickly by {tackler}."},
    {"gain.<7", 5, "{passer} with a play fake[B]. Nobody is open deep[B], and he finally has to settle for {receiver} on a short route. Tackle by {tackler}."},
    {"gain.<7", 6, "Here's a handoff. Wait, it's a play fake[B]. The ball is lofted into traffic and caught by {receiver}[B]. He's wrapped up quickly by {tackler} for {gainResult}."},

    {"gain.7-15.notackler", 1, "{passer} fakes the handoff and drops back to pass[B]. He fires it downfield[B] and it's caught by {receiver} and he gets out of bounds. The play fake held the defender just long enough to create an opening."},
    {"gain.7-15", 1, "{passer} fakes the handoff and drops back to pass[B]. He fires it downfield[B] and it's caught by {receiver} for a decent gain. The play fake held {tackler} just long enough to create an opening, but he did make the play."},
    {"gain.7-15", 2, "Nice play fake by {passer}[B]. Here's a pass to {receiver}[B]. He makes the catch and gets a nice gain before he gets lit by {tackler}! What a hit!"},
    {"gain.7-15", 3, "{passer} with a play fake[B]. He spots {receiver} and lets it go[B]. The receiver pulls it in and falls forward after a hit by {tackler}."},
    {"gain.7-15", 4, "It's a fake handoff and {passer} steps up and fires[B]. It's caught by {receiver}[B]. Tackle by {tackler}."},
    {"gain.7-15", 5, "Play action fake[B]. {passer} hits {receiver} on the run[B]. Tackle by {tackler} a few yards downfield."},
    {"gain.7-15", 6, "Here's a handoff. Wait, it's a play fake[B]. {passer} throws to {receiver}[B], who makes a nice grab before {tackler} brings him down."},

    {"gain.16-29.notackler", 1, "{passer} fakes the handoff and drops back to pass[B]. He looks left, right[B], and throws it across the middle where it's hauled in by {receiver}. He makes a sharp cut and turns it into a nice gain before heading out of bounds."},
    {"gain.16-29", 1, "{passer} fakes the handoff and drops back to pass[B]. He looks left, right[B], and throws it across the middle where it's hauled in by {receiver}. He makes a sharp cut and turns it into a nice gain before {tackler} brings him down."},
    {"gain.16-29", 2, "Nice play fake by {passer}[B]. He fake pumps and throws deep[B]. Complete! Nice execution by both {passer} and {receiver}. Tackle by {tackler}."},
    {"gain.16-29", 3, "{passer} with a play fake[B]. He rolls outside and throws[B]. What a grab by {receiver}! Tackle by {tackler}."},
    {"gain.16-29", 4, "Play action fake[B]. {passer} looks, throws[B] and completes it to {receiver}. A great move gets another 10 yards before. {tackler} brings him down."},
    {"gain.16-29", 5, "It's a fake handoff and {passer} zips the ball out to {receiver}[B]. He makes a few moves before {tackler} makes the play[B]. The hesitation by the defense gave him a few extra yards."},
    {"gain.16-29", 6, "Here's a handoff…Wait, it's a play fake[B]. {passer} lofts it downfield to {receiver} for a nice gain[B]. He put it where only the receiver could catch it. Tackle by {tackler}."},

    {"gain.30-49.notackler", 1, "Nice play fake by {passer}[B]. He lofts it deep downfield[B]. {receiver} sprints to catch up with the pass and….he catches it before stepping out of bounds! Big gain on the play."},
    {"gain.30-49", 1, "Nice play fake by {passer}[B]. He lofts it deep downfield[B]. {receiver} sprints to catch up with the pass and….he catches it before {tackler} brings him down! Big gain on the play."},
    {"gain.30-49", 2, "{passer} fakes the handoff and drops back to pass[B]. He throws deep and hits {receiver} in stride[B]. The fake froze the defense. Only a great tackle by {tackler} prevented a sure six."},
    {"gain.30-49", 3, "{passer} with a play fake[B]. He sees {receiver} open, and the throw is on the money[B]. The receiever ran an excellent route for a big chunk of yards. Tackle by {tackler}."},
    {"gain.30-49", 4, "Play action fake[B]. {passer} sees an open receiver and fires it downfield[B]. {receiver} makes a quick juke and ends up with a great gain before {tackler} brought him down."},
    {"gain.30-49", 5, "It's a fake handoff and the defense bites[B]. {passer} has his pick of receivers and settles on {receiver}[B], who makes the grab for a huge gain before {tackler} makes the play."},

    {"gain.50+.notackler", 1, "Nice play fake by {passer}[B]. He is in the pocket, fires the ball deep and[B] it's complete to {receiver}. The CB bit on the fake and doesn't like how it tasted. Only the sideline prevented a sure TD."},
    {"gain.50+", 1, "Nice play fake by {passer}[B]. He is in the pocket, fires the ball deep and[B] it's complete to {receiver}. The CB bit on the fake and doesn't like how it tasted. He got bailed out by {tackler}, but most of the damage was done by then."},
    {"gain.50+", 2, "It's a fake handoff, and a great one[B]. It froze the safeties, and {receiver} has broken away[B]. He makes the catch over {tackler}, who brings him down after a huge gain."},
    {"gain.50+", 3, "{passer} with a play fake[B]. He spots {receiver} wide open down the field and lets it fly[B]. The ball floats into the receiver's hands, and he's off to the races![B]{tackler} makes a desperate play and just manages to trip him up."},
    {"gain.50+", 4, "Play action fake[B]. He drops back, scans the field, sees {receiver} and fires it downfield[B]. He catches it, and the defender slips! A huge gain before {tackler} catches him from behind to prevent the touchdown."},
    {"gain.50+", 5, "{passer} with a play fake[B]. He hides the ball and fires deep to {receiver}[B], who makes one man miss and nearly reaches the endzone before {tackler} tracks him down."},
};

} // namespace

// The only way for other source files to reach kPlayAction, which has internal linkage. It needs
// no play state and does not depend on NarratePlayAction having run, so the sentences can be
// listed or checked on their own. The rows are compile-time constants, hence the same on each
// call.
PBPTable PlayActionSentences() { return kPlayAction; }

// Takes a play through the same stages as NarrateOutRoute, with two differences. Incompletions are
// told by a depth-aware helper instead of a local drop and depth test, and there is no special
// sentence for a long gain on a short route: 13 yards at depth 1 is simply a gain.7-15 play. The
// order of the stages matters, since each one returns when it applies and leaves the rest to those
// after it.
PBPNarration NarratePlayAction(const PBPState& st, const PBPPlayInputs& in) {
    // A reference into st, so the yardage, completion and drop values used below are those of the
    // play state passed in, and g must not be used once st is gone.
    const clsGameInfo& g = st.oGame;
    // Kept in a local of its own because the tackler is needed again near the end, after the names
    // have already gone into v.
    const PassNames n = GetReceiverNames(st);
    // Not const, unlike its counterpart in NarrateOutRoute, because one more value is added on the
    // next line. After that v stays unchanged, and all the stages fill their sentences from it.
    PBPValues v = PassValues(n, g, in);
    // Supplies {route}, which PassValues is not relied on to provide. In this table just one
    // sentence uses it, number 2 of gain.<7, as "on the {route} route", so the word must read well
    // directly before "route" and should not contain it. It is set before the first stage,
    // whichever sentence is told, so a new row anywhere in the table may use {route} without
    // further changes.
    v.Set("route", PlayActionRouteWord(in.sRouteLetter));
    // The helpers are shared between route types and know nothing of play action; the table passed
    // to them is what makes the sentence open on the fake. Handing over another table would still
    // find the common keys but tell the wrong kind of play.
    const PBPTable t = kPlayAction;

    // Six sack and six int sentences, one sack more than on the out route, so the counts cannot be
    // copied between the two functions. Sacks and picks are settled first because the next test
    // sees only iComplete: an intercepted pass with iComplete at 0 would be reported as merely
    // incomplete.
    if (const auto told = TellSackOrPick(t, g, 6, 6, v))
        return *told;
    // The three counts belong to depths 1, 2 and 3 in that order: nine sentences in inc.1, six in
    // inc.2 and ten in inc.3. Swapping the first two would let a depth 2 play ask for inc.2 number
    // 9, which has no row, and would keep inc.1 numbers 7 to 9 from being told. The .drop rows are
    // not part of these counts. g and in are both passed because the drop is recorded in the one
    // and the depth in the other.
    if (g.iComplete == 0)
        return TellDepthIncompletion(t, g, in, {9, 6, 10}, v);
    // Reached only with a nonzero iComplete. A lost ball or a score has to be caught here, since
    // the gain sentences below end in a tackle or out of bounds: a 25-yard touchdown left to them
    // would become a gain.16-29 play. When the result is empty, the catch was an ordinary one and
    // only its length is left to tell.
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    // Held as std::int16_t, the type whose largest value closes the last band below. Widening it
    // would mean raising that bound as well, or larger values could fall past the end of the list.
    const std::int16_t y = g.iYardage;
    // Compared with kNobody rather than with an empty text, since that constant is what marks a
    // play without a tackler. The flag covers all five bands, and each has exactly one .notackler
    // sentence, so such plays have no variety: a 5-yard catch that ends out of bounds is told the
    // same way each time, apart from the names and the gain.
    const bool bTackler = n.sTackler != kNobody;
    // The first band ends at 6, not at 7 as on the out route, so a 7-yard catch is gain.7-15 here
    // but gain.<8 there. From 15 yards up the bounds agree. Key, bound and count must change
    // together: moving the first bound to 7 while the key still says gain.<7 would tell a 7-yard
    // gain with sentences meant for shorter ones. The counts leave out the .notackler rows:
    // gain.16-29 has seven rows in all but counts 6.
    static constexpr GainBand kBands[] = {
        {6, "gain.<7", 6},
        {15, "gain.7-15", 6},
        {29, "gain.16-29", 6},
        {49, "gain.30-49", 5},
        {32767, "gain.50+", 5},
    };
    // The last stage, so it has to give a sentence for whatever is left, including no gain or a
    // loss, which fall under the first bound. With 30 yards, 29 is too low and 49 fits: the key is
    // gain.30-49, with one of five sentences when there is a tackler and the single .notackler row
    // when there is none.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
