// Commentary of a screen pass: the defense rushing upfield, the line letting
// the rush through, the rollout and the throw back to the other side.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Each row holds a result key, a variant number counted from 1 within its key, and the sentence.
// Text in braces is filled from the play's values, and [B] marks a beat. NarrateScreenPass spells
// these keys and the variant counts out again, so a renamed key, a new variant or a shifted yard
// range has to be changed there too. The sack.fumble, drop, fumble, touchdown and .notackler keys
// have one row each.
constexpr PBPSentence kScreenPass[] = {
    {"sack.fumble", 1, "Deep drop…looking to the outside for the screen[B]. {passer} steps and throws…he's absolutely rocked by {tackler} before he can get the pass off! The ball is loose - fumble!"},

    {"sack", 1, "The defense heads upfield - they are setting up a screen[B]. {tackler} gets there before {passer} can dump it off though and he pulls the QB to the ground for the sack!"},
    {"sack", 2, "The OL lets the defense through - it's a screen[B]. But {passer} gets no time[B], as {tackler} is on him immediatelty. The QB needs more time than that."},
    {"sack", 3, "{passer} tries to set up a screen[B], but his protection breaks down[B], and he's pulled down by {tackler}. There wasn't enough time to set up the screen."},
    {"sack", 4, "{passer} drops back to set up the screen pass[B] He feels immediate pressure[B]. {tackler} nails him from behind and almost jars the ball loose. Lucky it was just a sack."},
    {"sack", 5, "Deep drop…looking to the outside for the screen[B]. {passer} steps and throws…he's absolutely rocked by {tackler} before he can get the pass off![B] He's lucky he hung on to the ball."},
    {"sack", 6, "Looks like a screen[B]. {passer} is hammered to the ground[B]. {tackler} timed the snap and was in the backfield before the QB could react."},

    {"int", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} floats a pass out toward the sideline. It's tipped up in the air by the {receiverSlot} and intercepted by {interceptor}!"},
    {"int", 2, "{passer} sets up deep in the pocket[B] and shoots it toward the sideline[B]. It's picked off! {interceptor} steps right in front of the {receiverSlot}."},
    {"int", 3, "The pressure is overwhelming[B]. {passer} throws it up for grabs to avoid the sack[B], and it falls right into the arms of {interceptor} for the pick. {passer} would like that one back."},
    {"int", 4, "{passer} flips the ball out toward {receiver}[B]. A terrible throw[B] that hits {interceptor} right in the chest for the interception."},

    {"inc.drop", 1, "{passer} tries to set up a screen[B] He turns his hips and shoots it toward the sideline[B]. The pass is dropped by {receiver} Hit him in a bad place, right in the hands."},
    {"inc", 1, "The defense heads upfield - they are setting up a screen[B]. The pass rush is heavy[B]{passer} fires the ball, but it is way behind the {receiverSlot} and falls harmlessly to the ground."},
    {"inc", 2, "The OL lets the defense through - it's a screen[B]. {passer} fires the screen pass to {receiver}[B], who jumps for it but can't make the catch."},
    {"inc", 3, "{passer} shoots it out to the flat[B], but the pass is way too low[B]. Incomplete."},
    {"inc", 4, "{passer} tosses the ball toward {receiver}[B], but it's behind him[B], and the receiver can't pull it in."},
    {"inc", 5, "{passer} pump fakes[B]. He's hit as he throws[B], and the ball sails over everyone and lands out of bounds."},
    {"inc", 6, "The defense is caught upfield[B], but {passer} throws the ball at the feet of {receiver}[B]. Opportunity lost there."},

    {"fumble.<0", 1, "{passer} tries to set up a screen[B] It's caught by {receiver}, but he's hammered behind the line and driven back by {tackler}. The ball comes loose - fumble!"},
    {"fumble.0-6", 1, "The OL lets the defense through - it's a screen[B]. {passer} throws it up for grabs to avoid the sack[B]. {receiver} pulls it in for a minimal gain as he gets leveled by {tackler}. I think the ball's out - fumble!"},
    {"fumble.7-17", 1, "{passer} drops back to set up the screen pass[B] He rolls left, then throws a screen to the other side of the field where its caught by {receiver}[B]. Most of the defenders followed the rollout. However, {tackler}wasn't fooled and layed him out! The ball's on the ground - fumble!"},
    {"fumble.18+", 1, "Looks like a screen[B]. {passer} sets up, ducks under the defensive onslaught and gets the screen out to {receiver}[B]. He has it with some room to maneuver, accelerates and picks up good yardage before {tackler} punches the ball out from behind - fumble!"},

    {"td.<7", 1, "{passer} tries to set up a screen[B] It's caught by {receiver}[B], he leaves his blockers, cuts inside and dives for the endzone - touchdown!"},
    {"td.7-14", 1, "Looks like a screen[B] {passer} rolls left, then throws a screen to the other side of the field where its caught by {receiver}[B]. Most of the defenders followed the rollout and the receiver has nothing but daylight ahead - touchdown!"},
    {"td.15+", 1, "{passer} drops back to set up the screen pass[B] He holds ball until the last minute and releases a screen pass to {receiver}[B]. The receiver makes the catch and picks his way through the defense for a big gain[B]. He darts down the field and dives for the endzone - touchdown!"},

    {"gain.<0.notackler", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} throws a screen pass to the sideline[B]. {receiver} pulls it in but steps out of bounds. That's going to be a loss on the play."},
    {"gain.<0", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} throws a screen pass to the sideline[B]. {receiver} pulls it in but is stopped in his tracks by {tackler}. That's going to be a loss on the play."},
    {"gain.<0", 2, "{passer} floats the ball over the heads of the rushers[B]. {receiver} makes the catch behind the line[B], and he's hit at once by {tackler} and driven backward."},
    {"gain.<0", 3, "{passer} lets go of the ball just as he's hit[B]. {receiver} catches it[B], but he can't get out of the backfield."},
    {"gain.<0", 4, "It's a screen[B]. {receiver} is hit behind the line and driven back[B]. It's a loss after the great tackle by {tackler}."},
    {"gain.<0", 5, "{passer} floats it out to {receiver}[B], who never has a chance to get back to the line after a great play by {tackler}[B]. The QB should have thrown that one away."},
    {"gain.<0", 6, "The OL lets the defense through - it's a screen[B]. {receiver} pulls it in[B], but {tackler} reacts quickly and drops him behind the line."},

    {"gain.0-5.notackler", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} throws a screen pass to the outside[B] and it's caught. {receiver} turns it upfield and picks up a few yards before he steps out of bounds."},
    {"gain.0-5", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} throws a screen pass to the outside[B] and it's caught. {receiver} turns it upfield and picks up a few yards before he's tackled by {tackler}."},
    {"gain.0-5", 2, "The OL lets the defense through - it's a screen[B]. {passer} throws it up for grabs to avoid the sack[B]. {receiver} pulls it in for {gainResult} as he gets dumped by {tackler}."},
    {"gain.0-5", 3, "{passer} backpedals and floats the ball out to {receiver}[B]. He has little room to advance[B]. Tackle by {tackler}."},
    {"gain.0-5", 4, "Here's the screen[B]. {receiver} leaves his blockers[B], cuts inside and picks up {gainPhrase} before {tackler} pulls him down."},
    {"gain.0-5", 5, "{passer} retreats and lofts it out to {receiver}[B], but {tackler} has him contained[B] and makes the play."},
    {"gain.0-5", 6, "{passer} retreats under pressure and throws a little screen to {receiver}[B]. He can't get started[B] as {tackler} makes the tackle for {gainResult}."},

    {"gain.6-15.notackler", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} in the pocket, looks one way, flicks a screen out to the other side[B]. {receiver} makes the catch, turns it upfield and has nice yardage before he is forced out of bounds."},
    {"gain.6-15", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} in the pocket, looks one way, flicks a screen out to the other side[B]. {receiver} makes the catch, turns it upfield and has nice yardage before he's pulled down by {tackler}."},
    {"gain.6-15", 2, "The OL lets the defense through - it's a screen[B]. {receiver} hurdles a downed lineman, spins and bursts ahead[B] before {tackler} trips him up."},
    {"gain.6-15", 3, "{passer} dumps it off to {receiver}[B], who has a line of blockers. He straight-arms a would-be tackler and gains good yardage[B]. Tackle by {tackler}."},
    {"gain.6-15", 4, "Looks like a screen[B]. {receiver} has some blockers leading the way[B] and makes good yardage before {tackler} finally tracks him down."},
    {"gain.6-15", 5, "{passer} sucks in the line and throws off his back foot to {receiver}[B]. He zooms up the sideline[B] and is finally brought down by {tackler}."},
    {"gain.6-15", 6, "It's the rollout screen[B]. Most of the defenders followed the rollout[B], but {tackler} wasn't fooled and makes the tackle."},

    {"gain.16+.notackler", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} pump fakes one way and shoots a screen pass out to the other side[B]. Blocking is set up perfectly[B]. The ball is caught by {receiver}, and he has plenty of room to run down the sideline before he is forced out of bounds."},
    {"gain.16+", 1, "The defense heads upfield - they are setting up a screen[B]. {passer} pump fakes one way and shoots a screen pass out to the other side[B]. Blocking is set up perfectly[B]. The ball is caught by {receiver}, and he has plenty of room to run down the sideline before he's pulled down by {tackler}."},
    {"gain.16+", 2, "The OL lets the defense through - it's a screen[B]. {passer} throws it to the sideline[B]. {receiver} sidesteps and turns it into a big gain. Tackle by {tackler}."},
    {"gain.16+", 3, "Looks like a screen[B]. {passer} sets up, ducks under the defensive onslaught and gets the screen out to {receiver}[B]. He has it with some room to maneuver, accelerates and picks up good yardage before {tackler} pulls him down from behind."},
    {"gain.16+", 4, "Looks like a screen[B]. The screen goes out to {receiver}, and he has a wall in front of him[B]. He moves downfield with a few nice moves. Tackle by {tackler}."},
    {"gain.16+", 5, "{receiver} makes one man miss[B] and leaps over another before {tackler} makes the play[B]. Looked like a busted play but he made a decent chunk of yards on that run."},
    {"gain.16+", 6, "{receiver} makes the catch and picks his way through the defense for a big gain[B]. Only a great play by {tackler} prevents six."},
};

} // namespace

// Gives other code access to the table, which the unnamed namespace hides. The array has static
// storage, so a table that refers to it stays valid for the whole run.
PBPTable ScreenPassSentences() { return kScreenPass; }

// Tests the results in a fixed rank: sack or pick, incompletion, fumble, touchdown, then plain
// yardage. The first match returns, so a play that carries several marks is told by the earliest
// one. With a fumble and a receiver score both set, the fumble row is used. Moving a test changes
// the story such plays get.
PBPNarration NarrateScreenPass(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    // The names serve twice: PassValues puts them into the sentence, and sTackler later decides
    // which kind of gain row fits.
    const PassNames n = GetReceiverNames(st);
    // Built before the row is known, so this one set has to cover the placeholders of the whole
    // table, among them {receiverSlot}, {gainResult} and {gainPhrase}.
    const PBPValues v = PassValues(n, g, in);
    const PBPTable t = kScreenPass;

    // The 6 and the 4 are the numbers of sack and int rows above and must keep step with them. An
    // empty result means neither happened. The check stands before the one on iComplete so that a
    // sack or an interception is not told as a plain incompletion.
    if (const auto told = TellSackOrPick(t, g, 6, 4, v))
        return *told;
    // Past this block the pass counts as caught, which is why the fumble, touchdown and gain rows
    // can speak of a catch without testing for one.
    if (g.iComplete == 0) {
        // The roll comes before the drop test; a drop ignores it.
        const std::int16_t r = DrawVariant(6);
        // A drop has a single row, hence the fixed 1. Otherwise r picks one of the six inc rows: 3
        // gives the pass that is way too low. The 6 in the draw has to equal the number of those
        // rows, or a number could come up without a sentence.
        return g.lDroppedPass >= 1 ? Tell(t, "inc.drop", 1, v) : Tell(t, "inc", r, v);
    }
    // The sign is kept because a loss has its own fumble row and its own gain band. Touchdowns
    // have no row for a loss, so a negative value there joins td.<7.
    const std::int16_t y = g.iYardage;
    // The upper limits are inclusive and must agree with the ranges in the keys: 6 yards gives
    // fumble.0-6, 7 and 17 both give fumble.7-17, and 18 gives fumble.18+. Zero counts as a gain,
    // not a loss.
    if (g.iFumble == 1)
        return Tell(t, y < 0 ? "fumble.<0" : y <= 6 ? "fumble.0-6" : y <= 17 ? "fumble.7-17" : "fumble.18+", 1, v);
    // The ranges differ from those for fumbles: 6 yards gives td.<7, 7 and 14 both give td.7-14,
    // and 15 gives td.15+.
    if (g.lScoreReceiver >= 1)
        return Tell(t, y < 7 ? "td.<7" : y <= 14 ? "td.7-14" : "td.15+", 1, v);
    // Most gain sentences name {tackler}, which makes no sense when sTackler is kNobody. The
    // .notackler rows have the receiver step or be forced out of bounds instead.
    const bool bTackler = n.sTackler != kNobody;
    // Each band holds its highest yardage, its key and its number of variants, in rising order.
    // The top of -1 closes the losses, so 0 belongs to gain.0-5, and 6 is the first yard of
    // gain.6-15. The last top, 32767, is the largest std::int16_t, so no yardage lies above the
    // bands. The 6 counts the plain rows of a key, without its .notackler row.
    static constexpr GainBand kBands[] = {
        {-1, "gain.<0", 6},
        {5, "gain.0-5", 6},
        {15, "gain.6-15", 6},
        {32767, "gain.16+", 6},
    };
    // Reached only by a caught pass with no fumble and no receiver score. The row depends on
    // yardage and tackler together: 12 yards belong to gain.6-15 with a tackler and to
    // gain.6-15.notackler without one.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
