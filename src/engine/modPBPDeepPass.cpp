// Commentary of a pass on a deep route: the streak, the post and the
// out-and-up. The route word turns to "comeback" on any gain below 7 yards.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kDeepInc1_2 = "{passer} looks far side, near side[B], and lets it go[B]. He overthrows it towards the sidelines - incomplete.";
// Variant 3 of inc.1 and variant 5 of inc.2, so the number in the constant's name fits only its
// first use. New wording here shows at both depths; a change meant for one of them needs its own
// literal in the table.
constexpr std::string_view kDeepInc1_3 = "{receiver} looks open on the {route} pattern[B]. {passer} makes the throw[B], but it's a little behind him and falls incomplete.";
constexpr std::string_view kDeepInc1_4 = "{receiver} looks open on the {route} pattern[B]. {passer} is hit as he throws[B]. The {receiverSlot} sees the ball coming and but he can't make the catch. He is leveled the instant the ball gets there.";
// Variant 5 of inc.1 and variant 8 of inc.2. It uses {route} as a bare noun, where kDeepInc1_4
// puts "pattern" behind it, so the route word has to read well both ways.
constexpr std::string_view kDeepInc1_5 = "{passer} sees {receiver} running the {route}[B] and throws[B]. Incomplete. Good coverage and there was no separation by the receiver.";
// Fills variants 8 and 9 of one branch, inc.3. Both rows must stay while NarrateDeepRoute passes 9
// as its third incompletion count; removing one means lowering that count to 8.
constexpr std::string_view kDeepInc3_8 = "{receiver} has a step on his man[B]. {passer} sees him and throws[B], but the ball falls harmlessly out of bounds.";
// Serves two neighbouring bands, as variant 6 of gain.16-29 and variant 5 of gain.30-49. It gives
// neither yards nor a tackler, so it holds for a catch of 16 yards as well as for one of 49.
constexpr std::string_view kDeepGain1629_6 = "{passer} sees {receiver} running the {route} with a step on the defender[B]. The ball is snatched out of the air by the {receiverSlot}[B]. Excellent throw and catch.";

// Tell names a row by its key and variant number. The numbers under a key run from 1 without a
// gap, and where a key has several rows their count is repeated by hand in NarrateDeepRoute: a
// seventh "int" row, say, also needs the 6 there raised to 7. The yard ranges inside the gain keys
// are only labels; the limits themselves are compared in code, so the two have to be changed
// together. Each .notackler key has a single row, which leaves out {tackler}.
constexpr PBPSentence kDeepRoute[] = {
    {"sack.fumble", 1, "{passer} assesses his options[B] The receivers are not able to get open[B] The QB is going down hard. Chalk up a sack for {tackler}[B]. Wait, the ball comes out - fumble!"},

    {"sack", 1, "{passer} is in trouble[B] He is going to try and roll out to buy more time[B] But all that did was delay the inevitable. Sack by {tackler}."},
    {"sack", 2, "{receiver} has a step on his man[B], but the offensive line crumbles like a cookie[B]. {passer} is on the run, and he's brought down for the sack by {tackler}."},
    {"sack", 3, "{passer} looks downfield, but no one is open[B]. He's going down[B]. Chalk up a sack for {tackler}."},
    {"sack", 4, "{receiver} looks open on the {route} pattern[B], but {passer} feels the pressure and drops back further[B]. That only makes the loss greater. Sack by {tackler}."},

    {"int", 1, "{passer} is in trouble[B]. He feels the pressure and throws into double coverage. Poor choice as {receiver} never had a chance. The ball is picked off by {interceptor}, and we're heading the other way!"},
    {"int", 2, "{receiver} has a step on his man[B]. {passer} throws it a little short[B], and {interceptor} streaks out of nowhere to separate the WR from the ball and pick it off!"},
    {"int", 3, "{passer} sees {receiver} running a {route} pattern downfield[B]. He lofts one with too much air under it[B], and it's picked off by {interceptor}!"},
    {"int", 4, "{receiver} looks open on the {route} pattern[B]. {passer} fires it his way, but a defender deflects it[B], and {interceptor} makes a shoe-tip catch just before it hits the ground!"},
    {"int", 5, "{passer} throws toward {receiver} on a {route} pattern[B]. He air-mails it[B], and it's picked off by {interceptor}!"},
    {"int", 6, "{passer} sees {receiver} running the {route}[B]. He lofts one with too much air under it[B], and it's picked off by {interceptor}!"},

    {"inc.1.drop", 1, "{passer} throws toward {receiver} running a {route} pattern[B] He goes up to make the catch[B]Oh, he drops it! He was hit as the ball arrived."},
    {"inc.1", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for a few yards[B]. Wait, the ref says it was incomplete."},
    {"inc.1", 2, kDeepInc1_2},
    {"inc.1", 3, kDeepInc1_3},
    {"inc.1", 4, kDeepInc1_4},
    {"inc.1", 5, kDeepInc1_5},
    {"inc.1", 6, "{passer} feels the outside pressure and steps up[B]. He throws toward {receiver} on a {route} pattern[B], but the ball falls just past the receiver's hands."},
    {"inc.1", 7, "{passer} throws toward {receiver} on a {route} pattern[B]. The throw is a bit high[B] and sails out of bounds."},
    {"inc.1", 8, "{passer} sees {receiver} running the {route} with a step on the defender[B]. He arcs the ball[B], but the {receiverSlot} fails to make the over-the-shoulder catch. That would have been a tough grab."},

    {"inc.2.drop", 1, "{passer} is in trouble[B]. He moves away, throws on the run[B], {receiver} has some space but he can't hold on to the pass. What a costly mistake!"},
    {"inc.2", 1, "{receiver} has a step on his man[B]. {passer} spots him and throws[B]. The {receiverSlot} fails to make the grab, though, and it goes as an incompletion."},
    {"inc.2", 2, kDeepInc1_2},
    {"inc.2", 3, "{passer} ducks the first tackler and rolls to the right[B]. He spots {receiver} coming open[B], but the ball sails high."},
    {"inc.2", 4, "{passer} throws on the run[B]. {receiver} has some space[B], but the ball is underthrown and skips to him."},
    {"inc.2", 5, kDeepInc1_3},
    {"inc.2", 6, "{receiver} looks open on the {route} pattern[B]. {passer} releases the ball[B], but it flies just past the receiver's outstretched arms."},
    {"inc.2", 7, kDeepInc1_4},
    {"inc.2", 8, kDeepInc1_5},
    {"inc.2", 9, "{passer} sees {receiver} running the {route} with a step on the defender[B]. He launches the pass[B], but the {receiverSlot} can't quite come up with it."},

    {"inc.3.drop", 1, "{passer} is in trouble[B]. He avoids the pressure and completes it to {receiver}[B]. Wait, he can't hold on and drops it. He was eyeing all that open space and didn't think to look the ball into his hands."},
    {"inc.3", 1, "{receiver} looks to be open on the {route} pattern[B]. {passer} is looking deep all the way[B]. He spots the {receiverSlot} and delivers a perfect pass[B]. Wow - the receiver got knocked off his route and ball fell incomplete. Tough break there."},
    {"inc.3", 2, "{passer} sees that {receiver} has beaten his man and lofts the pass[B]. The receiver dives for it[B] and comes up just short. That would have been six there."},
    {"inc.3", 3, "{receiver} has a step on his man[B]. QB sees him running a {route} pattern down the sideline[B]. He hauls it in, but the official waves it off. He didn't get one foot in bounds."},
    {"inc.3", 4, "{passer} sees {receiver} running the {route} with a step on the defender and launches the pass[B]. It hangs in the air[B], and two defenders knock it down."},
    {"inc.3", 5, "{receiver} looks open on the {route} pattern[B]. {passer} avoids the rush and rolls out[B]. The {receiverSlot} dives back for the ball, but it's ruled a trapped ball."},
    {"inc.3", 6, "{passer} feels the pressure and lofts a deep pass[B]. Incomplete. Hard to say which, but either the route or the pass looked a little off."},
    {"inc.3", 7, "{passer} dodges the first attacker and heaves it deep[B]. {receiver} battles for position[B], but the defense knocks it away."},
    {"inc.3", 8, kDeepInc3_8},
    {"inc.3", 9, kDeepInc3_8},

    {"fumble.<10", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for a nice play[B]. That was a solid tackle by {tackler} to prevent a longer gain[B]. The balls pops loose - fumble!"},
    {"fumble.10-24", 1, "{receiver} looks to be open on the {route} pattern[B]. {passer} is hit as he throws but still gets off a decent pass[B]. The {receiverSlot} sees the ball coming and makes the catch. He is leveled the instant the ball get there by {tackler}[B] fumble!"},
    {"fumble.25+", 1, "{passer} assesses his options[B]. He sees that {receiver} has beat his man and lofts a pass out to him[B]. The ball is perfectly placed, and the {receiverSlot} makes the catch. It's a sprint to the endzone[B] and {tackler} catches up and punches the ball out - fumble!"},

    {"td.<10", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for a few yards[B]. He avoids the tackle and steps in the endzone - touchdown!"},
    {"td.10-19", 1, "{passer} sees {receiver} running the {route}[B] with a step on the defender. He arcs the ball[B], and the {receiverSlot} makes a great over-the-shoulder catch. Two DBs explode into the receiver[B] but he holds onto the ball - touchdown!"},
    {"td.20-29", 1, "{passer} sees {receiver} running the {route}[B] with a step on the defender and launches the pass[B]. Right on target[B], and it's snatched out of the air by the {receiverSlot} for the touchdown!"},
    {"td.30+", 1, "{passer} assesses his options[B]. He sees that {receiver} has beat his man and lofts a pass out to him[B]. The ball is perfectly placed, and the {receiverSlot} makes the catch in stride[B]. It's a sprint to the endzone[B] touchdown!"},

    // 1 yard or less: no roll, variant 1 names the tackler.
    {"gain.<2.notackler", 1, "{passer} assesses his options[B]. He throws a short {route} pass. {receiver} catches it[B] but he's brought down quickly."},
    {"gain.<2", 1, "{passer} assesses his options[B]. He throws a short {route} pass. {receiver} catches it[B] but he's brought down quickly by {tackler}."},

    {"gain.2-7.notackler", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for {gainPhrase}[B]. He avoids the tackle and steps out of bounds."},
    {"gain.2-7", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for {gainPhrase}[B]. That was a solid tackle by {tackler} to prevent a longer gain."},
    {"gain.2-7", 2, "{passer} throws a short {route} pass[B]. {receiver} catches it[B] but he's brought down quickly by {tackler} after {gainResult}."},
    {"gain.2-7", 3, "{receiver} looks open on the {route} pattern[B]. {passer} makes the throw, and the {receiverSlot} makes the catch[B]. He's brought down quickly by {tackler} after {gainResult}."},
    {"gain.2-7", 4, "{passer} sees {receiver} running the {route}[B] and completes it[B]. Short pickup, but a well-executed {route} route by the {receiverSlot}."},

    {"gain.8-15.notackler", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for {gainResult}[B]. He avoids the tackle and steps out of bounds."},
    {"gain.8-15", 1, "{receiver} has a step on his man[B]. {passer} gets the ball out to him for {gainResult}[B]. That was a solid tackle by {tackler} to prevent a longer gain."},
    {"gain.8-15", 2, "{passer} steps up into the pocket and throws toward {receiver} on a {route} pattern[B]. The {receiverSlot} makes the catch[B] and is tripped up by {tackler}."},
    {"gain.8-15", 3, "{passer} looks far side, near side[B], and completes the pass to {receiver}[B]. {tackler} makes the quick tackle."},
    {"gain.8-15", 4, "{receiver} looks to be open on the {route} pattern[B]. {passer} is hit as he throws but still gets off a decent pass[B]. The {receiverSlot} sees the ball coming and makes the catch. He is leveled the instant the ball get there by {tackler}."},
    {"gain.8-15", 5, "{passer} throws toward {receiver} on a {route} pattern[B]. The throw is a bit high[B], but {receiver} goes up and makes the grab over {tackler}."},
    {"gain.8-15", 6, "{passer} sees {receiver} running the {route} and arcs the ball[B]. The {receiverSlot} makes a great over-the-shoulder catch[B]. {tackler} is a missile and explodes into him, but he holds on."},

    {"gain.16-29.notackler", 1, "{receiver} has a step on his man[B]. {passer} spots him and throws[B]. The {receiverSlot} makes the catch, straight arms a defender and gets a few more yards before he goes down."},
    {"gain.16-29", 1, "{receiver} has a step on his man[B]. {passer} spots him and throws[B]. The {receiverSlot} makes the catch, straight arms {tackler} and gets a few more yards before he goes down."},
    {"gain.16-29", 2, "{passer} throws on the run[B] and hits {receiver} on the {route}[B]. The {receiverSlot} is pulled down by {tackler}."},
    {"gain.16-29", 3, "{passer} ducks the first tackler and rolls right[B]. He hits {receiver} in the numbers[B]. Only the tackle by {tackler} prevented a huge play."},
    {"gain.16-29", 4, "{receiver} looks open on the {route} pattern[B]. The {receiverSlot} makes the catch and dances for extra yards[B] before being shoved to the ground by {tackler}."},
    {"gain.16-29", 5, "{passer} throws toward {receiver} on a {route} pattern[B]. The {receiverSlot} catches it[B] and he's finally brought down by {tackler}."},
    {"gain.16-29", 6, kDeepGain1629_6},

    {"gain.30-49.notackler", 1, "{receiver} has a step on his man[B]. {passer} sees him, throws[B] and the {receiverSlot} makes a fingertip grab before stepping out of bounds."},
    {"gain.30-49", 1, "{receiver} has a step on his man[B]. {passer} sees him, throws[B] and the {receiverSlot} makes a fingertip grab before {tackler} brings him down."},
    {"gain.30-49", 2, "{passer} dodges the first attacker and heaves it deep[B]. {receiver} battles for position with {tackler}[B] and makes the catch!"},
    {"gain.30-49", 3, "{passer} lofts a deep pass[B]. Complete! The speed of {receiver} on the {route} route created enough separation to make the play over {tackler}."},
    {"gain.30-49", 4, "{receiver} looks open on the {route} pattern[B]. {passer} avoids the rush and rolls out[B]. The {receiverSlot} comes back toward the ball to make the catch, and {tackler} gets credit for the tackle."},
    {"gain.30-49", 5, kDeepGain1629_6},

    {"gain.50+.notackler", 1, "{receiver} has a step on his man[B]. QB sees him running a {route} pattern down the sideline[B]. He rainbows the ball to him in stride[B]. This is going to be a long gain. He gets run out of bounds after a monster gain!"},
    {"gain.50+", 1, "{receiver} has a step on his man[B]. QB sees him running a {route} pattern down the sideline[B]. He rainbows the ball to him in stride[B]. This is going to be a long gain. {tackler} finally cuts him down after a monster gain!"},
    {"gain.50+", 2, "{passer} avoids the pressure and completes it to {receiver}[B]. He sheds the first tackler and might break it[B]. Oh, a shoe-string tackle by {tackler} prevents a sure touchdown."},
    {"gain.50+", 3, "{passer} lofts a perfectly placed pass to {receiver}, who has beaten his man[B]. The {receiverSlot} catches it in stride and sprints for the endzone. It's a footrace[B] and he loses it to {tackler}."},
    {"gain.50+", 4, "{receiver} looks open on the {route} pattern[B]. {passer} looks deep and delivers a perfect pass[B]. The receiver accelerates downfield, but {tackler} cuts back and makes a TD-saving play."},
};

} // namespace

// Gives other files access to the rows, since kDeepRoute sits in the unnamed namespace and can't
// be named from outside. NarrateDeepRoute picks from the same array, so both see the same
// sentences.
PBPTable DeepRouteSentences() { return kDeepRoute; }

// Works as a chain of early returns, each removing one kind of ending: sack or interception,
// incompletion, fumble or touchdown after the catch, a catch for 1 yard or less, and last the gain
// bands. A later step takes for granted that the earlier ones did not apply, so the order matters.
// A completed pass for 12 yards with no fumble and no score gets past the first four and is told
// from gain.8-15.
PBPNarration NarrateDeepRoute(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    // The names serve twice: PassValues turns them into sentence values, and sTackler later
    // decides between the ordinary gain rows and the .notackler rows.
    const PassNames n = GetReceiverNames(st);
    PBPValues v = PassValues(n, g, in);
    // Has to come before the first helper that tells a sentence, because {route} turns up long
    // before the gains: in sack variant 4, in int variants 3 to 6 and in many incompletions. This
    // late addition is also why v is not const here, as it is for the flare and the hook.
    v.Set("route", DeepRouteWord(in.sRouteLetter, g.iYardage));
    const PBPTable t = kDeepRoute;

    // The 4 and the 6 are the numbers of "sack" and "int" rows in kDeepRoute. An empty result
    // means there was nothing to tell, and only then does the chain go on. A told play returns at
    // once, so the iComplete test below can't take it for an incompletion.
    if (const auto told = TellSackOrPick(t, g, 4, 6, v))
        return *told;
    // One count per depth: 8 rows under inc.1, 9 under inc.2 and 9 under inc.3. Drops are left out
    // of the counts, as each depth keeps its dropped pass under a separate key with a single row,
    // such as inc.2.drop.
    if (g.iComplete == 0)
        return TellDepthIncompletion(t, g, in, {8, 9, 9}, v);
    // Removes fumbles and touchdowns before the gain bands. Without this step a 12-yard touchdown
    // would be told from gain.8-15 as an ordinary catch, and the score would go unsaid. The fumble
    // keys break at 10 and 25 yards and the td keys at 10, 20 and 30, the same as in the hook
    // table, so one helper serves both routes.
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    // Signed, so a catch that loses yards gives a negative y, which the test for 1 yard or less
    // picks up together with 0.
    const std::int16_t y = g.iYardage;
    // False means that the tackler's place holds kNobody. A row with {tackler} in it would then
    // have no player to name, hence the .notackler rows.
    const bool bTackler = n.sTackler != kNobody;
    // Must stand ahead of the bands, which state only upper limits: 1, 0 or -4 would otherwise
    // come under the limit of 7 and count as gain.2-7. Losses can share these rows because the
    // text gives no yards.
    if (y <= 1)
        return Tell(t, bTackler ? "gain.<2" : "gain.<2.notackler", 1, v);
    // Each band holds its last yard, its key and the number of its rows. The limits are inclusive
    // and rise, so 7 belongs to gain.2-7, 8 to gain.8-15 and 49 to gain.30-49. 32767 is the
    // largest int16_t, so no y can run past the last band. The row count leaves out the .notackler
    // row, which has a key of its own: gain.30-49 has five numbered rows and the entry says 5.
    static constexpr GainBand kBands[] = {
        {7, "gain.2-7", 4},
        {15, "gain.8-15", 6},
        {29, "gain.16-29", 6},
        {49, "gain.30-49", 5},
        {32767, "gain.50+", 4},
    };
    // Whatever arrives here is a plain catch for 2 yards or more. At y = 22 the band ending at 29
    // applies: with a tackler the choice is among the six gain.16-29 rows, without one it is the
    // single row of gain.16-29.notackler.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
