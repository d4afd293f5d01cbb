// An inside run by a back: dives, power runs, counters and draws. Counters and
// draws have sentences of their own, as do a fullback carrying the ball and a
// running back following a fullback.
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"
#include "engine/OnFieldLineup.h"

namespace modPBPText {

namespace {

// Turns the yardage and outcome of an inside run into one sentence, working down from the rarest
// outcomes to plain gains. A quarterback is handed on at once; then come fumbles, losses and
// touchdowns, and what remains is sorted into yardage bands. Within a band a random draw competes
// with the special facts of the run, such as a draw play, a fullback or a missed tackle, and the
// order of those tests sets which wins. Variant numbers in the table have gaps, so the code maps
// each draw to a number that exists under its branch.
constexpr PBPSentence kInside[] = {
    {"draw.fumble.short", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] He hands to {runner}[B], who goes {direction} into a wall of defenders[B]. {tackler} makes a big hit[B] and jars the ball loose - Fumble!"},
    {"draw.fumble.mid", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} shoots through the line[B] and is able to pick up a bunch of yards until he's leveled by {tackler}[B]. Wait - the ball pops loose and it's a fumble!"},
    {"draw.fumble.long", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} gets a couple of great blocks[B], and his athleticism turns this into a large gain[B]. Wait, he doesn't see {tackler} sizing him up[B], big hit! And a fumble!"},
    {"fumble.short", 1, "{tackler} bull rushes the line and is in the backfield[B]. He meets {runner} just as he gets the ball[B]. What a hit! It's a fumble!"},
    {"fumble.mid", 1, "The give is to {runner}[B]. He eludes one tackler, runs through a hole in the middle[B] and picks up a handful of yards when {tackler} nails him![B] Wow, that's a decleater![B] The ball is live as well - it's a fumble!"},
    {"fumble.long", 1, "Handoff to {runner}[B]. He takes a step {direction}[B] then explodes back to the right through the middle of the line[B]. He is quickly through the line but meets  {tackler}[B]. Ouch, what a hit! The ball's loose as well, Fumble!"},

    {"loss", 1, "{runner} takes the handoff[B] and is lit up immediately by {tackler}[B]. That is going to be a loss of yards."},
    {"loss", 2, "{passer} hands the ball to {runner}[B]. He is smacked right away in the backfield by {tackler}[B]. They're moving in the wrong direction."},
    {"loss", 3, "{tackler} bull rushes the line[B] and meets {runner} just as he gets the ball[B]. Lucky it wasn't a fumble there and just a loss of yardage."},
    {"loss", 4, "{passer} hands the ball to {runner}[B]. The defensive line reads it all the way[B], and {tackler} buries him in the backfield."},
    {"loss", 5, "{runner} gets the ball from {passer}[B]. He stumbles, regains his balance[B], just in time for {tackler} to drive him into the ground."},
    {"loss", 6, "The handoff to {runner} is botched[B]! {tackler} gets there before they can salvage the play."},
    {"loss", 7, "The give is to {runner}[B]. No room to maneuver[B], and he's stuffed in the backfield by {tackler}."},

    {"td.0to4", 1, "{runner} takes the ball from {passer}[B]. He follows his blockers through the middle[B]. Is he in? Yes, it's a touchdown!"},
    {"td.5to9", 1, "Handoff to {runner}[B]. He starts to go {direction}[B], sees an opening in the middle and cuts into it[B]. He is through the line and looking for more - touchdown!"},
    {"td.10to19", 1, "{runner}takes the handoff[B]. The OL creates a massive hole[B], and he is past the linebackers and into the secondary[B]. No one is going to catch him - touchdown!."},
    {"td.20plus", 1, "{runner}takes the handoff[B] and hits the hole with a full head of steam[B]. He shifts it into another gear[B], and so does the last defender. It's a foot race to the end zone[B] - touchdown!."},

    {"gain0to2", 1, "{runner} takes the handoff[B]. He is able to push the pile forward for {gainResult} before {tackler} makes the tackle."},
    {"gain0to2", 2, "The give is to {runner}[B]. He fights to get back to the line of scrimmage[B], where he gets stuck by {tackler}."},
    {"gain0to2", 5, "{runner} takes the handoff[B]. He sees a hole open up in the middle[B], but {tackler} closes it just as fast as it opened."},
    {"gain0to2.fb", 1, "{passer} hands the ball to {runner}[B]. He powers his way forward[B] for {gainResult} before he is taken down by {tackler}."},
    {"gain0to2.draw", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] He hands to {runner}[B], who goes {direction} for {gainPhrase}. {tackler} was ready for that one."},
    {"gain0to2.lead", 1, "{passer} hands the ball to {runner}[B]. He follows the fullback straight ahead[B] before {tackler} brings him down."},

    {"gain3to5", 1, "{runner} takes the ball from {passer} [B]. He follows his blockers through the middle[B] and picks up a few yards before {tackler} makes the play."},
    {"gain3to5", 2, "The give is to {runner}[B]. He slips a tackle and sees daylight[B], but then darkness falls in the form of {tackler}."},
    {"gain3to5", 5, "{runner} takes the handoff and hits a hole[B]. He is tripped up by {tackler}[B] but stumbles forward for decent yardage."},
    {"gain3to5.fb", 1, "Handoff to {runner}[B]. He powers his way through the line[B] until {tackler} makes the stop."},
    {"gain3to5.draw", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} gets past the first defender and the line of scrimmage[B] for a few yards before a nice tackle by {tackler}."},
    {"gain3to5.lead", 1, "{passer} hands the ball to {runner}[B]. He follows the fullback straight ahead[B] for a handful of yards before a big hit from {tackler}."},

    {"gain6to10", 1, "The give is to {runner}[B]. He eludes one tackler[B], runs through a hole in the middle[B] and picks up a handful of yards before {tackler} makes the play."},
    {"gain6to10", 2, "{runner} takes the handoff and sees a hole[B]. He is tripped up by {tackler} as he hits it[B], but stumbles forward for a nice gain."},
    {"gain6to10", 3, "Handoff to {runner}[B]. He starts to go {direction}, sees an opening in the middle and cuts into it[B]. He's looking for more before he gets stopped by {tackler}."},
    {"gain6to10.draw", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} shoots through the line[B] and is able to picks up a bunch of yards before {tackler} makes the play."},
    {"gain6to10.fb", 1, "Handoff to {runner}[B]. He sheds the first tackler and bowls over the next[B], dragging the pile a few more yards before {tackler} can finally corral him."},
    {"gain6to10.lead", 1, "{passer} hands the ball to {runner}[B]. He follows the fullback through the hole[B] and picks up a nice gain before being taken down by {tackler}."},

    {"gain11to15", 1, "Handoff to {runner}[B]. He takes the ball {direction} and shoots through a tiny hole[B]. Wow, the hole sure opened up and only a nice play by {tackler} keeps the gain under 20 yards."},
    {"gain11to15", 3, "{runner} takes the handoff and plows through the line[B]. He gets hit, spins off[B] and runs straight ahead before a textbook tackle by {tackler}."},
    {"gain11to15", 4, "{passer} hands the ball to {runner}[B]. He's tripped up but regains his balance[B] and sprints by the linebackers. Only a great play by {tackler} prevents six."},
    {"gain11to15.missed", 1, "The give is to {runner}[B]. He's through a gaping hole and jukes {missedTackler}[B], stiff arms the next defender and finally goes down at the hands of {tackler}."},
    {"gain11to15.block", 1, "Handoff to {runner}[B]. He hits the hole and gets a nice downfield block from {blocker}[B]. It's a sizeable gain before {tackler} brings him down."},
    {"gain11to15.draw", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} slices through the middle[B] and powers through for a gain of over 10 yards before he is taken down by {tackler}."},

    {"gain16plus", 1, "Handoff to {runner}[B]. He takes a step {direction}[B] then explodes back to the right through the middle of the line[B]. He is quickly through the line and charging into the secondary before he's finally brought down by {tackler}. What a run!"},
    {"gain16plus.oob", 1, "{runner} takes the handoff[B] and hits the hole at full speed[B]. It's a foot race to the end zone and he runs for the TD[B]! Wait, they're saying he stepped out of bounds."},
    {"gain16plus", 4, "{runner} takes the handoff[B] and hits the hole at full speed[B]. It's a foot race to the end zone[B], but {tackler} catches up and makes the play."},
    {"gain16plus.missed", 1, "The give is to {runner}[B]. {missedTackler} waits for him downfield but blows the tackle[B], and the runner breaks it out for 15 more yards before falling at the hands of {tackler}."},
    {"gain16plus.block", 1, "Handoff to {runner}[B]. The OL opens a huge hole[B] and he turns it into a large gain before {tackler} makes the play. What a block by {blocker} to spring him!"},
    {"gain16plus.draw", 1, "{passer} drops back to pass--no wait, it's going to be a draw play.[B] {runner} gets a couple of great blocks[B] and turns this into a large gain. Only a great tackle by {tackler} keeps him from scoring."},
    {"gain16plus.lead", 1, "{runner} takes the handoff and follows the fullback[B], who takes out the linebacker[B]. What a run, before {tackler} finally makes the tackle."},
    {"gain16plus.fb", 1, "{passer} hands the ball to {runner}[B]. He steamrolls through the line and into the secondary[B], but {tackler} made a big hit to prevent a score."},
};

} // namespace

// Gives other source files access to kInside, which has internal linkage. Renaming a branch means
// changing the matching string in NarrateInsideRun as well, since the two are tied together by
// text alone.
PBPTable InsideRunSentences() { return kInside; }

// Each band tests only its upper limit and relies on the earlier returns for the lower one, so the
// bands must stay in ascending order. A run takes one random draw at most; fumbles and touchdowns
// take none here.
PBPNarration NarrateInsideRun(const PBPState& st, const PBPPlayInputs& in) {
    const clsGameInfo& g = st.oGame;
    const RunNames n = GetBallCarrierNames(st);
    // Must come before the values and flags are built, because the sentences below are written for
    // a back. The keeper narrator gets the run kind and the two names already looked up, so it
    // need not fetch them again.
    if (n.sRunnerPos == "QB")
        return NarrateQBKeeper(st, in.iRunKind, n.sRunner, n.sTackler, "");

    const PBPValues v = RunValues(n, g, in);
    const std::int16_t y = g.iYardage;
    // Run kind 1 selects the sentences that open with a faked pass. Other kinds have no branch of
    // their own here and fall through to the general ones.
    const bool bDraw = in.iRunKind == 1;
    const bool bFB = n.sRunnerPos == "FB";
    // A lead run needs a running back with the ball and at least one fullback in the lineup. It
    // can never hold together with bFB, since both look at the same position string, so the order
    // of those two tests does not matter.
    const bool bLead = n.sRunnerPos == "RB" && st.oLineup.g_lFB >= 1;
    // kNobody marks an absent name. The sentences with {missedTackler} or {blocker} are chosen
    // only behind this flag and the next, which keeps the marker out of the text.
    const bool bMissed = n.sMissedTackler != kNobody;
    const bool bBlock = n.sBlocker != kNobody;
    // Ties the table and the values to each call, leaving only branch and variant to choose. The
    // default of 1 suits branches with a single sentence; v is captured by reference, so Say must
    // not outlive this function.
    const auto Say = [&](const std::string& sBranch, std::int16_t iVariant = 1) {
        return Tell(kInside, sBranch, iVariant, v);
    };

    // Comes first, so a lost ball is told even when the run lost yards or a score is recorded. A
    // fumble after a loss of 3 is therefore fumble.short, not loss.
    if (g.iFumble >= 1) {
        // These limits differ from the bands for plain gains: up to 4 yards is short, 5 to 14 is
        // mid, and 15 or more is long.
        const char* sBand = y < 5 ? "fumble.short" : y <= 14 ? "fumble.mid" : "fumble.long";
        // The branch name is put together from two parts: a draw play fumbled after 8 yards gives
        // draw.fumble.mid. Each of the three bands therefore needs an entry both with and without
        // the prefix.
        return Say((bDraw ? "draw." : "") + std::string(sBand));
    }
    // All seven variants fit any runner, so draws, fullbacks and lead runs are not told apart on a
    // loss. From here on the yardage is zero or more.
    if (y < 0)
        return Say("loss", DrawVariant(7));
    // Has to precede the gain bands, whose sentences mostly end with a tackle. The length picks
    // the telling: a score from 4 yards out follows the blockers in, while one of 20 is a foot
    // race.
    if (g.lScoreRunner >= 1)
        return Say(y <= 4 ? "td.0to4" : y <= 9 ? "td.5to9" : y <= 19 ? "td.10to19" : "td.20plus");

    if (y <= 2) {
        // Draws 1 and 5 give a general sentence whoever runs. Draws 2, 3 and 4 let a special case
        // speak first and otherwise all end at variant 2, because the table has no variants 3 and
        // 4 for this band.
        const std::int16_t r = DrawVariant(5);
        if (r == 1 || r == 5)
            return Say("gain0to2", r);
        // The fullback is tested before the draw play, so a fullback on a draw gets the power
        // sentence. The band for 6 to 10 yards has these two the other way round.
        if (bFB)
            return Say("gain0to2.fb");
        if (bDraw)
            return Say("gain0to2.draw");
        if (bLead)
            return Say("gain0to2.lead");
        return Say("gain0to2", 2);
    }
    if (y <= 5) {
        // Only draw 1 bypasses the special cases here. A draw of 5 has its own sentence, but a
        // fullback, draw play or lead run is told as such before that number is looked at.
        const std::int16_t r = DrawVariant(5);
        if (r == 1)
            return Say("gain3to5", 1);
        if (bFB)
            return Say("gain3to5.fb");
        if (bDraw)
            return Say("gain3to5.draw");
        if (bLead)
            return Say("gain3to5.lead");
        // Draws 2, 3 and 4 share variant 2. For an ordinary 4-yard run a draw of 3 gives variant
        // 2, and a draw of 5 gives variant 5.
        return Say("gain3to5", r == 5 ? 5 : 2);
    }
    if (y <= 10) {
        // Draw 2 overrides everything else. Draw 1 is looked at only after the draw play and the
        // fullback, yet before the lead run, so a back behind a fullback still gets the general
        // sentence on a 1.
        const std::int16_t r = DrawVariant(5);
        if (r == 2)
            return Say("gain6to10", 2);
        if (bDraw)
            return Say("gain6to10.draw");
        if (bFB)
            return Say("gain6to10.fb");
        if (r == 1)
            return Say("gain6to10", 1);
        if (bLead)
            return Say("gain6to10.lead");
        // Reached by draws 3, 4 and 5 when no special case applies. They share the last sentence
        // of this branch.
        return Say("gain6to10", 3);
    }
    if (y <= 15) {
        // Four values are enough here, and there are no fullback or lead sentences in this band,
        // so such runs get the general ones unless a missed tackle, a block or a draw play
        // applies.
        const std::int16_t r = DrawVariant(4);
        if (r == 4)
            return Say("gain11to15", 4);
        // A missed tackle outranks a block, and both outrank the draw play. A 12-yard draw with a
        // named blocker and a draw of 2 is told by the block, without mention of the fake.
        if (bMissed)
            return Say("gain11to15.missed");
        if (bBlock)
            return Say("gain11to15.block");
        if (bDraw)
            return Say("gain11to15.draw");
        // A draw of 3 keeps its own variant while 1 and 2 both become 1; the table has no variant
        // 2 for this band.
        return Say("gain11to15", r == 3 ? 3 : 1);
    }
    // Taken before the tackler is looked at, so a run that ends out of bounds uses up a draw too.
    // After that only the value 4 matters; the others behave alike.
    const std::int16_t r = DrawVariant(5);
    // The other sentences for a run this long name a tackler, so the case without one has to be
    // caught before any of them. Its own text has the runner step out of bounds.
    if (n.sTackler == kNobody)
        return Say("gain16plus.oob");
    if (r == 4)
        return Say("gain16plus", 4);
    if (bMissed)
        return Say("gain16plus.missed");
    if (bBlock)
        return Say("gain16plus.block");
    if (bDraw)
        return Say("gain16plus.draw");
    if (bLead)
        return Say("gain16plus.lead");
    // A fullback has the last sentence to himself, while any other runner left over gets variant
    // 1. A missed tackle, a block or a draw play has already been told before this point.
    if (!bFB)
        return Say("gain16plus", 1);
    return Say("gain16plus.fb");
}

} // namespace modPBPText
