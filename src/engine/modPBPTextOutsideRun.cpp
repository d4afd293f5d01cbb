// An outside run: tosses, pitches, sweeps and the other runs to the edge. A
// pitch or toss has variants 1 to 3, any other outside run 4 to 6; each band
// picks its variant from one roll and whether a tackler was recorded.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Only the fumble and touchdown keys start with pitch. or handoff., since their rows are all
// numbered 1 and the number cannot tell the two kinds apart. In the loss and gain bands the number
// does that job. An .oob row keeps the number of the sentence it varies, and not every number has
// one: loss has 1, 3, 4 and 6, gain0to2 has 1, 3 and 6, the bands from 6 yards up have 3 and 6,
// and gain3to5 has none. The selection code below follows those gaps, so adding or removing an
// .oob row means changing it too.
constexpr PBPSentence kOutside[] = {
    {"pitch.fumble.short", 1, "It's a pitch to {runner}[B]. He tries to get to the outside[B]. The defense stretches it out and {tackler} makes a bonecrushing hit![B] The ball comes loose - fumble!"},
    {"pitch.fumble.mid", 1, "It's a pitch to {runner}[B]. He makes a nice move and picks up {yards} yards[B] and looking to add more[B]. Wait, {tackler} tatoos him![B] I think the ball popped out - fumble!"},
    {"pitch.fumble.long", 1, "{passer} tosses it out to {runner}[B]. Not much on the outside, so he cuts it in[B]. Great move  and there's some daylight[B]. He gains {yards} when {tackler} makes a huge hit from behind[B]. The ball pops out - fumble!"},
    {"handoff.fumble.short", 1, "{runner} gets the ball[B]. He goes wide {direction}[B] but the defense is waiting for him[B]. {tackler} rattles his fillings on that hit![B] The ball comes loose - fumble!"},
    {"handoff.fumble.mid", 1, "{passer} hands to {runner}[B]. He bounces it outside[B], lowers his shoulder  and drives ahead for a few yards[B]. {tackler} punches the ball loose! Fumble!"},
    {"handoff.fumble.long", 1, "{passer} hands to {runner}[B]. He is forced to the outside as the defense strings him out[B]. But he finds a small seam and cuts back toward the middle and gains even more[B]. {tackler} comes out of nowhere and levels him[B]. The ball hit his ground - Fumble!"},

    {"loss", 1, "It's a pitch to {runner}[B]. He tries to get to the outside[B]. The defense stretches it out[B], and he won't make it back to the line of scrimmage and gets stopped by {tackler}."},
    {"loss.oob", 1, "It's a pitch to {runner}[B]. He tries to get to the outside[B]. The defense stretches it out[B], and he won't make it back to the line of scrimmage and gets run out of bounds."},
    {"loss", 2, "{passer} pitches it out[B]. {runner} drops it![B] He picks it up and is smothered immediately by {tackler}."},
    {"loss", 3, "{passer} tosses it out to {runner}[B]. He looks for his blockers[B], but {tackler} dumps him for a loss."},
    {"loss.oob", 3, "{passer} tosses it out to {runner}[B]. He looks for his blockers[B], but the defense knocks him out of bounds for a loss."},
    {"loss", 4, "{passer} hands to {runner}[B]. He looks for a hole[B], bounces to the outside[B], but he is unable to turn the corner[B]. {tackler} smothers him behind the line for a loss."},
    {"loss.oob", 4, "{passer} hands to {runner}[B]. He looks for a hole[B], bounces to the outside[B], but he is unable to turn the corner[B]. The defense smothers him behind the line and forces him out of bounds."},
    {"loss", 5, "{passer} hands to {runner} on the sweep[B]. It goes nowhere[B], and it's a loss on the play. It's like the defense knew it was coming."},
    {"loss", 6, "{runner} gets the ball and goes wide {direction}[B], but the defense is waiting for him[B]. {tackler} makes the play for a loss."},
    {"loss.oob", 6, "{runner} gets the ball and goes wide {direction}[B], but the defense is waiting for him[B]. He is run out of bounds for a loss on the play."},

    {"pitch.td.0to4", 1, "It's a pitch to {runner}[B]. He tries to get to the outside[B] and reaches the corner[B] - touchdown!"},
    {"pitch.td.5to9", 1, "{passer} tosses it out to {runner}[B], he finds a blocker[B] and goes {direction} for the touchdown!"},
    {"pitch.td.10to19", 1, "{passer} pitches it out to {runner}[B], he makes a move to the outside[B] and darts in for the touchdown!"},
    {"pitch.td.20plus", 1, "{passer} pitches it out to {runner}[B]. He gets to the corner and turns the ball upfield[B]. He picks up a couple of blocks[B], then makes a defender miss and cuts it back toward the middle[B]. One man to beat[B] - touchdown!"},
    {"handoff.td.0to4", 1, "{passer} hands to {runner}[B], he looks for a hole[B], bounces to the outside[B], he beats the last defender and dives into the endzone[B] - touchdown!"},
    {"handoff.td.5to9", 1, "{passer} hands to {runner}[B]. he sprints wide {direction}[B] and just beats the defense for the score - touchdown!"},
    {"handoff.td.10to19", 1, "{passer} hands to {runner}[B]. he runs {direction}[B], makes a man miss and dives for the enzone[B] - touchdown!"},
    {"handoff.td.20plus", 1, "{passer} hands to {runner}[B]. He's around the corner easily and attacks the open field[B]. He's into the secondary and could go all the way[B] - touchdown."},

    {"gain0to2", 1, "{passer} tosses it out to {runner}[B] He races outside[B], but {tackler} is there to stop him from turning it upfield."},
    {"gain0to2.oob", 1, "{passer} tosses it out to {runner}[B] He races outside[B], but the defense runs him out of bounds and stops him from turning it upfield."},
    {"gain0to2", 2, "{passer} pitches it out to {runner}[B]. The defense is ready for it[B], and the HB has nowhere to go. Excellent read by {tackler}."},
    {"gain0to2", 3, "It's a pitch to {runner}[B]. The defense stretches it out[B], and {tackler} stops him for {gainResult}."},
    {"gain0to2.oob", 3, "It's a pitch to {runner}[B]. The defense stretches it out[B] and stops him for {gainPhrase} as he runs out of bounds."},
    {"gain0to2", 4, "{passer} hands to {runner}[B]. He runs to the outside[B], trying to turn the corner[B]. He makes it to the line of scrimmage before he's taken down by {tackler} for {gainResult}."},
    {"gain0to2", 5, "{passer} hands to {runner}[B]. No blockers out there[B], so he has to do it on his own. Big Hit by {tackler}."},
    {"gain0to2", 6, "{passer} hands to {runner}[B]. The defense anticipates the play[B]. A huge block just gets him back to the line of scrimmage, but {tackler} stops him in his tracks."},
    {"gain0to2.oob", 6, "{passer} hands to {runner}[B]. The defense anticipates the play[B]. A huge block just gets him back to the line of scrimmage before he runs out of bounds."},

    {"gain3to5", 1, "It's a pitch to {runner}[B]. He stutter steps[B], then stiff arms a defender[B] as he is driven out of bounds for {gainResult}."},
    {"gain3to5", 2, "{passer} tosses it out to {runner}[B]. He turns the corner[B] and picks up {gainPhrase} before he is taken down by {tackler}."},
    {"gain3to5", 3, "It's a pitch to {runner}[B]. He lowers his head and flattens the first tackler[B], picking up a couple more yards before being tripped up by {tackler}."},
    {"gain3to5", 4, "Handoff to {runner}[B]. He takes it wide {direction}[B], gets by the defensive end and turns it into a gain of a few yards before stepping out of bounds."},
    {"gain3to5", 5, "{passer} hands to {runner}[B]. He bounces it outside[B] and lowers his shoulder into {tackler}, driving ahead for a few yards before going down."},
    {"gain3to5", 6, "{passer} hands to {runner}[B]. He breaks outside and turns the corner[B], getting upfield before {tackler} can bring him down."},

    {"gain6to10", 1, "It's a pitch to {runner}[B] and he takes off to the outside[B]. He turns the corner and breaks a tackle with a stiff arm[B]. He eludes the next defender before being stopped by {tackler} for nice gain."},
    {"gain6to10", 2, "{passer} pitches it out to {runner}[B]. He gets to the corner, lowers his head[B] and makes a great move before he is tripped up by {tackler}. He picked up a nice gain on that run."},
    {"gain6to10", 3, "{passer} tosses it out to {runner}[B]. He takes it off tackle {direction} and bursts up the field[B], then cuts to the sideline for a few more yards before {tackler} stops him."},
    {"gain6to10.oob", 3, "{passer} tosses it out to {runner}[B]. He takes it off tackle {direction} and bursts up the field[B], then cuts to the sideline for a few more yards before heading out of bounds."},
    {"gain6to10", 4, "{passer} hands to {runner}[B]. He is forced to the outside as the defense strings him out[B]. But he finds a small seam and cuts back toward the middle for a nice gain."},
    {"gain6to10", 5, "{passer} hands to {runner}[B]. The sideline is sealed, so he cuts back to the middle[B]. He runs over one tackler and drags another for a few more yards."},
    {"gain6to10", 6, "{passer} hands to {runner}[B]. A wall of blockers to the {direction} side with the guard and tackle pulling[B]. He gets by the initial tackler and picks up nice yardage before {tackler} makes the play to bring him down."},
    {"gain6to10.oob", 6, "{passer} hands to {runner}[B]. A wall of blockers to the {direction} side with the guard and tackle pulling[B]. He gets by the initial tackler and picks up nice yardage before diving out of bounds."},

    {"gain11to15", 1, "{passer} pitches it out to {runner}[B]. He picks up a huge block from {blocker} as he seals off the outside[B]. The pulling guard takes out a couple more defenders[B], and he ends up with a sizeable gain before a great play by {tackler} to bring him down."},
    {"gain11to15.noblocker", 1, "{passer} pitches it out to {runner}[B]. He picks up a huge block from his {direction} tackle as he seals off the outside[B]. The pulling guard takes out a couple more defenders[B], and he ends up with a sizeable gain before a great play by {tackler} to bring him down."},
    {"gain11to15", 2, "{passer} tosses it out to {runner}[B]. He follows his big {direction} tackle[B] and nobody sees him until {tackler} makes a shoe-string tackle."},
    {"gain11to15", 3, "It's a pitch to {runner}[B]. He finds a hole outside and gets around the corner[B], picking up a good chunk of yardage before {tackler} brings him down."},
    {"gain11to15.oob", 3, "It's a pitch to {runner}[B]. He finds a hole outside and gets around the corner[B], picking up a good chunk of yardage before heading out of bounds."},
    {"gain11to15", 4, "{passer} hands to {runner}[B]. HB looks for a hole and bounces outside[B]. He turns the corner[B], sidesteps the defender[B], and races up the field before he's tracked down by {tackler}."},
    {"gain11to15", 5, "{passer} hands to {runner}[B]. It's a traditional sweep to the {direction} with the guard and tackle paving the way[B]. Only a great play by {tackler} prevents a huge play."},
    {"gain11to15", 6, "{passer} hands to {runner}[B]. He jukes the first tackler at the line[B] and takes it up the sideline for additional yards before {tackler} pushes him out."},
    {"gain11to15.oob", 6, "{passer} hands to {runner}[B]. He jukes the first tackler at the line[B] and takes it up the sideline for additional yards before his toe hits the sideline."},

    {"gain16plus", 1, "{passer} pitches it out to {runner}[B]. He gets to the corner and turns the ball upfield[B]. He picks up a couple of blocks[B], then makes a defender miss and cuts it back toward the middle[B]. One man to beat[B], but he can't get past {tackler}."},
    {"gain16plus", 2, "{passer} tosses it out to {runner}[B]. He gets to the corner and cuts it back toward the middle[B], where he gets caught from behind by {tackler}. So close to breaking it for six."},
    {"gain16plus", 3, "It's a pitch to {runner}[B]. He explodes to the outside and hurdles the first defender[B]. He slips two more tackles and runs down the sideline[B] before being caught for a huge gain by {tackler}."},
    {"gain16plus.oob", 3, "It's a pitch to {runner}[B]. He explodes to the outside and hurdles the first defender[B]. He slips two more tackles and runs down the sideline[B] before finally stepping out of bounds."},
    {"gain16plus", 4, "{passer} hands to {runner}[B]. He's around the corner easily and attacks the open field[B]. He's into the secondary and could go all the way[B], but he gets tracked down by {tackler}."},
    {"gain16plus", 5, "{passer} hands to {runner}[B]. He eludes the first tackler and jukes another[B], taking it up the sideline before being stopped by {tackler}."},
    {"gain16plus", 6, "{passer} hands to {runner}[B]. The HB sprints around the corner behind a huge block[B], and only a great tackle by {tackler} prevents a touchdown."},
    {"gain16plus.oob", 6, "{passer} hands to {runner}[B]. The HB sprints around the corner behind a huge block[B] and he's off for the endzone[B], until the ref says he stepped out of bounds."},
};

// The outcome of a selection: which sentence, and whether to take its out-of-bounds form. Say
// turns the flag into the .oob suffix, so a Pick with bOob set is valid only for a number that has
// such a row in the band.
struct Pick {
    std::int16_t iVariant;
    bool bOob;
};

// The bands of 6 to 10 and 16 or more share one selection.
Pick OpenFieldPick(std::int16_t r, bool bPitch, bool bTackler) {
    // Numbers 1 and 2 have no .oob row in these bands, so they are used only when there is a
    // tackler to name.
    if (bTackler && (r == 1 || r == 2))
        return {r, false};
    // Takes every pitch that is left. One without a tackler moves to 3 whatever its roll, as 3 is
    // the pitch sentence with an .oob row: a roll of 1 and no tackler gives {3, true}, while a
    // roll of 3 with a tackler gives {3, false}.
    if ((bPitch && !bTackler) || r == 3)
        return {3, !bTackler};
    // Only handoffs get this far, so r is 4, 5 or 6, and with a tackler each number stands as
    // rolled.
    if (bTackler)
        return {r, false};
    // A handoff without a tackler always becomes 6, the one handoff number with an .oob row here.
    // Rolls of 4 and 5 are replaced: {4, false} would tell the play as if it had stayed in bounds.
    return {6, true};
}

} // namespace

// Gives other files access to the table, which has internal linkage. NarrateOutsideRun draws its
// sentences from this same constant array.
PBPTable OutsideRunSentences() { return kOutside; }

// Passes quarterback runs to another narrator, then tries fumble, loss, touchdown and the gain
// bands in turn. Each block returns on all its paths, so a later one can count on the earlier
// conditions being false; the touchdown and gain tests need no check for negative yards for that
// reason. Within a band the roll proposes a variant, and a missing tackler may move it to a
// neighbour that has an out-of-bounds ending.
PBPNarration NarrateOutsideRun(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    const RunNames n = GetBallCarrierNames(st);
    // Leaves before the values are built or anything is rolled. The names already looked up are
    // handed on, and everything after this line may assume that the runner is not the quarterback.
    if (n.sRunnerPos == "QB")
        return NarrateQBKeeper(st, in.iRunKind, n.sRunner, n.sTackler, in.sRouteLetter);

    const PBPValues v = RunValues(n, g, in);
    const std::int16_t y = g.iYardage;
    // Run kind 2 alone takes the pitch sentences; any other kind is told as a handoff. This flag
    // picks both the key prefix and the range of the roll, so the two always agree.
    const bool bPitch = in.iRunKind == 2;
    const std::string sSet = bPitch ? "pitch." : "handoff.";
    // True when a tackler was recorded. Its negation is what sets bOob in the picks below.
    const bool bT = n.sTackler != kNobody;

    // Comes before the loss test, so a fumble behind the line is still told as a fumble: -2 yards
    // on a pitch gives pitch.fumble.short. The limits are 4 and 14, so 5 is fumble.mid and 15 is
    // fumble.long. No variant is rolled, since each key has one row.
    if (g.iFumble >= 1)
        return Tell(kOutside, sSet + (y < 5 ? "fumble.short" : y <= 14 ? "fumble.mid" : "fumble.long"), 1, v);
    // A lambda, so that nothing is drawn until a branch needs it. Fumbles and touchdowns finish
    // without a roll, and any other play makes exactly one: either in the loss block, which always
    // returns, or just before the gains. A draw of 2 stays 2 for a pitch and becomes 5 for a
    // handoff.
    const auto Roll = [&] { return bPitch ? DrawVariant(3) : static_cast<std::int16_t>(DrawVariant(3) + 3); };
    // Joins the band, the optional .oob and the number into one request to Tell. It adds no pitch.
    // or handoff. prefix, so it suits only the loss and gain bands.
    const auto Say = [&](const std::string& sBand, Pick p) {
        return Tell(kOutside, sBand + (p.bOob ? ".oob" : ""), p.iVariant, v);
    };

    // Stands before the touchdown test, whose lowest band covers 0 to 4 yards. Without this order
    // a negative run with lScoreRunner set would land in td.0to4.
    if (y < 0) {
        const std::int16_t r = Roll();
        if (r == 1)
            return Say("loss", {1, !bT});
        // Loss number 2 has no .oob row. A pitch that rolled 2 without a tackler falls through to
        // the next test and is told with 3 instead.
        if (r == 2 && bT)
            return Say("loss", {2, false});
        // Every pitch has left after this line, so the tests below see only 4, 5 and 6.
        if (bPitch || r == 3)
            return Say("loss", {3, !bT});
        // Number 5 names no tackler, but it has no .oob row either, so it is kept for plays where
        // one was recorded.
        if (r == 5 && bT)
            return Say("loss", {5, false});
        // A roll of 5 gets here only without a tackler and then borrows the out-of-bounds form of
        // 6. A roll of 6 uses either form.
        if (r == 5 || r == 6)
            return Say("loss", {6, !bT});
        // Only a roll of 4 remains. Unlike the gain bands, loss has an .oob row for 4, so the
        // number holds with or without a tackler.
        return Say("loss", {4, !bT});
    }
    // Yardage is 0 or more here. The upper limits are inclusive: a 9-yard handoff gives
    // handoff.td.5to9 and a 10-yard one handoff.td.10to19. Tell is called directly because these
    // keys need the prefix that Say leaves out.
    if (g.lScoreRunner >= 1)
        return Tell(kOutside, sSet + (y <= 4 ? "td.0to4" : y <= 9 ? "td.5to9" : y <= 19 ? "td.10to19" : "td.20plus"), 1, v);

    // One roll serves all the gain bands below, so the number and its meaning as pitch or handoff
    // stay the same whichever band is reached.
    const std::int16_t r = Roll();
    if (y <= 2) {
        // Zero yards overrides the roll and takes number 1 for either kind of run. From 1 to 2
        // yards only a pitch that rolled 1 matches.
        if (y == 0 || r == 1)
            return Say("gain0to2", {1, !bT});
        if (r == 2 && bT)
            return Say("gain0to2", {2, false});
        // Collects the remaining pitches: a roll of 3, and a roll of 2 without a tackler, since
        // gain0to2 has no .oob row for 2.
        if (bPitch || r == 3)
            return Say("gain0to2", {3, !bT});
        if (bT)
            return Say("gain0to2", {r, false});
        // A handoff without a tackler. Rolls of 4 and 5 have no .oob row in this band, so all
        // three rolls end on 6.
        return Say("gain0to2", {6, true});
    }
    // This band has no .oob rows, so every pick carries false and a missing tackler is handled by
    // the choice of number alone. A pitch without one is sent to 1.
    if (y <= 5) {
        // Variants 1 and 4 end out of bounds themselves.
        if ((bPitch && !bT) || r == 1)
            return Say("gain3to5", {1, false});
        if (r == 2 || r == 3)
            return Say("gain3to5", {r, false});
        // Both sentences name the tackler, so without one these rolls drop to 4: a 4-yard handoff
        // that rolled 6 is told with 6 if a tackler is known and with 4 if not.
        if ((r == 5 || r == 6) && bT)
            return Say("gain3to5", {r, false});
        return Say("gain3to5", {4, false});
    }
    // For 6 to 10 yards the shared selection fits the table as it is. An 8-yard handoff with a
    // roll of 5 and no tackler becomes gain6to10.oob, number 6.
    if (y <= 10)
        return Say("gain6to10", OpenFieldPick(r, bPitch, bT));
    if (y <= 15) {
        // Number 1 names a blocker, so a recorded one overrides the roll: a 12-yard pitch with a
        // tackler and a blocker takes 1 even after rolling 3. Without a blocker only a roll of 1
        // matches, and it uses the .noblocker row, which has no {blocker} to fill in. Both rows
        // name the tackler, hence the test on bT.
        if (bT && ((bPitch && n.sBlocker != kNobody) || r == 1))
            return Tell(kOutside, n.sBlocker == kNobody ? "gain11to15.noblocker" : "gain11to15", 1, v);
        // A roll of 1 arrives here only without a tackler, and OpenFieldPick turns that into 3 out
        // of bounds. Number 1 of this band is thus chosen only by the test above.
        return Say("gain11to15", OpenFieldPick(r, bPitch, bT));
    }
    // What is left is 16 yards or more with no score. A 30-yard pitch that rolled 2 takes number 2
    // with a tackler, and number 3 of gain16plus.oob without one.
    return Say("gain16plus", OpenFieldPick(r, bPitch, bT));
}

} // namespace modPBPText
