// The play narrator: the plays it tells itself (a pass thrown from beyond the
// line, intentional grounding, the hot read), the family narrator otherwise,
// then the return, time-out and flag sentences and the one-line result.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"

namespace modPBPText {

namespace {

// Chooses the telling of a play by its special circumstances first and by its family second.
// NarrateFamily asks NarrateOwnCases, and the bTold flag, not the returned narration, says whether
// a case matched; only when it is false is a narrator looked up by play family. The sentences sit
// in one table keyed by branch name and variant number, and the names in braces are filled from
// the values given to Tell. The argument of a DrawVariant call here has to match the number of
// variants stored under its branch, as with the four grounding sentences.
constexpr PBPSentence kFrame[] = {
    {"beyond.int", 1, "{passer} drops back to pass[B]. He avoids the rush and runs towards the line of scrimmage[B]. He sees {receiver} come back to him and tosses it his way[B]. But, {tackler} steps in front and picks the ball off!"},
    {"beyond.incomplete", 1, "{passer} drops back to pass[B]. He avoids the rush and runs towards the line of scrimmage[B]. He sees {receiver} come back to him and tosses it his way[B]. He dives for the grab but can't hang on. Incomplete."},
    {"beyond.incomplete", 2, "{passer} is in trouble[B]. He steps up and is forced to scramble forward[B]. He sees {receiver} open down the field and lets it go[B], but the ball falls just past the receiver's hands."},
    {"beyond.complete", 1, "{passer} is in trouble[B]. He feels the outside pressure, steps up into the pocket and then is forced to scramble forward[B]. At the last second, he sees {receiver} open down the field[B]. The ball is caught, and the {receiverSlot} is tripped up at the spot."},
    {"grounding", 1, "{passer} drops back to pass[B]. He sees the rush bearing down on him[B] and fires the ball out of bounds[B]."},
    {"grounding", 2, "{passer} steps up in the pocket[B]. Nothing opens up downfield. He will almost certainly be sacked![B] He flings the ball out of bounds as he goes down."},
    {"grounding", 3, "Heavy pressure from both sides[B] as {passer} throws the ball away from inside the tackle box[B]. I don't see how the refs can let this slide."},
    {"grounding", 4, "{passer} is looking,looking,looking[B]. He runs out of time and underhand tosses the ball into the flat[B]. That was quite the escape there!"},
    {"hotread.int", 1, "{passer} drops back to pass[B]. He feels the rush and sees {receiver} break off his route as the hot read[B]. He throws it right as his arm gets hit[B]. But, {tackler} steps in front and picks the ball off!"},
    {"hotread.fumble", 1, "{passer} drops back to pass[B]. He feels the rush and sees {receiver} break off his route as the hot read[B]. He fires it around the pressure[B]. The {receiverSlot} makes the catch for a short gain but gets hammered! It looks like a fumble!"},
    {"hotread", 1, "{passer} drops back to pass[B]. He feels the rush and sees {receiver} break off his route as the hot read[B]. He fires it around the pressure[B]. The {receiverSlot} makes the catch for a short gain despite all the pressure."},
    {"hotread", 2, "{passer} senses the pressure[B] and checks down to his hot read[B]. {receiver} makes the tough grab for a moderate gain. The {receiverSlot} did a nice job of breaking off his route and helping the QB."},
    // Added to the play text and the result line.
    {"return.int", 1, " He returns it {returnYards} yards."},
    {"return.int.td", 1, " He returns it {returnYards} yards for the touchdown!"},
    {"recovered", 1, " It's recovered by {recoverer} of {recoveringTeam}."},
    {"timeout", 1, "{timeoutTeam} calls timeout!"},
    {"spike", 1, "They hurry to the line of scrimmage and spike the ball!"},
    {"result.int", 1, "{ballAbbr}: Interception. {returnYards} yard return."},
    {"result.fumble.lost", 1, "{ballAbbr}: Fumble lost. {returnYards} yard return."},
    {"result.fumble.loss", 1, "{snapAbbr}: Fumble. Loss of {yards}."},
    {"result.fumble.nogain", 1, "{snapAbbr}: Fumble. No gain."},
    {"result.fumble.gain", 1, "{snapAbbr}: Fumble. Gain of {yards}."},
    {"result.td", 1, "{snapAbbr}: {yards} yard gain - Touchdown!"},
    {"result.loss", 1, "{snapAbbr}: Loss of {yards} on the play."},
    {"result.nogain", 1, "{snapAbbr}: No gain on the play."},
    {"result.gain", 1, "{snapAbbr}: Gain of {yards} on the play."},
};

} // namespace

// kFrame has internal linkage, so other source files reach its sentences through this table.
// NarrateOwnCases itself tells just the beyond, grounding and hotread branches.
PBPTable FrameSentences() { return kFrame; }

// The order of the tests settles a play that fits several cases: penalty value 22 wins over 16,
// and both win over the hot read. The returns before the last one leave bTold true.
PBPNarration NarrateOwnCases(const PBPState& st, const PBPPlayInputs& in, bool& bTold) {
    const clsGameInfo& g = st.oGame;
    bTold = true;
    if (PenaltySlotOneHolds(g, 22)) {
        const PBPValues v = PassValues(GetReceiverNames(st), g, in);
        // Tested before iComplete, so an interception is told as one whatever the completion field
        // holds.
        if (g.iInt > 0)
            return Tell(kFrame, "beyond.int", 1, v);
        if (g.iComplete == 0)
            return Tell(kFrame, "beyond.incomplete", DrawVariant(2), v);
        return Tell(kFrame, "beyond.complete", 1, v);
    }
    // The pass result is not looked at here: a play with this penalty is told as grounding even if
    // iComplete is 1.
    if (PenaltySlotOneHolds(g, 16))
        return Tell(kFrame, "grounding", DrawVariant(4), PassValues(GetReceiverNames(st), g, in));
    // All four conditions must hold. A completed 7-yard pass at route depth 3 without a sack is a
    // hot read, while the same pass for 10 yards is left to the family narrator. There is no lower
    // limit, so a completion that loses yards qualifies too.
    if (g.iComplete == 1 && g.iYardage < 10 && in.iRouteDepth == 3 && g.iSack == 0) {
        const PBPValues v = PassValues(GetReceiverNames(st), g, in);
        if (g.iInt > 0)
            return Tell(kFrame, "hotread.int", 1, v);
        // Drawn before the fumble test, so a fumbled hot read uses up a draw although its branch
        // has one variant. Moving this below the test would change how many draws such a play
        // takes.
        const std::int16_t r = DrawVariant(2);
        if (g.iFumble == 1)
            return Tell(kFrame, "hotread.fumble", 1, v);
        return Tell(kFrame, "hotread", r, v);
    }
    // The empty narration returned here carries no meaning of its own; the caller has to look at
    // bTold before using it.
    bTold = false;
    return {};
}

PBPNarration NarrateFamily(const PBPState& st, const PBPPlayInputs& in) {
    bool bTold = false;
    PBPNarration n = NarrateOwnCases(st, in, bTold);
    if (bTold)
        return n;
    return NarratorOfFamily(in.iPlayFamily)(st, in);
}

} // namespace modPBPText
