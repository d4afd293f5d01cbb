// Commentary of a pass on a crossing or in route: throws over and across the
// middle, the linebackers and the secondary. The route has two words, {route}
// ("crossing", "in") and {routePhrase} ("a crossing", "an inside").
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kInc1_4 = "{passer} fires the ball across the middle[B], but the defense is ready and the LB knocks the ball down[B]. The QB was forced into that quick pass to avoid the sack.";
// Variant 6 of "inc.1" and variant 4 of "inc.2". The name records the first place alone, so an
// edit here shows up at both depths; the wording has to stay free of any hint at how deep the
// throw was.
constexpr std::string_view kInc1_6 = "{passer} waits and throws in the direction of {receiver}[B], but the ball is behind the receiver[B] and bounces closer to the LB.";
// Shared by variant 4 of "gain.8-15" and of "gain.16-29", so it must hold for anything from 8 to
// 29 yards and gives no distance. The "gain.<8" variant 4 starts the same way but is a separate
// text with another ending.
constexpr std::string_view kGain815_4 = "{passer} releases the pass on {routePhrase} route[B]. It hits {receiver} right in the numbers[B], and {tackler} makes the tackle to prevent a bigger play.";
// Told for "gain.16-29" and "gain.30-49", variant 2 in both. It says the tackle prevented a score,
// which is true because touchdowns have already returned before the gain rows are consulted.
constexpr std::string_view kGain1629_2 = "{passer} looks left, right, then throws over the middle[B], crisp cut by {receiver} and the pass is perfect[B]. Only a great shoe-string tackle by {tackler} prevents a sure 6.";
// The one sentence for a catch without a tackler in both "gain.30-49" and "gain.50+". It must not
// gain a {tackler} slot, as it is chosen exactly when there is nobody to put in it.
constexpr std::string_view kGain3049NoTackler_1 = "{passer} is looking,looking,looking[B], Pump fakes. Brings the ball down and starts to run[B]. Stops, throws and[B] it's caught deep downfield by {receiver}. Great play to keep one foot in bounds.";
// Variant 1 of "gain.30-49" and of "gain.50+". It is the counterpart of the sentence above with a
// tackler at the end, so a change to the shared opening usually belongs in both.
constexpr std::string_view kGain3049_1 = "{passer} is looking,looking,looking[B], Pump fakes. Brings the ball down and starts to run[B]. Stops, throws and[B] it's caught deep downfield by {receiver}. He tightropes the sideline before {tackler} makes the play.";
// Variant 5 of "gain.30-49" and of "gain.50+", so it has to suit 30 yards as well as 80.
constexpr std::string_view kGain3049_5 = "{passer} waits and fires it deep[B]. It's caught by {receiver}, who made a great adjustment[B], and he picks up a nice gain before {tackler} brings him down.";

// A row is found by its key and its variant, and one text may stand under several keys through the
// constants above. Position in the list carries no meaning to build on: the ".notackler" row leads
// its band up to "gain.30-49" but closes the "gain.50+" group. What must hold is that variants
// start at 1 without gaps and agree with the counts given in NarrateCrossingRoute. Removing
// "inc.2" variant 3, say, means renumbering 4 and 5 and lowering that count to 4.
constexpr PBPSentence kCrossingRoute[] = {
    {"sack.fumble", 1, "{passer} waits, sees a receiver[B] and brings the ball up to pass[B]. He's nailed by {tackler}[B], Fumble!"},

    {"sack", 1, "{passer} is looking,looking,looking[B] and he's finally brought down behind the line for a sack by {tackler}. That play just took too long to develop."},
    {"sack", 2, "{passer} sets up in the pocket[B], but he's flushed out and running for his life[B]. {tackler} refused to give up and is rewarded with a sack."},
    {"sack", 3, "{passer} waits and brings the ball up to pass[B]. He's nailed by {tackler}[B] for the sack. Amazing that he held on to the ball."},
    {"sack", 4, "{passer} looks to fire across the middle[B]. No, it's just a pump fake[B]. He looks to run, but he's sacked from behind by {tackler}."},

    {"int", 1, "{passer} is looking,looking,looking[B] and the defense is bearing down. He  decides to throw the ball over the middle[B]. Ouch, bad decision as {interceptor} makes the pick."},
    {"int", 2, "{passer} looks left, right, then throws over the middle[B]. It's picked off by {interceptor}![B] Not a good decision at all by the QB."},
    {"int", 3, "{passer} steps up and throws[B] right into the arms of {interceptor}! The ball looked like it slipped right out of the QB's hand."},
    {"int", 4, "{passer} releases the pass on {routePhrase} route[B]. It's picked off![B] The QB locked onto {receiver}, and so did {interceptor}."},
    {"int", 5, "{passer} fires the ball across the middle[B] right into the arms of {interceptor}! He really baited the QB on that one."},
    {"int", 6, "{passer} waits, sees a receiver[B] and lets it go. {interceptor} reads it perfectly[B], jumps the route and easily picks the ball off."},

    {"inc.1.drop", 1, "{passer} releases the pass on {routePhrase} route[B]. It hits {receiver} right in the numbers[B], and he can't hang on to it. That will go down as a costly drop."},
    {"inc.1", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] for a nice gain... Wait, the ref from the other side is waving it off. He said it was trapped by {receiver}."},
    {"inc.1", 2, "{passer} looks left, right, then throws over the middle[B]. Incomplete[B]. Too much air on that one."},
    {"inc.1", 3, "{passer} sets up and reads the play quickly[B]. He fires the ball at {receiver}[B], but the pass sails high and falls incomplete."},
    {"inc.1", 4, kInc1_4},
    {"inc.1", 5, "{passer} waits[B]. The blocking breaks down[B], and the pass is well behind {receiver}."},
    {"inc.1", 6, kInc1_6},

    {"inc.2.drop", 1, "{passer} looks left, right, then throws over the middle[B], crisp cut by {receiver} and the pass is perfect[B]. The {receiverSlot} has it, no he drops it. Wow, he had a sure six if would have just concentrated a little more on looking the ball in."},
    {"inc.2", 1, "{passer} is looking,looking,looking[B] throws, and it's complete to {receiver}. Wait, the ref from the other side is waving it off. He said it was trapped by the {receiverSlot}."},
    {"inc.2", 2, "{passer} sets up[B]. Short crossing pattern...QB reads the play quickly, fires[B], but the pass sails high. Incomplete."},
    {"inc.2", 3, kInc1_4},
    {"inc.2", 4, kInc1_6},
    {"inc.2", 5, "{passer} releases the pass on {routePhrase} route[B]. It hits {receiver} right in the numbers, but he's hit in the back as it arrives[B]. Incomplete. Great play by the defense."},

    {"inc.3.drop", 1, "{passer} looks left, right, then throws over the middle[B], crisp cut by {receiver} and the pass is perfect[B]. The {receiverSlot} has it, no he drops it. Yikes, he had nothing but green ahead of him had he made the grab."},
    {"inc.3", 1, "{passer} is looking,looking,looking[B], Pump fakes. Brings the ball down and starts to run[B]. Stops, throws and[B] fires it well short of {receiver}. The QB probably needed to gather himself before making that deep pass."},
    {"inc.3", 2, "{passer} releases the pass on {routePhrase} route[B]. It sails high[B], and {receiver} can't make the play. He needed another 5-6 inches."},
    {"inc.3", 3, "{passer} fires the ball across the middle[B]. {receiver} trips over the DB and falls short of it[B]. No flag, though. The ref says the contact was incidental."},
    {"inc.3", 4, "{passer} waits and fires it deep[B]. {receiver} tries for the leaping grab[B], but it falls just outside his grasp."},
    {"inc.3", 5, "{passer} releases the pass on {routePhrase} route[B]. Someone blew an assignment in the secondary, and {receiver} is all alone[B], but the pass sails over his head and out of bounds."},

    {"fumble.<10", 1, "{passer} releases the pass on {routePhrase} route[B]. It hits {receiver} right in the numbers, and he pulls it in[B]. {tackler} hits him right after the ball arrives[B]. The balls hit the ground and no whistle - fumble!"},
    {"fumble.10-24", 1, "{passer} fires the ball across the middle[B]. It's right on target to {receiver}[B]. He pulls it in and maneuvers ahead for a moderate gain before he's leveled by {tackler}[B]. What a hit! and it's a fumble!"},
    {"fumble.25+", 1, "{passer} releases the pass on {routePhrase} route[B]. Oh!...someone blew an assignment in the secondary[B]. {receiver} has the ball, and he's awfully lonely out there. Will he score?[B] No, {tackler} runs him down and punches the ball free - fumble!"},

    {"td.<10", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] for a nice gain by {receiver} and the touchdown!"},
    {"td.10-19", 1, "{passer} sets up in the pocket[B]. He fires the ball toward the middle[B], and it's caught by {receiver} for the touchdown! The QB and WR were definitely on the same page on that play."},
    {"td.20-29", 1, "{passer} looks left, right, then throws over the middle[B], crisp cut by {receiver} and the pass is perfect[B]. The {receiverSlot} has it and beats his man. One defender left to beat...Touchdown!"},
    {"td.30+", 1, "{passer} releases the pass on {routePhrase} route[B]. Oh!...someone blew an assignment in the secondary[B]. {receiver} has the ball, and he's awfully lonely out there. Will he score?[B] Yes - It's a touchdown!"},

    {"gain.<8.notackler", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] for {gainResult} before {receiver} steps on the sideline."},
    {"gain.<8", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] by {receiver}for {gainResult} before {tackler} brings him down."},
    {"gain.<8", 2, "{passer} looks left, right, then throws over the middle[B]. It's caught for {gainResult}[B]. Credit {tackler} with the tackle."},
    {"gain.<8", 3, "{passer} sets up and reads the play quickly…fires the ball at {receiver}[B]. It's caught for {gainResult}[B] before {tackler} brings him down."},
    {"gain.<8", 4, "{passer} releases the pass on {routePhrase} route[B]. It hits {receiver} right in the numbers[B], and {tackler} makes the tackle to avoid more yards."},
    {"gain.<8", 5, "{passer} fires the ball across the middle[B]. Complete to {receiver}[B]. The QB was forced into that quick pass to avoid the sack."},
    {"gain.<8", 6, "{passer} waits[B]. The blocking breaks down, but the pass is complete to {receiver}, who goes down low for it[B]. {tackler} with the tackle."},

    {"gain.8-15.notackler", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] for a nice gain before {receiver} steps on the sideline."},
    {"gain.8-15", 1, "{passer} is looking,looking,looking[B] throws, and it's caught over the middle[B] by {receiver}for a nice gain before {tackler} brings him down."},
    {"gain.8-15", 2, "{passer} looks left, right, then throws over the middle[B]. It's caught for a short gain[B]. {tackler} gets the credit for the tackle."},
    {"gain.8-15", 3, "{passer} fires the ball toward the middle[B], and it's caught by {receiver}. The QB and WR were definitely on the same page[B]. The tackle is made by the {tackler}."},
    {"gain.8-15", 4, kGain815_4},
    {"gain.8-15", 5, "{passer} fires the ball across the middle[B]. It's right on target to {receiver}[B]. He maneuvers ahead for a moderate gain before he's leveled by {tackler}."},
    {"gain.8-15", 6, "{passer} waits and throws in the direction of {receiver}[B], the ball is on target, and the {receiverSlot} makes the catch[B]. He bulls ahead for a few extra yards before {tackler} pulls him down."},

    {"gain.16-29.notackler", 1, "{passer} is looking,looking,looking[B] throws, and it's complete to {receiver}. The {receiverSlot} sidestepped a highlight-reel hit and stepped out of bounds."},
    {"gain.16-29", 1, "{passer} is looking,looking,looking[B] throws, and it's complete to {receiver}. The {receiverSlot} took an enormous hit by {tackler} and lost his helmet[B], but managed to hang on."},
    {"gain.16-29", 2, kGain1629_2},
    {"gain.16-29", 3, "{passer} sets up[B]. Short crossing pattern...QB reads the play quickly, fires, and it's caught[B]. {receiver} slips a tackle and turns the short pass into a sizable gain before {tackler} makes the play."},
    {"gain.16-29", 4, kGain815_4},
    {"gain.16-29", 5, "{passer} waits and throws in the direction of {receiver}[B] the ball is on target, and the {receiverSlot} makes the catch[B]. He bulls ahead for a few extra yards before {tackler} pulls him down."},

    {"gain.30-49.notackler", 1, kGain3049NoTackler_1},
    {"gain.30-49", 1, kGain3049_1},
    {"gain.30-49", 2, kGain1629_2},
    {"gain.30-49", 3, "{passer} releases the pass on {routePhrase} route[B]. {receiver} makes the catch and cuts across the middle[B]. He makes a man miss and has a nice pickup before {tackler} trips him up."},
    {"gain.30-49", 4, "{passer} fires the ball across the middle[B]. {receiver} makes the catch and splits the defenders[B]. He has a chance at 6, but {tackler} takes a good angle and brings him down."},
    {"gain.30-49", 5, kGain3049_5},

    {"gain.50+", 1, kGain3049_1},
    {"gain.50+", 2, "{passer} looks left, right, then throws over the middle[B]. It's caught by {receiver}, and he outruns the pursuit[B]. He isn't stopped until {tackler} makes the play."},
    {"gain.50+", 3, "{passer} releases the pass on {routePhrase} route[B]. Oh!...someone blew an assignment in the secondary. {receiver} is awfully lonely out there. Will he score?[B] No, {tackler} showed great speed and brings him down before the TD."},
    {"gain.50+", 4, "{passer} fires the ball across the middle and hits {receiver} on a deep {route} pattern[B]. A defender dives at his ankles[B], and he's finally stopped by {tackler} after a nice gain."},
    {"gain.50+", 5, kGain3049_5},
    {"gain.50+.notackler", 1, kGain3049NoTackler_1},
};

} // namespace

// The way for other code to reach the table, which is local to this file. The rows still contain
// their unfilled slots, {route} and {routePhrase} among them, so a reader of the raw table sees
// templates and not finished commentary.
PBPTable CrossingRouteSentences() { return kCrossingRoute; }

// Serves two routes with one table: the route letter in the inputs changes the words put into the
// slots, not the branch or the rows on offer. Otherwise it works by elimination, from sack or
// interception through incompletion and fumble or touchdown to the plain gain, and the first step
// that yields a sentence ends the call.
PBPNarration NarrateCrossingRoute(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    // Kept in a variable of its own because the tackler is needed again near the end, after the
    // names have gone into the slot values.
    const PassNames n = GetReceiverNames(st);
    // Not const, because the two route words still have to be added; PassValues is given no table
    // and covers what pass sentences have in common.
    PBPValues v = PassValues(n, g, in);
    // Used by a single row, "gain.50+" variant 4, where the article is already in the sentence:
    // "on a deep {route} pattern" becomes "on a deep in pattern" or "on a deep crossing pattern".
    v.Set("route", CrossingRouteWord(in.sRouteLetter));
    // Brings its own article, as "a" or "an" depends on the word: "the pass on {routePhrase}
    // route" becomes "on a crossing route" or "on an inside route". Both words must be set before
    // the first Tell call below, since {routePhrase} already occurs in an interception sentence.
    v.Set("routePhrase", CrossingRoutePhrase(in.sRouteLetter));
    const PBPTable t = kCrossingRoute;

    // Goes first so that a sack or pick isn't mistaken for a plain incompletion when iComplete is
    // 0. The counts match the four "sack" and six "int" rows, leaving out "sack.fumble". No value
    // means neither happened and the next test decides.
    if (const auto told = TellSackOrPick(t, g, 4, 6, v))
        return *told;
    // Six rows for "inc.1" and five each for "inc.2" and "inc.3", with the ".drop" rows not
    // counted. The numbers belong to this table; the corner route's larger ones would reach past
    // the last variants here.
    if (g.iComplete == 0)
        return TellDepthIncompletion(t, g, in, {6, 5, 5}, v);
    // Must precede the bands, which know yardage but not how the play ended. A 35-yard touchdown
    // belongs to "td.30+", and without this step it would be told as a "gain.30-49" in which a
    // tackler stops the receiver.
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    const std::int16_t y = g.iYardage;
    // Worked out this late because the branches above don't need it; it matters when choosing
    // between a band's plain rows and its ".notackler" row.
    const bool bTackler = n.sTackler != kNobody;
    // Inclusive upper limits in rising order, each with the number of plain rows. Note the 5 at
    // "gain.16-29": that key has five sentences in this table, so a sixth variant doesn't exist.
    // At the borders, 29 yards still belongs to that band and 30 opens "gain.30-49". As 32767 is
    // the largest 16-bit signed value, a long gain can't run off the end.
    static constexpr GainBand kBands[] = {
        {7, "gain.<8", 6},
        {15, "gain.8-15", 6},
        {29, "gain.16-29", 5},
        {49, "gain.30-49", 5},
        {32767, "gain.50+", 5},
    };
    // Takes whatever is left, a completed pass without fumble or score, and so needs no test of
    // its result. A 60-yard catch with no tackler, for example, passes the limits 7, 15, 29 and 49
    // and is told by "gain.50+.notackler".
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
