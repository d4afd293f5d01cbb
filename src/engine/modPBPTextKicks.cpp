// Kickoffs, punts, tries after a touchdown and field goals.
#include "engine/modPBPText.h"

#include "common/modAudio.h"
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/PBPNarration.h"
#include "engine/clsGameInfo.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"

// The sides are compared as views: their length first, without a call.
using namespace std::string_view_literals;

namespace modPBPText {

namespace {

// Tells the kicking plays by writing the shared texts g_sPlayText and g_sResultText directly
// instead of returning a narration. Each narrator sorts the play by its outcome, sets the short
// result line, and has Tell fill a sentence from the values KickValues gathers. Kickoffs and punts
// finish with AfterKickFumble, which replaces the play text and adds to the result line, so it has
// to run last. Conversions and one field goal case use the engine's own message in place of a
// sentence from the table.
constexpr PBPSentence kKicks[] = {
    {"kickoff.return.70", 1, "{kicker} gets ready to kick[B],He booms this one[B].{returner} is going to take it out of the endzone[B].He gets up to the {spot}[B].And that's where {receivingTeam} will get started on offense."},
    {"kickoff.return.55", 1, "{kicker} gets ready to kick[B], It's in the air and comes down to {returner}[B].He'll be brought down at around the {spot}[B]."},
    {"kickoff.return.short", 1, "{kicker} gets ready to kick[B], Short kick[B].The ball is fielded by {returner}[B].He'll be brought down at around the {spot}[B].1st and 10 {receivingTeam}[B]."},
    {"kickoff.return.short", 2, "{kicker} gets ready to kick[B]. Not a good kick at all[B]. {returner} takes it up to the {spot}[B].\n1st and 10 for {receivingTeam} on the short kick by {kicker}."},
    {"kickoff.return.short", 3, "{kicker} gets ready to kick[B]. A high, but short kickoff[B], taken by {returner}[B].\nHe takes it up to the {spot}. 1st and 10 for {receivingTeam}."},
    {"kickoff.td", 1, "{kicker} gets ready to kick[B], He booms this one[B].{returner} is going to take it deep in his own territory[B].He makes an early move[B], Breaks a few tackles[B] and he's off to the races! No one is going to catch him! And he scores! It was a {kickReturn} yard return!"},
    {"kickoff.td.70", 1, "{kicker} gets ready to kick[B]He booms this one[B].{returner} is going to take it out of the endzone[B].He makes an early move[B],Breaks a few tackles[B] and he's off to the races! No one is going to catch him! And he scores! It was a {kickReturn} yard return!"},
    {"kickoff.touchback", 1, "{kicker} kicks off[B] and he really nailed this one[B].The ball goes into the endzone for a touchback[B].1st down, {receivingTeam}."},
    {"kickoff.touchback", 2, "High, booming kickoff from {kicker}[B]. There won't be a return on this one[B]. Into and out of the endzone[B].\n{receivingTeam} will get started at the 20."},
    {"kickoff.touchback", 3, "Line-drive kickoff from {kicker}[B]. It skips along and rolls into the endzone for a touchback[B]. Not a pretty kickoff, but get's the job done[B]. {receivingTeam} will get started at the 20."},
    {"kickoff.touchback", 4, "{kicker} kicks off[B]. Nice end-over-end kick[B].Will there be a return?[B] Nope, touchback[B]. 1st down, {receivingTeam}."},
    {"punt.touchback", 1, "{kicker} goes back to punt[B]. The snap is good and here's the punt[B]. It flies past the endzone for a touchback. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.downed", 1, "{kicker} goes back to punt[B]. The snap is good and here's the punt[B]. It looks like a {kickLength} yard punt, with no return. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.return.59", 1, "{kicker} goes back to punt[B]. He booms this one![B] {returner} returns it to the {spot}[B].That was a {kickLength} yard punt, and a return of {kickReturn} yards[B]. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.return.35", 1, "{returner} back to receive the punt from {kicker}[B].{returner} returns it to the {spot}[B].That was a {kickLength} yard punt, and a return of {kickReturn} yards. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.return.short", 1, "{kicker} goes back to punt[B]. Not a good kick.[B] {returner} returns it to the {spot}[B].That was a {kickLength} yard punt, and a return of {kickReturn} yards[B]. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.return.short", 2, "{kicker} goes back to punt[B]. And he shanks it![B] {returner} returns it to the {spot}[B].That was a {kickLength} yard punt, and a return of {kickReturn} yards[B]. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.return.short", 3, "{returner} back to receive the punt from {kicker}[B]. {returner} returns it to the {spot}[B]. That was a {kickLength} yard punt, and a return of {kickReturn} yards. 1st and 10 for {receivingTeam} at the {spot}."},
    {"punt.td", 1, "{kicker} goes back to punt[B]. He kicks a high one[B].{returner} gets under it with some room[B].He makes an early move[B] Breaks a few tackles[B] and he's off to the races! No one is going to catch him! And he scores! It was a {kickReturn} yard return!"},
    {"pat.good", 1, "The extra point attempt is up[B] and its partially deflected![B] But it still sneaks through."},
    {"pat.good", 2, "The extra point attempt is up[B] and it's good."},
    {"pat.good", 3, "{kicker} gets ready for the point after[B].The extra point attempt is up[B] It hits the crossbar![B] But its gets in there."},
    {"pat.good", 4, "{kicker} gets ready for the point after.[B]The extra point attempt is up[B] and good."},
    {"pat.miss", 1, "The extra point attempt is up[B]. Its partially deflected![B] and falls well short, no good!"},
    {"pat.miss", 2, "The extra point attempt is up[B] and he hooks it! No good."},
    {"pat.miss", 3, "{kicker} gets ready for the point after.[B]The extra point attempt is up[B] It hits the crossbar![B] and bounces back out. He missed the Extra Point!"},
    {"pat.miss", 4, "{kicker} gets ready for the point after.[B]The extra point attempt is up[B] and he misses it! The coach is not happy with that!"},
    {"fg.good", 1, "{kicker} will attempt the {fgLength} yard field goal[B].The snap is good, here's the kick[B] it's in there."},
    {"fg.miss", 1, "{kicker} will attempt the {fgLength} yard field goal[B].The snap is good, here's the kick[B] it's wide left!"},
    {"fg.miss", 2, "{kicker} will attempt the {fgLength} yard field goal[B].The snap is good, here's the kick[B] it's wide right!"},
    {"fg.miss", 3, "{kicker} will attempt the {fgLength} yard field goal[B].The snap is good, here's the kick[B] it falls short!"},
};

std::string FullName(std::int32_t lId) { return modSimProbabilities::GameFullName(lId); }

// Only the exact text Home selects the home team; any other value, an empty one included, means
// the away team. A side without a team object gives an empty name.
std::string TeamName(const std::string& sSide) {
    const auto& p = sSide == "Home"sv ? modSimEngine::g_oHomeTeam : modSimEngine::g_oAwayTeam;
    return p ? p->GetTeamName() : std::string();
}

// Fills every placeholder used by the kick sentences, whether or not the chosen one needs it. The
// returner's name is thus asked for even with id 0, as on a kickoff touchback, whose sentences
// leave it out. A new placeholder in kKicks needs a Set here.
PBPValues KickValues(const clsGameInfo& g) {
    PBPValues v;
    v.Set("kicker", FullName(g.lKicker))
        .Set("returner", FullName(g.lReturner))
        .Set("receivingTeam", TeamName(g.sTeamWBall))
        .Set("spot", std::to_string(KickSpot(g)))
        .Set("kickLength", std::to_string(g.iKickLength))
        .Set("kickReturn", std::to_string(g.iKickReturn))
        .Set("fgLength", std::to_string(g.iFGLength));
    return v;
}

// Takes over the play text alone. The result line stays as it is, so the narrators set
// g_sResultText themselves.
void Take(const PBPNarration& n) { g_sPlayText = n.sText; }

// A fumbled kick is told by the engine's own sentence; the result line names
// the side that recovered.
void AfterKickFumble(const clsGameInfo& g) {
    // Without a fumble both texts stay as the narrator left them.
    if (g.iFumble < 1)
        return;
    // Overwrites the sentence told just before. Called ahead of Take, this text would be lost
    // again.
    g_sPlayText = g.sPBPMes;
    // An id below 1 names no recovering player, and the result line then gets no addition.
    if (g.GetRecFumble(1) >= 1) {
        // Goes from the player to his team to get the abbreviation. Either lookup may come back
        // empty, in which case the line ends after the words rec by.
        const auto p = modGlobals::g_oPlayers->ItemById(g.GetRecFumble(1));
        const auto t = p ? modGlobals::g_oTeams->ItemById(p->Team) : nullptr;
        // Appended, not assigned, so the result line must already hold this kick's outcome: a
        // 12-yard return becomes "12 yard return. Fumble - rec by" and the abbreviation.
        g_sResultText += " Fumble - rec by " + (t ? t->GetTeamAbbr() : std::string());
    }
}

} // namespace

// Gives other source files access to the table, which has internal linkage here.
PBPTable KickSentences() { return kKicks; }

// Works out the yard line to announce from the starting yard line and the yardage. Field numbers
// climb to 50 and fall again, so a sum past midfield is counted back from 100. The casts are there
// because 16-bit arithmetic is done in int.
std::int16_t KickSpot(const clsGameInfo& g) {
    const std::int16_t y = g.iYardline;
    const std::int16_t d = g.iYardage;
    std::int16_t v;
    // When the team with the ball is not on its own named side, gaining yards lowers the number:
    // from the 35, a gain of 20 gives 15.
    if (g.sTeamWBall != g.sField) {
        v = static_cast<std::int16_t>(y - d);
        // A negative yardage can carry the spot back over midfield: from the 30 with -40 the
        // difference is 70, and -40 - 30 + 100 gives 30.
        if (v > 50)
            v = static_cast<std::int16_t>(d - y + 100);
    } else {
        v = static_cast<std::int16_t>(y + d);
        // From the 20 with a gain of 45 the sum is 65, which is announced as 100 - 20 - 45 = 35. A
        // sum of exactly 50 is left alone.
        if (v > 50)
            v = static_cast<std::int16_t>(100 - y - d);
    }
    return v;
}

// The returner's id separates the outcomes: above 0 there was a return, and exactly 0 means a
// touchback. A negative id matches no branch, so the texts keep their earlier contents unless a
// fumble changes them.
void NarrateKickoff(const clsGameInfo& g) {
    const PBPValues v = KickValues(g);
    if (g.lReturner > 0 && g.lScoreKickReturn < 1) {
        g_sResultText = std::to_string(g.iKickReturn) + " yard return.";
        // The longest kick is tested first, so each later test needs just its lower limit: 72
        // yards is told as taken out of the end zone, 60 as an ordinary kick and 50 as a short
        // one.
        if (g.iKickLength >= 70) {
            Take(Tell(kKicks, "kickoff.return.70", 1, v));
        } else if (g.iKickLength >= 55) {
            Take(Tell(kKicks, "kickoff.return.55", 1, v));
        } else {
            // Five values for three sentences: 3, 4 and 5 all become variant 3, which makes it the
            // more frequent one.
            const std::int16_t r = DrawVariant(5);
            Take(Tell(kKicks, "kickoff.return.short", r > 3 ? 3 : r, v));
        }
    } else if (g.lReturner > 0) {
        g_sResultText = "Touchdown.";
        // The same limit of 70 yards as for a plain return decides whether the scorer starts from
        // the end zone.
        Take(Tell(kKicks, g.iKickLength >= 70 ? "kickoff.td.70" : "kickoff.td", 1, v));
    } else if (g.lReturner == 0) {
        g_sResultText = "Touchback.";
        Take(Tell(kKicks, "kickoff.touchback", DrawVariant(4), v));
    }
    // Stays after all branches, because it overwrites their play text and extends their result
    // line.
    AfterKickFumble(g);
}

// A touchback is tested first and a punt without return yards second. A score is looked at only
// after that, so a touchdown is told only if iKickReturn is above 0.
void NarratePunt(const clsGameInfo& g) {
    const PBPValues v = KickValues(g);
    if (g.iTB == 1) {
        g_sResultText = "Touchback.";
        Take(Tell(kKicks, "punt.touchback", 1, v));
    } else if (g.iKickReturn <= 0) {
        g_sResultText = "Downed punt.";
        Take(Tell(kKicks, "punt.downed", 1, v));
    } else if (g.lScoreKickReturn < 1) {
        g_sResultText = std::to_string(g.iKickReturn) + " yard return.";
        // Punts have limits of their own: 59 yards or more is a boomed kick, 35 to 58 an ordinary
        // one, and anything below 35 a short one.
        if (g.iKickLength >= 59) {
            Take(Tell(kKicks, "punt.return.59", 1, v));
        } else if (g.iKickLength >= 35) {
            Take(Tell(kKicks, "punt.return.35", 1, v));
        } else {
            // Draws 3 to 6 all become variant 3, the neutral sentence, so the two that scorn the
            // kick come up less often.
            const std::int16_t r = DrawVariant(6);
            // Tied to variant 2, where the punter shanks the ball. Renumbering the short punt
            // sentences would put the boos under the wrong one.
            if (r == 2)
                modAudio::PlaySoundFile(true, "\\audio\\game\\boo1.wav");
            Take(Tell(kKicks, "punt.return.short", r > 3 ? 3 : r, v));
        }
    } else {
        g_sResultText = "Touchdown.";
        Take(Tell(kKicks, "punt.td", 1, v));
    }
    AfterKickFumble(g);
}

// Handles two-point tries before kicks, and each of those returns early with the engine's message
// plus a closing phrase. The points are tested before the try state, so a conversion that scored
// is never told as missed.
void NarrateExtraPoint(const clsGameInfo& g) {
    if (g.iPoints == 2) {
        g_sResultText = "Good 2-point conversion.";
        g_sPlayText = g.sPBPMes + "[B]" + " The Conversion is Good!";
        return;
    }
    // With two points ruled out above, a try state of 1 leaves only the failed conversion.
    if (modSimEngine::g_iTryState == 1) {
        g_sResultText = "Missed 2-point conversion.";
        g_sPlayText = g.sPBPMes + "[B]" + " The Conversion is no good!";
        return;
    }
    const bool bGood = g.iFGResult > 0;
    g_sResultText = bGood ? "PAT is good." : "PAT is no good.";
    // Drawn from 1 to 100 though there are four sentences. Values 1, 2 and 3 pick their own
    // variant and all others become 4, so a 57 gives the plain telling and the deflections and
    // crossbar hits stay rare. Good and missed kicks both need variants 1 to 4 for this.
    const std::int16_t r = static_cast<std::int16_t>(modRandom::RandomInteger(1, 100));
    Take(Tell(kKicks, bGood ? "pat.good" : "pat.miss", r > 4 ? 4 : r, KickValues(g)));
}

// A result of 1 is a good kick and 0 a miss. Any other value is told by the engine's message.
void NarrateFieldGoal(const clsGameInfo& g) {
    const PBPValues v = KickValues(g);
    const std::string sLength = std::to_string(g.iFGLength);
    if (g.iFGResult == 1) {
        g_sResultText = sLength + "-yard field goal is good.";
        Take(Tell(kKicks, "fg.good", 1, v));
    } else if (g.iFGResult != 0) {
        // Only the play text is set here; g_sResultText keeps what it held before the call.
        g_sPlayText = g.sPBPMes;
    } else {
        g_sResultText = sLength + "-yard field goal is no good.";
        // Variant 3 is the kick that falls short. It is the fixed choice beyond 55 yards, where no
        // draw is taken.
        std::int16_t r = 3;
        // From 40 to 55 yards all three misses are possible, so a 47-yard try may go left, right
        // or short. Below 40 the draw covers the first two only, so a 33-yard kick never falls
        // short.
        if (g.iFGLength <= 55)
            r = DrawVariant(g.iFGLength >= 40 ? 3 : 2);
        Take(Tell(kKicks, "fg.miss", r, v));
    }
}

} // namespace modPBPText
