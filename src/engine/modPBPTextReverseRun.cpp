// A receiver carrying the ball on a reverse, end-around or slot run. A play
// that lost yards or gained none is told as a loss even when it scored.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Rows sharing a key are variants numbered from 1 without gaps, and the highest number must equal
// the count passed to Band in NarrateReverseRun: 6 for "loss" and "gain1to2", 4 for the other
// gains. A row added without raising that count would not be drawn, and a count raised without a
// row would ask for a sentence that is not there. Fumble, touchdown and ".oob" keys have one row
// each.
constexpr PBPSentence kReverse[] = {
    {"fumble.short", 1, "Reverse to {runner}[B]. He heads outside[B], stops, spins and gets blindsided by {tackler}[B]. What a hit! The ball comes free and it's a fumble!"},
    {"fumble.mid", 1, "Handoff to {runner} deep in the backfield[B]. He gets outside[B] and is able to pick up  a nice chunk of yardage before he gets blindsided by {tackler}![B] Big hit there and it's a fumble!"},
    {"fumble.long", 1, "{runner} coming around for the reverse[B]. The defense isn't fooled at all[B], but he makes an unbelievable move to get by two defenders and he's off to the races[B]. {tackler} somehow catches up and pokes the ball free - fumble!"},

    {"loss.oob", 1, "Wide receiver reverse to {runner}[B]. The defense strings it out[B], and he's forced out of bounds for a loss."},
    {"loss", 1, "Wide receiver reverse to {runner}[B]. The defense strings it out[B], and he's going to be brought down for a loss by {tackler}."},
    {"loss", 2, "{runner} comes around for the reverse[B]. The defense isn't fooled one bit[B], and {tackler} makes the tackle behind the line."},
    {"loss", 3, "Handoff to {runner} deep in the backfield[B]. He looks for an opening but there's nothing there[B], and {tackler} brings him down before he can get back to the line of scrimmage."},
    {"loss", 4, "Reverse to {runner}[B]. The defense stayed home on this one[B]. He has nowhere to go as {tackler} wraps him up."},
    {"loss", 5, "{runner} has the ball on the reverse[B] but nowhere to go. The defense overwhelmed the offensive line[B], and {tackler} buries him for a loss."},
    {"loss", 6, "Reverse to {runner}[B]. He heads outside[B], stops, spins and gets blindsided by {tackler}[B]. Good defensive effort results in a loss."},

    {"td.1to4", 1, "{runner} comes around on the reverse[B]. He sprints to the outside[B] and dives in for the touchdown!"},
    {"td.5to14", 1, "Handoff to {runner} deep in the backfield[B]. He wants to turn it upfield[B] and finds a seam. A quick move and he finds the endzone - touchdown!"},
    {"td.15to19", 1, "Wide receiver reverse to {runner}[B]. He dodges one man in the backfield and sprints past another[B]. Just a few more yards... Touchdown!"},
    {"td.20plus", 1, "Reverse to {runner}[B]. The defense overpursues and gives an opening to the receiver[B]. He sprints to the outside and runs down the sideline[B]. No one will catch him - Touchdown!"},

    {"gain1to2.oob", 1, "Wide receiver reverse to {runner}[B]. He follows his blockers[B] but can't find an opening to turn upfield. He gets {gainPhrase} before runnning out of bounds."},
    {"gain1to2", 1, "Wide receiver reverse to {runner}[B]. He follows his blockers[B] but can't find an opening to turn upfield. He gets {gainPhrase} before {tackler} makes the play."},
    {"gain1to2", 2, "Reverse to {runner}[B]. The defense overpursued[B], but {tackler} sheds his block and keeps the gain to a minimum."},
    {"gain1to2", 3, "Handoff to {runner} deep in the backfield[B]. The defense didn't buy the trick play[B], and {tackler} shuts it down quickly."},
    {"gain1to2", 4, "{runner} takes the reverse and turns back the other way[B]. There's no opening there[B], and {tackler} pulls him down for {gainResult}."},
    {"gain1to2", 5, "Reverse to {runner}[B]. He has nowhere to go as the defense overwhelmed the offensive line[B]. {tackler} buries him after he picks up {gainPhrase}."},
    {"gain1to2", 6, "Wide receiver reverse to {runner}[B]. He gets to the corner[B] but is tripped up just past the line by {tackler}."},

    {"gain3to5.oob", 1, "Wide receiver reverse to {runner}[B]. He finds an opening, moves upfield[B] and is pushed out of bounds after {gainResult}."},
    {"gain3to5", 1, "Wide receiver reverse to {runner}[B]. He finds an opening, moves upfield[B] and is stopped by {tackler} after {gainResult}."},
    {"gain3to5", 2, "Reverse to {runner}[B]. The defense strings it out, so he cuts back inside[B] and finds a little running room before {tackler} makes the play."},
    {"gain3to5", 3, "Handoff to {runner} deep in the backfield[B]. He sprints outside and turns the corner[B], but {tackler} stops him quickly."},
    {"gain3to5", 4, "{runner} takes the ball running wide[B]. He cuts upfield[B] and is brought down by {tackler}."},

    {"gain6to10.oob", 1, "Wide receiver reverse to {runner}[B]. He follows his blockers[B], jukes, spins and is finally forced out of bounds after a decent run."},
    {"gain6to10", 1, "Wide receiver reverse to {runner}[B]. He follows his blockers[B], jukes, spins and is finally brought down by {tackler} after a decent run."},
    {"gain6to10", 2, "Reverse to {runner}[B]. He heads outside, stops, spins and gets free[B]. He keeps his legs moving before {tackler} finally trips him up."},
    {"gain6to10", 3, "Handoff to {runner} deep in the backfield[B]. He gets outside for a nice chunk of yardage[B] before {tackler} blindsides him. Big hit there, but he hangs on."},
    {"gain6to10", 4, "A little trickery from the offense as {runner} takes the reverse[B]. He finds an opening[B] and gains a few yards before {tackler} brings him down."},

    {"gain11to15.oob", 1, "Wide receiver reverse to {runner}[B]. He wants to turn it upfield[B] but can't find an opening[B]. Oh, the defender slips and the receiver shoots past before eventually being forced out of bounds."},
    {"gain11to15", 1, "Wide receiver reverse to {runner}[B]. He wants to turn it upfield[B] but can't find an opening[B]. Oh, the defender slips and the receiver shoots past before he finally taken down by {tackler}."},
    {"gain11to15", 2, "Reverse to {runner}[B]. He has open field ahead of him[B] and is finally pulled down by {tackler} after a good run."},
    {"gain11to15", 3, "Handoff deep in the backfield[B]. {runner} takes the handoff and a devastating block springs him[B]. He makes a nice pickup before a shoe-string tackle by {tackler} brings him down."},
    {"gain11to15", 4, "Wide receiver reverse to {runner}[B]. He speeds by the first wave of defenders[B] but gets smacked by {tackler} after a nice run."},

    {"gain16plus.oob", 1, "Wide receiver reverse to {runner}[B]. The defense didn't stay home and is getting burned[B]. He jets down the sideline for a huge gain before stepping out of bounds. Nice call by the offense."},
    {"gain16plus", 1, "Wide receiver reverse to {runner}[B]. The defense didn't stay home and is getting burned[B]. He jets down the sideline for a huge gain before getting tripped up by {tackler}. Nice call by the offense."},
    {"gain16plus", 2, "{runner} coming around for the reverse[B]. The defense isn't fooled[B], but an unbelievable move gets him past two defenders and he's off to the races[B]. {tackler} somehow catches up and saves the touchdown."},
    {"gain16plus", 3, "Reverse to {runner}[B]. He reverses his field and finds a big opening[B]. He turns on the jets for a big chunk of yardage before {tackler} tracks him down."},
    {"gain16plus", 4, "Wide receiver reverse to {runner}[B]. The defense wasn't looking for this one[B]. He gets free and may have had a touchdown if {tackler} hadn't tripped him up."},
};

} // namespace

// Hands out the whole table, variants included; the array has static storage and so outlives any
// caller.
PBPTable ReverseRunSentences() { return kReverse; }

// Picks a branch from the outcome and the yardage, in the order fumble, no gain, touchdown, gain.
// Only the no-gain and gain branches draw a random variant; fumbles and touchdowns have a single
// sentence and use no random number.
PBPNarration NarrateReverseRun(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    // Kept apart from the values built next, because the tackler's name is needed again to decide
    // between a tackle and out of bounds.
    const RunNames n = GetBallCarrierNames(st);
    const PBPValues v = RunValues(n, g, in);
    const std::int16_t y = g.iYardage;

    // Comes before the test for lost yards, so a fumble on a loss of 3 is still told as
    // "fumble.short". The other limits are 5 to 14 for "fumble.mid" and 15 or more for
    // "fumble.long".
    if (g.iFumble >= 1)
        return Tell(kReverse, y < 5 ? "fumble.short" : y <= 14 ? "fumble.mid" : "fumble.long", 1, v);
    // The roll comes first, so every band draws exactly one number.
    const auto Band = [&](const char* sBranch, std::int16_t iVariants) {
        // The number is thrown away when nobody made the tackle. Moving the draw below that test
        // would make the count of draws depend on the tackler.
        const std::int16_t r = DrawVariant(iVariants);
        // Every variant of the plain branches may name the tackler, so the kNobody case needs its
        // own row, which does not. That row is always number 1, whatever was rolled.
        if (n.sTackler == kNobody)
            return Tell(kReverse, std::string(sBranch) + ".oob", 1, v);
        // The rolled number is used only here: a 5-yard gain with a tackler and a roll of 3 asks
        // for "gain3to5", variant 3.
        return Tell(kReverse, sBranch, r, v);
    };
    // From here on y is at least 1, which is why the tests below check only upper limits. Placed
    // after the touchdown test, this one would let a score on 0 yards through as "td.1to4".
    if (y <= 0)
        return Band("loss", 6);
    // The limits are checked from low to high and each includes its own value: 4 gives "td.1to4",
    // 14 "td.5to14", 19 "td.15to19" and 20 "td.20plus". The names of the tackler and the
    // out-of-bounds rule play no part in a score.
    if (g.lScoreRunner >= 1)
        return Tell(kReverse, y <= 4 ? "td.1to4" : y <= 14 ? "td.5to14" : y <= 19 ? "td.15to19" : "td.20plus", 1, v);
    // The gain bands must stay in rising order, since each relies on the ones before it having
    // returned. Testing the limit of 5 first would send 1 and 2 yards to "gain3to5".
    if (y <= 2)
        return Band("gain1to2", 6);
    if (y <= 5)
        return Band("gain3to5", 4);
    // Holds 6 to 10 yards, as 5 and less have already returned; 10 itself belongs here and 11 goes
    // to the next band.
    if (y <= 10)
        return Band("gain6to10", 4);
    if (y <= 15)
        return Band("gain11to15", 4);
    // Open at the top: 16 yards and any longer run that did not score share these rows.
    return Band("gain16plus", 4);
}

} // namespace modPBPText
