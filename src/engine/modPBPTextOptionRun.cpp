// The option: the quarterback keeps the ball, pitches it, or gives it to the
// fullback on the dive. A keep draws from 1 to 3, any other carrier from 4 to
// 6; the fullback's sentences ignore the number.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Each row holds a branch key, a variant number and a sentence, and the narrator asks Tell for a
// row by the first two. Keys are joined at run time from a yardage band, a carrier suffix and
// sometimes .oob, so a key renamed here must also change in NarrateOptionRun. A key may repeat if
// its number differs. The .oob, fumble and touchdown rows carry 1 whoever has the ball, pitches
// included. The numbering has gaps the narrator steers round: gain0to4.qb has no 2, and
// gain16plus.qb has neither 2 nor 3.
constexpr PBPSentence kOption[] = {
    {"fumble.short.pitch", 1, "{passer} runs the option[B]. He sprints to the sideline[B], pitches to {runner}, who tries to move upfield but get leveled by {tackler}. What a hit! The ball hits the ground - fumble!"},
    {"fumble.short.qb", 1, "{passer} runs the option[B]. He rolls out, fakes the option pitch[B], pulls the ball back in sprints ahead. He gets blindsided by {tackler}! The ball comes loose - fumble!"},
    {"fumble.short.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner} who hits the hole hard[B] but gets caught in a wall of defenders. {tackler} punches the ball onto the ground - fumble!"},
    {"fumble.long.pitch", 1, "{passer} runs the option[B]. He sprints to the sideline[B] pitches to {runner}[B], who tries to move upfield but get leveled by {tackler}. What a hit! The ball hits the ground - fumble!"},
    {"fumble.long.qb", 1, "{passer} runs the option[B]. He sprints to the outside and finds a cutback lane[B]. One man misses...and another[B], but the third time is a charm as {tackler} creams him! It's a fumble!"},
    {"fumble.long.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner} who finds a seam and looks for big yardage[B]. He is tripped up by {tackler} and the ball comes loose - fumble!"},

    {"td.0to6.pitch", 1, "{passer} runs the option[B]. He sprints to the sideline[B]pitches to {runner}[B], who gets a seam and scoots in for the touchdown!"},
    {"td.0to6.qb", 1, "{passer} runs the option[B]. He rolls out[B] fakes the option pitch[B] pulls the ball back in sprints for the corner of the endzone - touchdown!"},
    {"td.0to14.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who punches through the line and dives for the endzone - touchdown!"},
    {"td.7to14.pitch", 1, "{passer} sprints wide and he is nailed by two defenders[B], but not before making a late pitch to {runner}[B] who puts on the jets and outraces the defense - touchdown!"},
    {"td.7to14.qb", 1, "{passer} runs the option[B]. Oh! A nice block springs him free[B]. He cuts upfield and finds an opening - touchdown!"},
    {"td.15plus.pitch", 1, "{passer} runs the option[B]. He sprints to the outside[B]. At the last second, he pitches the ball to {runner} as the QB gets leveled[B]. The timing was perfect as the runner weaves his way ahead[B]. He breaks past the DBs and finds the endzone - touchdown!"},
    {"td.15plus.qb", 1, "{passer} runs the option[B]. He runs to the outside and fakes the pitch[B]. The defense fell for that one and he sprints to the sideline. No one will catch him - touchdown!"},
    {"td.15plus.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who punches through the line, finds a seam and beats the defense down the field - touchdown!"},

    {"gain0to4.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who gets a short gain before {tackler} pulls him down."},
    {"gain0to4.fb.oob", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B], but he gets strung out wide and is forced out of bounds."},
    {"gain0to4.qb", 1, "{passer} runs the option[B]. He keeps the ball[B], rolls to the sideline and finds a hole[B]. He turns it upfield before he's brought down by {tackler}."},
    {"gain0to4.qb.oob", 1, "{passer} runs the option[B]. He keeps the ball[B], rolls to the sideline and finds a hole[B]. He turns it upfield before being forced out of bounds."},
    {"gain0to4.nogain", 1, "{passer} runs the option[B]. He drops back and sprints to the outside on the option[B]. He fakes the pitch[B], turns upfield[B] and dives ahead for {gainPhrase}. {tackler} gets credit for the tackle."},
    {"gain0to4.qb", 3, "{passer} runs the option[B]. He fakes the handoff and turns upfield[B]. He powers his way past the line, but not by much, as {tackler} pulls him down."},
    {"gain0to4.pitch", 4, "{passer} runs the option[B]. He rolls wide and makes a last-second pitch to {runner}[B]. He straight arms his way for {gainResult} before {tackler} makes a huge hit on him! He held onto the ball though."},
    {"gain0to4.pitch.oob", 1, "{passer} runs the option[B]. He rolls wide and makes a last-second pitch to {runner}[B]. He straight arms his way for {gainResult} before stepping out of bounds."},
    {"gain0to4.pitch", 5, "{passer} runs the option[B]. He moves wide {direction} and has no place to go[B], so he pitches to {runner}[B], who salvages the play with a great move before {tackler} brings him down."},
    {"gain0to4.pitch", 6, "{passer} runs the option[B]. Under tremendous pressure he pitches back to {runner}[B], who is hit by {tackler} but stumbles forward for a few yards."},

    {"gain5to10.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who gets a push up the middle before {tackler} pulls him down. Nice run by the fullback."},
    {"gain5to10.fb.oob", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who makes a quick move outside and is forced out of bounds after a nice run."},
    {"gain5to10.qb", 1, "{passer} runs the option[B]. He sprints to the outside[B]. He fakes a quick pitch[B], tucks the ball away and heads upfield. He gets tripped up by {tackler} after a decent gain."},
    {"gain5to10.qb.oob", 1, "{passer} runs the option[B]. He sprints to the outside[B]. He fakes a quick pitch[B], tucks the ball away and heads upfield. He's forced out of bounds after a decent gain."},
    {"gain5to10.qb", 2, "{passer} runs the option[B]. The pitch is there, but he keeps the ball[B] and cuts back against the pursuit, picking up a few yards before {tackler} makes the stop."},
    {"gain5to10.qb", 3, "{passer} runs the option[B]. He sprints out {direction} and sees a small opening[B]. He turns it into a small gain before {tackler} prevents more damage."},
    {"gain5to10.pitch", 4, "{passer} runs the option[B]. He sprints {direction}[B] and makes an option pitch to {runner}[B]. He tucks the ball away and heads upfield before {tackler} takes his legs out."},
    {"gain5to10.pitch.oob", 1, "{passer} runs the option[B]. He sprints {direction}[B] and makes an option pitch to {runner}[B]. He tucks the ball away and heads upfield before being forced out of bounds."},
    {"gain5to10.pitch", 5, "{passer} runs the option[B]. He moves wide {direction} and has no place to go, so he pitches to {runner}[B]. He makes a man miss and dives ahead for a nice gain. {tackler} gets credit for the tackle."},
    {"gain5to10.pitch", 6, "{passer} runs the option[B]. He is flattened just after he pitches to {runner}[B], who weaves his way ahead before {tackler} brings him down."},

    {"gain11to15.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who gets a push up the middle , makes one man miss but falls after a nice play by {tackler}."},
    {"gain11to15.fb.oob", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who makes a quick move outside and is forced out of bounds after a big run."},
    {"gain11to15.qb", 1, "{passer} runs the option[B]. He runs to the outside[B]. He fakes a pitch[B], tucks the ball away and sprints towards some daylight[B]. He gets tripped up by {tackler} after a big gain."},
    {"gain11to15.qb.oob", 1, "{passer} runs the option[B]. He runs to the outside[B]. He fakes a pitch[B], tucks the ball away and sprints towards some daylight[B]. He reaches the sideline but tip-toes out of bounds."},
    {"gain11to15.qb", 2, "{passer} runs the option[B]. Oh! A nice block springs him free[B], and he picks up a big chunk of yards before {tackler} brings him down."},
    {"gain11to15.qb", 3, "{passer} runs the option[B]. He runs wide and turns the corner[B]. He makes two men miss before {tackler} brings him down with a shoe-string tackle."},
    {"gain11to15.pitch", 4, "{passer} runs the option[B]. He sprints wide and he is nailed by two defenders[B], but not before making a late pitch to {runner}[B] who gains positive yards before {tackler} makes a big hit and drops him."},
    {"gain11to15.pitch.oob", 1, "{passer} runs the option[B]. He sprints wide and he is nailed by two defenders[B], but not before making a late pitch to {runner}[B] who gains positive yards before getting pushed out of bounds."},
    {"gain11to15.pitch", 5, "{passer} runs the option[B]. He moves wide {direction}, feels the defense closing and pitches to {runner}[B]. He slows down, then sprints ahead for a nice gain before {tackler} brings him down."},
    {"gain11to15.pitch", 6, "{passer} runs the option[B]. He pitches to {runner} as the QB gets leveled[B]. The runner weaves his way ahead[B] before a late dive by {tackler} brings him down."},

    {"gain16plus.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B]. Gaping hole up the middle and he motors down the middle of the field[B]. {tackler} sweeps in to make the tackle and prevent the touchdown."},
    {"gain16plus.fb.oob", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B]. Gaping hole up the middle[B], and he heads outside and down the sideline before stepping out of bounds. Tough break on a great run."},
    {"gain16plus.qb", 1, "{passer} runs the option[B]. He runs to the outside and fakes the pitch[B]. The defense fell for that one and he sprints to the sideline[B]. He hurdles one defender, but gets pulled down by {tackler}."},
    {"gain16plus.qb.oob", 1, "{passer} runs the option[B]. He runs to the outside and fakes the pitch[B]. The defense fell for that one and he sprints to the sideline[B]. He hurdles one defender, but steps out of bounds before the second one can hit him."},
    {"gain16plus.pitch", 4, "{passer} runs the option[B]. He sprints wide and he is nailed by two defenders[B], but not before making a late pitch to {runner} who gains big yards before {tackler} makes a desperate tackle to prevent the score."},
    {"gain16plus.pitch.oob", 1, "{passer} runs the option[B]. He sprints wide and he is nailed by two defenders[B], but not before making a late pitch to {runner} who gains big yards before getting pushed out of bounds."},
    {"gain16plus.pitch", 5, "{passer} runs the option[B]. He rolls out and pitches at the last second to {runner}[B]. He has a big opening and eyes the enzone[B], but {tackler} trips him up."},
    {"gain16plus.pitch", 6, "{passer} runs the option[B]. He pitches to {runner} as the QB gets leveled[B]. The runner weaves his way ahead[B], and only a late tackle by {tackler} saves the touchdown."},

    {"loss.fb", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B] who gets stuffed in the backfield by {tackler} for a loss."},
    {"loss.fb.oob", 1, "{passer} runs the option[B]. It's a quick handoff to {runner}[B], but he gets strung out wide and forced out of bounds for a loss."},
    {"loss.qb", 1, "{passer} runs the option[B]. He rolls out, fakes the option pitch[B], pulls the ball back in as {tackler} stuffs the play, pushing him back for a loss."},
    {"loss.qb.oob", 1, "{passer} runs the option[B]. He rolls out, fakes the option pitch[B], pulls the ball back in as the defense pushes him out of bounds for a loss."},
    {"loss.qb", 2, "{passer} runs the option[B]. He sprints out {direction}, stops and reverses his field[B], but there's nowhere to go. {tackler} breaks through and tackles him for a loss."},
    {"loss.qb", 3, "{passer} runs the option[B]. He rolls out[B] and is quickly pummeled for a loss by {tackler}. The defender timed that rush perfectly."},
    {"loss.pitch", 4, "{passer} runs the option[B]. He sprints to the sideline[B] pitches to {runner}[B] but he can't outrun the defense and gets slammed by {tackler} for a loss."},
    {"loss.pitch.oob", 1, "{passer} runs the option[B]. He sprints to the sideline[B] pitches to {runner}[B] but he can't outrun the defense and is forced out of bounds for a loss."},
    {"loss.pitch", 5, "{passer} runs the option[B]. He pitches to {runner}[B], who runs wide but can't turn the corner. {tackler} makes sure the play goes for a loss."},
    {"loss.pitch", 6, "{passer} runs the option[B]. Under tremendous pressure he pitches back to {runner}[B], who gets hit in the backfield by {tackler}."},
};

} // namespace

// The array has internal linkage, so other files reach it through this function. It is the same
// constant table that NarrateOptionRun passes to Tell, so anyone walking it sees the very keys and
// numbers the narrator asks for.
PBPTable OptionRunSentences() { return kOption; }

// Settles the play from the most special outcome to the most ordinary: fumble, touchdown, then a
// gain or loss by band. Every step that matches returns, and the later steps rely on what the
// earlier ones ruled out: after the fullback and the quarterback have left, only pitches remain.
// Reordering the tests therefore changes which row is requested, and may request one that the
// table does not have.
PBPNarration NarrateOptionRun(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    const RunNames n = GetBallCarrierNames(st);
    // Built once, before a branch is chosen, because every exit below passes the same values to
    // Tell. Only the key and the variant number differ from one exit to the next.
    const PBPValues v = RunValues(n, g, in);
    const std::int16_t y = g.iYardage;
    const bool bQB = n.sRunnerPos == "QB";
    const bool bFB = n.sRunnerPos == "FB";
    // A tackler equal to kNobody is the sole sign used here that the play ended out of bounds. It
    // selects the .oob rows, whose sentences have no {tackler} to fill in.
    const bool bNoTackler = n.sTackler == kNobody;
    // Any position other than FB or QB, even an empty one, counts as a man who took the pitch. The
    // fumble and touchdown keys append this suffix directly; the gains and losses below spell
    // theirs out, because .oob may have to follow it.
    const std::string sCarrier = bFB ? ".fb" : bQB ? ".qb" : ".pitch";

    // Tested first, so a play with both a fumble and a score is told as a fumble. The split is at
    // 11 yards and negative yardage falls on the short side: -3 and 10 give fumble.short, 11 gives
    // fumble.long. Each of these keys has one row, numbered 1, so no variant is drawn.
    if (g.iFumble >= 1)
        return Tell(kOption, std::string(y < 11 ? "fumble.short" : "fumble.long") + sCarrier, 1, v);
    // Both conditions must hold. A run with negative yards goes on to the loss band even if
    // lScoreRunner is set, as the touchdown bands start at 0.
    if (y >= 0 && g.lScoreRunner >= 1) {
        std::string sBand;
        // The fullback has two touchdown bands where the other carriers have three, so the limits
        // must be chosen by carrier before the suffix is added. A 7-yard score is td.0to14.fb for
        // him but td.7to14.qb for a quarterback; there is no td.7to14.fb row to find.
        if (bFB)
            sBand = y <= 14 ? "td.0to14" : "td.15plus";
        else
            sBand = y <= 6 ? "td.0to6" : y <= 14 ? "td.7to14" : "td.15plus";
        // Each band and carrier pair that can be formed here has exactly one row, numbered 1, and
        // the function leaves before a variant is drawn.
        return Tell(kOption, sBand + sCarrier, 1, v);
    }

    // The tests run upwards and each relies on the one before having failed, so the upper limits
    // are inclusive: 4 is gain0to4, 5 is gain5to10, 15 is gain11to15 and 16 is gain16plus. Zero
    // yards belongs to the lowest gain, not to the losses.
    const std::string sBand = y < 0 ? "loss" : y <= 4 ? "gain0to4" : y <= 10 ? "gain5to10" : y <= 15 ? "gain11to15" : "gain16plus";
    // Shifting the draw by 3 keeps the two ranges apart, so from here on the number alone tells a
    // keep from a pitch: a draw of 2 stays 2 for the quarterback and becomes 5 for a pitch. The
    // addition yields an int, hence the cast back to 16 bits. The draw is made for a fullback too,
    // although his branch does not use it.
    const std::int16_t r = bQB ? DrawVariant(3) : static_cast<std::int16_t>(DrawVariant(3) + 3);
    // Fixes the table and the values so that the exits below state just a key and a number. It
    // captures by reference, which is fine while it is called only inside this function; it must
    // not be stored to outlive it.
    const auto Say = [&](const std::string& sBranch, std::int16_t iVariant) { return Tell(kOption, sBranch, iVariant, v); };

    // Every band has one .fb row and one .fb.oob row, both numbered 1. Leaving here also keeps the
    // fullback out of the tests on r below, where his 4 to 6 would be read as a pitch.
    if (bFB)
        return Say(sBand + ".fb" + (bNoTackler ? ".oob" : ""), 1);
    // Without a tackler a quarterback always ends here, whatever the draw, because .qb.oob exists
    // only with number 1: 8 yards, r of 3 and no tackler gives gain5to10.qb.oob. With a tackler
    // only r of 1 stops here, and that includes a keep for no gain.
    if (bQB && (bNoTackler || r == 1))
        return Say(sBand + ".qb" + (bNoTackler ? ".oob" : ""), 1);
    // Two cases share this row. Zero yards brings in pitches of any number and keeps that drew 2
    // or 3. From 1 to 4 yards only a keep with 2 arrives, and it has to be caught here because
    // gain0to4.qb has no variant 2.
    if (sBand == "gain0to4" && (y == 0 || r == 2))
        return Say("gain0to4.nogain", 1); // names the tackler without asking whether there was one
    // Pitches hold 4 to 6, so only a quarterback with a recorded tackler can match. A keep of 20
    // yards with r of 3 asks for gain11to15.qb, number 3.
    if (r == 2 || r == 3) {
        // The long runs reuse the keeps of the band of 11 to 15 yards.
        return Say((sBand == "gain16plus" ? std::string("gain11to15") : sBand) + ".qb", r);
    }
    // Only pitches are left. Their .oob row is numbered 1, not 4 to 6, so r is dropped: 12 yards
    // with r of 5 and no tackler asks for gain11to15.pitch.oob, number 1.
    if (bNoTackler)
        return Say(sBand + ".pitch.oob", 1);
    if (r == 4)
        return Say(sBand + ".pitch", 4);
    // With 4 gone, r is 5 or 6 here, and every band has a .pitch row for both. A loss with r of 6
    // asks for loss.pitch, number 6.
    return Say(sBand + ".pitch", r == 5 ? 5 : 6);
}

} // namespace modPBPText
