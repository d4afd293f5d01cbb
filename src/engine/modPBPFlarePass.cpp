// Commentary of a flare: a swing or dump-off pass into the flat. A flare has
// one depth, so there is one set of incompletions, and a completion that loses
// yards has a band of its own.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kGain07_4 = "Looks like good coverage downfield[B]. {passer} throws a dumpoff pass to the flat[B]. It's caught, and the receiver is tackled immediately by {tackler}.";

// Fumbles and scores break at other yards here than in the deep and hook tables: the fumble keys
// change at 0, 7 and 18, the td keys at 7 and 15. No row asks for {route}, as the text itself
// speaks of a swing pass, a dumpoff or the flat. kGain07_4 is variant 4 of both gain.0-7 and
// gain.8-17, so its wording has to stay free of yards.
constexpr PBPSentence kFlareRoute[] = {
    {"sack.fumble", 1, "{passer} looks right, left, nothing open[B]. He is going to settle for a dumpoff to the RB. No he's not…he's sacked from behind by {tackler}. The ball is loose - fumble!"},

    {"sack", 1, "{passer} looks right, left, nothing open[B]. He is going to settle for a dumpoff to the RB. No he's not…he's sacked from behind by {tackler}."},
    {"sack", 2, "Here’s a swing pass[B]. But there's no time[B]. {tackler} slams the quarterback to the ground before he can get the pass off."},
    {"sack", 3, "{passer} flares the ball out to {receiver}[B]. No, it's only a pump with all that pressure[B], and {tackler} breaks through the line for the sack."},
    {"sack", 4, "Looks like good coverage downfield[B]. {passer} sets up and looks for an open receiver[B]. He finds nothing and is dropped for a sack by {tackler}."},
    {"sack", 5, "Quick pass to {receiver} in the flat[B]. {passer} steps and throws…he's absolutely rocked by {tackler} before the pass is off![B] He's lucky to hang on to the ball."},
    {"sack", 6, "{passer} checking down[B], but he gets no chance to get rid of the ball and collapses in a heap[B]. Very aggressive rush by {tackler}."},

    {"int", 1, "Quick pass to {receiver} in the flat[B]. {passer} floats a pass out toward the sideline. It's tipped up in the air by the {receiverSlot} and intercepted by {interceptor}!"},
    {"int", 2, "Here’s a swing pass[B]. It hits {receiver} and bounces off his chest into the air[B]. {interceptor} wrestles it away for the pick!"},
    {"int", 3, "{passer} flares the ball out to {receiver}[B]. The {receiverSlot} cuts the wrong way[B], and {interceptor} steps in for the pick. Someone made a wrong read on that play!"},
    {"int", 4, "{passer} checking down[B] and flips the ball toward {receiver}[B]. A terrible throw that hits {interceptor} right in the chest for the interception."},

    {"inc.drop", 1, "Here’s a swing pass[B]. The defense is bringing the heat[B]. {passer} dumps it off to {receiver}[B], but he can't handle the pass. That's a costly drop as he had room to move."},

    {"inc", 1, "Looks like good coverage downfield[B]. The ball is thrown into the flat. It's behind {receiver}[B]. He reaches back, juggles and can't quite pull it in."},
    {"inc", 2, "{passer} checking down[B] and settles on a floater out to {receiver}[B], but he can't make the grab."},
    {"inc", 3, "{passer} flares the ball out to {receiver}[B]. The QB tries to lob it over the defensive end[B], and it falls well past the {receiverSlot}."},
    {"inc", 4, "Quick pass to {receiver} in the flat[B]. The {receiverSlot} dives, but the throw is well short[B]. The pressure was getting to {passer}."},
    {"inc", 5, "{passer} shoots it quickly to {receiver}[B]. The throw is high, the {receiverSlot} tips it and the defensive end picks it off[B]. Wait, he drops it! The QB was lucky it was a defensive end and not a corner."},
    {"inc", 6, "{passer} checking down[B] and finally shoots it out to {receiver}[B]. He dives back for the catch and a loss, but the official rules that he trapped the ball. That actually helps the offense."},
    {"inc", 7, "Here’s a swing pass[B]. {passer} finally flares a short pass toward the sideline[B]. {receiver} dives for it but can't stay in bounds."},
    {"inc", 8, "{passer} turns his hips and shoots it toward the sideline[B]. {receiver} can't make the grab as the linebacker hit him early[B]. He looks at the official, but there's no flag."},
    {"inc", 9, "Quick pass to {receiver} in the flat[B]. It's behind the {receiverSlot}[B]. He reaches back but can't make the catch."},
    {"inc", 10, "{passer} looks right, left, nothing open[B]. {passer} steps up and shoots the ball out to {receiver} in the flat[B]. It's low and incomplete. Not much there anyway."},

    {"fumble.<0", 1, "Here’s a swing pass[B]. It's caught by {receiver}, but he's hammered behind the line and driven back by {tackler}. The ball comes loose - fumble!"},
    {"fumble.0-6", 1, "Looks like good coverage downfield[B]. The ball is thrown into the flat[B]. {receiver} pulls it in for a minimal gain as he gets leveled by {tackler}. I think the ball's out - fumble!"},
    {"fumble.7-17", 1, "{passer} looks right, left, nothing open[B]. He rolls left, then throws a dumpoff to the other side of the field where its caught by {receiver}. Most of the defenders followed the rollout. However, {tackler} wasn't fooled and layed him out! The ball's on the ground - fumble!"},
    {"fumble.18+", 1, "{passer} flares the ball out to {receiver}[B]. He has it with some room to maneuver, accelerates and picks up good yardage before {tackler} punches the ball out from behind - fumble!"},

    {"td.<7", 1, "Here’s a swing pass[B]. {passer} looks for an open receiver…and finally flares a short pass toward the sideline. {receiver} pulls it in, sidesteps, and dives for the endzone - touchdown!"},
    {"td.7-14", 1, "Quick pass to {receiver} in the flat[B]. It's behind the {receiverSlot}. He reaches back…juggles and pulls it in. A quick sidestep, and he turns this short pass into a nice gain. He makes another man miss and may take this to the house - touchdown!"},
    {"td.15+", 1, "{passer} flares the ball out to {receiver}[B]. Looks like someone missed a coverage assignment, and the {receiverSlot} has some open field ahead. He sprints down the field and outruns the defese - touchdown!"},

    {"gain.<0.notackler", 1, "{passer} checking down[B] and settles on a floater out to {receiver}[B] he makes the catch but the ball driften and he steps out of bounds for a loss."},
    {"gain.<0", 1, "{passer} checking down[B] and settles on a floater out to {receiver}[B] he makes the catch but is hit simultaneously and driven back for a loss."},
    {"gain.<0", 2, "Here’s a swing pass[B]. The defense is bringing the heat as {passer} dumps it off to {receiver}[B]. He's going to be nailed for a loss by {tackler}."},
    {"gain.<0", 3, "{passer} flares the ball out to {receiver}[B]. It's caught[B], but the receiver is slammed down by {tackler} before he can get back to the line of scrimmage."},
    {"gain.<0", 4, "Looks like good coverage downfield[B]. The ball is thrown into the flat, behind {receiver}[B]. He juggles and pulls it in, but he's stopped behind the line by {tackler}."},
    {"gain.<0", 5, "Quick pass to {receiver} in the flat[B]. The {receiverSlot} jukes, then slips and falls for a loss[B]. {tackler} gets credit for the tackle."},
    {"gain.<0", 6, "{passer} shoots it quickly to {receiver}[B]. The throw is high, and the {receiverSlot} leaps and makes the catch[B], but he's crushed behind the line by {tackler}."},

    {"gain.0-7.notackler", 1, "{passer} checking down[B] and finally shoots it out to {receiver}[B]. He wanted more yardage but the defense eliminated his other options and forced him out of bounds."},
    {"gain.0-7", 1, "{passer} checking down[B] and finally shoots it out to {receiver}[B]. He wanted more yardage but {tackler} eliminated his other options."},
    {"gain.0-7", 2, "Here’s a swing pass[B]. {passer} finally flares a short pass toward the sideline[B]. {receiver} pulls it in and sidesteps, but he's brought down quickly by {tackler}."},
    {"gain.0-7", 3, "{passer} flares the ball out to {receiver}[B]. The {receiverSlot} pulls it in and sidesteps[B], but {tackler} makes a textbook tackle for {gainResult}."},
    {"gain.0-7", 4, kGain07_4},
    {"gain.0-7", 5, "Quick pass to {receiver} in the flat[B]. He's stopped in his tracks by {tackler}[B], but he still managed to get {gainPhrase}."},
    {"gain.0-7", 6, "{passer} turns his hips and shoots it toward the sideline[B]. {receiver} makes the catch and stutter-steps[B], picking up a couple of extra yards before {tackler} makes the stop."},

    {"gain.8-17.notackler", 1, "{passer} checking down[B] settles on a floater out to {receiver}[B]. He hauls it in, picks up a nice open-field block and gets some yards before stepping out of bounds."},
    {"gain.8-17", 1, "{passer} checking down[B] settles on a floater out to {receiver}[B]. He hauls it in, picks up a nice open-field block and gets some yards before {tackler} brings him down."},
    {"gain.8-17", 2, "Here’s a swing pass[B], and it's hauled in by {receiver}. He spins away from one tackler and straight-arms the next[B], gaining several more yards before a nice play by {tackler}."},
    {"gain.8-17", 3, "{passer} flares the ball out to {receiver}[B]. A catch, a quick spin[B] and a nice gain before {tackler} makes a shoe-string tackle."},
    {"gain.8-17", 4, kGain07_4},
    {"gain.8-17", 5, "Quick pass to {receiver} in the flat[B]. It's behind the {receiverSlot}. He reaches back, juggles and pulls it in[B]. He turns it into a nice gain before he's stopped by {tackler}."},
    {"gain.8-17", 6, "{passer} looks right, left, nothing open[B]. {passer} steps up and shoots the ball out to {receiver} in the flat[B]. He makes one defender miss and picks up a nice gain before he's tripped up by {tackler}."},

    {"gain.18+.notackler", 1, "{passer} checking down[B] he sidesteps the pressure and dumps it out to {receiver}[B]. He catches it in stride and picks up a huge block. He runs down the sideline for a big gain before he is forced out of bounds."},
    {"gain.18+", 1, "{passer} checking down[B] he sidesteps the pressure and dumps it out to {receiver}[B]. He catches it in stride and picks up a huge block. He runs down the sideline for a big gain before a desperation tackle by {tackler}."},
    {"gain.18+", 2, "Here’s a swing pass[B], and it's hauled in by {receiver}. He pirouettes past two tacklers, cuts and breaks away downfield[B]. {tackler} saves a touchdown with the tackle."},
    {"gain.18+", 3, "{passer} flares the ball out to {receiver}[B]. Looks like someone missed a coverage assignment, and the {receiverSlot} has some open field ahead[B], but {tackler} comes flying out of nowhere to make the tackle."},
    {"gain.18+", 4, "Looks like good coverage downfield[B]. {passer} shoots it out to {receiver}[B], who takes off down the sideline and is finally brought down by {tackler} after a nice run."},
    {"gain.18+", 5, "Quick pass to {receiver} in the flat[B]. The throw is high, and the {receiverSlot} leaps for the catch. The linebacker dives and misses[B], leaving open field for the {receiverSlot}. Only a great tackle by {tackler} prevents a touchdown."},
    {"gain.18+", 6, "{passer} looks right, left, nothing open[B]. {passer} sidesteps the pressure and dumps it out to {receiver}, who outruns the defense for a big play[B]. {tackler} stops him, but the damage was done."},
};

} // namespace

// The way to the rows from other files, as kFlareRoute is local to this one. A caller gets the
// sentences but not the yard limits or the row counts, which are written out in NarrateFlareRoute.
PBPTable FlareRouteSentences() { return kFlareRoute; }

// Asks its questions in the same order as NarrateDeepRoute but does more of the work itself.
// Fumbles and touchdowns don't go through TellCatchFumbleOrScore, because the keys that the deep
// and hook tables hold for it, such as fumble.<10, don't exist in kFlareRoute. Route depth plays
// no part in the choice of a sentence; the play inputs are needed only to build the values.
PBPNarration NarrateFlareRoute(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    const PassNames n = GetReceiverNames(st);
    // Nothing is added to the values later, so each placeholder in kFlareRoute, from
    // {receiverSlot} to {gainResult}, must be filled by PassValues. A row with a new placeholder
    // needs support there, or a Set call such as the one NarrateDeepRoute makes for its route
    // word.
    const PBPValues v = PassValues(n, g, in);
    const PBPTable t = kFlareRoute;

    // The counts are the reverse of those for the deep and hook routes: 6 "sack" rows and 4 "int"
    // rows. Both are plain numbers, so a swap would still compile, but it would leave sack
    // variants 5 and 6 untold and let a pick ask for a fifth row that the table lacks.
    if (const auto told = TellSackOrPick(t, g, 6, 4, v))
        return *told;
    // The 10 is the number of "inc" rows and has to grow with them. A drop has one row, so its
    // variant is fixed, and since only the chosen side of the ?: is evaluated, a dropped pass
    // makes no draw here. Any lDroppedPass of 1 or more counts as a drop.
    if (g.iComplete == 0)
        return g.lDroppedPass >= 1 ? Tell(t, "inc.drop", 1, v) : Tell(t, "inc", DrawVariant(10), v);
    // Negative values carry meaning for a flare: a ball caught and stopped behind the line has
    // rows of its own among both the fumbles and the gains.
    const std::int16_t y = g.iYardage;
    // The tests climb from the lowest range, so each needs only an upper limit: -2 gives
    // fumble.<0, 6 gives fumble.0-6, 7 gives fumble.7-17 and 18 gives fumble.18+. Seven yards is
    // where this differs from the gain bands, which still count 7 as gain.0-7. Because it stands
    // before the score test, the fumble is what gets told if a play has iFumble at 1 and
    // lScoreReceiver set as well.
    if (g.iFumble == 1)
        return Tell(t, y < 0 ? "fumble.<0" : y <= 6 ? "fumble.0-6" : y <= 17 ? "fumble.7-17" : "fumble.18+", 1, v);
    // Touchdowns have their own breaks: 6 yards is td.<7, 7 and 14 are both td.7-14, and 15 is
    // td.15+. This has to return before the bands, whose rows end with the play stopped short of
    // the endzone.
    if (g.lScoreReceiver >= 1)
        return Tell(t, y <= 6 ? "td.<7" : y <= 14 ? "td.7-14" : "td.15+", 1, v);
    // Needed only from here on, as the fumble and td rows are chosen without it. In all four
    // .notackler rows of this table the receiver steps or is forced out of bounds, so nobody has
    // to be credited.
    const bool bTackler = n.sTackler != kNobody;
    // The first limit of -1 gives losses a band of their own, so no early return is needed as on
    // the deep route: -1 goes to gain.<0 and 0 goes to gain.0-7. That every band has six rows is
    // how the table happens to stand, not a rule; each count follows the rows of its own key. Keep
    // the limits rising and the last one at 32767, so that the longest gain still finds a key.
    static constexpr GainBand kBands[] = {
        {-1, "gain.<0", 6},
        {7, "gain.0-7", 6},
        {17, "gain.8-17", 6},
        {32767, "gain.18+", 6},
    };
    // Band and row are both settled in this call. A catch for 9 yards with a tackler leads to the
    // six rows of gain.8-17, and a loss of 3 with nobody credited leads to gain.<0.notackler.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
