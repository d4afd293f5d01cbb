// Commentary of a pass on a hook route: the quarterback sets up, plants and
// throws, and the catch is made in traffic. Short and medium hooks share one
// set of incompletions, long hooks have their own; a short hook that goes 11
// yards or more has two sentences of its own.
//
// Where a sentence has the passer sidestep a defender by name, that defender
// is the one who makes the tackle or the pick.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kHookIncShort_1 = "{passer} tries to hit {receiver} running a hook pattern[B]. The pass is a little high and lands out of bounds.";
// Variant 5 of inc.short but variant 3 of inc.long. The sidestepped defender stays unnamed, since
// nobody makes a tackle or a pick in this sentence.
constexpr std::string_view kHookIncShort_5 = "{passer} sidesteps the defender and fires the ball to {receiver}[B]. The {receiverSlot} reaches back one-handed and tips it up[B]. The safety dives for the pick, but the ball falls free.";
constexpr std::string_view kHookIncShort_6 = "{passer} sees that {receiver} has a step and zips the ball in[B]. The ball and the defender arrive together[B], and the {receiverSlot} can't hang on.";
// Closes both incompletion sets, as variant 9 of inc.short and variant 6 of inc.long. A row added
// behind it also needs a higher DrawVariant count for that set.
constexpr std::string_view kHookIncShort_9 = "{passer} sees that {receiver} has a step[B]. The throw is on target, but the receiver cut off the hook and went the other way[B]. He needs to get on the same page as his QB.";
// Variant 1 of both gain.8-15 and gain.16-29. It names {tackler}, so it can't stand in for the
// .notackler rows of those bands, which have their own text.
constexpr std::string_view kHookGain815_1 = "{passer} tries to hit {receiver} running a hook pattern[B]. The {receiverSlot} takes a big hit from {tackler} but manages to hang on. Good concentration to make a difficult catch.";
constexpr std::string_view kHookGain815_4 = "{passer} sees that {receiver} has a step[B]. The throw is on target[B], and the hook route is complete for a nice gain before {tackler} brings him down.";
// Variant 3 of both gain.16-29 and gain.30-49, so the wording has to fit any catch from 16 to 49
// yards.
constexpr std::string_view kHookGain1629_3 = "{passer} sidesteps the defender and fires the ball to {receiver}[B]. The {receiverSlot} reaches back one-handed and makes a beautiful catch[B]. {tackler} can only stare in disbelief.";
// Variant 2 of both gain.30-49 and gain.50+. It tells of a deep throw, which would not suit the
// shorter bands.
constexpr std::string_view kHookGain3049_2 = "{passer} steps up, feels the pressure and scampers to the outside[B]. He slings it deep[B], and {receiver} pulls it down! He broke off that hook route and helped his QB.";

// Incompletions come in two sets, inc.short and inc.long, and the one inc.drop row serves both.
// Where a row mentions the same man twice, as int variant 3 does with {interceptor} and gain.<8
// variant 3 with {tackler}, both places must keep the same placeholder, or the sentence would
// speak of two men. The shortroute rows name no tackler and so have no .notackler partner.
constexpr PBPSentence kHookRoute[] = {
    {"sack.fumble", 1, "{passer} drops back to pass[B]. It doesn't matter though as {tackler} is right there and buries him for a sack[B]. Wait, the ball is loose - fumble!"},

    {"sack", 1, "{passer} drops back to pass[B]. It doesn't matter though as {tackler} is right there and buries him for a sack[B]."},
    {"sack", 2, "{passer} tries to hit {receiver} running a hook pattern[B], but he has no time as {tackler} makes the sack[B]. Tough break as he was open."},
    {"sack", 3, "{passer} sidesteps {tackler} and fires the ball to {receiver}[B]. Wait, the official rules that his knee was down[B]. It's a sack, and the QB doesn't like it. That takes a away a nice gain on the play."},
    {"sack", 4, "{passer} sees that {receiver} has a step on the defender[B], but {tackler} has a straight shot at him[B]. What a crushing sack!"},

    {"int", 1, "{passer} drops back to pass[B]. He avoids the rush and snaps a quick throw toward {receiver} running a hook pattern[B]. But, {interceptor} steps in front and picks the ball off!"},
    {"int", 2, "{passer} tries to hit {receiver} running a hook pattern[B]. He forces the ball into tight coverage[B], and it's picked off easily by {interceptor}."},
    {"int", 3, "{passer} sidesteps {interceptor} and fires the ball to {receiver}[B]. The pass is air mailed[B], and {interceptor} comes up with an easy interception. That was an awful pass by the QB."},
    {"int", 4, "{passer} sees that {receiver} has a step and slings the ball to the {receiverSlot}[B]. He gets his hands on it but is crushed by two defenders[B]. The ball pops up and it's picked off by {interceptor}!"},
    {"int", 5, "{passer} finds {receiver} running a hook[B]. He should have looked harder[B], as it goes right into the hands of {interceptor}, who had cheated up."},
    {"int", 6, "{passer} sets up, plants and throws to {receiver} on the hook[B], but {receiver} broke the other way[B], and {interceptor} picks it off. Those two were not on the same page for the pass."},

    {"inc.drop", 1, "{passer} drops back to pass[B]. He pumps and then snaps a pass[B] right to the hands of {receiver}. Wow, he dropped it. Great play by the QB to freeze the LB, but the receiver couldn't complete the play."},

    {"inc.short", 1, kHookIncShort_1},
    {"inc.short", 2, "{passer} sees {receiver} is open and guns the ball in[B]. The {receiverSlot} dives for it[B], but the pass was thrown too hard."},
    {"inc.short", 3, "{passer} feels the pressure from the middle and throws a jump ball to {receiver} on the hook[B]. The {receiverSlot} mis-times his jump[B], and the ball is knocked away."},
    {"inc.short", 4, "{passer} sidesteps the defender and fires the ball to {receiver}[B]. The pass sails high[B] and behind the receiver."},
    {"inc.short", 5, kHookIncShort_5},
    {"inc.short", 6, kHookIncShort_6},
    {"inc.short", 7, "{passer} finds {receiver} running a hook[B]. The throw is a bit high[B], and the {receiverSlot} can't quite reach it."},
    {"inc.short", 8, "{passer} sets up, plants and throws to {receiver} on the hook[B]. The pass falls short[B] and skips to him."},
    {"inc.short", 9, kHookIncShort_9},

    {"inc.long", 1, kHookIncShort_1},
    {"inc.long", 2, "{passer} steps up, feels the pressure and scampers to the outside[B]. He slings the ball deep[B]. {receiver} can't make the grab. He did, however, play defensive back and kept the two defenders from the interception."},
    {"inc.long", 3, kHookIncShort_5},
    {"inc.long", 4, "{passer} sees that {receiver} has a step[B]. The pass is high[B] and sails out of bounds."},
    {"inc.long", 5, kHookIncShort_6},
    {"inc.long", 6, kHookIncShort_9},

    {"fumble.<10", 1, "{passer} drops back to pass[B]. He sees {receiver} is open and guns the ball in[B]. The {receiverSlot} eludes the first defender[B], but is leveled by {tackler}. Fumble!"},
    {"fumble.10-24", 1, "{passer} sidesteps {tackler} and fires the ball to {receiver}[B]. He makes the catch off the hook and drags two defenders with him for several more yards before he's tackled hard by {tackler}[B]. The ball pops loose - fumble!"},
    {"fumble.25+", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. The {receiverSlot} catches the ball[B]. {tackler} slips, and the receiver is able to find a lane to run[B]. He gets great yardage before the defender gets up and punches the ball free - fumble!"},

    {"td.<10", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the a tough catch, gets one foot in bounds and scores - touchdown!"},
    {"td.10-19", 1, "{passer} sets up…plants and throws to {receiver} on the hook route[B]. The {receiverSlot} puts his body between the ball and the defender - touchdown!"},
    {"td.20-29", 1, "{passer} sees that {receiver} has a step on the defender[B]. The pass is high but the {receiverSlot} climbs the ladder and gets it on the hook route[B]. He makes a nice move, avoids a tackle and heads into the endzone - touchdown!"},
    {"td.30+", 1, "{passer} sidesteps a defender and fires the ball to {receiver}[B]. He slips a tackle, takes it across the field and runs down the sideline[B]. He may be gone[B], Yes, he is - touchdown!"},

    {"shortroute", 1, "{passer} sidesteps the defender and fires the ball to {receiver}[B]. He makes the catch and drags two defenders with him for several more yards before he's tackled[B]."},
    {"shortroute", 2, "{passer} sets up, plants and throws to {receiver} on the hook[B]. The {receiverSlot} slices through the defense for extra yards[B] before he's tracked down from behind."},

    {"gain.<8.notackler", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the catch and immediately is run out of bounds."},
    {"gain.<8", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the catch and is dropped immediately by {tackler}, who had been cheating up."},
    {"gain.<8", 2, "{passer} sees {receiver} is open and guns the ball in[B]. The {receiverSlot} eludes the first defender[B], but is leveled by {tackler}."},
    {"gain.<8", 3, "{passer} sidesteps {tackler} and fires the ball to {receiver}[B]. Complete.[B] He takes one more step before he's tackled by {tackler}."},
    {"gain.<8", 4, "{passer} sees that {receiver} has a step and zips the ball in[B]. The ball and {tackler} arrive together[B], but the {receiverSlot} makes the catch as he's leveled."},
    {"gain.<8", 5, "{passer} finds {receiver} running a hook[B]. The throw is a bit high, but the {receiverSlot} comes down with it[B], and {tackler} brings him down on the spot."},
    {"gain.<8", 6, "{passer} sets up, plants and throws to {receiver} on the hook[B]. A nice catch, but a better play by {tackler} with a textbook tackle[B]. That short timing pass was well executed."},

    {"gain.8-15.notackler", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the a tough catch, gets one foot in bounds and makes a nice gain."},
    {"gain.8-15", 1, kHookGain815_1},
    {"gain.8-15", 2, "{passer} pumps and then snaps a pass[B]. It's caught by {receiver} before {tackler} brings him down[B]. The pump fake froze the linebacker and opened up the passing lane."},
    {"gain.8-15", 3, "{passer} sidesteps the defender and fires the ball to {receiver}[B]. He makes the catch and drags two defenders with him for several more yards[B] before he's tackled by {tackler}."},
    {"gain.8-15", 4, kHookGain815_4},
    {"gain.8-15", 5, "{passer} finds {receiver} running a hook[B]. The throw is high, but the {receiverSlot} leaps and comes down with it[B]. {tackler} is credited with the tackle."},
    {"gain.8-15", 6, "{passer} sets up, plants and throws to {receiver} on the hook[B]. The {receiverSlot} slices through the defense for extra yards[B] before {tackler} makes the play."},

    {"gain.16-29.notackler", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the a tough catch on the throw, gets one foot in bounds and makes a nice gain."},
    {"gain.16-29", 1, kHookGain815_1},
    {"gain.16-29", 2, "{passer} feels the pressure from the middle and throws a jump ball to {receiver} on the hook[B]. The {receiverSlot} outleaps {tackler}[B] to make the catch!"},
    {"gain.16-29", 3, kHookGain1629_3},
    {"gain.16-29", 4, kHookGain815_4},
    {"gain.16-29", 5, "{passer} sets up, plants and throws to {receiver} on the hook[B]. The {receiverSlot} puts his body between the ball and {tackler}[B]. Great positioning on a nice throw."},

    {"gain.30-49.notackler", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. He makes the a tough catch on the deep throw, gets one foot in bounds and makes a nice gain."},
    {"gain.30-49", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. The {receiverSlot} takes a big hit from {tackler} but manages to hang on to the deep pass. Good concentration to make a difficult catch."},
    {"gain.30-49", 2, kHookGain3049_2},
    {"gain.30-49", 3, kHookGain1629_3},
    {"gain.30-49", 4, "{passer} sees that {receiver} has a step[B]. The pass is high, but the {receiverSlot} climbs the ladder[B] and gets some nice yardage before {tackler} finally makes the play."},

    {"gain.50+.notackler", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. The {receiverSlot} catches the ball. The defender slips, and the receiver is able to find a lane to run. He gets great yardage before finally being run out of bounds."},
    {"gain.50+", 1, "{passer} tries to hit {receiver} running a hook pattern[B]. The {receiverSlot} catches the ball. {tackler} slips, and the receiver is able to find a lane to run. He gets great yardage before the defender gets up and makes a TD-saving tackle."},
    {"gain.50+", 2, kHookGain3049_2},
    {"gain.50+", 3, "{passer} sidesteps the defender and fires the ball to {receiver}[B]. He slips a tackle and runs down the sideline. He may be gone[B], but {tackler} trips him up to save a sure 6."},
    {"gain.50+", 4, "{passer} sees that {receiver} has a step and hits him in stride[B]. The {receiverSlot} sprints downfield and looks set to score[B], but the play is blown dead. {tackler} forced him out of bounds."},
};

} // namespace

// Hands out the shortroute rows along with the rest. The rule that leads to them is not part of
// the table; it is the depth and yardage test in NarrateHookRoute.
PBPTable HookRouteSentences() { return kHookRoute; }

// Follows the chain of the deep route but looks at the route depth twice: once to pick the set of
// incompletions, and once to send a longer gain on a depth-1 hook to its own rows before the bands
// see it. The two tests use different limits. A hook of depth 2 counts as short when the ball
// falls incomplete, yet takes the ordinary bands when it is caught.
PBPNarration NarrateHookRoute(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    const PassNames n = GetReceiverNames(st);
    // Can be const because the rows spell out "hook" themselves and leave no route word to set.
    // They don't use {gainPhrase} or {gainResult} either, so no hook sentence states the exact
    // yards.
    const PBPValues v = PassValues(n, g, in);
    const PBPTable t = kHookRoute;

    // These counts are for the "sack" and "int" rows of kHookRoute. They equal the pair used for
    // the deep route, but nothing ties the two together: a row added to this table changes the
    // numbers here and not there.
    if (const auto told = TellSackOrPick(t, g, 4, 6, v))
        return *told;
    // Each path through this block returns, so the code after it deals only with completed passes.
    if (g.iComplete == 0) {
        // Asked before the depth, because a single drop row covers all hooks. The deep table
        // differs in keeping one for each of its three depths.
        if (g.lDroppedPass >= 1)
            return Tell(t, "inc.drop", 1, v);
        // Takes depths 1 and 2 together. The 9 is the number of inc.short rows.
        if (in.iRouteDepth <= 2)
            return Tell(t, "inc.short", DrawVariant(9), v);
        // Reached from depth 3 up. Four of the six rows are shared with inc.short, but the sets
        // differ in size, so the 6 must not be evened up with the 9 above: a draw of 7 would have
        // no row to tell.
        return Tell(t, "inc.long", DrawVariant(6), v);
    }
    // Comes ahead of the shortroute test, so a depth-1 hook taken 40 yards for a score is told
    // from td.30+ and not as a catch that ends with the receiver brought down.
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    const std::int16_t y = g.iYardage;
    // Only a depth of exactly 1 qualifies, and 11 is included. Depth 1 with 10 yards goes on to
    // gain.8-15, as does depth 2 with 11 yards, while depth 1 with 11 yards, or with 60, is told
    // here. The test has to precede the bands, which are chosen without regard to depth. It
    // doesn't ask for a tackler, since both rows do without his name.
    if (in.iRouteDepth == 1 && y >= 11)
        return Tell(t, "shortroute", DrawVariant(2), v);
    const bool bTackler = n.sTackler != kNobody;
    // No early return takes out the losses beforehand, so the first band, with its limit of 7,
    // covers negative yards and zero as well as short gains, as the key gain.<8 says. The limits
    // are those of the deep route but the counts are not: gain.16-29 has 5 rows here against 6
    // there, and gain.30-49 has 4 against 5. A count copied from there would call for a variant
    // that this table lacks.
    static constexpr GainBand kBands[] = {
        {7, "gain.<8", 6},
        {15, "gain.8-15", 6},
        {29, "gain.16-29", 5},
        {49, "gain.30-49", 4},
        {32767, "gain.50+", 4},
    };
    // Left for this call are catches without a fumble or a score, apart from depth-1 hooks of 11
    // yards or more. At depth 2 a 16-yard catch with a tackler leads to the five gain.16-29 rows,
    // and without one to gain.16-29.notackler; at depth 1 the same 16 yards have already returned
    // from shortroute.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
