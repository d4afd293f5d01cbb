// Commentary of a pass on a corner route: quick cuts to the corner, passes
// toward the sideline and the fade to the corner of the endzone. The sentences
// name the route themselves; there is no route word.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Rows are a branch key, a variant number and the sentence. Variants run from 1 without gaps
// inside a key, and the counts passed in NarrateCornerRoute repeat how many there are, so adding
// or removing a row means changing its count too. A suffix makes a separate key with numbering of
// its own: ("sack", 1) and ("sack.fumble", 1) are different rows, as are "inc.1" and "inc.1.drop".
// A key must therefore be matched whole, not by prefix. Yardage in a key is a label; the limits
// that decide a plain gain sit in kBands.
constexpr PBPSentence kCornerRoute[] = {
    {"sack.fumble", 1, "Quick cut by {receiver} to the corner[B]. {passer} is ready to throw[B] Pow!..he's absolutely leveled by {tackler} for a loss[B]. The ball pops out - fumble!"},

    {"sack", 1, "Quick cut by {receiver} to the corner[B]. {passer} is ready to throw[B] Pow!..he's absolutely leveled by {tackler} for a loss[B]."},
    {"sack", 2, "Good pressure by the defense...[B]. {passer} steps up, feels the pressure and scampers to the outside[B]. He's pulled down from behind by {tackler} for a loss."},
    {"sack", 3, "{passer} goes through his options[B]. {passer} looks deep, pump fakes, brings the ball down and starts to run[B]. He's tripped up in the backfield for a sack by {tackler}."},
    {"sack", 4, "{passer} looks to the flat and spots {receiver} open downfield on a corner route[B], but he's crushed by {tackler} for the sack[B]. Obvious breakdown by the offensive line."},

    {"int", 1, "Quick cut by {receiver} to the corner[B],{passer} throws[B], but it's grabbed by the {interceptor}! Obvious miscommunication there."},
    {"int", 2, "Good pressure by the defense[B]. {passer} scampers to the outside and throws on the run[B]. The pass sails high and it's picked off! Poor decision by the QB."},
    {"int", 3, "{passer} spots {receiver} open downfield on a corner route[B], but he throws the ball well short[B]. {interceptor} was there to take advantage of the poor execution."},
    {"int", 4, "{receiver} is open after a nice double move[B]. {passer} lets it go[B], but the pass lands right in the arms of {interceptor}!"},
    {"int", 5, "{passer} looks to {receiver} on a corner route[B]. {interceptor} reads it perfectly[B] and gets to the ball before the receiver. Intercepted!"},
    {"int", 6, "Here's a pass toward the sideline[B] and it's intercepted by {interceptor}! The DE got a hand on the ball and deflected it."},

    {"inc.1.drop", 1, "Here's a pass toward the sideline[B]. {receiver} goes up to make the catch[B] Oh, he drops it! He was hit as the ball arrived."},
    {"inc.1", 1, "Quick cut by {receiver} to the corner[B]. {passer} gets the ball out to him for a few yards[B]. Wait, the ref says it was incomplete."},
    {"inc.1", 2, "Good pressure by the defense[B]. {passer} sets up in the pocket and scans the field[B]. He throws to {receiver}, but it sails high incomplete."},
    {"inc.1", 3, "{passer} spots {receiver} open downfield on a corner route[B]. The throw is a little behind him[B] and falls incomplete. That might cost the QB 50 wind sprints next practice."},
    {"inc.1", 4, "{passer} throws a short corner pass[B]. {receiver} sees the ball coming and but he can't make the catch[B]. He was leveled the instant the ball got there."},
    {"inc.1", 5, "{passer} looks to {receiver} on a corner route[B] and throws[B]. Incomplete. Good coverage and there was no separation by the receiver."},
    {"inc.1", 6, "Here's a pass toward the sideline[B]. {receiver} goes up, but the ball is slightly out of reach[B] and falls just past his hands. Tough break on the incompletion."},

    {"inc.2.drop", 1, "Here's a pass toward the sideline[B]. The pass is right on the money[B]. But, {receiver} drops it! Looks like he was heading downfield for the potential big gain before looking the ball in."},
    {"inc.2", 1, "Quick cut by {receiver} to the corner[B]. {passer} spots him. Throws[B], incomplete. The throw was a little short and the ball hit the ground."},
    {"inc.2", 2, "Good pressure by the defense[B]. {passer} ducks under the rush and rolls away[B]. He fires to {receiver} with a lot of mustard on it, and it sails high."},
    {"inc.2", 3, "{passer} spots {receiver} open downfield on a corner route[B]. The throw is a little behind him[B] and falls incomplete."},
    {"inc.2", 4, "{passer} lets it go[B]. {receiver} sees the ball coming but can't make the catch with the safety around[B]. Looks like some alligator arms on that one."},
    {"inc.2", 5, "{passer} throws a little low to {receiver} on a corner route[B]. Incomplete. The QB had pressure by both DEs and may have rushed the throw."},
    {"inc.2", 6, "Quick cut by {receiver} to the corner[B]. {passer} lets it go[B], incomplete. The throw was a little too far ahead of the receiver."},
    {"inc.2", 7, "Good pressure by the defense[B]. {passer} pump fakes and lets it go[B]. It falls just past the outstretched arms of {receiver}, who really layed out for that catch."},
    {"inc.2", 8, "{passer} looks deep, pump fakes and throws to the other side[B], where {receiver} is double covered[B]. Luckily it falls incomplete. Questionable decision by the QB."},
    {"inc.2", 9, "{passer} looks to {receiver} on a corner route behind great protection[B]. The QB throws to the {receiverSlot}[B], but the ball goes 10 yards past him. Looks like the receiver stopped his route."},

    {"inc.3.drop", 1, "{passer} looks to the flat, steps up and spots {receiver} open downfield on a corner route[B]. He throws a perfect pass[B], and the {receiverSlot} has it in his hands but drops it! Ugh, that would have been a huge play had the receiver found a way to hang on."},
    {"inc.3", 1, "Quick cut by {receiver} to the corner[B]. {passer} is ready to throw[B], the {receiverSlot} is in the open but the QB lofted the ball just past his fingertips. Incomplete."},
    {"inc.3", 2, "Good pressure by the defense[B]. {receiver} finds a soft spot in the defense[B]. {passer} fires, incomplete, as the safety and corner close in time to stop the big play."},
    {"inc.3", 3, "{passer} looks deep and launches the ball to {receiver} on the corner route[B]. He dives[B], but the ball falls a little behind him."},
    {"inc.3", 4, "{passer} throws deep downfield[B]. {receiver} can't catchup up to it[B], and it falls a good 7 yards past him."},
    {"inc.3", 5, "{passer} takes the deep shot to {receiver} on a corner route[B]. The corner gets help from the safety[B] to prevent the completion."},
    {"inc.3", 6, "Quick cut by {receiver} to the corner[B]. He breaks into the clear and waves his arms[B], but {passer} misses him and throws the ball away under a tough pass rush."},
    {"inc.3", 7, "Good pressure by the defense[B]. {passer} rolls away from the rush and launches a bomb[B]. It falls just over the head of {receiver}."},
    {"inc.3", 8, "{passer} takes the deep shot to {receiver} on a corner route[B]. The {receiverSlot} can't make the grab[B], and the QB feels he should have had it."},

    {"fumble.<10", 1, "Here's a pass toward the sideline[B]. The pass is right on the money[B]. {receiver} pulls it in and squirms forward before {tackler} makes a big hit[B]. It's a fumble!"},
    {"fumble.10-24", 1, "Good pressure by the defense[B], {passer} [QB] moves up, fake pumps, now lets it go[B], and it's caught by {receiver} for a nice gain before {tackler} can make the stop[B]. It looks like he dropped the ball on the way down - fumble!"},
    {"fumble.25+", 1, "{passer} looks to {receiver} running a corner route[B]. He sees him and releases it[B], the {receiverSlot} makes the catch. He pulls away from an ankle tackle and gets a few more yards before {tackler} blindsides him[B]. The ball's loose - fumble!"},

    {"td.<10", 1, "Good pressure by the defense[B], {passer} sees {receiver} running the fade to the corner of the endzone[B]. He leaps and grabs it for the touchdown! Great timing play by the QB and receiver."},
    {"td.10-19", 1, "{passer} going through his options[B], He lets it go[B], {receiver} makes his cut and the ball is right there[B]. He grabs it and scores the touchdown!"},
    {"td.20-29", 1, "{passer} looks to the flat, steps up and spots {receiver} open downfield on a corner route[B]. He throws a perfect pass[B], and the {receiverSlot} makes the catch. The defense is nowhere hear him and walks into the endzone - touchdown!"},
    {"td.30+", 1, "Here's a pass toward the sideline[B]. {receiver} has it[B] hurdles the safety and[B] he's off for a huge gain! What an athletic move by the receiver - touchdown!"},

    {"gain.<8.notackler", 1, "Quick cut by {receiver} to the corner[B]. {passer} gets the ball out to him for {gainPhrase}[B]. He avoids the tackle and steps out of bounds."},
    {"gain.<8", 1, "Quick cut by {receiver} to the corner[B]. {passer} gets the ball out to him for {gainPhrase}[B]. That was a solid tackle by {tackler} to prevent a longer gain."},
    {"gain.<8", 2, "Good pressure by the defense[B]. {passer} sets up and scans the field[B]. He throws to {receiver}, and the pass is pulled in for {gainResult}. The QB did a nice job going through his reads. Tackle by {tackler}."},
    {"gain.<8", 3, "{passer} spots {receiver} open downfield on a corner route[B]. The {receiverSlot} makes the catch[B] and is brought down quickly by {tackler} after a short gain."},
    {"gain.<8", 4, "{passer} throws a short corner pass[B]. {receiver} catches it[B] and is brought down quickly by {tackler} after {gainResult}."},
    {"gain.<8", 5, "{passer} looks to {receiver} on a corner route[B] and it's caught[B]. Short pickup, but a well-executed timing route by the {receiverSlot}."},
    {"gain.<8", 6, "Here's a pass toward the sideline[B]. {receiver} goes up for a ball slightly out of reach[B], tips it and comes down with it. {tackler} gets credit for the tackle."},

    {"gain.8-15.notackler", 1, "Quick cut by {receiver} to the corner[B]. {passer} spots him. Throws[B] complete! The {receiverSlot} had to jump for that one, but he still kept one foot in bounds."},
    {"gain.8-15", 1, "Quick cut by {receiver} to the corner[B]. {passer} spots him. Throws[B] complete! The {receiverSlot} had to jump for that one and {tackler} immediately pulls him down."},
    {"gain.8-15", 2, "Good pressure by the defense[B]. {passer} ducks under the rush and rolls away[B]. He completes the pass to {receiver} before {tackler} pulls him down."},
    {"gain.8-15", 3, "{passer} spots {receiver} open downfield on a corner route[B]. The {receiverSlot} makes the catch[B] and is brought down quickly by {tackler} after a nice run."},
    {"gain.8-15", 4, "{passer} lets it go as {receiver} makes his cut[B]. He's brought down quickly by {tackler}[B], but he still picked up some yards."},
    {"gain.8-15", 5, "{passer} throws a little low to {receiver} on a corner route[B], but it's caught[B]. The DE may have put a hand on the ball."},
    {"gain.8-15", 6, "Here's a pass toward the sideline[B]. The pass is right on the money[B]. {receiver} pulls it in and squirms forward before {tackler} makes the tackle."},

    {"gain.16-29.notackler", 1, "Quick cut by {receiver} to the corner[B]. {passer} spots him, lets it go[B], and the pass is complete. It was a nice pass and a solid catch by the {receiverSlot}, who also managed to keep one foot in bounds."},
    {"gain.16-29", 1, "Quick cut by {receiver} to the corner[B]. {passer} spots him, lets it go[B], and the pass is complete. It was a nice pass and a solid catch by the {receiverSlot}, who also managed to keep his concentration while {tackler} bore down on him."},
    {"gain.16-29", 2, "Good pressure by the defense,[B] {passer} moves up,fake pumps, now lets it go[B], and it's caught by {receiver} for a nice gain before {tackler} can make the stop."},
    {"gain.16-29", 3, "{passer} spots {receiver} open downfield on a corner route[B]. He throws a perfect pass[B], and the defense needed a lucky trip up from {tackler}."},
    {"gain.16-29", 4, "{passer} looks deep, pump fakes and throws to the other side[B], where it's caught by {receiver}[B]. Tackle by {tackler}."},
    {"gain.16-29", 5, "{passer} looks to {receiver} on a corner route behind great protection[B]. The QB throws to the {receiverSlot}[B], who makes the grab before {tackler} pulls him down after a big play."},
    {"gain.16-29", 6, "Here's a pass toward the sideline[B]. The pass is right on the money[B]. {receiver} pulls it in, gets a block and gains another 10 yards before {tackler} brings him down."},

    {"gain.30-49.notackler", 1, "Quick cut by {receiver} to the corner[B]. {passer} is ready to throw[B], the {receiverSlot} has it, stutter steps as a defender flies by, and he gains even more yards before stepping out of bounds."},
    {"gain.30-49", 1, "Quick cut by {receiver} to the corner[B]. {passer} is ready to throw[B], the {receiverSlot} has it, stutter steps as a defender flies by, and he gains even more yards before a diving {tackler} trips him up."},
    {"gain.30-49", 2, "Good pressure by the defense[B]. {receiver} finds a soft spot in the defense[B]. {passer} fires, complete, and only {tackler} prevents the TD with a sideline tackle."},
    {"gain.30-49", 3, "{passer} looks deep. He looking deep here.[B] He launches the ball to {receiver} on the corner route[B]. A diving catch, and a big pickup after {tackler} touches him."},
    {"gain.30-49", 4, "{passer} looks to {receiver} on a corner route and releases it[B]. The {receiverSlot} pulls away from an ankle tackle[B] and gains more before {tackler} knocks him down."},
    {"gain.30-49", 5, "Here's a pass toward the sideline[B]. {receiver} goes up to make the catch and wrestles the ball away from {tackler}."},

    {"gain.50+.notackler", 1, "Quick cut by {receiver} to the corner[B]. He breaks into the clear and waves his arms[B]. {passer} spots him and makes a great completion. Wow, he was wide open and only the sideline prevented a touchdown."},
    {"gain.50+", 1, "Quick cut by {receiver} to the corner[B]. He breaks into the clear and waves his arms[B]. {passer} spots him and makes a great completion. Wow, he was wide open and only {tackler} prevented a touchdown."},
    {"gain.50+", 2, "Good pressure by the defense[B]. {passer} rolls away from the rush and launches a bomb[B]. It's caught for a huge gain, and {tackler} can only stare in disbelief before he touches the receiver down."},
    {"gain.50+", 3, "{passer} throws deep downfield[B]. {receiver} hauls it in on the corner route and shifts gears[B]. Nobody stops him until {tackler} bring him down 20 yards later."},
    {"gain.50+", 4, "{passer} takes the deep shot to {receiver} on a corner route[B]. The {receiverSlot} makes the catch on the run and splits the defense[B]. A huge gain before {tackler} brings him down."},
    {"gain.50+", 5, "Here's a pass toward the sideline[B]. {receiver} has it, hurdles the safety[B] and he's off for a huge gain, with only a desperate attempt by {tackler} preventing the touchdown."},
};

} // namespace

// Gives code outside this file access to the sentences, since the array itself sits in an unnamed
// namespace and can't be named elsewhere. The array has static storage, so it exists for the whole
// run and a caller need not keep anything alive to go on using it.
PBPTable CornerRouteSentences() { return kCornerRoute; }

// Settles the play by elimination: sack or interception, then incompletion, then a catch that ends
// in a fumble or a touchdown, and last a plain gain. Each step returns as soon as it has a
// sentence, so a later step may rely on the earlier outcomes being ruled out. A 12-yard completion
// with no fumble or score, for example, passes the first three tests and is told from the
// "gain.8-15" rows. Changing the order changes which sentence a play gets.
PBPNarration NarrateCornerRoute(const PBPState& st, const PBPPlayInputs& in) {
    // A const reference to the game record inside the state, so the tests below and the helpers
    // look at the same play result, and narrating can't alter it through this name.
    const clsGameInfo& g = st.oGame;
    // Fetched once and used twice: the names go into the slot values, and sTackler later decides
    // between the rows with and without a tackler. Both must come from the same lookup, or a
    // sentence with a {tackler} slot could be chosen for a play whose values hold no tackler.
    const PassNames n = GetReceiverNames(st);
    // Built before the first branch because all four Tell calls take it to fill the {passer},
    // {receiver}, {tackler} and similar slots. It can be const here: the corner sentences use no
    // slot beyond what PassValues supplies, so nothing is added afterwards. A new slot name in the
    // table would need a value set at this point.
    const PBPValues v = PassValues(n, g, in);
    // The helpers are shared between routes and know nothing of this one; the table handed to them
    // is what makes the result a corner-route sentence. The keys used below must therefore exist
    // in this very table.
    const PBPTable t = kCornerRoute;

    // This has to come before the iComplete test: a sack or interception whose iComplete is 0
    // would otherwise be told as an ordinary incompletion. The 4 and the 6 are the numbers of
    // plain "sack" and "int" rows. The single "sack.fumble" row isn't part of the 4, as it has its
    // own key. An empty result means the play was neither, and control goes on; a filled one is
    // the finished narration.
    if (const auto told = TellSackOrPick(t, g, 4, 6, v))
        return *told;
    // The three counts belong to "inc.1", "inc.2" and "inc.3" in that order, which have 6, 9 and 8
    // rows. The "inc.N.drop" rows stay out of them, with one row per depth. Swapping counts would
    // do harm quietly: with 9 in first place a variant 7 could be asked of "inc.1", which stops at
    // 6. The result is returned without a test, so a play with iComplete 0 never gets to the catch
    // branches below.
    if (g.iComplete == 0)
        return TellDepthIncompletion(t, g, in, {6, 9, 8}, v);
    // From here on the pass was caught. Fumbles and touchdowns are taken out before the gain
    // bands, because those bands look at yardage alone: a 12-yard touchdown would otherwise read
    // as a routine "gain.8-15" with a tackle. No counts are passed, in line with the table, where
    // each "fumble" and "td" key has exactly one row. Their yardage splits also differ from the
    // gain bands, for instance "fumble.10-24" against "gain.8-15" and "gain.16-29".
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    // Held as a 16-bit signed value, which is what makes 32767 in the last band a true upper end:
    // no value of this type can lie above it. Negative yardage stays negative and falls under the
    // first limit.
    const std::int16_t y = g.iYardage;
    // Tells whether a tackler was credited. Without one, the ".notackler" rows have to be used:
    // they contain no {tackler} slot and end the play in another way, such as the receiver
    // stepping out of bounds. Each band has one such row, so either value of this flag finds a
    // sentence in any band.
    const bool bTackler = n.sTackler != kNobody;
    // Each entry holds the highest yardage of the band, its key and the number of plain rows under
    // that key; the ".notackler" row isn't counted. Limits are inclusive and must rise, since a
    // band starts where the previous one ends: 15 yards exceeds 7 but not 15 and belongs to
    // "gain.8-15", while 16 goes on to "gain.16-29". The first band has no lower limit, so 0 or -3
    // fits there too, and its rows can word the result through {gainPhrase} and {gainResult}. The
    // last limit, 32767, leaves no gap at the top.
    static constexpr GainBand kBands[] = {
        {7, "gain.<8", 6},
        {15, "gain.8-15", 6},
        {29, "gain.16-29", 6},
        {49, "gain.30-49", 5},
        {32767, "gain.50+", 5},
    };
    // The last step returns unconditionally, so a caught pass that was neither fumbled nor scored
    // still gets a narration. Yardage picks the band, and the tackler flag picks between its plain
    // key and the ".notackler" one: 35 yards with no tackler leads to "gain.30-49.notackler", with
    // a tackler to one of the five "gain.30-49" rows.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
