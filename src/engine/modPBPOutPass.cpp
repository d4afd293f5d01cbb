// Commentary of a pass on an out route: throws to the outside, the out and the
// sideline. Short and medium outs share one set of incompletions, long outs
// have their own; a short out that goes 13 yards or more has a sentence of its
// own.
#include "engine/PBPNarration.h"
#include "engine/PBPPassNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Sentences that more than one branch tells.
constexpr std::string_view kOutIncShort_4 = "{passer} throws it to the outside[B]. {receiver} dives for it[B], but the ball skips off the ground first. The throw was short.";
// Number 6 of inc.short and number 4 of inc.long, so a change of wording reaches both sets. It has
// to stay true at either depth, which it does by saying where the ball fell and giving no
// distance.
constexpr std::string_view kOutIncShort_6 = "{receiver} has a step on his man[B]. {passer} spots him on the out[B], but the pass falls behind him. Incomplete.";
// Number 8 of inc.short and number 6 of inc.long. Up to its first [B] it has the same words as
// kOutGain815_3, where the ball is caught, so the opening alone does not give the outcome away.
// Changing just one of the two openings ends that match.
constexpr std::string_view kOutIncShort_8 = "{passer} lofts the ball over the outstretched hands of {receiver}[B]. He can't pull it in[B], despite a great effort.";
// Number 3 in both gain.8-15 and gain.16-29. It mentions neither yardage nor {tackler}, so the
// same words hold for an 8-yard catch and a 29-yard one.
constexpr std::string_view kOutGain815_3 = "{passer} lofts the ball over the outstretched hands of {receiver}[B]. He tips it up[B], and it's pulled in by {receiver}! What a catch.";
// The one .notackler sentence of both gain.16-29 and gain.30-49. It must end without {tackler},
// because these keys are for plays on which nobody made the tackle.
constexpr std::string_view kOutGain1629NoTackler_1 = "{passer} throws it to the outside[B]. The {receiver} hauls in the pass, jukes two defenders to the ground and steps out of bounds.";
// Number 1 of gain.16-29 and of gain.30-49, and the counterpart of the sentence above with a
// tackle as its ending. "Some yards" is loose enough for 16 as well as for 49.
constexpr std::string_view kOutGain1629_1 = "{passer} throws it to the outside[B]. The {receiver} hauls in the pass, jukes two defenders to the ground and gets some yards before {tackler} makes the play.";
// Number 4 in three bands, gain.16-29, gain.30-49 and gain.50+, so it has to fit a gain of 16
// yards or more without naming a distance. An edit meant for one band needs its own text in that
// row.
constexpr std::string_view kOutGain1629_4 = "The corners have tight coverage on what looks like an out route[B]. {receiver} breaks open with a double move[B], and the pass is complete before {tackler} brings him down.";
// Counts aloud past 20 to 30 yards, so it stands only in gain.30-49 and gain.50+, as number 5 of
// each. In gain.16-29 it would call out 30 yards on an 18-yard catch.
constexpr std::string_view kOutGain3049_5 = "Here's an out pattern[B]. {passer} throws a deep pass toward the sideline, and {receiver} has it with room to run. 20-yard gain, 30, and[B] he's finally brought by {tackler}.";

// A sentence is picked by its key and its number, and the functions below pass both. Within a key
// the numbers run from 1 without a gap, and the highest must equal the count given in
// NarrateOutRoute: gain.<8 ends at 6, and its band says 6. Adding or removing a row therefore
// means changing that count too. Position carries no meaning: the .notackler row of gain.30-49
// comes last, after the gain.50+ rows. Rows under a .notackler key must not use {tackler}.
constexpr PBPSentence kOutRoute[] = {
    // The broadcaster's exclamation is our own "Whoa!".
    {"sack.fumble", 1, "{passer} throws it to the outside[B]. Whoa Nellie! He's absolutely leveled by {tackler} during the throw[B]. The ball's loose! There's no whistle - it's a fumble!"},

    {"sack", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} steps up in the pocket[B] but he's quickly brought down by {tackler} for a sack!"},
    {"sack", 2, "Heavy pressure from both sides[B]. {passer} looks at the out route and tries to buy some time[B], but he can't avoid the sack by {tackler}."},
    {"sack", 3, "{passer} steps up in the pocket[B] and runs right into {tackler} for the sack[B]. The defense was up to the challenge on that play."},
    {"sack", 4, "{passer} is leveled by {tackler} before he can throw[B]. It's a sack[B], and he's lucky he didn't fumble."},
    {"sack", 5, "{passer} looks to fire it to the outside[B], but he has no time as {tackler} is right there and buries him for a sack."},

    {"int", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} decides to throw the ball anyway[B]. Ouch, bad decision as {interceptor} makes the pick! Not sure why the QB threw into double coverage."},
    {"int", 2, "Heavy pressure from both sides[B]. {passer} is hit as he throws[B], and {interceptor} comes out of nowhere to snatch the ball!"},
    {"int", 3, "{passer} throws the out to {receiver}[B]. The pass is off line and wobbly[B], and it's picked off!"},
    {"int", 4, "{passer} throws it to the outside[B], and it's picked off! The QB locked onto {receiver}, and so did {interceptor}."},
    {"int", 5, "{receiver} has his man beat[B], but the pass is slightly behind him[B], and {interceptor} recovers to make the interception."},
    {"int", 6, "Here's an out pattern[B]. {interceptor} reads it perfectly, jumps the route[B] and picks it off! Ball throw by {passer}."},

    {"inc.drop", 1, "{passer} looks quickly and fires a pass to the outside[B]. He put the ball where only {receiver} could make the catch[B], but he drops the pass. That was right on the numbers. He has to make that play."},

    {"inc.short", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} looks and throws to {receiver}[B], but the pass falls behind him - incomplete."},
    {"inc.short", 2, "Heavy pressure from both sides[B]. {passer} takes advantage of the backs playing deep and zips one out to {receiver}[B], but he can't make the grab. The ball sailed high."},
    {"inc.short", 3, "{passer} throws it to the outside[B]. {receiver} can't come down with it[B]. The throw led him too far, and the QB rushed it under pressure."},
    {"inc.short", 4, kOutIncShort_4},
    {"inc.short", 5, "Here's an out pattern[B]. It's caught by {receiver} for a nice gain[B]. No, wait, the ref says the ball hit the ground. He's calling it an incompletion."},
    {"inc.short", 6, kOutIncShort_6},
    {"inc.short", 7, "Heavy pressure from both sides[B]. The QB shuffles left and throws[B], but it's high. Looks like the receiver gave up on the route."},
    {"inc.short", 8, kOutIncShort_8},
    {"inc.short", 9, "{receiver} sells the streak pattern and breaks to the sideline[B]. The throw is high[B] and lands out of bounds."},
    {"inc.short", 10, "Here's an out pattern[B]. The ball is on its way[B], and it's knocked down by the corner or the safety. Incomplete."},

    {"inc.long", 1, "The corners have tight coverage on what looks like an out route[B].{receiver} breaks open with a double move[B], and the ball is just past the receiver's outstretched hands. Incomplete."},
    {"inc.long", 2, kOutIncShort_4},
    {"inc.long", 3, "Here's a throw downfield[B]. {receiver} fakes the in, runs the out and dives for it[B], but the official rules that he trapped it."},
    {"inc.long", 4, kOutIncShort_6},
    {"inc.long", 5, "Heavy pressure from both sides[B]. A lofted ball is up for grabs[B]. {receiver} gets a hand on it but can't hold on. Incomplete."},
    {"inc.long", 6, kOutIncShort_8},
    {"inc.long", 7, "{passer} sees {receiver} running a deep out with his man beat[B], and he lets it go[B], but the pass falls incomplete."},
    {"inc.long", 8, "Here's an out pattern[B]. {passer} throws it deep toward the sideline[B], and it's knocked down by the corner or the safety."},

    {"fumble.<10", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} looks and throws to {receiver}, with {tackler} draped all over him[B]. It's a catch but the ball pops loose - Fumble!"},
    {"fumble.10-24", 1, "{passer} throws it to the outside[B]. {receiver} makes the catch, slips the first tackle but can't escape {tackler}[B]. What a hit! and it's a fumble!"},
    {"fumble.25+", 1, "Here's an out pattern[B]. {passer} throws a deep pass toward the sideline[B] and {receiver} has it with room to run. 20-yard gain, 30 and he's finally caught by {tackler}[B]. It looks like he punched the ball out - fumble!"},

    {"td.<10", 1, "{passer} looks quickly and fires a pass to the outside[B]. He put the ball where only {receiver} the wideout could make the catch - touchdown!"},
    {"td.10-19", 1, "{passer} throws it to the outside[B]. {receiver} makes the catch[B], slips the first tackle and races for the endzone - touchdown!"},
    {"td.20-29", 1, "The corners have tight coverage on what looks like an out route[B].{receiver} breaks open with a double move[B], and the pass is complete for the touchdown!"},
    {"td.30+", 1, "{passer} is looking to get rid of the ball[B]. Here's a throw downfield…{receiver} fakes the in, runs the out and[B] it's on the money. The {receiverSlot} has it with nothing but green ahead[B] - touchdown!"},

    {"shortroute", 1, "{passer} throws it to the outside[B]. {receiver} grabs the the ball on the out pattern and gets a decent gain before he gets tracked down from behind."},

    {"gain.<8.notackler", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} looks and throws to {receiver}[B] - the {receiverSlot} then steps out of bounds."},
    {"gain.<8", 1, "The corners have tight coverage on what looks like an out route[B]. {passer} looks and throws to {receiver}[B], with {tackler} draped all over him."},
    {"gain.<8", 2, "Heavy pressure from both sides[B]. {passer} takes advantage of the backs playing deep and zips one out to {receiver}[B] for a quick gain before {tackler} makes the play."},
    {"gain.<8", 3, "{passer} throws it to the outside[B]. {receiver} hauls it in for {gainResult}[B]. {tackler} gets credit for the tackle."},
    {"gain.<8", 4, "{passer} throws it to the outside[B]. {receiver} grabs the ball on the out pattern[B] and gets {gainPhrase} before {tackler} makes the play."},
    {"gain.<8", 5, "{passer} looks quickly and fires a pass to the outside[B]. He put the ball where only {receiver} the wideout could make the catch, good for {gainResult}[B]. {tackler} makes the stop."},
    {"gain.<8", 6, "Here's an out pattern[B]. It's caught by {receiver}[B]. Not a lot of yards, but {passer} did a good job to make something happen."},

    {"gain.8-15.notackler", 1, "The corners have tight coverage on what looks like an out route[B]. {receiver} has a step on his man.[B] {passer} spots him on the out and throws the completion. That was a nice, tight spiral by the QB."},
    {"gain.8-15", 1, "The corners have tight coverage on what looks like an out route[B]. {receiver} has a step on {tackler}.[B] {passer} spots him on the out and throws the completion. That was a nice, tight spiral by the QB."},
    {"gain.8-15", 2, "Heavy pressure from both sides[B] The QB shuffles left, moves up and throws[B], it's caught by {receiver} before {tackler} makes the play. Nice job by the QB to avoid the rush."},
    {"gain.8-15", 3, kOutGain815_3},
    {"gain.8-15", 4, "{passer} throws it to the outside[B]. {receiver} makes the catch and slips the first tackle[B], but he can't escape {tackler}."},
    {"gain.8-15", 5, "{receiver} sells the streak pattern and breaks to the sideline[B] for a nice gain[B]. {tackler} makes the stop after a great route by the {receiverSlot}."},
    {"gain.8-15", 6, "Here's an out pattern[B]. It's caught by {receiver}[B]. It could have been a bigger gain without a textbook tackle by {tackler}."},

    {"gain.16-29.notackler", 1, kOutGain1629NoTackler_1},
    {"gain.16-29", 1, kOutGain1629_1},
    {"gain.16-29", 2, "Heavy pressure from both sides[B] The QB shuffles left, moves up and throws[B] it's caught by {receiver} before {tackler} makes the play. Nice job by the QB to avoid the rush."},
    {"gain.16-29", 3, kOutGain815_3},
    {"gain.16-29", 4, kOutGain1629_4},
    {"gain.16-29", 5, "Here's an out pattern[B]. {passer} throws and {receiver} makes the catch[B]. Right on target. Looks like they practiced that hundreds of times."},

    {"gain.30-49", 1, kOutGain1629_1},
    {"gain.30-49", 2, "Heavy pressure from both sides[B]. {passer} lofts the ball downfield and {receiver} comes down with it[B]. The corner slips, and the {receiverSlot} races ahead before {tackler} brings him down."},
    {"gain.30-49", 3, "{passer} sees {receiver} running a deep out with his man beat[B]. It's caught![B] {tackler} went for the pick and got burned."},
    {"gain.30-49", 4, kOutGain1629_4},
    {"gain.30-49", 5, kOutGain3049_5},

    {"gain.50+.notackler", 1, "{passer} throws it to the outside[B]. The {receiver} hauls in the pass, jukes two defenders to the ground and breaks downfield. He has some room and finally gets forced out of bounds afte a huge run."},
    {"gain.50+", 1, "{passer} throws it to the outside[B]. The {receiver} hauls in the pass, jukes two defenders to the ground and breaks downfield. He has some room and finally gets pulled down by {tackler}."},
    {"gain.50+", 2, "Heavy pressure from both sides[B]. {passer} lofts the ball downfield and {receiver} comes down with it[B]. He muscles past the defensive back, and the {receiverSlot} races ahead before {tackler} brings him down."},
    {"gain.50+", 3, "Here's a throw downfield[B]. {receiver} fakes the in and runs the out. The {receiverSlot} has nothing but green ahead[B]. Oh! but he gets tripped up from behind by {tackler}."},
    {"gain.50+", 4, kOutGain1629_4},
    {"gain.50+", 5, kOutGain3049_5},
    {"gain.30-49.notackler", 1, kOutGain1629NoTackler_1},
};

} // namespace

// Gives code outside this file its way to the sentences, since kOutRoute sits in an unnamed
// namespace and cannot be named elsewhere. The array has static storage duration and its texts are
// string literals, so both last as long as the program runs.
PBPTable OutRouteSentences() { return kOutRoute; }

// Works by elimination: sack or interception, incompletion, fumble or touchdown after the catch,
// long gain on a short route, then ordinary gain. Each stage returns as soon as it has a sentence,
// so a later stage may rely on the earlier ones not applying. Both arguments are read through
// const references.
PBPNarration NarrateOutRoute(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    // Needed twice: PassValues turns the names into placeholder values, and n.sTackler later
    // decides whether a tackle can be told at all.
    const PassNames n = GetReceiverNames(st);
    const PBPValues v = PassValues(n, g, in);
    const PBPTable t = kOutRoute;

    // The 5 and 6 are the numbers of sack and int rows in kOutRoute. This has to come before the
    // iComplete test: a sack or pick with iComplete at 0 would otherwise be told as a plain
    // incompletion. An empty result means neither happened, and the play goes on to the next
    // stage.
    if (const auto told = TellSackOrPick(t, g, 5, 6, v))
        return *told;
    // Both the drop and the two depth sets return, so below this block iComplete is known to be
    // nonzero.
    if (g.iComplete == 0) {
        // Tested before the depth, so a drop gets the same single sentence on a short out and a
        // long one, and no variant is drawn for it here.
        if (g.lDroppedPass >= 1)
            return Tell(t, "inc.drop", 1, v);
        // Depths 1 and 2 share the ten inc.short sentences. The 10 must match the last inc.short
        // number in the table, or a row is never reached or a number has no row.
        if (in.iRouteDepth < 3)
            return Tell(t, "inc.short", DrawVariant(10), v);
        // Depth 3 and above. The set is smaller, so the count is 8; reusing the 10 from the line
        // above could ask for inc.long number 9, which does not exist.
        return Tell(t, "inc.long", DrawVariant(8), v);
    }
    // Has to precede the gain bands, which look only at yardage and tackler: a 40-yard touchdown
    // would otherwise be told as a gain.30-49 play that ends short of the endzone.
    if (const auto told = TellCatchFumbleOrScore(t, g, v))
        return *told;
    const std::int16_t y = g.iYardage;
    // Must stay ahead of the bands, which would claim the same yardage. At depth 1, 12 yards goes
    // on to gain.8-15, while 13 or 45 yards stops here; at depth 2, 13 yards is an ordinary
    // gain.8-15. The sentence has no {tackler}, so the tackler is not consulted.
    if (in.iRouteDepth == 1 && y >= 13)
        return Tell(t, "shortroute", 1, v);
    // False when the tackler's name is kNobody. Each band has a .notackler row for that case,
    // because most of the numbered sentences credit {tackler} with the stop.
    const bool bTackler = n.sTackler != kNobody;
    // Each entry holds the highest yardage of the band, its key and its number of sentences. The
    // bounds are inclusive and must rise: 7 closes gain.<8, so 8 yards belongs to gain.8-15. A
    // loss such as -2 lies under the first bound as well. The last bound, 32767, is the largest
    // std::int16_t, so no value of y is left without a band.
    static constexpr GainBand kBands[] = {
        {7, "gain.<8", 6},
        {15, "gain.8-15", 6},
        {29, "gain.16-29", 5},
        {49, "gain.30-49", 5},
        {32767, "gain.50+", 5},
    };
    // For 16 yards, the bounds 7 and 15 are too low and 29 fits, which gives gain.16-29 with five
    // sentences, or its .notackler row when bTackler is false.
    return TellGainBands(t, y, bTackler, kBands, v);
}

} // namespace modPBPText
