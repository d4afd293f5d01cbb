// Fouls: the assessment into the three slots, the rolls by kind of play, and
// the enforcement after the play with its accept-or-decline rules.
#include "engine/KickFixture.h"

#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "stats/clsPossession.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kick_test;
using namespace modSimEngine;

namespace {

// Works on the shared game state, so call it after the case's KickFixture is made. Quarter 5 is
// overtime in the cases below.
void Clock(int iQuarter, int iSeconds) {
    G().iQuarter = static_cast<std::int16_t>(iQuarter);
    G().iSecondsLeft = iSeconds;
}

// Slot codes in order, 0 for a free slot.
std::vector<std::int32_t> Codes() {
    // Slot position counts when this vector is compared: a foul filed in slot 2 with slot 1 free
    // does not match {9, 0, 0}.
    return {G().GetPenaltyIndex(1), G().GetPenaltyIndex(2), G().GetPenaltyIndex(3)};
}

} // namespace

// ---------------------------------------------------------------- assessment

TEST(AssessPenalty, ClockRuleSlotsAndConsistency) {
    // play is a plain function pointer, so its lambda can capture nothing and works through the
    // global game state. It runs after the clock is set and before the first foul is assessed.
    struct Case {
        const char* sName;
        int iQuarter, iSeconds;
        void (*play)();
        std::vector<std::int32_t> aCodes; // assessed in order
        std::vector<std::int32_t> aSlots; // what the slots hold afterwards
    };
    // The first five rows hold code 9 and 25 seconds fixed and vary the quarter alone: 2, 4 and 5
    // refuse the foul, 1 and 3 keep it. A rule that looked at the seconds without the quarter
    // would fail the last two of them.
    const std::vector<Case> cases = {
        {"the last 30 seconds of the half", 2, 25, [] {}, {9}, {0, 0, 0}},
        {"the last 30 seconds of the game", 4, 25, [] {}, {9}, {0, 0, 0}},
        {"the last 30 seconds of overtime", 5, 25, [] {}, {9}, {0, 0, 0}},
        {"the end of the first quarter", 1, 25, [] {}, {9}, {9, 0, 0}},
        {"the end of the third quarter", 3, 25, [] {}, {9}, {9, 0, 0}},
        {"a fourth flag is dropped", 1, 600, [] {}, {9, 12, 31, 2}, {9, 12, 31}},
        {"no grounding on a completion", 1, 600, [] { G().iComplete = 1; }, {16}, {0, 0, 0}},
        {"no grounding on a sack", 1, 600, [] { G().iSack = 1; }, {16}, {0, 0, 0}},
        {"no grounding on an interception", 1, 600, [] { G().iInt = 1; }, {16}, {0, 0, 0}},
        {"no passer beyond the line on a sack", 1, 600, [] { G().iSack = 1; }, {22}, {0, 0, 0}},
    };
    // The expected slots count from an empty game, so each case builds its own fixture; a flag
    // left by the previous case would push this one's into a later slot.
    for (const Case& c : cases) {
        KickFixture f;
        Clock(c.iQuarter, c.iSeconds);
        c.play();
        WithDraws({}, [&] {
            for (std::int32_t lCode : c.aCodes)
                modPenalty::AssessPenalty(lCode);
        });
        // Comparing all three slots also shows that a dropped flag overwrites nothing: after 9,
        // 12, 31 and then 2, slot 3 must still hold 31.
        EXPECT_EQ(Codes(), c.aSlots) << c.sName;
    }
}

TEST(AssessPenalty, YardsAndTheirAnnouncement) {
    // iGain and iPlayType describe the play already run, which decides the yards for interference.
    // A null sMes means that the case checks the yards but not the sentence.
    struct Case {
        const char* sName;
        std::int32_t lCode;
        int iToGoal, iGain, iPlayType;
        std::vector<double> aDraws;
        int iYards;
        const char* sMes;
    };
    // Half the distance replaces the 5 yards only when fewer than 5 remain. Half of 3 is 1.5 and
    // counts as 2, half of 1 is 0.5 and counts as 0, so ties go to the even number; rounding
    // halves up would give 1 in the last case. Interference costs the gain up to 15: 22 gives 15,
    // 8 gives 8. On the medium incompletion the yards are drawn from 10 to 15, before the two
    // draws that pick the player, so the order of the script matters.
    const std::vector<Case> cases = {
        {"a team foul by the defence", 11, 70, 0, 1, {}, 5,
         "Illegal Substitution against Southport. The Penalty is for 5 yards."},
        {"half the distance from the 5 stays 5", 11, 5, 0, 1, {}, 5,
         "Illegal Substitution against Southport. The Penalty is for 5 yards."},
        {"half the distance from the 3", 11, 3, 0, 1, {}, 2,
         "Illegal Substitution against Southport. The Penalty is for 2 yards."},
        {"half the distance from the 1", 11, 1, 0, 1, {}, 0,
         "Illegal Substitution against Southport. The Penalty is for 0 yards."},
        {"an offensive foul is not halved here", 12, 3, 0, 1, {}, 5,
         "Illegal Substitution against Northfield. The Penalty is for 5 yards."},
        {"interference on a 22-yard gain", 20, 70, 22, 4, Rolls({D100(16), Range(1, 1, 4)}), 15,
         "Pass Interference against FS John P451 on Southport. The Penalty is for 15 yards, and an automatic first "
         "down."},
        {"interference on an 8-yard gain", 20, 70, 8, 4, Rolls({D100(16), Range(1, 1, 4)}), 8, nullptr},
        {"interference on a long incompletion", 20, 70, 0, 5, Rolls({D100(16), Range(1, 1, 4)}), 15, nullptr},
        {"interference on a medium incompletion", 20, 70, 0, 4, Rolls({Range(12, 10, 15), D100(16), Range(1, 1, 4)}),
         12, nullptr},
        {"grounding costs a down", 16, 70, 0, 3, Range(9, 3, 15), 9,
         "Intentional Grounding against QB John P101 on Northfield. The Penalty is for 9 yards, and a loss of down."},
    };
    // The sentence is made while something reads the game's text (here a
    // watcher of every action), and left empty otherwise, with the same draws.
    for (const Case& c : cases)
        for (const bool bRead : {true, false}) {
            // Made anew for both values of bRead: the checks read slot 1, and a flag kept from the
            // first pass would send the second one to slot 2.
            KickFixture f;
            KickFixture::HomeSnapAt(c.iToGoal, 1, 10);
            G().iYardage = static_cast<std::int16_t>(c.iGain);
            G().iOPlayType = static_cast<std::int16_t>(c.iPlayType);
            // The passer and the free safety are the men the cases with a named player expect, so
            // both must be in the lineup before the foul is assessed.
            g_lQB = QB + 1;
            g_lFS = FS + 1;
            // Old text is planted in the slot so that the unread pass proves the assessment
            // empties it; without it, an assessment that left the text alone would pass too.
            G().SetPenaltyMes(1, "an earlier call");
            // An empty lambda is enough, as it makes the hook non-null. The std::function type is
            // spelled out because a lambda and nullptr have no common type for the conditional
            // operator.
            g_fnAfterAction = bRead ? std::function<void()>([] {}) : nullptr;
            WithDraws(c.aDraws, [&] { modPenalty::AssessPenalty(c.lCode); });
            // The hook is global, so it is taken off right after the call and no later code finds
            // a watcher.
            g_fnAfterAction = nullptr;
            // Checked in both passes: whether anyone reads the text must not alter the yards.
            EXPECT_EQ(G().GetPenaltyYardage(1), c.iYards) << c.sName << bRead;
            if (!bRead)
                EXPECT_EQ(G().GetPenaltyMes(1), "") << c.sName;
            else if (c.sMes) {
                EXPECT_EQ(G().GetPenaltyMes(1), c.sMes) << c.sName;
            }
        }
}

// The official call beside the flag is the commentary's penalty line, made only
// while the game is shown.
TEST(AssessPenalty, TheOfficialCallReachesTheCommentaryOnlyInAShownGame) {
    for (const int iWatch : {0, 1}) {
        KickFixture f;
        KickFixture::HomeSnapAt(70, 1, 10);
        // Emptied first, since the unwatched pass expects an empty string and would otherwise see
        // the text of an earlier call.
        modPBPText::g_sPenaltyText.clear();
        // The watch mode is on just for the assessment and goes back to 0 before the check, so a
        // failed expectation cannot leave it on.
        g_iWatchMode = static_cast<std::int16_t>(iWatch);
        modPenalty::AssessPenalty(11);
        g_iWatchMode = 0;
        EXPECT_EQ(modPBPText::g_sPenaltyText,
                  iWatch == 1 ? "Illegal Substitution against Southport, for 5 yards." : "")
            << iWatch;
    }
    // A call that gives a down says so after the yards; the next call replaces the last.
    KickFixture f;
    KickFixture::HomeSnapAt(70, 1, 10);
    g_iWatchMode = 1;
    modPenalty::AssessPenalty(33);
    g_iWatchMode = 0;
    // This is a different sentence from the one kept in the slot: it gives the yards straight
    // after the side, without "The Penalty is for".
    EXPECT_EQ(modPBPText::g_sPenaltyText,
              "Unnecessary Roughness against Southport, for 15 yards and an automatic first down.");
    modPBPText::g_sPenaltyText.clear();
}

TEST(AssessPenalty, TheFlaggedPlayerAndHisCharge) {
    // lineup fills just the positions a case needs; the others count as empty, which is how the
    // fallbacks are reached. lFalseStart and lHoldCall are the game's two separate charges, 0 when
    // nobody is charged.
    struct Case {
        const char* sName;
        void (*lineup)();
        std::vector<std::int32_t> aCodes;
        std::vector<double> aDraws;
        std::int32_t lPlayer1, lFalseStart, lHoldCall;
    };
    // The four false starts after 10 is drawn differ in the lineup alone: a tight end is taken
    // first, then the fullback, then the running back, then nobody. The fallbacks script no second
    // draw, since there is no group to pick from. In the last case the crackback's man fills slot
    // 1 but neither charge, so lHoldCall stays 0 while the centre gets the false start.
    const std::vector<Case> cases = {
        // Band 6 to 15 of a false start is a tight end; the draw of 1 picks the first.
        {"false start by a tight end", [] { g_alTE[1] = TE + 1; }, {4}, Rolls({D100(10), Range(1, 1, 2)}), TE + 1,
         TE + 1, 0},
        {"no end or receiver: the fullback", [] { g_lFB = FB + 1; g_lRB = RB + 1; }, {4}, D100(10), FB + 1, FB + 1, 0},
        {"then the running back", [] { g_lRB = RB + 1; }, {4}, D100(10), RB + 1, RB + 1, 0},
        {"nobody there: a team foul", [] {}, {4}, D100(10), 0, 0, 0},
        // Holding by the left tackle, then an offside by the left end: the holding charge stays.
        {"a second flag leaves the charge", [] { g_lLT = LT + 1; g_lLDE = LDE + 1; }, {7, 3},
         Rolls({D100(61), Range(1, 1, 2), D100(61), Range(1, 1, 2)}), LT + 1, 0, LT + 1},
        // A false start after a crackback: only the false start's player is charged with it.
        {"a false start after a crackback", [] { g_lLT = LT + 1; g_lC = C + 1; }, {8, 19},
         Rolls({D100(71), Range(1, 1, 2), D100(16), }), LT + 1, C + 1, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        c.lineup();
        // Both fouls of a case share one script, so the first foul's draws must come before the
        // second's.
        WithDraws(c.aDraws, [&] {
            for (std::int32_t lCode : c.aCodes)
                modPenalty::AssessPenalty(lCode);
        });
        // This reads slot 1 only; what a second flag did shows in the two charges below.
        EXPECT_EQ(G().GetPenaltyPlayer(1), c.lPlayer1) << c.sName;
        EXPECT_EQ(G().lFalseStart, c.lFalseStart) << c.sName;
        EXPECT_EQ(G().lHoldCall, c.lHoldCall) << c.sName;
    }
}

TEST(AssessPenalty, KicksCallTheCoverageUnitAndTheKicker) {
    {
        // A punt snap: whatever the group, a coverage place 1 to 9 of the flagged side.
        KickFixture f;
        G().iSTPlay = 2;
        // From scrimmage a 61 for this foul means the left end. Here it is still drawn but has no
        // say, and the 4 out of 1 to 9 names the man: Cov + 4 on the away side.
        WithDraws(Rolls({D100(61), Range(4, 1, 9)}), [] { modPenalty::AssessPenalty(3); });
        EXPECT_EQ(G().GetPenaltyPlayer(1), kAwayUnit + Cov + 4);
    }
    {
        // A kickoff: group 1 is the kicker.
        KickFixture f;
        G().iAction = 1;
        // The kicker is found through this field, so it must be set before the assessment. No
        // draws are scripted, as the group is a single man.
        G().lKicker = kHomeUnit + KO;
        WithDraws({}, [] { modPenalty::AssessPenalty(17); });
        EXPECT_EQ(G().GetPenaltyPlayer(1), kHomeUnit + KO);
    }
    {
        // The return of a free kick after a safety: the returners' coverage unit, not the lineup
        // of the last snap, which holds the kickers.
        KickFixture f;
        G().iAction = 3;
        G().sTeamWBall = "Away";
        // A decoy: the 61 would pick this home tackle if the lineup were used. The expected man is
        // on the away side, which has the ball.
        g_lLT = LT + 1;
        WithDraws(Rolls({D100(61), Range(2, 1, 9)}), [] { modPenalty::AssessPenalty(13); });
        EXPECT_EQ(G().GetPenaltyPlayer(1), kAwayUnit + Cov + 2);
    }
}

// ---------------------------------------------------------------- rolls

TEST(PenaltyRolls, TwoDicePickTheFoulByKindOfPlay) {
    // iFirst and iSecond are the two dice, whose sum is the number in the case's name. An lCode of
    // 0 means that the roll leaves no foul in slot 1.
    struct Case {
        const char* sName;
        void (*roll)();
        int iFirst, iSecond;
        void (*play)();
        std::int32_t lCode;
        int iPost;
    };
    // The same total can depend on the play: a run total of 3, 5 or 11 is tried on a touchdown and
    // still gives a foul, 10 or 11. The return total of 5 leaves code 0 but sets the
    // after-the-play mark, so an empty slot can carry that mark.
    const std::vector<Case> cases = {
        {"kickoff 7", modPenalty::RollKickoffPenalty, 3, 4, [] { G().iAction = 1; }, 17, 0},
        {"kickoff 8", modPenalty::RollKickoffPenalty, 4, 4, [] { G().iAction = 1; }, 0, 0},
        {"return 5 marks the slot anyway", modPenalty::RollKickReturnPenalty, 1, 4, [] {}, 0, 1},
        {"field goal 12", modPenalty::RollFieldGoalPenalty, 6, 6, [] {}, 11, 0},
        {"pass 2 on a completion", modPenalty::RollPassPlayPenalty, 1, 1, [] { G().iComplete = 1; }, 0, 0},
        {"pass 11 on a touchdown completion", modPenalty::RollPassPlayPenalty, 5, 6,
         [] {
             // The foul expected here is interference, so the play needs a completed gain to take
             // the yards from and a defender in the lineup.
             G().iComplete = 1;
             G().iPoints = 6;
             G().iYardage = 30;
             g_lSS = SS + 1;
         },
         20, 0},
        {"run 4", modPenalty::RollRunPlayPenalty, 2, 2, [] {}, 0, 0},
        {"run 3 on a touchdown", modPenalty::RollRunPlayPenalty, 1, 2, [] { G().iPoints = 6; }, 10, 0},
        {"run 5 on a touchdown", modPenalty::RollRunPlayPenalty, 1, 4, [] { G().iPoints = 6; }, 11, 0},
        {"run 11 on a touchdown", modPenalty::RollRunPlayPenalty, 5, 6, [] { G().iPoints = 6; }, 11, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        c.play();
        // The rolls of 50 behind the dice are there for whatever a foul draws once it has been
        // picked.
        platform::ScriptedRandom source(Rolls({Dice(c.iFirst, c.iSecond), D100s({50, 50, 50, 50})}));
        // Declared after the source, so it is destroyed first and never outlives the object it
        // refers to.
        platform::RandomSourceScope scope(source);
        c.roll();
        EXPECT_EQ(G().GetPenaltyIndex(1), c.lCode) << c.sName;
        EXPECT_EQ(G().GetPenaltyPost(1), c.iPost) << c.sName;
    }
}

// ---------------------------------------------------------------- enforcement

namespace {

// What a test puts in one slot by hand, without going through the assessment. sTeam is relative to
// the snap, not to who holds the ball afterwards. iDownChange is 1 for the fouls that give a first
// down and 2 for the loss of down; iPost is 1 for a foul after the play.
struct Flag {
    std::int32_t lCode = 0;
    const char* sTeam = "";
    int iYards = 0, iDownChange = 0, iPost = 0;
};

// Read in order in the cases: {30, 1, 10, 40, 6} is first and 10 at the own 30, a gain of 40 and 6
// points.
struct PenaltySituation {
    int iOwnYard = 30; // the snap team's spot, from its own goal line
    int iDown = 1, iDistance = 10, iGain = 0, iPoints = 0;
};

} // namespace

// Each case sets the snap, takes the snapshot, files the flags by hand, applies the rest of the
// play and then enforces. That order lets a test tell the spot of the snap from the spot the play
// left.
TEST(EnforcePenalties, SituationsSlotsAndDecisions) {
    // iDecision 0 leaves the choice to the rules and 1 accepts: the same offside against a gain of
    // 8 is declined with 0 and taken with 1. The ball, down and distance columns are compared only
    // when iAccept is 1; in the declined cases they just complete the row.
    struct Case {
        const char* sName;
        PenaltySituation s;
        std::vector<Flag> aFlags;
        int iDecision;
        void (*play)(); // what else the play left (turnovers, kicks)
        // Out: the side with the ball, the ball's distance from the home goal line, down and distance.
        const char* sBall;
        int iFromHomeGoal, iDown, iDistance, iAccept, iResult;
        int iHomePens, iHomeYards, iAwayPens, iAwayYards;
    };
    auto none = [] {};
    // A foul during the play is measured from the snap and wipes out the gain: second and 10 at
    // the 30 with 5 yards against the defence is second and 5 at the 35. A foul after the play is
    // measured from its end: 40 + 5 - 15 = 30, with 10 - 5 + 15 = 20 to go on the next down. Half
    // the distance at the own 6 is 3 yards, so the distance grows to 13 and 3 yards are charged,
    // not 10. Offsetting fouls count as accepted but charge neither side.
    const std::vector<Case> cases = {
        {"holding on a touchdown pass is declined", {30, 1, 10, 40, 6}, {{6, "Defense", 10, 1}}, 0, none, "Home", 30, 1,
         10, 0, 0, 0, 0, 0, 0},
        {"offside against a short gain is taken", {30, 2, 10, 3}, {{3, "Defense", 5}}, 0, none, "Home", 35, 2, 5, 1, 1,
         0, 0, 1, 5},
        {"offside against a longer gain is declined", {30, 2, 10, 8}, {{3, "Defense", 5}}, 0, none, "Home", 30, 2, 10,
         0, 0, 0, 0, 0, 0},
        {"holding against a first down is declined", {30, 2, 10, 12}, {{6, "Defense", 10, 1}}, 0, none, "Home", 30, 2,
         10, 0, 0, 0, 0, 0, 0},
        {"offside on third down against a first down is declined", {30, 3, 10, 12}, {{3, "Defense", 5}}, 0, none,
         "Home", 30, 3, 10, 0, 0, 0, 0, 0, 0},
        {"offside on third down against a short gain replays the down", {30, 3, 10, 3}, {{3, "Defense", 5}}, 0, none,
         "Home", 35, 3, 5, 1, 1, 0, 0, 1, 5},
        {"on fourth down a gain equal to the distance still takes it", {30, 4, 5, 5}, {{3, "Defense", 5}}, 0, none,
         "Home", 35, 1, 10, 1, 1, 0, 0, 1, 5},
        {"a personal foul after a run is added to it", {30, 1, 10, 10}, {{33, "Defense", 15, 1, 1}}, 0, none, "Home",
         55, 1, 10, 1, 1, 0, 0, 1, 15},
        {"the user's answer decides", {30, 2, 10, 8}, {{3, "Defense", 5}}, 1, none, "Home", 35, 2, 5, 1, 1, 0, 0, 1, 5},
        {"a false start wipes out a gain", {40, 3, 2, 12}, {{4, "Offense", 5}}, 0, none, "Home", 35, 3, 7, 1, 1, 1, 5,
         0, 0},
        {"holding wipes out a long gain", {30, 1, 10, 25}, {{7, "Offense", 10}}, 0, none, "Home", 20, 1, 20, 1, 1, 1,
         10, 0, 0},
        {"holding at the own 6 is half the distance", {6, 1, 10, 4}, {{7, "Offense", 10}}, 0, none, "Home", 3, 1, 13, 1,
         1, 1, 3, 0, 0},
        {"grounding costs the down and the yards", {30, 2, 10, 0}, {{16, "Offense", 7, 2}}, 0, none, "Home", 23, 3, 17,
         1, 1, 1, 7, 0, 0},
        // The down is lost on fourth down: the ball goes over where it was, nothing taken from the new offence.
        {"loss of down on fourth down", {30, 4, 10, 0}, {{16, "Offense", 7, 2}}, 1, none, "Away", 30, 1, 10, 1, 1, 1, 7,
         0, 0},
        {"loss of down on fourth down after a short play is declined", {30, 4, 10, 2}, {{16, "Offense", 7, 2}}, 0, none,
         "Home", 30, 4, 10, 0, 0, 0, 0, 0, 0},
        {"a foul after a run is taken from its end", {40, 1, 10, 5}, {{34, "Offense", 15, 0, 1}}, 0, none, "Home", 30, 2,
         20, 1, 1, 1, 15, 0, 0},
        // 25 yards less 15 reach the line to gain exactly: first and 10, never second and 0.
        {"a foul after a long gain leaves a first down", {30, 1, 10, 25}, {{34, "Offense", 15, 0, 1}}, 0, none, "Home",
         40, 1, 10, 1, 1, 1, 15, 0, 0},
        {"fouls on both sides offset", {30, 1, 10, 12}, {{7, "Offense", 10}, {3, "Defense", 5}}, 0, none, "Home", 30, 1,
         10, 1, 1, 0, 0, 0, 0},
        {"two fouls by the defence: the first, by the computer", {30, 2, 10, 3},
         {{3, "Defense", 5}, {6, "Defense", 10, 1}}, 2, none, "Home", 35, 2, 5, 1, 1, 0, 0, 1, 5},
        // The defence fouled on the play on which it intercepted: the passers keep the ball, 5 yards on.
        {"a foul by the side that intercepted", {30, 1, 10, 0}, {{3, "Defense", 5}}, 0,
         [] {
             G().iTurnover = 1;
             G().iInt = 1;
             g_iBallChanged = 1;
             // The away side now has the ball at the 45, yet "Defense" still means the away side,
             // which is charged the 5 yards. The result is counted from the snap at the 30, hence
             // 35.
             G().sTeamWBall = "Away";
             G().sField = "Home";
             G().iYardline = 45;
         },
         "Home", 35, 1, 5, 1, 1, 0, 0, 1, 5},
        // A made field goal on fourth down loses its points to a foul by the kickers.
        {"a foul on a made field goal", {70, 4, 10, 0}, {{12, "Offense", 5}}, 0,
         [] {
             // The kick is made from 70 yards off the own goal line, so the 5 yards lead to fourth
             // and 15 at the 65, with the ball still at home.
             G().iSTPlay = 1;
             G().iOffensePlay = 3;
             G().iFGResult = 1;
             G().iPoints = 3;
             G().sTeamScore = "Home";
             G().iAction = 1;
         },
         "Home", 65, 4, 15, 1, 1, 1, 5, 0, 0},
        {"a foul on a punt returned 20 yards is declined", {30, 4, 10, 0}, {{7, "Offense", 10}}, 0,
         [] {
             G().iSTPlay = 2;
             G().iOffensePlay = 2;
             G().iKickReturn = 25;
             G().sTeamWBall = "Away";
         },
         "Away", 30, 4, 10, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        // Made only when there is none, so an object that already exists is kept.
        if (!g_oPossession)
            g_oPossession = std::make_shared<clsPossession>();
        clsGameInfo& g = G();
        g.sTeamWBall = "Home";
        g.PlaceFromGoal("Home", c.s.iOwnYard);
        g.iDown = static_cast<std::int16_t>(c.s.iDown);
        g.iDistance = static_cast<std::int16_t>(c.s.iDistance);
        g.iYardage = static_cast<std::int16_t>(c.s.iGain);
        g.iPoints = static_cast<std::int16_t>(c.s.iPoints);
        // Taken once the spot, down and distance are set and before play() runs, because an
        // accepted foul goes back to this snap even after a turnover has moved the ball.
        KickFixture::TakeSnapshot();
        g_iBallChanged = 0;
        for (std::size_t i = 0; i < c.aFlags.size(); ++i) {
            // The game numbers its slots from 1, the vector from 0.
            const auto iSlot = static_cast<std::int16_t>(i + 1);
            const Flag& fl = c.aFlags[i];
            // Every flag gets the same order value, so in the two-flag cases the slot alone tells
            // the first foul from the second.
            g.SetPenaltyOrder(iSlot, 1);
            g.SetPenaltyIndex(iSlot, fl.lCode);
            g.SetPenaltyTeam(iSlot, fl.sTeam);
            g.SetPenaltyYardage(iSlot, static_cast<std::int16_t>(fl.iYards));
            g.SetPenaltyDownChange(iSlot, static_cast<std::int16_t>(fl.iDownChange));
            g.SetPenaltyPost(iSlot, static_cast<std::int16_t>(fl.iPost));
        }
        // Comes after the snapshot: a turnover or kick applied earlier would be recorded as the
        // state at the snap.
        c.play();
        std::int16_t iResult = 0;
        WithDraws({}, [&] { iResult = modPenalty::EnforcePenalties(static_cast<std::int16_t>(c.iDecision)); });
        EXPECT_EQ(iResult, c.iResult) << c.sName;
        EXPECT_EQ(g.iPAccept, c.iAccept) << c.sName;
        if (c.iAccept == 1) {
            EXPECT_EQ(g.sTeamWBall, c.sBall) << c.sName;
            // Measured from the home goal line whichever side has the ball, so the fourth-down
            // loss of down reads 30 for the away side: the ball changed hands without moving.
            EXPECT_EQ(g.YardsFromGoal("Home"), c.iFromHomeGoal) << c.sName;
            EXPECT_EQ(g.iDown, c.iDown) << c.sName;
            EXPECT_EQ(g.iDistance, c.iDistance) << c.sName;
        }
        // The statistics are checked for declined fouls as well, which must charge nobody.
        EXPECT_EQ(g_oHomeStats.TotalPenalties, c.iHomePens) << c.sName;
        EXPECT_EQ(g_oHomeStats.TotalPenaltyYards, c.iHomeYards) << c.sName;
        EXPECT_EQ(g_oAwayStats.TotalPenalties, c.iAwayPens) << c.sName;
        EXPECT_EQ(g_oAwayStats.TotalPenaltyYards, c.iAwayYards) << c.sName;
    }
}

TEST(EnforcePenalties, PointsAndPlayAfterAcceptedFouls) {
    // Looks at what enforcement does to the play itself rather than to the ball: check reads the
    // game state after the foul has been accepted.
    struct Case {
        const char* sName;
        int iToGoal, iDown, iGain;
        std::int32_t lCode;
        int iYards, iPost;
        void (*play)();
        void (*check)();
    };
    const Case cases[] = {
        {"a foul on a made field goal takes the points and the kick away", 30, 4, 0, 12, 5, 0,
         [] {
             G().iSTPlay = 1;
             G().iOffensePlay = 3;
             G().iFGResult = 1;
             G().iPoints = 3;
             G().iAction = 1;
         },
         [] {
             // An accepted foul undoes the kick entirely. iAction must return from 1, the kickoff
             // after the points, to 0, or the fourth down would not be played again.
             EXPECT_EQ(G().iPoints, 0);
             EXPECT_EQ(G().iAction, 0);
             EXPECT_EQ(G().iSTPlay, 0);
         }},
        {"a foul after the play keeps the play's own gain", 60, 1, 5, 34, 15, 1, [] {},
         [] { EXPECT_EQ(G().iYardage, 5); }},
    };
    for (const Case& c : cases) {
        KickFixture f;
        clsGameInfo& g = G();
        KickFixture::HomeSnapAt(c.iToGoal, c.iDown, 10);
        // The gain is set after the snapshot here, so it belongs to the play and not to the state
        // at the snap.
        KickFixture::TakeSnapshot();
        g.iYardage = static_cast<std::int16_t>(c.iGain);
        g.SetPenaltyOrder(1, 1);
        g.SetPenaltyIndex(1, c.lCode);
        g.SetPenaltyTeam(1, "Offense");
        g.SetPenaltyYardage(1, static_cast<std::int16_t>(c.iYards));
        g.SetPenaltyPost(1, static_cast<std::int16_t>(c.iPost));
        c.play();
        // With decision 0 the rules themselves must take the foul; the checks that follow mean
        // something only for an accepted one.
        EXPECT_EQ(modPenalty::EnforcePenalties(0), 1) << c.sName;
        c.check();
    }
}
